#pragma once

#include <string>

namespace app {

// Values as the driver answers them: whole numbers without a decimal point, other reals in
// their shortest form that reads back to the same double, booleans as true/false.
std::string numberText(double v);
inline std::string boolText(bool v) { return v ? "true" : "false"; }
// A text on the answer's one line: a line break as \n, a backslash as \\ (an expect's value is
// written the same way).
std::string oneLineText(const std::string& text);

}  // namespace app
