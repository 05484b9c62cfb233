#pragma once

#include <string>

namespace device {

// SHA-256 of raw bytes as 64 lowercase hex characters.
std::string sha256Hex(const std::string& bytes);

}  // namespace device
