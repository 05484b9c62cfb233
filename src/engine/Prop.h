#pragma once

#include <memory>
#include <vector>

#include "engine/Vocabulary.h"
#include "stage/Clip.h"

namespace engine {

class Catalogue;
class Room;

// A prop: a clip of a declared class whose frames run their declared actions in the room it
// sits in. It keeps no state of its own beyond its frame; children it arms belong to the frame
// that armed them and are disarmed when it leaves that frame. Inventory icons are props too,
// with the bar's `id` and `refid`.
class Prop : public stage::Clip {
 public:
  Prop(std::shared_ptr<const Catalogue> catalogue, const PropDef& def);

  const PropDef& def() const { return def_; }
  void noteArmed(stage::DisplayObject& child);

  // Inventory icon fields (0 for other props).
  int id = 0;
  int refid = 0;
  bool icon = false;

  std::optional<std::string> field(const std::string& name) const override;

 private:
  void runFrame(int frame);

  std::shared_ptr<const Catalogue> catalogue_;
  const PropDef& def_;
  std::vector<std::weak_ptr<stage::DisplayObject>> armed_;
  // The room it last ran in: a timed step that a room lets run on after the prop's view was left
  // still acts there, while that room is on the stage.
  std::weak_ptr<Room> room_;
};

}  // namespace engine
