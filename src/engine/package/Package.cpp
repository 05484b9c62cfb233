#include "engine/package/Package.h"

#include "engine/package/CheckRoom.h"
#include "engine/package/ReadRoom.h"

namespace engine::package {

std::shared_ptr<const RoomDef> readAndCheck(const std::string& bytes, int level, const PuzzleKinds& kinds) {
  nlohmann::json doc = parseBounded(bytes);
  auto room = std::make_shared<RoomDef>(readPackage(doc));
  checkRoom(*room, kinds, level);
  return room;
}

}  // namespace engine::package
