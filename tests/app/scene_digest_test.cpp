/*
 * Holds a digest of the stage's drawn content to two promises: an edit the renderer would show
 * must change it, and work that shows nothing must leave it alone. Both tests build the same
 * scene, take the digest, act on the scene, and take it again. The items parked past the right
 * edge mark the border between the two, since one lies close enough to spill back onto the stage
 * and the other does not.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/SceneDigest.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

namespace {

// A small scene with one of everything the renderer draws.
struct Scene {
  Scene() {
    stage.setRoot(root);
    box->art = stage::Art::box_(0, 0, 100, 80, 0x336699, "drawer - open");
    root->addChild(box);
    label->x = 200;
    root->addChild(label);
    // Art is given to frame 2 alone, so going to that frame brings something new into view.
    clip->setFrameArt(2, stage::Art::box_(0, 0, 40, 40, 0xFF0000, "lit"));
    root->addChild(clip);
    lines->graphics.lineStyle(3, 0xFFFFFF);
    lines->graphics.moveTo(0, 0);
    lines->graphics.lineTo(50, 50);
    root->addChild(lines);
    // Hidden but with art of its own, so that turning it visible has something to reveal.
    hidden->visible = false;
    hidden->art = stage::Art::box_(0, 0, 10, 10, 0x00FF00, "");
    root->addChild(hidden);
    // On a stage 1280 wide, the first starts 10 past the edge, within reach of a glow or a long
    // caption; the second starts 1720 past it.
    for (auto& [o, x] : {std::pair{beside, 1290.0}, std::pair{far, 3000.0}}) {  // parked off the stage
      o->x = x;
      o->art = stage::Art::box_(0, 0, 100, 80, 0x808080, "lid");
      root->addChild(o);
    }
  }
  uint64_t digest() const { return app::sceneDigest(stage); }

  stage::Stage stage;
  std::shared_ptr<stage::Clip> root = std::make_shared<stage::Clip>("root", 1);
  std::shared_ptr<stage::DisplayObject> box = std::make_shared<stage::DisplayObject>("box");
  std::shared_ptr<stage::TextField> label = std::make_shared<stage::TextField>("label", "3 left");
  std::shared_ptr<stage::Clip> clip = std::make_shared<stage::Clip>("lamp", 2);
  std::shared_ptr<stage::DisplayObject> lines = std::make_shared<stage::DisplayObject>("lines");
  std::shared_ptr<stage::DisplayObject> hidden = std::make_shared<stage::DisplayObject>("hidden");
  std::shared_ptr<stage::DisplayObject> beside = std::make_shared<stage::DisplayObject>("beside");
  std::shared_ptr<stage::DisplayObject> far = std::make_shared<stage::DisplayObject>("far");
};

TEST(SceneDigest, EveryChangeTheRendererWouldShowChangesIt) {
  const std::vector<std::pair<std::string, std::function<void(Scene&)>>> changes = {
      {"moved", [](Scene& s) { s.box->x += 1; }},
      {"scaled", [](Scene& s) { s.box->scaleY = 2; }},
      {"turned", [](Scene& s) { s.box->rotation = 5; }},
      {"faded", [](Scene& s) { s.box->alpha = 0.5; }},
      {"hidden", [](Scene& s) { s.box->visible = false; }},
      {"shown", [](Scene& s) { s.hidden->visible = true; }},
      {"filled", [](Scene& s) { s.box->art.fill = 0x336698; }},
      {"captioned", [](Scene& s) { s.box->art.caption = "drawer - closed"; }},
      {"glowing", [](Scene& s) { s.box->filters = {stage::GlowFilter{}}; }},
      {"text", [](Scene& s) { s.label->text = "2 left"; }},
      {"text size", [](Scene& s) { s.label->size = 24; }},
      {"next frame", [](Scene& s) { s.clip->gotoAndStop(2); }},
      {"line drawn", [](Scene& s) { s.lines->graphics.lineTo(60, 10); }},
      {"moved onto the stage", [](Scene& s) { s.far->x = 1200; }},
      {"a caption that may reach on", [](Scene& s) { s.beside->art.caption = "the lid of the old chest"; }},
      {"a glow that reaches on", [](Scene& s) { s.beside->filters = {stage::GlowFilter{0xFFFFFF, 1, 20, 20}}; }},
      {"child added", [](Scene& s) {
         // The knob has the box's own fill and no caption, so the added child itself has to count,
         // not a new colour.
         auto knob = std::make_shared<stage::DisplayObject>("knob");
         knob->art = stage::Art::box_(0, 0, 10, 10, 0x336699, "");
         s.box->addChild(knob);
       }},
      {"overlay", [](Scene& s) {
         // The overlay is reached through the stage, not through the scene's root, so this case
         // fails if only the root's tree is digested.
         auto ad = std::make_shared<stage::DisplayObject>("ad");
         ad->art = stage::Art::box_(0, 0, 728, 90, 0xFFFFFF, "ad");
         s.stage.overlay()->addChild(ad);
       }},
  };
  // A fresh scene for each change keeps one edit from masking or causing another's difference.
  for (const auto& [what, change] : changes) {
    Scene s;
    const uint64_t before = s.digest();
    change(s);
    EXPECT_NE(s.digest(), before) << what;
  }
}

TEST(SceneDigest, WorkThatShowsNothingLeavesIt) {
  Scene s;
  int ticks = 0;
  s.stage.interval(1000, [&ticks] { ++ticks; });
  const uint64_t before = s.digest();
  s.stage.advance(3000);
  s.hidden->x = 500;  // not drawn
  // Scaled by 1.2, the 100-wide lid spans 3000 to 3120, still far from the stage.
  s.far->scaleX = 1.2;  // wholly off the stage, like a panel parked there
  s.far->y += 3;
  // The same caption must change the digest on the item at 1290, yet not on this one.
  s.far->art.caption = "the lid of the old chest";
  s.stage.pointerMove({1000, 700});
  // Three ticks in 3000 ms prove that the timer really ran; without this the equal digests could
  // mean that nothing happened.
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(s.digest(), before);
}

}  // namespace
