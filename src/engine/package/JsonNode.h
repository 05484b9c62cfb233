#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/package/BoundedJson.h"

namespace engine::package {

// A typed, path-aware view of one JSON value of a package. Every read checks the type and range
// and throws PackageError naming the path ("views[2].hotspots[0].x") on a mismatch.
class JsonNode {
 public:
  JsonNode(const nlohmann::json& value, std::string path) : value_(&value), path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  [[noreturn]] void fail(const std::string& why) const { throw PackageError(path_, why); }

  // Objects. `only` refuses any key not listed, so a misspelt field is an error, not a default.
  void only(std::initializer_list<const char*> keys) const;
  bool has(const char* key) const;
  JsonNode at(const char* key) const;  // required field
  std::optional<JsonNode> opt(const char* key) const;

  // Scalars.
  int integer(int lo, int hi) const;
  double number(double lo, double hi) const;
  bool boolean() const;
  std::string text() const;
  std::string name() const;  // an instance name or label: letters, digits, '_' and '-'

  // Arrays; an absent optional array reads as empty.
  std::vector<JsonNode> items(size_t maxCount) const;

  // Shorthands for optional fields.
  int integerOr(const char* key, int lo, int hi, int fallback) const;
  double numberOr(const char* key, double lo, double hi, double fallback) const;
  bool booleanOr(const char* key, bool fallback) const;
  std::string textOr(const char* key, const std::string& fallback) const;
  std::vector<JsonNode> itemsOf(const char* key, size_t maxCount) const;

 private:
  std::string typeName() const;
  void expect(bool ok, const char* what) const;

  const nlohmann::json* value_;
  std::string path_;
};

}  // namespace engine::package
