/*
 * Keeps the nine built-in room tables in one list, which registration walks too, so a room added
 * to the list is also registered.
 */
#include "levels/BuiltInLevels.h"

#include "engine/Room.h"
#include "levels/level1/Level1.h"
#include "levels/level2/Level2.h"
#include "levels/level3/Level3.h"
#include "levels/level4/Level4.h"
#include "levels/level5/Level5.h"
#include "levels/level6/Level6.h"
#include "levels/level7/Level7.h"
#include "levels/level8/Level8.h"
#include "levels/level9/Level9.h"
#include "puzzles/StandardPuzzles.h"

namespace levels {

std::vector<std::shared_ptr<const engine::RoomDef>> builtInRooms() {
  // Nothing sorts this list: the level order callers get is the order written here.
  return {level1::roomDef(), level2::roomDef(), level3::roomDef(), level4::roomDef(), level5::roomDef(),
          level6::roomDef(), level7::roomDef(), level8::roomDef(), level9::roomDef()};
}

void registerBuiltInLevels(stage::ClassRegistry& registry) {
  for (const auto& def : builtInRooms()) engine::registerRoom(registry, def, &puzzles::standardPuzzles());
}

}  // namespace levels
