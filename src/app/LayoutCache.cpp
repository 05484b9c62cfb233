#include "app/LayoutCache.h"

#include <cstring>

#include "app/LeastRecent.h"

namespace app {

const stage::TextLayout& LayoutCache::get(const stage::TextAsk& ask) {
  // The numbers by their bytes: the same bits lay out the same, whatever they are.
  const double numbers[] = {ask.size, ask.wrap, ask.least, ask.room};
  key_.assign(reinterpret_cast<const char*>(numbers), sizeof numbers);
  key_.append(ask.text.data(), ask.text.size());
  auto it = entries_.find(key_);
  if (it == entries_.end()) {
    it = entries_.emplace(key_, Entry{stage::layoutText(ask), 0}).first;
    ++made_;
  }
  it->second.lastUsed = frame_;
  return it->second.laid;
}

void LayoutCache::endFrame() {
  dropLeastRecent(
      entries_, frame_, [this] { return entries_.size() > kMostLayouts; }, [this](auto it) { entries_.erase(it); });
  ++frame_;
}

}  // namespace app
