#pragma once

#include <string>

namespace app {

// Values as the driver answers them: whole numbers without a decimal point, other reals in
// their shortest form that reads back to the same double, booleans as true/false.
std::string numberText(double v);
inline std::string boolText(bool v) { return v ? "true" : "false"; }

}  // namespace app
