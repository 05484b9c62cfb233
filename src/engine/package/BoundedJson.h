#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::package {

// Why a package was refused: where (a path such as "views[2].hotspots[0].target") and what.
class PackageError : public std::runtime_error {
 public:
  PackageError(const std::string& where, const std::string& what)
      : std::runtime_error(where.empty() ? what : where + ": " + what) {}
};

// Hard limits on a package's JSON, checked while it is read, before any of it is built.
struct JsonLimits {
  size_t maxBytes = 1 << 20;       // a room is tens of kilobytes
  int maxDepth = 24;               // the vocabulary nests about eight deep
  size_t maxValues = 200000;       // every scalar, array and object counts one
  size_t maxContainerSize = 4096;  // entries of one array or object
  size_t maxStringBytes = 4096;    // one string or key
  double maxMagnitude = 1e9;       // any number
};

// Parses bytes as JSON within the limits; throws PackageError naming the byte offset and the
// limit or syntax fault. Duplicate keys are refused too: a room must mean one thing.
nlohmann::json parseBounded(const std::string& bytes, const JsonLimits& limits = {});

}  // namespace engine::package
