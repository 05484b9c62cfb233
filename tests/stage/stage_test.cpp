/*
 * Checks the Stage as a whole: taking a root, finding objects by path, running time, counting
 * changes, and managing its own listeners. advance() merges two sequences, the fixed frames and
 * the scheduled jobs, and runs them in time order. Listeners and jobs may belong to an object, and
 * whether that object is on the stage decides whether its listeners stay registered and fire.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/Clip.h"
#include "stage/Stage.h"

using namespace stage;

namespace {
Ptr named(const std::string& n) { return std::make_shared<DisplayObject>(n); }
}  // namespace

// Setting the root counts as its first add, so frame 1 is entered at once with no time passing.
// The overlay belongs to the stage from then on too.
TEST(Stage, SetRootEntersItsFirstFrame) {
  Stage stage;
  auto shell = std::make_shared<Clip>("shell", 7);
  int ran = 0;
  shell->setFrameScript(1, [&] { ++ran; });
  stage.setRoot(shell);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(shell->currentFrame(), 1);
  EXPECT_EQ(shell->stage(), &stage);
  EXPECT_TRUE(stage.overlay()->onStage());
}

TEST(Stage, FindByDottedPathsAndStars) {
  Stage stage;
  auto shell = named("shell");
  stage.setRoot(shell);
  auto bg = shell->addChild(named("bgClip"));
  auto inv = bg->addChild(named("inventory"));
  auto obj4 = inv->addChild(named("obj4"));
  auto panel = bg->addChild(named("panel3_mc"));
  auto deepLow = panel->addChild(named("a"))->addChild(named("object11"));
  // b is added after a, so this object is drawn above deepLow although it sits deeper in the tree.
  // A "**" search must return this one.
  auto deepHigh = panel->addChild(named("b"))->addChild(named("c"))->addChild(named("object11"));
  auto outer = panel->addChild(named("d"));  // topmost of all: a match inside a match
  // One match holds another of the same name. Children are drawn over their parent, so the inner
  // one is the topmost.
  auto innerOfOuter = outer->addChild(named("object12"))->addChild(named("object12"));
  auto tiles = bg->addChild(named("tiles"));
  auto s1 = std::make_shared<Clip>("s1", 3);
  auto s2 = std::make_shared<Clip>("s2", 3);
  tiles->addChild(s1);
  tiles->addChild(s2);
  // s1 and s2 differ only in state, s1 by its frame and s2 by its glow, which is what the
  // bracketed steps select on.
  s1->gotoAndStop(3);
  s2->filters.push_back(GlowFilter{});
  auto ads = stage.overlay()->addChild(named("ads"));
  auto close = ads->addChild(named("close"));

  struct Case { const char* path; DisplayObject* want; };
  const Case cases[] = {
      {"bgClip.inventory.obj4", obj4.get()},
      {"bgClip.panel3_mc.**.object11", deepHigh.get()},  // topmost in drawing order
      {"**.obj4", obj4.get()},
      {"bgClip.**.inventory.obj4", obj4.get()},  // "**" may stand for no step at all
      {"**.inventory.obj4", obj4.get()},
      {"ads.close", close.get()},
      {"bgClip.**.object12", innerOfOuter.get()},  // drawn above the one holding it
      {"shell.bgClip", nullptr},  // the root's own name is not part of paths
      {"bgClip.nothing", nullptr},
      {"bgClip..inventory", nullptr},
      {"bgClip.tiles.[frame=3]", s1.get()},  // a child picked by what it shows
      {"bgClip.tiles.[frame=1]", s2.get()},
      {"bgClip.tiles.[glow=true]", s2.get()},
      {"bgClip.tiles.[glow=false]", s1.get()},
      {"bgClip.[glow=false].[frame=3]", s1.get()},  // the first that leads on
      {"bgClip.tiles.[frame=2]", nullptr},
      {"bgClip.tiles.[frame]", nullptr},
      {"bgClip.tiles.[=3]", nullptr},
  };
  // A step may match several children. In "bgClip.[glow=false].[frame=3]" the inventory matches
  // the second step too but has no child on frame 3, so the search has to go on to tiles.
  // Malformed steps find nothing and give null.
  for (const Case& c : cases) EXPECT_EQ(stage.find(c.path), c.want) << c.path;
  EXPECT_EQ(obj4->path(), "bgClip.inventory.obj4");

  // A path-transparent container (the shell's room container) is skipped in both directions.
  auto container = shell->addChild(named("cont_mc"));
  // The container's name may be left out of a search or written in it, and path() leaves it out.
  container->pathTransparent = true;
  auto room = container->addChild(named("room"));
  auto hit3 = room->addChild(named("hit3"));
  EXPECT_EQ(stage.find("room.hit3"), hit3.get());
  EXPECT_EQ(stage.find("cont_mc.room.hit3"), hit3.get());
  EXPECT_EQ(hit3->path(), "room.hit3");
  EXPECT_EQ(close->path(), "ads.close");
  (void)deepLow;
}

// A job due at the very moment of a frame runs before that frame, so dframe precedes frame1 at
// about 16.7 ms. The 20 ms job follows, and frame2 comes at about 33.3 ms.
TEST(Stage, FramesAndJobsInterleaveInTimeOrder) {
  Stage stage;
  auto shell = named("shell");
  stage.setRoot(shell);
  std::vector<std::string> log;
  int frames = 0;
  stage.on(EventType::EnterFrame, shell, "f", [&](Event&) { log.push_back("frame" + std::to_string(++frames)); });
  stage.delay(20, [&] { log.push_back("d20"); });
  stage.delay(Stage::kFrameMs, [&] { log.push_back("dframe"); });
  stage.advance(40);
  EXPECT_EQ(log, (std::vector<std::string>{"dframe", "frame1", "d20", "frame2"}));
}

TEST(Stage, TimeDoesNotDriftOverLongRuns) {
  Stage stage;
  auto shell = named("shell");
  stage.setRoot(shell);
  int frames = 0;
  stage.on(EventType::EnterFrame, shell, "f", [&](Event&) { ++frames; });
  // A step of 10 ms is no multiple of the frame length, so rounding errors could add up. The exact
  // count also needs the last frame, due right at 60000 ms, to be included.
  for (int i = 0; i < 6000; ++i) stage.advance(10);  // one minute in small steps
  EXPECT_EQ(frames, 60 * Stage::kFrameRate);
  EXPECT_DOUBLE_EQ(stage.now(), 60000);
}

TEST(Stage, RevisionRisesOnlyWhenSomethingRuns) {
  Stage stage;
  auto shell = named("shell");
  stage.setRoot(shell);
  // Gives anything left over from setting the root time to run before the idle value is read.
  stage.advance(100);
  const uint64_t idle = stage.revision();
  stage.advance(1000);
  EXPECT_EQ(stage.revision(), idle);  // static scene, no work

  uint64_t before = stage.revision();
  // The empty callback shows that running a job raises the number by itself, whether or not the
  // scene changes.
  stage.delay(50, [] {});
  stage.advance(100);
  EXPECT_GT(stage.revision(), before);

  auto clip = std::make_shared<Clip>("c", 3);
  shell->addChild(clip);
  clip->play();
  before = stage.revision();
  stage.advance(Stage::kFrameMs);
  EXPECT_GT(stage.revision(), before);
  // A clip left playing would raise the number on each frame and hide what the tween does.
  clip->stop();

  before = stage.revision();
  stage.tween(clip, TweenProp::X, 10, 100);
  stage.advance(200);
  EXPECT_GT(stage.revision(), before);
  before = stage.revision();
  // The tween ended after 100 of its 200 ms, so this second is idle again.
  stage.advance(1000);
  EXPECT_EQ(stage.revision(), before);
}

TEST(Stage, StageListenersAreKeyedAndFollowTheirOwner) {
  Stage stage;
  auto shell = named("shell");
  stage.setRoot(shell);
  auto prop = shell->addChild(named("prop"));
  int keys = 0;
  // The same owner and key register once, so the key press adds 1 from "k" and 10 from "k2".
  for (int i = 0; i < 2; ++i) stage.on(EventType::KeyDown, prop, "k", [&](Event&) { ++keys; });
  stage.on(EventType::KeyDown, prop, "k2", [&](Event& e) { keys += e.key == Key::Back ? 10 : 0; });
  stage.keyDown(Key::Back);
  EXPECT_EQ(keys, 11);
  // Leaving the stage removes the owner's stage listeners for good, unlike a delay, whose owner is
  // looked at only when it is due.
  prop->removeFromParent();
  EXPECT_FALSE(stage.hasListener(EventType::KeyDown, prop.get(), "k"));
  shell->addChild(prop);  // coming back does not resubscribe
  stage.keyDown(Key::Back);
  EXPECT_EQ(keys, 11);

  auto late = std::make_shared<Clip>("late", 2);  // subscribes before it reaches the stage
  // This subscribes while late is still off the stage. The listener stays registered but silent
  // until its owner is added, then adds 100. The total of 111 also shows that prop's old listeners
  // have not come back.
  late->setFrameScript(2, [&] { stage.on(EventType::KeyDown, late, "k", [&](Event&) { keys += 100; }); });
  late->gotoAndStop(2);
  stage.keyDown(Key::Back);
  EXPECT_EQ(keys, 11);
  shell->addChild(late);
  stage.keyDown(Key::Back);
  EXPECT_EQ(keys, 111);

  double tilt = 0;
  stage.on(EventType::Accelerometer, nullptr, "shell", [&](Event& e) { tilt = e.accelX; });
  stage.accelerometer(0.5, 0, 1);
  EXPECT_DOUBLE_EQ(tilt, 0.5);
  // A listener without an owner is removed by the same type, null owner and key it was registered
  // with.
  stage.off(EventType::Accelerometer, nullptr, "shell");
  stage.accelerometer(0.9, 0, 1);
  EXPECT_DOUBLE_EQ(tilt, 0.5);
}

// The object is captured by its own listener, by a stage listener and by a delay that never comes
// due. Destroying the stage must release all three, or the cycle would keep the object alive. The
// weak pointer is declared outside the block so it can be read afterwards.
TEST(Stage, TeardownFreesObjectsWhoseHandlersCaptureThem) {
  std::weak_ptr<DisplayObject> watch;
  {
    Stage stage;
    auto shell = named("shell");
    stage.setRoot(shell);
    auto hot = shell->addChild(named("hot"));
    hot->on(EventType::Press, "self", [hot](Event&) { hot->visible = false; });
    stage.on(EventType::KeyDown, hot, "k", [hot](Event&) { hot->visible = true; });
    stage.delay(5000, [hot] { hot->x = 1; });
    watch = hot;
  }
  EXPECT_TRUE(watch.expired());
}
