#include "levels/common/Recipes.h"

#include "engine/Recipes.h"

namespace levels::common {

using namespace engine;

Actions concat(std::initializer_list<Actions> parts) {
  Actions out;
  for (const Actions& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Actions showOrSpend(int item, const std::string& done, const std::string& guard) {
  return {when({isnt(done)}, {showIcon(item)}), when({is(done), isnt(guard)}, {set(guard), consume(item)})};
}

PuzzleDef puzzleOf(std::string kind, std::string className, std::string prefix, int count, int frames) {
  PuzzleDef p;
  p.className = std::move(className);
  p.kind = std::move(kind);
  p.prefix = std::move(prefix);
  p.count = count;
  p.frames = frames;
  return p;
}

}  // namespace levels::common
