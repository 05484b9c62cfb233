/*
 * Builds lists of engine actions as plain data for the rooms' tables.
 */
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
  // Setting `guard` with the consume makes both tests fail on later closes.
  return {when({isnt(done)}, {showIcon(item)}), when({is(done), isnt(guard)}, {set(guard), consume(item)})};
}

}  // namespace levels::common
