#pragma once

#include <string>

#include "stage/Clip.h"

namespace shell {

// Turns the verified bytes of a content package into a room ready to show. It reads the bytes as
// data only: nothing in a package is ever run as code. Implemented above the shell (by the room
// engine) and handed to it at start-up.
class PackageLoader {
 public:
  struct Result {
    stage::ClipPtr room;  // null when refused
    std::string error;    // why it was refused
  };
  virtual ~PackageLoader() = default;
  virtual Result load(int level, const std::string& bytes) = 0;
};

}  // namespace shell
