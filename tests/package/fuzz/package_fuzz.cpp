// libFuzzer target: any bytes through the whole package reader and checker, and a room that
// passes is built as the game builds it (its main view and persistent children), so the fuzzer
// reaches the builder under the same bounds. A refusal is a PackageError; anything else (a
// crash, a sanitizer report, an escaping exception, a blow-up past the fuzzer's limits) is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Room.h"
#include "engine/package/Package.h"
#include "puzzles/StandardPuzzles.h"

namespace {

// The kinds the package format offers, built by the game's own puzzles.
const engine::PuzzleKinds& packageKinds() {
  static const engine::PuzzleKinds kinds = [] {
    engine::PuzzleKinds k;
    for (const char* name : {"DialLock", "SwapPuzzle", "SequenceLock"}) k.emplace(name, puzzles::standardPuzzles().at(name));
    return k;
  }();
  return kinds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  for (int level : {10, 11}) {
    std::shared_ptr<const engine::RoomDef> room;
    try {
      room = engine::package::readAndCheck(bytes, level, packageKinds());
    } catch (const engine::package::PackageError&) {
      continue;
    }
    auto built = std::make_shared<engine::Room>(room, &packageKinds());
    (void)built;
  }
  return 0;
}
