#pragma once

// OrderDisplay: a container opened by a dial lock that reads an order record. Its open frame
// offers the item the lock releases; its digit children show the record's entries, so the opened
// container repeats the code that opened it.

#include <string>
#include <vector>

#include "engine/Vocabulary.h"

namespace props {

struct OrderDisplaySettings {
  std::string record;               // the order record whose entries 0, 1, 2 it shows
  std::vector<std::string> digits;  // child k shows the frame numbered by entry k - 1
  int item = 0;                     // the item its pickup offers
  bool working = true;              // false: a copy that only shows the item, never offers it
  bool emptied = false;             // the digits show on frame 3, once the item is taken
  std::string lockFlag;             // open variant: digits shown only while this flag holds
};

// Adds the display's frame scripts to `p` (frames: 1 closed, 2 open, 3 emptied), for a room on
// the engine variant `engine`.
engine::PropDef& orderDisplay(engine::PropDef& p, const engine::EngineVariant& engine, const OrderDisplaySettings& s);

}  // namespace props
