#pragma once

#include <map>
#include <string>

#include "device/KeyValueStore.h"

namespace device {

// Values held in memory only. As the fallback of a store that cannot be written, it carries the
// reason and reports every flush as failed, since nothing reaches the disk.
class MemoryStore : public KeyValueStore {
 public:
  explicit MemoryStore(std::string unwritableReason = "");

  std::optional<StoreValue> get(const std::string& key) const override;
  void set(const std::string& key, const StoreValue& value) override;
  bool flush() override { return unwritableReason_.empty(); }
  std::string problems() const override { return unwritableReason_; }

 private:
  std::string unwritableReason_;
  std::map<std::string, StoreValue> values_;
};

}  // namespace device
