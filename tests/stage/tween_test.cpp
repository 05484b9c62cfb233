/*
 * Runs tweens on a stage whose clock moves only through advance, so a test can look at a property
 * at a chosen millisecond. The tests cover the exact end value, delay, size tweens, replacement,
 * yo-yo, chaining from a completion and leaving the stage. Each test gets a fresh stage from the
 * fixture, with the tweened object already on it.
 */
#include <gtest/gtest.h>

#include "stage/Stage.h"

using namespace stage;

namespace {
struct TweenFixture : ::testing::Test {
  Stage stage;
  Ptr root = std::make_shared<DisplayObject>("shell");
  Ptr obj = std::make_shared<DisplayObject>("obj");
  void SetUp() override {
    stage.setRoot(root);
    root->addChild(obj);
  }
};
}  // namespace

TEST_F(TweenFixture, EndsExactlyOnTargetThenCompletesOnce) {
  for (Ease ease : {Ease::Linear, Ease::QuadOut, Ease::StrongOut, Ease::BackOut, Ease::ElasticOut}) {
    // Each round must start away from the target: the round before left x on 0.1, and the check
    // halfway could not tell a running tween from a finished one.
    obj->x = 0.7;  // 0.7 + (0.1 - 0.7) is not 0.1 in floating point
    int done = 0;
    TweenOptions o;
    o.ease = ease;
    o.onComplete = [&] { ++done; };
    stage.tween(obj, TweenProp::X, 0.1, 700, o);  // not a whole number of frames
    stage.advance(350);
    EXPECT_NE(obj->x, 0.1);
    EXPECT_EQ(done, 0);
    // 350 + 400 is 750 ms, past the end at 700, so the overshoot in time must not carry x beyond
    // the target.
    stage.advance(400);
    EXPECT_EQ(obj->x, 0.1);
    EXPECT_EQ(done, 1);
    stage.advance(1000);
    EXPECT_EQ(done, 1);
  }
}

TEST_F(TweenFixture, LinearMidpointAndDelay) {
  TweenOptions o;
  o.delayMs = 500;
  o.from = 100;
  stage.tween(obj, TweenProp::Alpha, 0, 1000, o);
  // The from value is not written while the delay runs, so alpha keeps its own 1 instead of
  // jumping to 100.
  stage.advance(250);
  EXPECT_DOUBLE_EQ(obj->alpha, 1);  // still waiting
  stage.advance(750);              // 500 ms into the tween
  EXPECT_NEAR(obj->alpha, 50, 1e-9);
}

TEST_F(TweenFixture, WidthAndHeightScaleTheObject) {
  // The art is 100 by 50 unscaled, so a width of 300 means a scaleX of 3 and a height of 25 a
  // scaleY of 0.5.
  obj->art = Art::box_(0, 0, 100, 50, 0, "o");
  stage.tween(obj, TweenProp::Width, 300, 500);
  stage.tween(obj, TweenProp::Height, 25, 500);
  stage.advance(600);
  EXPECT_DOUBLE_EQ(obj->width(), 300);
  EXPECT_DOUBLE_EQ(obj->scaleX, 3);
  EXPECT_DOUBLE_EQ(obj->scaleY, 0.5);
}

TEST_F(TweenFixture, NewTweenOfSamePropertyReplacesTheRunningOne) {
  bool firstDone = false, secondDone = false;
  TweenOptions a;
  a.onComplete = [&] { firstDone = true; };
  const int first = stage.tween(obj, TweenProp::X, 1000, 1000, a);
  stage.tween(obj, TweenProp::Y, 50, 1000);  // another property: both run
  stage.advance(500);
  TweenOptions b;
  b.onComplete = [&] { secondDone = true; };
  // Replaced halfway, the first X tween neither moves x again nor reports completion; the Y tween
  // has its last 500 ms within the next advance.
  stage.tween(obj, TweenProp::X, -10, 200, b);
  EXPECT_FALSE(stage.tweens().running(first));
  stage.advance(1000);
  EXPECT_EQ(obj->x, -10);
  EXPECT_EQ(obj->y, 50);
  EXPECT_FALSE(firstDone);
  EXPECT_TRUE(secondDone);
}

TEST_F(TweenFixture, YoyoGoesBackAndForthPausingAtEachEnd) {
  TweenOptions o;
  o.yoyo = true;
  o.repeatPauseMs = 500;
  bool completed = false;
  o.onComplete = [&] { completed = true; };
  stage.tween(obj, TweenProp::X, 100, 1000, o);
  struct Sample { double at; double x; };
  // out 0..1000, pause to 1500, back to 2500, pause to 3000, out again
  const Sample samples[] = {{500, 50}, {1000, 100}, {1400, 100}, {2000, 50},
                            {2500, 0}, {2900, 0},  {3500, 50}, {4000, 100}};
  double t = 0;
  for (const Sample& s : samples) {
    // The samples hold times since the start while advance takes a step, hence the difference. At
    // 2000 the way back, begun at 1500, is half done, so x is 50.
    stage.advance(s.at - t);
    t = s.at;
    EXPECT_NEAR(obj->x, s.x, 1e-9) << "at " << s.at;
  }
  EXPECT_FALSE(completed);
  EXPECT_EQ(stage.tweens().count(), 1u);
}

TEST_F(TweenFixture, CompletionMayStartTheNextTween) {
  TweenOptions o;
  // The second tween starts inside the first one's completion, on the same object and property.
  // Two runs of 100 ms end within the single advance of 300, leaving none behind.
  o.onComplete = [&] { stage.tween(obj, TweenProp::X, 0, 100); };
  stage.tween(obj, TweenProp::X, 10, 100, o);
  stage.advance(300);
  EXPECT_EQ(obj->x, 0);
  EXPECT_EQ(stage.tweens().count(), 0u);
}

// Off the stage a yo-yo would run for ever, holding its object and waking the stage every frame:
// it ends as its object leaves. A tween with an end still reaches it.
TEST_F(TweenFixture, AYoyoEndsWhenItsObjectLeavesTheStageATweenWithAnEndDoesNot) {
  auto holder = std::make_shared<DisplayObject>("holder");
  auto other = std::make_shared<DisplayObject>("other");
  root->addChild(holder);
  // Both tweened objects hang under holder, so removing holder takes them off the stage together
  // without either being removed itself.
  holder->addChild(obj);
  holder->addChild(other);
  TweenOptions pulse;
  pulse.yoyo = true;
  stage.tween(obj, TweenProp::ScaleX, 1.2, 500, pulse);
  bool done = false;
  TweenOptions finite;
  finite.onComplete = [&] { done = true; };
  stage.tween(other, TweenProp::X, 100, 500, finite);
  stage.advance(100);
  root->removeChild(holder);
  // The yo-yo is gone at once, before time moves on; the one left is the tween with an end, which
  // has run 100 of its 500 ms.
  EXPECT_EQ(stage.tweens().count(), 1u);
  stage.advance(500);
  EXPECT_TRUE(done);
  EXPECT_EQ(other->x, 100);
  EXPECT_EQ(stage.tweens().count(), 0u);
}
