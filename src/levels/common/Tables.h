#pragma once

// What a room's table files write by short names: the engine's vocabulary and recipes, the
// prop building blocks, and the shared placeholders and set-up.

#include "engine/Recipes.h"
#include "levels/common/Placeholders.h"
#include "levels/common/RoomSetup.h"
#include "levels/common/Recipes.h"
#include "props/Kinds.h"

namespace levels {

using namespace engine;
using namespace common;
using props::copiesTaken;
using props::emptiedFrame;
using props::holds;
using props::on;
using props::prop;
using props::tapStep;
using props::timedRun;

}  // namespace levels
