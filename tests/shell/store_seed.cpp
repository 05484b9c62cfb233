// store_seed DIR KEY=WHOLE_NUMBER...: writes values into the progress store "Veskar" in DIR
// through the device's own store, in one flush. The restart test uses it to put progress in
// place before the first of two runs of the game (the progress of an earlier session).
#include <cstdlib>
#include <iostream>
#include <string>

#include "device/KeyValueStore.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: store_seed DIR KEY=WHOLE_NUMBER...\n";
    return 2;
  }
  auto store = device::openSqliteStore(argv[1], "Veskar");
  for (int i = 2; i < argc; ++i) {
    const std::string pair = argv[i];
    const size_t eq = pair.find('=');
    char* end = nullptr;
    const long long value = eq == std::string::npos ? 0 : std::strtoll(pair.c_str() + eq + 1, &end, 10);
    if (eq == std::string::npos || eq == 0 || !end || *end != '\0' || end == pair.c_str() + eq + 1) {
      std::cerr << "store_seed: not KEY=WHOLE_NUMBER: " << pair << "\n";
      return 2;
    }
    store->set(pair.substr(0, eq), device::StoreValue::ofInteger(value));
  }
  if (!store->flush()) {
    std::cerr << "store_seed: flush failed: " << store->problems() << "\n";
    return 1;
  }
  return 0;
}
