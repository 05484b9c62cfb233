#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Room.h"
#include "engine/Vocabulary.h"

namespace engine {

// A room's classes, indexed once per RoomDef and shared by the room and every clip built from
// it, so that a prop kept alive by pending work still has its tables.
class Catalogue : public std::enable_shared_from_this<Catalogue> {
 public:
  Catalogue(std::shared_ptr<const RoomDef> def, const PuzzleKinds* kinds);

  const RoomDef& def() const { return *def_; }
  const PropDef* prop(const std::string& className) const;
  const PuzzleDef* puzzle(const std::string& className) const;

  // Builds a child from its declaration: a prop or puzzle of a declared class, a text field,
  // or plain art. Unknown classes are reported and built as plain art, so a view still shows.
  stage::Ptr build(const ChildDef& child) const;
  stage::ClipPtr buildProp(const PropDef& def, const std::string& name) const;
  const PropDef& iconClass(int item) const;  // the item's icon class, or a plain one-frame icon

 private:
  std::shared_ptr<const RoomDef> def_;
  const PuzzleKinds* kinds_;
  std::map<std::string, const PropDef*> props_;
  std::map<std::string, const PuzzleDef*> puzzles_;
  std::map<int, PropDef> plainIcons_;
};

}  // namespace engine
