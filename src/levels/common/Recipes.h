#pragma once

// Recipes that many rooms' tables are made of.

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Vocabulary.h"

namespace levels::common {

// Actions one list after another.
engine::Actions concat(std::initializer_list<engine::Actions> parts);
template <class T>
std::vector<T> concat(std::vector<T> first, const std::vector<T>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// A panel close's last step: the item's icon comes back while `done` is not set; once it is,
// the item is spent, once (`guard`).
engine::Actions showOrSpend(int item, const std::string& done, const std::string& guard);

}  // namespace levels::common
