// libFuzzer target: any bytes through the whole package reader and checker. A refusal is a
// PackageError; anything else (a crash, a sanitizer report, an escaping exception) is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/package/Package.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const engine::PuzzleKinds kinds{
      {"DialLock", [](const engine::PuzzleDef&) { return stage::ClipPtr(); }},
      {"SwapPuzzle", [](const engine::PuzzleDef&) { return stage::ClipPtr(); }},
  };
  std::string bytes(reinterpret_cast<const char*>(data), size);
  for (int level : {10, 11}) {
    try {
      engine::package::readAndCheck(bytes, level, kinds);
    } catch (const engine::package::PackageError&) {
    }
  }
  return 0;
}
