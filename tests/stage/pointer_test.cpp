/*
 * Checks how the stage turns raw pointer moves, presses and releases into events on objects. It
 * first picks the topmost object under the point that can take the pointer, then lets a press
 * bubble from there through the parents. Clicks, hover and dragging also need memory between
 * calls: what was pressed, what is hovered and what is being dragged. Listeners on the stage
 * itself hear a release wherever it happens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/Stage.h"

using namespace stage;

namespace {

// The box starts at the object's own origin, so x and y give its top left corner in the parent.
Ptr boxAt(const std::string& name, double x, double y, double w, double h) {
  auto o = std::make_shared<DisplayObject>(name);
  o->x = x;
  o->y = y;
  o->art = Art::box_(0, 0, w, h, 0x808080, name);
  return o;
}

// Gives each test a fresh stage with a root that has no box of its own, so a tap on empty space
// finds no target there.
struct PointerFixture : ::testing::Test {
  Stage stage;
  Ptr root = std::make_shared<DisplayObject>("shell");
  std::vector<std::string> log;

  void SetUp() override { stage.setRoot(root); }
  void tap(Point p) {
    stage.pointerDown(p);
    stage.pointerUp(p);
  }
  // Writes entries such as "press:part@prop", where part is the object that was hit and prop the
  // one whose listener is running. The key is fixed, so each pair of object and event type should
  // be recorded once.
  void record(const Ptr& o, EventType type, const std::string& what) {
    o->on(type, "log", [this, what](Event& e) {
      log.push_back(what + (e.target ? ":" + e.target->name : "") +
                    (e.currentTarget ? "@" + e.currentTarget->name : ""));
    });
  }
};

}  // namespace

// A key names one listener per object and event type. The count goes 1 with "arm" alone, 3 once
// "other" also fires, and 4 after "arm" is removed.
TEST_F(PointerFixture, SameKeyTwiceIsOneRegistrationOtherKeyIsAnother) {
  auto hot = root->addChild(boxAt("hot", 0, 0, 50, 50));
  int count = 0;
  for (int arm = 0; arm < 2; ++arm) hot->on(EventType::Press, "arm", [&](Event&) { ++count; });
  tap({10, 10});
  EXPECT_EQ(count, 1);
  hot->on(EventType::Press, "other", [&](Event&) { ++count; });
  tap({10, 10});
  EXPECT_EQ(count, 3);
  hot->off(EventType::Press, "arm");
  tap({10, 10});
  EXPECT_EQ(count, 4);
}

// The target stays the innermost object on the way up, and only currentTarget changes from part to
// prop to shell.
TEST_F(PointerFixture, PressBubblesFromInnermostOutward) {
  auto prop = root->addChild(std::make_shared<DisplayObject>("prop"));
  prop->x = 100;
  auto part = prop->addChild(boxAt("part", 0, 0, 20, 20));
  record(root, EventType::Press, "press");
  record(prop, EventType::Press, "press");
  record(part, EventType::Press, "press");
  tap({105, 5});
  EXPECT_EQ(log, (std::vector<std::string>{"press:part@part", "press:part@prop", "press:part@shell"}));
  log.clear();
  tap({5, 5});  // over nothing with a box
  EXPECT_TRUE(log.empty());
}

TEST_F(PointerFixture, ClickNeedsTheReleaseOverThePressedObject) {
  auto button = root->addChild(boxAt("button", 0, 0, 50, 50));
  auto inner = button->addChild(boxAt("inner", 10, 10, 10, 10));
  root->addChild(boxAt("elsewhere", 100, 0, 50, 50));
  record(button, EventType::Press, "press");
  record(button, EventType::Click, "click");
  stage.pointerDown({5, 5});
  // The release is over a different object, so the press is not followed by a click.
  stage.pointerUp({120, 5});
  EXPECT_EQ(log, (std::vector<std::string>{"press:button@button"}));
  log.clear();
  stage.pointerDown({5, 5});
  // The press at (5, 5) hit button itself, so the click also names button as its target, even
  // though the release was over inner.
  stage.pointerUp({15, 15});  // over a descendant of the pressed object
  EXPECT_EQ(log, (std::vector<std::string>{"press:button@button", "click:button@button"}));
}

// Each row changes one property and says whether a tap still reaches hot. Transparency does not
// matter for hits, but visibility and mouseEnabled do. The cover takes the tap although it has no
// listener, so a plain box is enough to block what lies below.
TEST_F(PointerFixture, TargetRulesTable) {
  struct Case {
    const char* what;
    // A plain function pointer works here because the lambdas in the table capture nothing.
    void (*setup)(DisplayObject& hot, DisplayObject& cover);
    bool hotTakesTap;
  };
  const Case cases[] = {
      {"plain", [](DisplayObject&, DisplayObject& c) { c.visible = false; }, true},
      {"alpha 0 still hits", [](DisplayObject& h, DisplayObject& c) { h.alpha = 0; c.visible = false; }, true},
      {"hidden never hits", [](DisplayObject& h, DisplayObject& c) { h.visible = false; c.visible = false; }, false},
      {"hidden parent hides", [](DisplayObject& h, DisplayObject& c) { h.parent()->visible = false; c.visible = false; }, false},
      {"not mouse-enabled", [](DisplayObject& h, DisplayObject& c) { h.mouseEnabled = false; c.visible = false; }, false},
      {"visible blocker swallows", [](DisplayObject&, DisplayObject&) {}, false},
      {"alpha 0 blocker swallows too", [](DisplayObject&, DisplayObject& c) { c.alpha = 0; }, false},
      {"blocker not mouse-enabled", [](DisplayObject&, DisplayObject& c) { c.mouseEnabled = false; }, true},
  };
  for (const Case& k : cases) {
    auto r = std::make_shared<DisplayObject>("shell");
    stage.setRoot(r);
    auto holder = r->addChild(std::make_shared<DisplayObject>("holder"));
    auto hot = holder->addChild(boxAt("hot", 0, 0, 40, 40));
    // Added to the root after holder, the cover is drawn above hot and is tested first.
    auto cover = r->addChild(boxAt("stop_mc", 0, 0, 200, 200));
    k.setup(*hot, *cover);
    int presses = 0;
    hot->on(EventType::Press, "p", [&](Event&) { ++presses; });
    tap({20, 20});
    EXPECT_EQ(presses == 1, k.hotTakesTap) << k.what;
  }
}

TEST_F(PointerFixture, MouseChildrenOffMakesTheContainerTheTarget) {
  auto icon = root->addChild(std::make_shared<DisplayObject>("icon"));
  auto pic = icon->addChild(boxAt("pic", 0, 0, 30, 30));
  // With mouseChildren off, the child's box still makes the container hittable, but the container
  // is reported in its place.
  icon->mouseChildren = false;
  EXPECT_EQ(stage.hitTarget({10, 10}), icon.get());
  icon->mouseChildren = true;
  EXPECT_EQ(stage.hitTarget({10, 10}), pic.get());
}

// The overlay lies above the root's whole tree, so its box wins over one at the same place,
// whatever the order of adding.
TEST_F(PointerFixture, OverlayIsHitFirst) {
  root->addChild(boxAt("hot", 0, 0, 40, 40));
  auto close = stage.overlay()->addChild(boxAt("close", 0, 0, 40, 40));
  EXPECT_EQ(stage.hitTarget({10, 10}), close.get());
}

TEST_F(PointerFixture, OverAndOutFollowTheHover) {
  auto a = root->addChild(boxAt("a", 0, 0, 40, 40));
  auto b = root->addChild(boxAt("b", 100, 0, 40, 40));
  record(a, EventType::Over, "over");
  record(a, EventType::Out, "out");
  record(b, EventType::Over, "over");
  // The second move stays on a, so it reports nothing. The third leaves a before it enters b.
  stage.pointerMove({10, 10});
  stage.pointerMove({12, 12});
  stage.pointerMove({110, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"over:a@a", "out:a@a", "over:b@b"}));

  log.clear();  // moving within an object, onto a part of it, does not leave it
  auto tag = b->addChild(boxAt("tag", 20, 0, 10, 10));
  record(tag, EventType::Over, "over");
  record(tag, EventType::Out, "out");
  record(b, EventType::Out, "out");
  // tag covers x from 120 to 130 on the stage. Entering it does not count as leaving b, and going
  // back to b gives no second over, since the pointer was on b all the time.
  stage.pointerMove({125, 5});
  stage.pointerMove({105, 5});
  stage.pointerMove({500, 500});
  EXPECT_EQ(log, (std::vector<std::string>{"over:tag@tag", "out:tag@tag", "out:b@b"}));
}

TEST_F(PointerFixture, StageReleaseFiresAnywhereAndDragEndsOutside) {
  auto piece = root->addChild(boxAt("piece", 0, 0, 20, 20));
  // The drag keeps the distance between pointer and piece: gripped at (5, 5) and moved to (305,
  // 205), the piece lands on (300, 200).
  piece->on(EventType::Press, "drag", [&](Event&) { stage.startDrag(piece); });
  int releases = 0;
  stage.on(EventType::Release, piece, "drop", [&](Event&) {
    ++releases;
    stage.stopDrag();
  });
  stage.pointerDown({5, 5});
  EXPECT_EQ(stage.dragging(), piece.get());
  stage.pointerMove({305, 205});
  EXPECT_DOUBLE_EQ(piece->x, 300);
  EXPECT_DOUBLE_EQ(piece->y, 200);
  stage.pointerMove({605, 405});
  // The release does not move the piece itself, so it stays at 605 - 5 = 600, where the last move
  // left it.
  stage.pointerUp({900, 700});  // far outside the piece: the stage still hears it
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(stage.dragging(), nullptr);
  stage.pointerMove({10, 10});
  EXPECT_DOUBLE_EQ(piece->x, 600);
  // No drag is needed for the stage listener, so a tap on empty space counts as the second
  // release.
  tap({1000, 10});
  EXPECT_EQ(releases, 2);
}

TEST_F(PointerFixture, DragInsideScaledParentFollowsThePointer) {
  auto panel = root->addChild(std::make_shared<DisplayObject>("panel"));
  panel->x = 100;
  panel->scaleX = panel->scaleY = 2;
  auto piece = panel->addChild(boxAt("piece", 10, 10, 10, 10));
  stage.pointerDown({130, 30});  // local (15, 15)
  // Passing true puts the piece's origin right at the pointer, so x jumps from 10 to 15 at once.
  // After the move, (200 - 100) / 2 = 50 in the panel's own coordinates.
  stage.startDrag(piece, true);
  EXPECT_DOUBLE_EQ(piece->x, 15);
  stage.pointerMove({200, 100});
  EXPECT_DOUBLE_EQ(piece->x, 50);
  EXPECT_DOUBLE_EQ(piece->y, 50);
}

// A drop handler that removes what the pointer was released over (an item used up on its target)
// must leave the release safe: the stage still decides about the click afterwards.
TEST_F(PointerFixture, ReleaseListenerMayRemoveWhatThePointerIsOver) {
  auto item = root->addChild(boxAt("item", 0, 0, 50, 50));
  auto target = root->addChild(boxAt("target", 100, 0, 50, 50));
  std::weak_ptr<DisplayObject> targetWeak = target;
  int clicks = 0;
  item->on(EventType::Click, "click", [&](Event&) { ++clicks; });
  stage.on(EventType::Release, nullptr, "drop", [&](Event& e) {
    // The target can be null when the release is over nothing, so it is tested before use.
    if (e.target && e.target->name == "target") e.target->removeFromParent();
  });
  // Dropping the local pointer leaves the tree as the owner, so the handler's removal really frees
  // the object in the middle of the release.
  target.reset();
  stage.pointerDown({10, 10});
  stage.pointerUp({110, 10});
  EXPECT_TRUE(targetWeak.expired());
  EXPECT_EQ(clicks, 0);
  // A second tap shows that the stage's press state survived the removal.
  stage.pointerDown({10, 10});
  stage.pointerUp({10, 10});
  EXPECT_EQ(clicks, 1);
}
