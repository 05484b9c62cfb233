/*
 * Builds tiny display trees by hand and compares the exact fault text that leveltest::unreadable
 * and leveltest::looksTappableUntapped return for them. A table entry holds a build function and
 * the text expected. The loop hands that function an empty clip named "v" under a fresh root, runs
 * the check on "v" and compares the whole string. Paths in the expected texts therefore start with
 * "v.", and a second fault in a tree fails its case just as a missing one does.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "levels/Readable.h"

// The placeholder check itself, on small trees.
namespace {

// The box is drawn from its own (0, 0) and placed by x and y, so a parent's scale or clip acts on
// it as on a room's child. Callers change fill, caption colour, alpha or handCursor afterwards,
// through the pointer addChild returns.
stage::Ptr boxed(const std::string& name, double x, double y, double w, double h, const std::string& caption,
                 double size = 20) {
  auto o = std::make_shared<stage::DisplayObject>(name);
  o->x = x;
  o->y = y;
  o->art = stage::Art::box_(0, 0, w, h, 0xC0C0C0, caption);
  o->art.captionSize = size;
  return o;
}

// A shelf captioned "shelf" with a cup at (x, y) of it.
std::function<void(stage::DisplayObject&)> shelfWithCupAt(double x, double y) {
  // x and y are captured by value because the function runs later, from the test's loop, when this
  // call's parameters are gone. The cup is added after the shelf and so lies above it. At (120,
  // 30) it spans 120 to 180 by 30 to 70, right over the shelf's middle (150, 50) where the word
  // stands; at (10, 10) it ends at x 70, left of the word.
  return [x, y](stage::DisplayObject& v) {
    v.addChild(boxed("shelf", 0, 0, 300, 100, "shelf"));
    v.addChild(boxed("cup", x, y, 60, 40, ""));
  };
}

// The check itself, on small trees: each case one fault, or none.
TEST(ReadableCheck, FindsSmallCaptionsCoveredCaptionsAndSmallTargets) {
  // A fault text keeps its closing "; ", since the check ends each clause with it and the
  // comparison is exact.
  struct Case {
    const char* what;
    std::function<void(stage::DisplayObject&)> build;
    std::string fault;  // "" for a tree that reads well
  };
  // Several cases stand in pairs on either side of one rule, so loosening or tightening the rule
  // breaks one of them: a count passes at 16 px and fails at 12, and a box ending at y 700 is
  // clear of the banner while one ending at 710 is not.
  const std::vector<Case> cases = {
      {"a readable shelf", [](stage::DisplayObject& v) { v.addChild(boxed("shelf", 0, 0, 300, 100, "shelf")); }, ""},
      {"a small caption", [](stage::DisplayObject& v) { v.addChild(boxed("shelf", 0, 0, 300, 100, "shelf", 14)); },
       "v.shelf \"shelf\" is 14 px; "},
      {"a view label", [](stage::DisplayObject& v) { v.addChild(boxed("label", 0, 0, 300, 100, "bg1: the bathroom")); },
       "v.label \"bg1: the bathroom\" is not in a player's words; "},
      {"an instance name", [](stage::DisplayObject& v) { v.addChild(boxed("hit3", 0, 0, 300, 100, "hit3: the sink")); },
       "v.hit3 \"hit3: the sink\" is not in a player's words; "},
      {"an item number", [](stage::DisplayObject& v) { v.addChild(boxed("obj1", 0, 0, 300, 100, "1: bottle")); },
       "v.obj1 \"1: bottle\" is not in a player's words; "},
      {"a player's words with a number in them",
       [](stage::DisplayObject& v) { v.addChild(boxed("lock", 0, 0, 300, 100, "lock - 3 dials, 4 7 1")); }, ""},
      {"a count may be smaller",
       [](stage::DisplayObject& v) { v.addChild(boxed("count", 0, 0, 40, 30, "x3", 16)); }, ""},
      {"a count smaller still", [](stage::DisplayObject& v) { v.addChild(boxed("count", 0, 0, 40, 30, "12", 12)); },
       "v.count \"12\" is 12 px; "},
      {"dark words on a dark box",
       [](stage::DisplayObject& v) { v.addChild(boxed("floor", 0, 0, 300, 100, "the floor - dark"))->art.fill = 0x2A2A3A; },
       "v.floor \"the floor - dark\" is faint on its fill; "},
      {"light words on a dark box",
       [](stage::DisplayObject& v) {
         auto floor = v.addChild(boxed("floor", 0, 0, 300, 100, "the floor - dark"));
         floor->art.fill = 0x2A2A3A;
         // The fill is that of the case before; the light caption colour alone clears the fault.
         floor->art.captionColor = 0xF2F2F2;
       },
       ""},
      {"a caption shrunk by its parent's scale",
       [](stage::DisplayObject& v) {
         // Only the vertical scale is set, and it alone brings the caption down: 30 px asked times
         // 0.5 is 15 drawn.
         v.scaleY = 0.5;
         v.addChild(boxed("shelf", 0, 0, 300, 100, "shelf", 30));
       },
       "v.shelf \"shelf\" is 15 px; "},
      {"an item lying on the caption", shelfWithCupAt(120, 30), "v.shelf \"shelf\" is covered by v.cup; "},
      {"an item beside the caption, on the box", shelfWithCupAt(10, 10), ""},
      {"its own child button over it",
       [](stage::DisplayObject& v) {
         auto stand = v.addChild(boxed("stand", 0, 0, 300, 100, "tissue stand"));
         // The button spans 100 to 200 by 30 to 70, across the middle of its parent's caption. A
         // child counts as a cover just as a sibling does.
         stand->addChild(boxed("btn", 100, 30, 100, 40, ""));
       },
       "v.stand \"tissue stand\" is covered by v.stand.btn; "},
      {"a cover over the whole of it hides it on purpose",
       [](stage::DisplayObject& v) {
         v.addChild(boxed("arrow", 0, 0, 100, 60, "page up"));
         // Same place and size as the arrow, so no part of the arrow's caption is left half
         // readable. Its own caption must read well too, or it would add a fault.
         v.addChild(boxed("blocker", 0, 0, 100, 60, "no more"));
       },
       ""},
      {"an invisible hotspot over it covers nothing",
       [](stage::DisplayObject& v) {
         v.addChild(boxed("shelf", 0, 0, 300, 100, "shelf"));
         auto hit = v.addChild(boxed("hit1", 0, 0, 300, 100, ""));
         // At alpha 0 it paints nothing, yet handCursor still makes it a tap target, so it is made
         // large enough not to be reported as a small one.
         hit->alpha = 0;
         hit->handCursor = true;
       },
       ""},
      {"a small target",
       [](stage::DisplayObject& v) { v.addChild(boxed("knob", 0, 0, 60, 90, ""))->handCursor = true; },
       "v.knob is a 60x90 target; "},
      {"a small target whose size is given",
       [](stage::DisplayObject& v) { v.addChild(boxed("given", 0, 0, 60, 90, ""))->handCursor = true; }, ""},
      {"a hidden small caption",
       [](stage::DisplayObject& v) { v.addChild(boxed("shelf", 0, 0, 300, 100, "shelf", 10))->visible = false; }, ""},
      // Measured in the renderer's font: "screwdriver" runs 117 px at 20, 94 at 16.
      {"a word a little too wide draws smaller and still reads",
       [](stage::DisplayObject& v) { v.addChild(boxed("icon", 0, 0, 110, 90, "screwdriver")); }, ""},
      {"a word too wide even at 16 px runs out of its box",
       [](stage::DisplayObject& v) { v.addChild(boxed("icon", 0, 0, 84, 84, "screwdriver")); },
       "v.icon \"screwdriver\": \"screwdriver\" runs out of its box; "},
      {"lines more than its box holds draw smaller, down to 16 px",
       [](stage::DisplayObject& v) { v.addChild(boxed("icon", 0, 0, 90, 40, "the plunger's shadow")); }, ""},
      {"a caption that draws under 16 px once fitted",
       [](stage::DisplayObject& v) {
         v.scaleY = 0.9;  // 20 px asked, scaled to 18, shrunk by a word to 16 locally: 14.4 drawn
         v.addChild(boxed("icon", 0, 0, 90, 90, "cigarettes"));
       },
       "v.icon \"cigarettes\" is 14 px; "},
      {"a place reaching under the banner",
       [](stage::DisplayObject& v) { v.addChild(boxed("box", 300, 600, 160, 110, "box - shut")); },
       "v.box lies under the banner; "},
      {"a place whose clip keeps it clear of the banner",
       [](stage::DisplayObject& v) {
         // The box would reach y 710; the clip cuts it at 700, where the last case's box ends by
         // itself.
         v.clipRect = stage::Rect{0, 0, 1150, 700};
         v.addChild(boxed("box", 300, 600, 160, 110, "box - shut"));
       },
       ""},
      {"a place clear of the banner",
       [](stage::DisplayObject& v) { v.addChild(boxed("box", 300, 590, 160, 110, "box - shut")); }, ""},
  };
  for (const Case& c : cases) {
    stage::DisplayObject root;
    auto v = root.addChild(std::make_shared<stage::DisplayObject>("v"));
    c.build(*v);
    leveltest::ReadableOptions options;
    // Exempt sizes are listed by path, not by bare name: "v.given" is as small as "v.knob", which
    // is reported.
    options.sizeGiven = {"v.given"};
    options.overlays = {leveltest::banner()};
    EXPECT_EQ(leveltest::unreadable(*v, options), c.fault) << c.what;
  }
}

// Only what takes a tap is drawn as a button: each case one fault, or none.
TEST(ReadableCheck, FindsButtonsThatTakeNoTap) {
  struct Case {
    const char* what;
    std::function<void(stage::DisplayObject&)> build;
    std::string fault;
  };
  // Name, size and caption raise no fault here; the fill is what makes a box look like a button,
  // as the 0xECECEC case shows by passing without a listener.
  auto button = [](stage::DisplayObject& v, const char* name, uint32_t fill) {
    auto b = v.addChild(boxed(name, 0, 0, 170, 80, "move a cloth"));
    b->art.fill = fill;
    return b;
  };
  const std::vector<Case> cases = {
      {"a button with no listener", [&](stage::DisplayObject& v) { button(v, "cloth", 0xFFD27A); },
       "v.cloth \"move a cloth\" looks tappable but takes no tap; "},
      {"a use target not armed here", [&](stage::DisplayObject& v) { button(v, "hitobj1", 0xF4A6A6); },
       "v.hitobj1 \"move a cloth\" looks tappable but takes no tap; "},
      {"an armed button", [&](stage::DisplayObject& v) { button(v, "cloth", 0xFFD27A)->handCursor = true; }, ""},
      {"a button on a clip that takes the tap",
       [&](stage::DisplayObject& v) {
         // The tap is taken by the parent, so the button inside needs no handCursor of its own.
         v.handCursor = true;
         button(v, "cloth", 0xFFD27A);
       },
       ""},
      {"a picture that takes no tap", [&](stage::DisplayObject& v) { button(v, "waste", 0xECECEC); }, ""},
      {"a hidden button", [&](stage::DisplayObject& v) { button(v, "cloth", 0xFFD27A)->visible = false; }, ""},
  };
  for (const Case& c : cases) {
    stage::DisplayObject root;
    auto v = root.addChild(std::make_shared<stage::DisplayObject>("v"));
    c.build(*v);
    EXPECT_EQ(leveltest::looksTappableUntapped(*v), c.fault) << c.what;
  }
}

}  // namespace
