#pragma once

// The prop kinds as recipes: each builds or extends a PropDef from the frame actions of
// engine/Recipes.h. A room's table then adds what its instance does beyond the recipe.

#include <string>
#include <utility>
#include <vector>

#include "engine/Recipes.h"

namespace props {

using engine::Actions;
using engine::PropDef;

// A prop class with its frames' captions ("bucket, 2 of 4 taps", one per frame) on a box of
// w x h centred on the origin. Frame 1 holds.
inline PropDef prop(std::string className, std::string kind, double w, double h, uint32_t fill,
                    std::vector<std::string> captions) {
  PropDef p;
  p.className = std::move(className);
  p.kind = std::move(kind);
  p.frameCount = captions.empty() ? 1 : static_cast<int>(captions.size());
  p.art = engine::centred(w, h, fill, captions.empty() ? p.className : captions.front());
  p.captions = std::move(captions);
  p.script[1].push_back(engine::hold());
  return p;
}

// Appends actions to a frame's script.
inline PropDef& on(PropDef& p, int frame, Actions actions) {
  Actions& script = p.script[frame];
  for (auto& a : actions) script.push_back(std::move(a));
  return p;
}

// TimedStepRun: frames first..last-1 each step to the next after the room's step delay.
inline PropDef& timedRun(PropDef& p, int first, int last) {
  for (int f = first; f < last; ++f) on(p, f, {engine::step(f + 1)});
  return p;
}

// PickupHolder: frame `openFrame` arms each listed pickup (hidden when taken).
inline PropDef& holds(PropDef& p, int openFrame, const std::vector<int>& items) {
  Actions offer;
  for (int item : items) offer.push_back(engine::pickup(item));
  return on(p, openFrame, std::move(offer));
}

// PickupHolder with an emptied frame: on `openFrame` it offers `item`, and once the item is taken
// (as the room's engine names it) it moves on to frame `emptied`, so later showings show it empty.
inline PropDef& emptiedFrame(PropDef& p, const engine::EngineVariant& engine, int openFrame, int item, int emptied) {
  holds(p, openFrame, {item});
  return on(p, openFrame, {engine::when({engine::is(engine.takenFlag(item))}, {engine::go(emptied)})});
}

// StateCopy: on `frame`, the copied pickups are hidden once taken, never armed.
inline PropDef& copiesTaken(PropDef& p, int frame, const std::vector<int>& items) {
  Actions looks;
  for (int item : items) looks.push_back(engine::hideTaken(item));
  return on(p, frame, std::move(looks));
}

// ClickStepClip step: on `frame`, a press on `child` sets `flags` and goes to `to`.
inline PropDef& tapStep(PropDef& p, int frame, std::string child, std::vector<std::string> flags,
                        int to) {
  Actions onPress;
  for (auto& f : flags) onPress.push_back(engine::set(std::move(f)));
  onPress.push_back(engine::go(to));
  return on(p, frame, {engine::click(std::move(child), std::move(onPress))});
}

}  // namespace props
