/*
 * Compares the SHA-256 hex digest with published results for inputs from empty to a million bytes.
 */
#include <gtest/gtest.h>

#include "device/Digest.h"

namespace device {
namespace {

TEST(Sha256, KnownVectors) {
  // The 56-byte input leaves no room for padding and length in one 64-byte block; std::string
  // keeps the single zero byte as data.
  const struct {
    std::string input;
    const char* hex;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1, '\0'), "6e340b9cffb37a989ca544e6bb780a2c78901d3fb33738768511a30617afa01d"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases) EXPECT_EQ(sha256Hex(c.input), c.hex) << c.input.size() << " bytes";
}

}  // namespace
}  // namespace device
