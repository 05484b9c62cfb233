#pragma once

#include "stage/Clip.h"

namespace shell {

// The coming-soon label (class srytf8iuy7oi_2143): one frame, one text field `txt`, no behaviour.
// The playing page shows it in place of a room that does not exist (yet).
class ComingSoonLabel : public stage::Clip {
 public:
  static constexpr const char* kClassName = "srytf8iuy7oi_2143";
  ComingSoonLabel();
};

}  // namespace shell
