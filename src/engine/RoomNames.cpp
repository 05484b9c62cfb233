/*
 * Gathers the names a room definition declares into one set per kind, so that a reference can be
 * checked with a single lookup and repeated names collapse.
 */
#include "engine/RoomNames.h"

namespace engine {

RoomNames namesOf(const RoomDef& r) {
  RoomNames n;
  n.flags.insert(r.flags.begin(), r.flags.end());
  // Taken flags are derived from the item numbers, which run from 1 to itemCount inclusive.
  for (int item = 1; item <= r.itemCount; ++item) n.flags.insert(r.engine.takenFlag(item));
  n.values.insert(r.counters.begin(), r.counters.end());
  for (const RecordDef& rec : r.records) {
    n.records.insert(rec.name);
    n.flags.insert(rec.guards.begin(), rec.guards.end());
    n.values.insert(rec.counter);
    n.values.insert(rec.orderNumbers.begin(), rec.orderNumbers.end());
  }
  // Has to follow the last insertion into flags, or later ones would be missing here.
  n.values.insert(n.flags.begin(), n.flags.end());  // a flag reads as a value too
  for (const ViewDef& v : r.views) n.views.insert(v.label);
  for (const auto& [name, _] : r.functions) n.functions.insert(name);
  for (const auto& [name, _] : r.hooks) n.functions.insert(name);
  // An empty name means there is no such function and must not count as declared.
  if (!r.panorama.zoomOutFunction.empty()) n.functions.insert(r.panorama.zoomOutFunction);
  if (!r.panorama.exitZoomOutFunction.empty()) n.functions.insert(r.panorama.exitZoomOutFunction);
  for (const ForcedZoom& z : r.panorama.forced) n.functions.insert(z.function);
  for (const ShortcutDef& s : r.shortcuts) n.shortcuts.insert(s.name);
  for (const PropDef& p : r.props) n.classes.insert(p.className);
  for (const PuzzleDef& p : r.puzzles) n.classes.insert(p.className);
  return n;
}

}  // namespace engine
