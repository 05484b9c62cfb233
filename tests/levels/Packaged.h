#pragma once

// The downloadable rooms, read from their sources as the game reads their packages.

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/package/Package.h"
#include "puzzles/StandardPuzzles.h"

namespace leveltest {

template <int Level>
std::shared_ptr<const engine::RoomDef> packaged() {
  std::ifstream in(std::string(ROOMESCAPE_SOURCE_DIR) + "/content/level" + std::to_string(Level) + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return engine::package::readAndCheck(text.str(), Level, puzzles::standardPuzzles());
}

}  // namespace leveltest
