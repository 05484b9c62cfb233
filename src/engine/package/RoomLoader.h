#pragma once

#include <memory>
#include <string>

#include "engine/Room.h"
#include "engine/package/Package.h"
#include "shell/remote/PackageLoader.h"

namespace engine::package {

// The game's package loader: a package that passes readAndCheck becomes a Room run by the same
// engine as the built-in rooms; one that does not is refused with the reason, and nothing of it
// is shown.
class RoomLoader : public shell::PackageLoader {
 public:
  explicit RoomLoader(const PuzzleKinds& kinds) : kinds_(kinds) {}
  Result load(int level, const std::string& bytes) override;

 private:
  const PuzzleKinds& kinds_;
};

}  // namespace engine::package
