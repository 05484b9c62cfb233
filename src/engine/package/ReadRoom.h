#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Vocabulary.h"

namespace engine::package {

// The package envelope's version this game reads.
constexpr int kFormatVersion = 1;

// Maps a package document ({"formatVersion": 1, "room": {...}}) onto the room vocabulary, field
// for field. Checks shapes, types and ranges, and refuses unknown fields and names of actions;
// references between parts of the room are checked by checkRoom. Throws PackageError.
RoomDef readPackage(const nlohmann::json& doc);

// Room-wide limits of the format (beyond the JSON limits).
struct RoomLimits {
  static constexpr size_t kViews = 64;
  static constexpr size_t kItems = 30;  // the bar's slots
  static constexpr size_t kChildren = 256;
  static constexpr size_t kActions = 256;
  static constexpr size_t kClasses = 256;
  static constexpr size_t kNames = 1024;
  static constexpr int kFrames = 64;
  static constexpr double kCoordinate = 10000;
  static constexpr double kDelayMs = 60000;
};

}  // namespace engine::package
