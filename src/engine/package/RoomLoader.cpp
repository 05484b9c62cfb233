/*
 * Builds the Room inside one try block, so a PackageError sets the error text and leaves the room
 * unassigned.
 */
#include "engine/package/RoomLoader.h"

namespace engine::package {

shell::PackageLoader::Result RoomLoader::load(int level, const std::string& bytes) {
  Result out;
  try {
    out.room = std::make_shared<Room>(readAndCheck(bytes, level, kinds_), &kinds_);
  } catch (const PackageError& e) {
    out.error = e.what();
  }
  return out;
}

}  // namespace engine::package
