#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace device {

// A stored value: a whole number, a real number or a text.
struct StoreValue {
  enum class Kind { Integer, Real, Text } kind = Kind::Integer;
  int64_t integer = 0;
  double real = 0;
  std::string text;

  static StoreValue ofInteger(int64_t v) { StoreValue s; s.kind = Kind::Integer; s.integer = v; return s; }
  static StoreValue ofReal(double v) { StoreValue s; s.kind = Kind::Real; s.real = v; return s; }
  static StoreValue ofText(std::string v) { StoreValue s; s.kind = Kind::Text; s.text = std::move(v); return s; }
  // A number of either kind, or nothing for a text.
  std::optional<double> number() const {
    if (kind == Kind::Integer) return static_cast<double>(integer);
    if (kind == Kind::Real) return real;
    return std::nullopt;
  }
};

// A local key-value store that survives restarts. set() stages a value; flush() writes every
// staged value in one durable transaction. Reads see staged values.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual std::optional<StoreValue> get(const std::string& key) const = 0;
  virtual void set(const std::string& key, const StoreValue& value) = 0;
  virtual bool flush() = 0;  // false when the write failed; the values stay staged
  // Human-readable notes of what went wrong at open or flush ("moved aside ..."); empty if none.
  virtual std::string problems() const = 0;
};

// Opens (creating) the store `name` as one SQLite file in `folder`. Never fails: a file that is
// not a usable database is moved aside and a fresh one made; a folder that cannot be written
// gives a store that keeps its values in memory and says so in problems().
std::unique_ptr<KeyValueStore> openSqliteStore(const std::string& folder, const std::string& name);
std::unique_ptr<KeyValueStore> makeMemoryStore();

// The user's data folder for the game (XDG data home), created if missing.
std::string defaultDataFolder();

}  // namespace device
