#pragma once

#include <memory>

#include "engine/Vocabulary.h"

namespace levels::level9 {

// Room 9, the last room: one Panorama picture, its tables for the standard engine, registered as
// "level9". Its exit leads to the final page.
std::shared_ptr<const engine::RoomDef> roomDef();

}  // namespace levels::level9
