#include "levels/BuiltInLevels.h"

#include "engine/Room.h"
#include "levels/level1/Level1.h"
#include "levels/level2/Level2.h"
#include "levels/level3/Level3.h"
#include "levels/level5/Level5.h"
#include "levels/level6/Level6.h"
#include "levels/level7/Level7.h"
#include "levels/level8/Level8.h"
#include "levels/level9/Level9.h"
#include "puzzles/StandardPuzzles.h"

namespace levels {

void registerBuiltInLevels(stage::ClassRegistry& registry) {
  engine::registerRoom(registry, level1::roomDef(), &puzzles::standardPuzzles());
  engine::registerRoom(registry, level2::roomDef(), &puzzles::standardPuzzles());
  engine::registerRoom(registry, level3::roomDef(), &puzzles::standardPuzzles());
  engine::registerRoom(registry, level5::roomDef(), &puzzles::standardPuzzles());
  engine::registerRoom(registry, level6::roomDef(), &puzzles::standardPuzzles());
  engine::registerRoom(registry, level7::roomDef(), &puzzles::standardPuzzles());
  engine::registerRoom(registry, level8::roomDef(), &puzzles::standardPuzzles());
  engine::registerRoom(registry, level9::roomDef(), &puzzles::standardPuzzles());
}

}  // namespace levels
