#pragma once

// What a room's prop is filled with on a frame, read off its tables: a state shows by fill as
// well as by caption.

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Vocabulary.h"

namespace leveltest {

// The fill of `className`'s frame `frame`; none when the room has no such prop.
inline std::optional<uint32_t> fillOn(const engine::RoomDef& def, const std::string& className, int frame) {
  const auto prop = std::find_if(def.props.begin(), def.props.end(),
                                 [&](const engine::PropDef& p) { return p.className == className; });
  if (prop == def.props.end()) return std::nullopt;
  return frame - 1 < static_cast<int>(prop->fills.size()) ? prop->fills[static_cast<size_t>(frame - 1)] : prop->art.fill;
}

// A prop's states: at rest before, on its way (0: it has no run) and at rest after.
struct States {
  const char* className;
  int before, moving, after;
};

// One clause per prop whose states share a fill, or that the room lacks.
inline std::string statesSharingAFill(const engine::RoomDef& def, const std::vector<States>& props) {
  std::string faults;
  for (const States& s : props) {
    const auto before = fillOn(def, s.className, s.before), after = fillOn(def, s.className, s.after);
    if (!before) {
      faults += std::string(s.className) + " is missing; ";
      continue;
    }
    if (*before == *after) faults += std::string(s.className) + ": frames " + std::to_string(s.before) + " and " +
                                     std::to_string(s.after) + " share a fill; ";
    if (s.moving == 0) continue;
    const auto moving = fillOn(def, s.className, s.moving);
    if (*moving == *before || *moving == *after)
      faults += std::string(s.className) + ": frame " + std::to_string(s.moving) + " looks at rest; ";
  }
  return faults;
}

// Two fills a player takes for one colour: each channel within a few shades of the other's.
inline bool sameColour(uint32_t a, uint32_t b) {
  for (int shift : {16, 8, 0})
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 0x30) return false;
  return true;
}

}  // namespace leveltest
