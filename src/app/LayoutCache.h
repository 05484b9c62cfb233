#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "stage/TextLayout.h"

namespace app {

// Captions and texts laid out once per (text, size, wrap width, least size, room), the inputs of
// stage::layoutText, so a frame that draws what the last one drew lays nothing out again. Kept
// within a bound, least recently used first out, as the text textures are: changing texts (a
// counter, a timer) never stop coming.
class LayoutCache {
 public:
  static constexpr size_t kMostLayouts = 600;  // beyond what the frame just drawn used

  // The layout of `ask`, as stage::layoutText gives it; it stays valid until the next endFrame.
  const stage::TextLayout& get(const stage::TextAsk& ask);

  void endFrame();  // counts frames; lets go of the least recently used past the bound
  size_t size() const { return entries_.size(); }
  uint64_t made() const { return made_; }  // layouts made since the start, not found

 private:
  struct Entry {
    stage::TextLayout laid;
    uint64_t lastUsed = 0;
  };
  std::unordered_map<std::string, Entry> entries_;
  std::string key_;  // reused for every look-up
  uint64_t frame_ = 0;
  uint64_t made_ = 0;
};

}  // namespace app
