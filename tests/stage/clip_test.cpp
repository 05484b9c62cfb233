/*
 * Pins down how a Clip moves between frames, runs frame scripts and owns the children placed on
 * spans of frames. Most tests let scripts write to a shared log and compare the whole sequence,
 * because the order of nested effects is what matters. Entering a frame first settles the placed
 * children, then runs the clip's own script, and both finish before gotoAndStop returns. The
 * playback tests need a Stage to supply frames, while the others work on clips that are on no
 * stage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/Clip.h"
#include "stage/Stage.h"

using namespace stage;

namespace {

// A clip whose every frame script writes "<name><frame>" into a shared log.
ClipPtr loggingClip(const std::string& name, int frames, std::vector<std::string>& log) {
  auto c = std::make_shared<Clip>(name, frames);
  // Scripts hold the log by reference, so the log must outlive the clip, but they copy name and f,
  // which change or end before a script runs.
  for (int f = 1; f <= frames; ++f)
    c->setFrameScript(f, [&log, name, f] { log.push_back(name + std::to_string(f)); });
  return c;
}

}  // namespace

// A clip starts at frame 0, meaning no frame entered yet. The first send to 3 therefore logs a1
// and then a3, with frame 2 skipped. A send to the current frame succeeds without running its
// script again. A frame past the end or an unknown label returns false and leaves the clip where
// it was.
TEST(Clip, GotoRunsScriptBeforeReturningAndSameFrameRunsNothing) {
  std::vector<std::string> log;
  auto c = loggingClip("a", 3, log);  // never added anywhere
  EXPECT_EQ(c->currentFrame(), 0);
  EXPECT_TRUE(c->gotoAndStop(3));  // the first send enters frame 1 first
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a3"}));
  EXPECT_TRUE(c->gotoAndStop(3));
  EXPECT_EQ(log.size(), 2u);
  EXPECT_FALSE(c->gotoAndStop(4));
  EXPECT_FALSE(c->gotoAndStop("nope"));
  EXPECT_EQ(c->currentFrame(), 3);
}

// Only the first add enters frame 1. Removing the clip and adding it again keeps its frame and
// does not repeat the script.
TEST(Clip, FirstAddEntersFrameOneOnce) {
  std::vector<std::string> log;
  auto parent = std::make_shared<DisplayObject>("p");
  auto c = loggingClip("a", 2, log);
  parent->addChild(c);
  parent->removeChild(c);
  parent->addChild(c);
  EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
}

// Each send runs to its end like a plain function call. b has entered no frame yet, so its first
// send logs b1 and b2. Then a's jump to 3 runs a3 and b3 before the rest of a's frame 2 script
// goes on, which by then sees frame 3.
TEST(Clip, NestedSendsFinishBeforeTheOuterScriptGoesOn) {
  std::vector<std::string> log;
  auto a = std::make_shared<Clip>("a", 3);
  auto b = loggingClip("b", 3, log);
  // Capturing by reference keeps the script from owning the clip that holds it, which would be a
  // cycle of shared pointers.
  a->setFrameScript(2, [&] {
    log.push_back("a2 start");
    b->gotoAndStop(2);
    a->gotoAndStop(3);  // on itself, from inside its own script
    log.push_back("a2 end at " + std::to_string(a->currentFrame()));
  });
  a->setFrameScript(3, [&] {
    log.push_back("a3");
    b->gotoAndStop(3);
  });
  a->gotoAndStop(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a2 start", "b1", "b2", "a3", "b3", "a2 end at 3"}));
}

// The current label is the nearest one at or before the current frame: frame 4 has none of its own
// and reports s2 from frame 3, and frame 2 reports bg1. Frames count from 1, so frameOf can use 0
// for an unknown label.
TEST(Clip, LabelsAndCurrentLabel) {
  Clip c("c", 5);
  c.addLabel("bg1", 1);
  c.addLabel("s2", 3);
  c.gotoAndStop("s2");
  EXPECT_EQ(c.currentFrame(), 3);
  c.gotoAndStop(4);
  EXPECT_EQ(c.currentLabel(), "s2");
  c.gotoAndStop(2);
  EXPECT_EQ(c.currentLabel(), "bg1");
  EXPECT_EQ(c.frameOf("zz"), 0);
}

TEST(Clip, SpanChildrenAreBuiltFreshOnReturnBeforeTheParentScript) {
  std::vector<std::string> log;
  auto room = std::make_shared<Clip>("room", 3);
  int built = 0;
  // The two numbers are the first and last frame of the child's span. The factory runs each time
  // the clip comes into the span from outside, so it must return a new object each time.
  room->placeChild("prop", 1, 1, [&] {
    ++built;
    auto p = std::make_shared<Clip>("", 4);
    p->setFrameScript(1, [&log] { log.push_back("prop1"); });
    return p;
  });
  room->placeChild("bar", 1, 3, [] { return std::make_shared<Clip>("", 2); });  // persistent
  room->setFrameScript(1, [&] {
    auto prop = room->child<Clip>("prop");
    log.push_back("room1 sees prop on frame " + std::to_string(prop ? prop->currentFrame() : -1));
  });
  auto holder = std::make_shared<DisplayObject>("holder");
  holder->addChild(room);
  auto firstProp = room->child<Clip>("prop");
  auto bar = room->child<Clip>("bar");
  ASSERT_TRUE(firstProp && bar);
  // Moving the first prop to frame 4 and giving it a listener marks it, so leftover state would
  // show up in the one built later.
  firstProp->gotoAndStop(4);
  firstProp->on(EventType::Press, "k", [](Event&) {});
  bar->gotoAndStop(2);

  room->gotoAndStop(2);
  EXPECT_EQ(room->child<Clip>("prop"), nullptr);
  EXPECT_EQ(firstProp->parent(), nullptr);
  room->gotoAndStop(3);  // still outside: nothing built
  room->gotoAndStop(1);
  auto again = room->child<Clip>("prop");
  ASSERT_TRUE(again);
  // firstProp still owns the old object, so the new one cannot reuse its address and the
  // comparison is reliable.
  EXPECT_NE(again, firstProp);
  EXPECT_EQ(built, 2);
  EXPECT_EQ(again->currentFrame(), 1);
  EXPECT_FALSE(again->hasListeners(EventType::Press));
  EXPECT_EQ(room->child<Clip>("bar"), bar);
  EXPECT_EQ(bar->currentFrame(), 2);  // persistent child kept its state
  EXPECT_EQ(log, (std::vector<std::string>{"prop1", "room1 sees prop on frame 1", "prop1",
                                           "room1 sees prop on frame 1"}));
}

// Child "a" is placed first but appears only on frame 2, after "b" and "top" are already there. It
// must still go in below both, so depth follows the order of the placeChild calls, not the time of
// appearing.
TEST(Clip, PlacedChildrenDrawInPlacementOrderBelowAddedOnes) {
  auto room = std::make_shared<Clip>("room", 2);
  auto top = std::make_shared<DisplayObject>("top");
  room->placeChild("a", 2, 2, [] { return std::make_shared<DisplayObject>(); });
  room->placeChild("b", 1, 2, [] { return std::make_shared<DisplayObject>(); });
  room->gotoAndStop(1);
  room->addChild(top);
  room->gotoAndStop(2);
  std::vector<std::string> names;
  for (const auto& c : room->children()) names.push_back(c->name);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "top"}));
}

TEST(Clip, PlaybackAdvancesOneFramePerStageFrameAndWraps) {
  Stage stage;
  std::vector<std::string> log;
  auto root = std::make_shared<Clip>("root", 1);
  stage.setRoot(root);
  auto c = loggingClip("c", 3, log);
  root->addChild(c);
  c->play();
  // Adding the clip already logged c1. Four stage frames then give c2, c3, the wrap to c1, and c2.
  stage.advance(Stage::kFrameMs * 4);
  EXPECT_EQ(log, (std::vector<std::string>{"c1", "c2", "c3", "c1", "c2"}));
  c->stop();
  stage.advance(1000);
  EXPECT_EQ(c->currentFrame(), 2);
}

TEST(Clip, ScriptJumpWhilePlayingKeepsPlayingAndStopInScriptHalts) {
  Stage stage;
  auto root = std::make_shared<Clip>("root", 1);
  stage.setRoot(root);
  auto water = std::make_shared<Clip>("water", 20);
  std::vector<int> seen;
  for (int f = 1; f <= 20; ++f) water->setFrameScript(f, [&seen, f] { seen.push_back(f); });
  // Setting a script on a frame that has one replaces it, so frames 1 and 5 no longer write to
  // seen, and frame 20 has to log itself.
  water->setFrameScript(1, [&] { water->stop(); });
  water->setFrameScript(5, [&] { water->gotoAndPlay(2); });  // idle loop 2..4
  water->setFrameScript(20, [&] {
    seen.push_back(20);
    water->stop();
  });
  root->addChild(water);
  stage.advance(100);
  EXPECT_EQ(water->currentFrame(), 1);
  water->gotoAndPlay(2);
  seen.clear();
  // When playback reaches frame 5, its script jumps to 2 within the same stage frame, so seven
  // frames give 3, 4, 2, 3, 4, 2, 3 with no pause at the jump.
  stage.advance(Stage::kFrameMs * 7);
  EXPECT_EQ(seen, (std::vector<int>{3, 4, 2, 3, 4, 2, 3}));
  water->gotoAndPlay(18);
  // Two frames reach 20. The three left over would wrap the clip if the script's stop did not
  // hold.
  stage.advance(Stage::kFrameMs * 5);
  EXPECT_EQ(water->currentFrame(), 20);
  EXPECT_FALSE(water->isPlaying());
}

// The door is built and enters its frame 1 before room's frame 2 script is due, and it sends room
// on to 3. The script for frame 2 is then skipped, so room2 never reaches the log.
TEST(Clip, AChildThatSendsItsParentOnPreemptsTheParentsOldFrameScript) {
  std::vector<std::string> log;
  auto room = loggingClip("room", 3, log);
  room->placeChild("door", 2, 2, [&] {
    auto door = std::make_shared<Clip>("", 1);
    door->setFrameScript(1, [&] { room->gotoAndStop(3); });
    return door;
  });
  room->gotoAndStop(2);
  EXPECT_EQ(log, (std::vector<std::string>{"room1", "room3"}));
  EXPECT_EQ(room->currentFrame(), 3);
}

TEST(Clip, ADiscardedSpanChildIsFreedEvenIfItsHandlersCaptureIt) {
  auto room = std::make_shared<Clip>("room", 2);
  std::weak_ptr<DisplayObject> watch;
  room->placeChild("hot", 1, 1, [&] {
    auto hot = std::make_shared<Clip>("", 1);
    // The handler owns the object that stores it, a cycle that plain reference counting would
    // never free. Leaving the span has to clear the handlers to break it, and the weak pointer
    // shows whether that happened.
    hot->on(EventType::Press, "self", [hot](Event&) { hot->visible = false; });
    watch = hot;
    return hot;
  });
  room->gotoAndStop(1);
  EXPECT_FALSE(watch.expired());
  room->gotoAndStop(2);
  EXPECT_TRUE(watch.expired());
}
