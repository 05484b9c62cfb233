#include "engine/package/ExpansionBound.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/package/BoundedJson.h"

namespace engine::package {
namespace {

// Objects the engine adds around a room's own: the bar with its slots and arrows, the blockers.
constexpr uint64_t kEngineObjects = 64;
constexpr int kBarDepth = 2;  // room > bar > icon

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Parameters that size what a puzzle makes: ranges (a random start draws each of randomLo to
// randomHi, a line puzzle places anchors groupN.first to groupN.last) and its count of groups.
uint64_t partsFromParams(const PuzzleDef& p) {
  uint64_t parts = 0;
  for (const auto& [name, hi] : p.params) {
    std::string lo;
    if (name == "groups") {
      parts += static_cast<uint64_t>(std::max(0, hi));
      continue;
    }
    if (endsWith(name, "Hi")) lo = name.substr(0, name.size() - 2) + "Lo";
    else if (endsWith(name, ".last")) lo = name.substr(0, name.size() - 5) + ".first";
    else continue;
    const auto from = p.params.find(lo);
    const long long first = from == p.params.end() ? 0 : from->second;
    if (hi >= first) parts += static_cast<uint64_t>(hi - first + 1);
  }
  return parts;
}

class Counter {
 public:
  Counter(const RoomDef& room, const ExpansionLimits& limits) : room_(room), limits_(limits) {
    for (const auto& p : room.props) props_.emplace(p.className, &p);
    for (const auto& p : room.puzzles) puzzles_.emplace(p.className, &p);
  }

  Expansion run() {
    Expansion total{kEngineObjects, 1};
    for (size_t i = 0; i < room_.views.size(); ++i)
      add(total, children(room_.views[i].children, "room.views[" + std::to_string(i) + "].children"), 1,
          "room.views[" + std::to_string(i) + "]");
    add(total, children(room_.roomChildren, "room.roomChildren"), 1, "room.roomChildren");
    for (size_t i = 0; i < room_.items.size(); ++i) {
      const auto& item = room_.items[i];
      const std::string at = "room.items[" + std::to_string(i) + "]";
      add(total, item.iconClass.empty() ? Expansion{1, 1} : ofClass(item.iconClass, at + ".iconClass"), kBarDepth, at);
    }
    for (size_t i = 0; i < room_.panels.size(); ++i) {
      const auto& p = room_.panels[i];
      const std::string at = "room.panels[" + std::to_string(i) + "]";
      Expansion panel = p.className.empty() ? Expansion{1, 1} : ofClass(p.className, at + ".className");
      add(panel, children(p.children, at + ".children"), 1, at);
      add(total, panel, 1, at);
    }
    return total;
  }

 private:
  [[noreturn]] void tooLarge(const std::string& at) const {
    throw PackageError(at, "the room would build more than " + std::to_string(limits_.maxObjects) +
                               " objects (classes multiply the children they hold)");
  }

  // Adds `part`, placed `below` levels under `into`'s top, and checks the limits at `at`.
  void add(Expansion& into, const Expansion& part, int below, const std::string& at) const {
    into.objects = std::min(into.objects + part.objects, limits_.maxObjects + 1);
    into.depth = std::max(into.depth, part.depth + below);
    if (into.objects > limits_.maxObjects) tooLarge(at);
    if (into.depth > limits_.maxDepth)
      throw PackageError(at, "objects would be nested more than " + std::to_string(limits_.maxDepth) + " deep");
  }

  // The children side by side, each with everything its class builds.
  Expansion children(const std::vector<ChildDef>& list, const std::string& at) {
    Expansion sum{0, 0};
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string here = at + "[" + std::to_string(i) + "]";
      add(sum, list[i].className.empty() ? Expansion{1, 1} : ofClass(list[i].className, here + ".className"), 0, here);
    }
    return sum;
  }

  // One object of the class with all it holds; each class is counted once.
  Expansion ofClass(const std::string& name, const std::string& at) {
    if (auto it = sizes_.find(name); it != sizes_.end()) {
      if (it->second.objects == 0) throw PackageError(at, "class \"" + name + "\" contains itself");
      return it->second;
    }
    sizes_[name] = Expansion{};  // being counted
    Expansion size{1, 1};
    if (auto p = props_.find(name); p != props_.end()) {
      add(size, children(p->second->children, "room.props." + name + ".children"), 1, at);
    } else if (auto z = puzzles_.find(name); z != puzzles_.end()) {
      // A piece and its hit area for each part the puzzle makes, and what its parameters size.
      const PuzzleDef& puzzle = *z->second;
      add(size, Expansion{2 * static_cast<uint64_t>(std::max(0, puzzle.count)) + partsFromParams(puzzle), 1}, 1, at);
    }
    sizes_[name] = size;
    return size;
  }

  const RoomDef& room_;
  const ExpansionLimits& limits_;
  std::map<std::string, const PropDef*> props_;
  std::map<std::string, const PuzzleDef*> puzzles_;
  std::map<std::string, Expansion> sizes_;
};

}  // namespace

Expansion checkExpansion(const RoomDef& room, const ExpansionLimits& limits) { return Counter(room, limits).run(); }

}  // namespace engine::package
