/*
 * Builds a new RoomDef on each call, so a test may change its copy before a room is made from it.
 * The tables are tied together by strings: steps, shortcuts and props name the pieces, flags and
 * views, and the tests tap the same names, so a rename has to reach all of them.
 */
#pragma once

// A small room for the engine tests: four views, 25 items, one panel, one use rule, a clean-up,
// a timed prop, a shortcut and a tilt step.

#include <memory>

#include "engine/Recipes.h"
#include "props/Kinds.h"

namespace enginetest {

inline std::shared_ptr<engine::RoomDef> tinyRoom() {
  using namespace engine;
  auto r = std::make_shared<RoomDef>();
  r->className = "tiny";
  r->level = 3;
  r->itemCount = 25;
  r->tilt = true;
  r->tiltStep = {add("tilts")};
  r->flags = {"used", "trigger", "fr1", "stepped", "done", "a1"};
  r->counters = {"tilts"};
  r->zoomarr = {"", "s1", "s2"};

  ViewDef bg1;
  bg1.label = "bg1";
  bg1.main = true;
  bg1.children = {piece("hit1", 100, 100, centred(80, 40, 0xFFFFFF, "to s1")),
                  piece("hit2", 300, 100, centred(80, 40, 0xFFFFFF, "to s2"))};
  ViewDef s1;
  s1.label = "s1";
  s1.returnLabel = "bg1";
  s1.children = {place("stepper", "stepper", 300, 300), piece("hita1", 600, 100, centred(80, 40, 0xFFFFFF, "to s2")),
                 piece("hitobj1", 600, 300, centred(80, 40, 0xFFFFFF, "target 1"))};
  // Once "stepped" is set, showing s1 again puts the stepper on frame 3; without this step it
  // would be back on frame 1.
  s1.steps = {when({is("stepped")}, {goTo("stepper", 3)}), shortcut("hita1"), useTarget(1)};
  ViewDef s2;
  s2.label = "s2";
  s2.returnLabel = "s1";
  ViewDef s3;
  s3.label = "s3";
  s3.returnLabel = "bg1";
  s3.children = {place("door", "door", 300, 300)};
  r->views = {bg1, s1, s2, s3};
  r->shortcuts = {{"hita1", "s2", "", {}}};

  PropDef stepper = props::prop("stepper", "ClickStepClip", 200, 200, 0xDDDDDD, {"ready", "moving", "done"});
  stepper.children.push_back(piece("go", 0, 50, centred(100, 40, 0xFFFFFF, "go"), 1, 1));
  props::tapStep(stepper, 1, "go", {}, 2);
  props::timedRun(stepper, 2, 3);
  // The flag is set on frame 3, not at the tap, so leaving the view while frame 2 runs leaves
  // "stepped" false.
  props::on(stepper, 3, {set("stepped")});
  PropDef door = props::prop("door", "ExitClip", 200, 200, 0xDDDDDD, {"shut", "open"});
  props::on(door, 2, {hideBackButton(), exitLevel()});
  r->props = {stepper, door};

  r->useRules = {{2, 1, {set("used"), consume(2)}}};
  PanelDef panel;
  panel.number = 1;
  panel.item = 1;
  // The two conditions exclude each other. "a1" is set along with the consuming, so a close that
  // runs three times takes item 1 once.
  panel.closeUpdates = {when({isnt("done")}, {showIcon(1)}), when({is("done"), isnt("a1")}, {set("a1"), consume(1)})};
  r->panels = {panel};
  r->functions["freefun1"] = cleanup("trigger", "fr1", {3, 4});
  r->functions["tweeningFunc3"] = {page("escapepage")};
  return r;
}

}  // namespace enginetest
