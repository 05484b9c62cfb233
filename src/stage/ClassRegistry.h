#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "stage/Clip.h"

namespace stage {

// Builds clips from their class name with no arguments ("level2", ...).
class ClassRegistry {
 public:
  using Maker = std::function<ClipPtr()>;
  void add(const std::string& className, Maker maker) { makers_[className] = std::move(maker); }
  bool has(const std::string& className) const { return makers_.count(className) != 0; }
  ClipPtr make(const std::string& className) const {  // null when the name is unknown
    auto it = makers_.find(className);
    return it == makers_.end() ? nullptr : it->second();
  }
  std::vector<std::string> names() const {  // in name order
    std::vector<std::string> out;
    for (const auto& [name, maker] : makers_) out.push_back(name);
    return out;
  }

 private:
  std::map<std::string, Maker> makers_;
};

}  // namespace stage
