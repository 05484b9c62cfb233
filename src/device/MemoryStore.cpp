/*
 * Keeps values in a map for as long as the store lives; setting a key again replaces its value,
 * and a missing key reads as nothing.
 */
#include "device/MemoryStore.h"

namespace device {

MemoryStore::MemoryStore(std::string unwritableReason)
    : unwritableReason_(std::move(unwritableReason)) {}

std::optional<StoreValue> MemoryStore::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemoryStore::set(const std::string& key, const StoreValue& value) { values_[key] = value; }

std::unique_ptr<KeyValueStore> makeMemoryStore() { return std::make_unique<MemoryStore>(); }

}  // namespace device
