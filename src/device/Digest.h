#pragma once

#include <string>

namespace device {

// SHA-256 of raw bytes as 64 lowercase hex characters; empty (matching no digest) if the
// crypto library fails.
std::string sha256Hex(const std::string& bytes);

}  // namespace device
