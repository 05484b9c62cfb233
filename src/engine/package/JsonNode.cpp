/*
 * Reads typed values out of a parsed JSON tree and turns a mismatch into an error that carries the
 * path of the value. at() and items() step down and extend that path, so a reader walking a
 * document need not build locations itself. The shorthands go through has() and at(): their
 * fallback covers an absent field, while one that is present with a wrong type, null included,
 * still fails. Nodes point into the document, which must outlive them.
 */
#include "engine/package/JsonNode.h"

#include <cmath>

namespace engine::package {

std::string JsonNode::typeName() const { return value_->type_name(); }

void JsonNode::expect(bool ok, const char* what) const {
  if (!ok) fail(std::string("expected ") + what + ", found " + typeName());
}

void JsonNode::only(std::initializer_list<const char*> keys) const {
  expect(value_->is_object(), "an object");
  for (auto it = value_->begin(); it != value_->end(); ++it) {
    bool known = false;
    for (const char* k : keys) known = known || it.key() == k;
    if (!known) fail("unknown field \"" + it.key() + "\"");
  }
}

// False for anything but an object, so optional reads on an array or a string see an absent field;
// the type error comes from only() or at().
bool JsonNode::has(const char* key) const { return value_->is_object() && value_->contains(key); }

JsonNode JsonNode::at(const char* key) const {
  expect(value_->is_object(), "an object");
  auto it = value_->find(key);
  if (it == value_->end()) fail(std::string("missing field \"") + key + "\"");
  return JsonNode(*it, path_.empty() ? key : path_ + "." + key);
}

std::optional<JsonNode> JsonNode::opt(const char* key) const {
  if (!has(key)) return std::nullopt;
  return at(key);
}

int JsonNode::integer(int lo, int hi) const {
  expect(value_->is_number(), "a whole number");
  double v = value_->get<double>();
  if (std::floor(v) != v) fail("expected a whole number, found " + value_->dump());
  // Tested before the cast, since converting a double outside the range of int is undefined. 3.0
  // passes as 3.
  if (v < lo || v > hi)
    fail(value_->dump() + " is out of range " + std::to_string(lo) + " to " + std::to_string(hi));
  return static_cast<int>(v);
}

double JsonNode::number(double lo, double hi) const {
  expect(value_->is_number(), "a number");
  double v = value_->get<double>();
  // Negated so that a NaN, for which both comparisons are false, is refused too.
  if (!(v >= lo && v <= hi)) fail(value_->dump() + " is out of range");
  return v;
}

bool JsonNode::boolean() const {
  expect(value_->is_boolean(), "true or false");
  return value_->get<bool>();
}

std::string JsonNode::text() const {
  expect(value_->is_string(), "a string");
  return value_->get<std::string>();
}

std::string JsonNode::name() const {
  std::string s = text();
  if (s.empty() || s.size() > 64) fail("a name must have 1 to 64 characters");
  for (char c : s) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) fail("\"" + s + "\" is not a name (letters, digits, '_' and '-' only)");
  }
  return s;
}

std::vector<JsonNode> JsonNode::items(size_t maxCount) const {
  expect(value_->is_array(), "an array");
  // Counted before reserve(), so an oversized array costs no copies of its path.
  if (value_->size() > maxCount) fail("more than " + std::to_string(maxCount) + " entries");
  std::vector<JsonNode> out;
  out.reserve(value_->size());
  for (size_t i = 0; i < value_->size(); ++i) out.emplace_back((*value_)[i], path_ + "[" + std::to_string(i) + "]");
  return out;
}

int JsonNode::integerOr(const char* key, int lo, int hi, int fallback) const {
  return has(key) ? at(key).integer(lo, hi) : fallback;
}
double JsonNode::numberOr(const char* key, double lo, double hi, double fallback) const {
  return has(key) ? at(key).number(lo, hi) : fallback;
}
bool JsonNode::booleanOr(const char* key, bool fallback) const { return has(key) ? at(key).boolean() : fallback; }
std::string JsonNode::textOr(const char* key, const std::string& fallback) const {
  return has(key) ? at(key).text() : fallback;
}
std::vector<JsonNode> JsonNode::itemsOf(const char* key, size_t maxCount) const {
  if (!has(key)) return {};
  return at(key).items(maxCount);
}

}  // namespace engine::package
