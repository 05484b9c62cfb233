#pragma once

#include <map>
#include <string>

namespace device {

// Readable counters of the device services for tests and the driver ("ads.interstitial.shown",
// "ads.video.requested", "links.last", "music.playing", "app.quit", ...).
class Counters {
 public:
  void add(const std::string& name, long by = 1) { numbers_[name] += by; }
  void setText(const std::string& name, const std::string& v) { texts_[name] = v; }
  void setNumber(const std::string& name, long v) { numbers_[name] = v; }
  bool has(const std::string& name) const { return numbers_.count(name) || texts_.count(name); }
  // The value as the driver answers it; "0" for a counter never touched.
  std::string value(const std::string& name) const {
    if (auto t = texts_.find(name); t != texts_.end()) return t->second;
    if (auto n = numbers_.find(name); n != numbers_.end()) return std::to_string(n->second);
    return "0";
  }

 private:
  std::map<std::string, long> numbers_;
  std::map<std::string, std::string> texts_;
};

}  // namespace device
