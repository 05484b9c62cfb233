#pragma once

// One descriptor per action: its JSON name, the fields it uses and what each field refers to.
// The package reader reads an action by it, both table checks (engine::validate and the package
// checker) check an action's fields by what they refer to, and the list of actions in
// docs/package-format.md is written from it. The room runs each action by its op
// (Room::runOne, RoomActions.cpp). The README lists every place a new action touches.

#include <string>
#include <vector>

#include "engine/Vocabulary.h"

namespace engine {

// The fields of Action, as JSON names them.
enum class Field { Path, Name, Value, Number, ElseValue, When, AnyOf, Then, Otherwise };

// What a field of an action refers to.
enum class Ref {
  Amount,      // a number, by range only
  Delay,       // a delay in ms (0 to the room's limit)
  Switch,      // a yes/no choice of the action's own
  Flag,        // a declared flag
  Value,       // a declared value (a counter, a record's counter or order number, or a flag)
  Record,      // a declared order record
  View,        // a view label
  Function,    // a room function
  Shortcut,    // a shortcut of the room, and the hotspot of that name
  Page,        // a page of the shell a room may send it to
  Item,        // an item id
  PickupItem,  // an item, whose pickup the engine variant names where `path` is empty
  UseTarget,   // a use-target number, whose child the engine variant names where `path` is empty
  Child,       // the path of a child this action arms or reads (empty: as the variant names it)
  Clip,        // the path of a clip ("" = the clip whose actions run)
  Frame,       // a frame of the clip at `path` (the running clip's own where there is no path)
  ElseFrame,   // a frame of the running clip, used only where `when` has tests
  Index,       // a place in a record, or a clue number
  Tests,       // tests of room state
  Actions,     // actions run later or on a condition, in the same clip
};

struct FieldUse {
  engine::Field field;
  Ref ref;
};

struct OpInfo {
  Op op;
  const char* json;             // its name in a package: "setFlag"
  std::vector<FieldUse> fields;  // the fields it takes; a package may give no others
  const char* does;             // one line for the package format's list of actions
  bool builtInOnly = false;     // not read from packages
};

// Every action, in the order of Op.
const std::vector<OpInfo>& opInfos();
const OpInfo& opInfo(Op op);
// The action a package names, or null.
const OpInfo* opNamed(const std::string& json);

const char* jsonName(engine::Field field);

}  // namespace engine
