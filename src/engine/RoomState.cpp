/*
 * Holds a room's named state and answers questions about it. Flags and counters share one integer
 * map, a flag being 0 or 1, while the selection lives in its own field and is reached through the
 * name "dummy" or a selection flag. Unknown names are reported, and the room carries on with a
 * default. field turns the same state into text.
 */
#include <sstream>

#include "engine/InventoryBar.h"
#include "engine/Panorama.h"
#include "engine/Room.h"
#include "stage/TextField.h"

namespace engine {

bool Room::knows(const std::string& name) const { return values_.count(name) != 0; }

// A selection flag follows the selection itself, so no way of ending a selection can leave it set.
const int* Room::selectionFlagItem(const std::string& name) const {
  // The pointer leads into the definition's own table; null means the name is not a selection
  // flag.
  for (const auto& [item, flagName] : def_->selectionFlags)
    if (flagName == name) return &item;
  return nullptr;
}

bool Room::flag(const std::string& name) const {
  // Asked first, so a value stored under the same name cannot override the selection.
  if (const int* item = selectionFlagItem(name)) return dummy_ == *item;
  auto it = values_.find(name);
  if (it == values_.end()) {
    reportUnknown("flag " + name);
    return false;
  }
  return it->second != 0;
}

void Room::setFlag(const std::string& name, bool on) {
  if (!knows(name)) {
    reportUnknown("flag " + name);
    // Remembered as a boolean so that field prints true or false for it instead of 1 or 0.
    booleans_.insert(name);
  }
  values_[name] = on ? 1 : 0;
}

int Room::value(const std::string& name) const {
  if (name == "dummy") return dummy_;
  auto it = values_.find(name);
  if (it == values_.end()) {
    reportUnknown("value " + name);
    return 0;
  }
  return it->second;
}

void Room::setValue(const std::string& name, int v) {
  // The selection is a room value the tables may write: 0 for none, or an item's id.
  if (name == "dummy") {
    dummy_ = v;
    return;
  }
  if (!knows(name)) reportUnknown("value " + name);
  values_[name] = v;
}

const std::vector<int>& Room::record(const std::string& name) const {
  // Static, so the reference returned for an unknown record stays valid after the call.
  static const std::vector<int> kNone;
  auto it = records_.find(name);
  return it == records_.end() ? kNone : it->second;
}

const RecordDef* Room::recordDef(const std::string& name) const {
  for (const RecordDef& r : def_->records)
    if (r.name == name) return &r;
  return nullptr;
}

void Room::recordClue(const std::string& name, int clue, stage::DisplayObject* field) {
  const RecordDef* r = recordDef(name);
  // Clues count from 1: a record with three guards accepts 1 to 3.
  if (!r || clue < 1 || clue > static_cast<int>(r->guards.size())) {
    reportUnknown("record clue " + name + " " + std::to_string(clue));
    return;
  }
  const std::string& guard = r->guards[clue - 1];
  // The guard lets a clue count only once; a repeat leaves the list, the counter and the text
  // field alone.
  if (flag(guard)) return;
  setFlag(guard);
  records_[name].push_back(clue);
  const int count = value(r->counter) + 1;
  setValue(r->counter, count);
  // Stores when the clue was found: if clue 3 is the second one found, the third order number
  // becomes 2. That list may be shorter than the guards, hence its own bounds check.
  if (clue - 1 < static_cast<int>(r->orderNumbers.size())) setValue(r->orderNumbers[clue - 1], count);
  if (auto* text = dynamic_cast<stage::TextField*>(field)) text->text = std::to_string(count);
}

// The first match wins, so a table value hides a built-in field of the same name.
std::optional<std::string> Room::field(const std::string& name) const {
  auto b = [](bool v) { return std::string(v ? "true" : "false"); };
  if (const int* item = selectionFlagItem(name)) return b(dummy_ == *item);
  if (auto it = values_.find(name); it != values_.end())
    return booleans_.count(name) ? b(it->second != 0) : std::to_string(it->second);
  if (auto it = records_.find(name); it != records_.end()) {
    std::ostringstream out;
    out << '[';
    for (size_t i = 0; i < it->second.size(); ++i) out << (i ? "," : "") << it->second[i];
    out << ']';
    return out.str();
  }
  auto labels = [](const std::vector<std::string>& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + list[i];
    return out + "]";
  };
  if (name == def_->engine.backStackField) return labels(backArray_);
  if (name == "nextArray") return labels(nextArray_);
  if (name == "view") return viewLabel();
  if (panorama_)
    if (auto v = panorama_->field(name)) return v;
  if (name == "shake1") return b(shake1_);
  if (name == "shake2") return b(shake2_);
  if (name == def_->engine.startedField) return b(gameStart_);
  if (name == "fix") return b(fix_);
  if (name == "panelvar1") return b(panelvar1_);
  if (name == "dummy") return std::to_string(dummy_);
  if (name == "str1") return std::to_string(str1_);
  // These two names belong to the clip itself, so the bar's answer for them is passed over.
  if (auto bar = bar_->field(name); bar && name != "frame" && name != "label") return bar;
  return stage::Clip::field(name);
}

}  // namespace engine
