#include "engine/package/Package.h"

#include "engine/package/CheckRoom.h"
#include "engine/package/ExpansionBound.h"
#include "engine/package/ReadRoom.h"
#include "engine/Validate.h"

namespace engine::package {

std::shared_ptr<const RoomDef> readAndCheck(const std::string& bytes, int level, const PuzzleKinds& kinds) {
  nlohmann::json doc = parseBounded(bytes);
  auto room = std::make_shared<RoomDef>(readPackage(doc));
  room->startsCounter = false;  // the shell starts a downloaded room's counter when it shows it
  // A package's checks, which name the place in the file, then the engine's own checks of any
  // room's tables as a backstop.
  checkRoom(*room, kinds, level);
  checkExpansion(*room);
  std::vector<std::string> faults = validate(*room, &kinds);
  if (!faults.empty()) throw PackageError("room", faults.front());
  return room;
}

}  // namespace engine::package
