/*
 * Checks coordinate conversion, bounding boxes and hit tests on small shapes whose results can be
 * worked out by hand. A child's scale, rotation and position apply first, then those of its
 * parent. Bounds are the upright rectangle around the transformed shape, so a rotated shape can
 * have points that are in its bounds but not in the shape.
 */
#include <gtest/gtest.h>

#include "stage/Stage.h"
#include "stage/TextField.h"
#include "stage/TextLayout.h"

using namespace stage;

namespace {
Ptr box(double w, double h) {
  auto o = std::make_shared<DisplayObject>();
  o->art = Art::box_(0, 0, w, h, 0, "");
  return o;
}
void expectRect(const Rect& r, double x, double y, double w, double h) {
  // Rotation goes through sines and cosines, which are not exact in floating point, hence the
  // small tolerance.
  EXPECT_NEAR(r.x, x, 1e-9);
  EXPECT_NEAR(r.y, y, 1e-9);
  EXPECT_NEAR(r.w, w, 1e-9);
  EXPECT_NEAR(r.h, h, 1e-9);
}
}  // namespace

TEST(Geometry, CoordinatesAndBoundsUnderScaleAndRotation) {
  auto parent = std::make_shared<DisplayObject>("p");
  parent->x = 100;
  parent->y = 50;
  parent->scaleX = 2;
  auto child = parent->addChild(box(10, 20));
  child->x = 5;
  child->rotation = 90;  // clockwise: local +x points down
  // Rotating (10, 0) by 90 degrees gives (0, 10), and the child's position makes it (5, 10). The
  // parent doubles x to 10 and adds (100, 50), which gives (110, 60).
  const Point s = child->localToStage({10, 0});
  EXPECT_NEAR(s.x, 110, 1e-9);
  EXPECT_NEAR(s.y, 60, 1e-9);
  const Point back = child->stageToLocal(s);
  EXPECT_NEAR(back.x, 10, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
  expectRect(child->stageBounds(), 70, 50, 40, 10);
  // The 10 by 20 box turns into x from -20 to 0 and y from 0 to 10, and the offset of 5 moves its
  // left edge to -15. On the stage that edge is 100 - 30 = 70 and the width doubles to 40. width()
  // and height() use the parent's coordinates, so they give 20 and 10.
  expectRect(child->boundsIn(parent.get()), -15, 0, 20, 10);
  EXPECT_NEAR(child->width(), 20, 1e-9);
  EXPECT_NEAR(child->height(), 10, 1e-9);
  expectRect(parent->localBounds(), -15, 0, 20, 10);
  child->visible = false;
  EXPECT_TRUE(parent->localBounds().empty());
}

// Size is set through scale: 200 / 50 = 4 and 10 / 40 = 0.25.
TEST(Geometry, SettingWidthAndHeightScales) {
  auto o = box(50, 40);
  o->setWidth(200);
  o->setHeight(10);
  EXPECT_DOUBLE_EQ(o->scaleX, 4);
  EXPECT_DOUBLE_EQ(o->scaleY, 0.25);
  EXPECT_DOUBLE_EQ(o->width(), 200);
}

TEST(Geometry, HitTestsUnderRotationAndScale) {
  auto diamond = box(100, 100);
  diamond->x = 200;
  diamond->y = 200;
  diamond->rotation = 45;
  // The square is now 50 wide and turns about its top corner at (200, 200). Its side corners lie
  // about 35.4 to the left and right, its lowest corner about 70.7 below.
  diamond->scaleX = diamond->scaleY = 0.5;
  // Corner of the bounding box: inside the bounds, outside the rotated square itself.
  const Point corner{200 - 34, 203};
  EXPECT_TRUE(diamond->hitTestPoint(corner));
  EXPECT_FALSE(diamond->hitTestPoint(corner, true));
  EXPECT_TRUE(diamond->hitTestPoint({200, 230}, true));
  EXPECT_FALSE(diamond->hitTestPoint({200, 275}, false));

  auto other = box(10, 10);
  other->x = 225;
  other->y = 265;
  // Object against object compares bounding boxes: other overlaps the diamond's bounds but not the
  // diamond itself. Moved to x = 237, it lies past the right edge at about 235.4.
  EXPECT_TRUE(diamond->hitTestObject(*other));
  other->scaleX = 0.1;
  other->x = 237;
  EXPECT_FALSE(diamond->hitTestObject(*other));
}

TEST(Geometry, OwnHitBoxPrefersArtThenTextThenGraphics) {
  auto o = std::make_shared<DisplayObject>();
  EXPECT_TRUE(o->ownHitBox().empty());
  o->graphics.lineStyle(4, 0xFF0000);
  o->graphics.moveTo(10, 10);
  o->graphics.lineTo(50, 10);
  expectRect(o->ownHitBox(), 8, 8, 44, 4);
  o->art = Art::box_(0, 0, 5, 5, 0, "");
  expectRect(o->ownHitBox(), 0, 0, 5, 5);
  // The hit box takes the art alone, but the local bounds join art and graphics.
  expectRect(o->localBounds(), 0, 0, 52, 12);

  TextField t("t", "1234");
  t.size = 20;
  EXPECT_GT(t.ownHitBox().w, 0);
  // Without a box width the hit box is measured from the text; a set width replaces that
  // measurement.
  t.boxWidth = 80;
  expectRect(t.ownHitBox(), 0, 0, 80, stage::lineHeight(20));  // one line of the font
  EXPECT_EQ(t.field("text"), std::optional<std::string>("1234"));
  EXPECT_EQ(t.field("nope"), std::nullopt);
}

TEST(Geometry, GraphicsRectBounds) {
  Graphics g;
  g.beginFill(0x00FF00);
  // A negative width extends to the left, so x runs from 5 to 10 and the bounds come out with a
  // positive width.
  g.drawRect(10, 20, -5, 30);
  g.endFill();
  const Rect r = g.bounds();
  expectRect(r, 5, 20, 5, 30);
  g.clear();
  EXPECT_TRUE(g.bounds().empty());
}
