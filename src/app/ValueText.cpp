/*
 * Formats doubles and strings as text that stays on one line.
 */
#include "app/ValueText.h"

#include <charconv>
#include <cmath>

namespace app {

std::string numberText(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  if (v == 0) return "0";  // also -0
  // The bound keeps the cast within long long: 3.0 gives "3", 1e15 goes on to "1e+15".
  if (std::floor(v) == v && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string oneLineText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Doubled so that a backslash before an n differs from a line break.
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

}  // namespace app
