#pragma once

#include <SDL.h>

namespace app::native {

// What the windowing system itself says of a window, where SDL's own record can be wrong: an
// X server without a window manager ignores a full-screen request that SDL records as done.
bool hasWindowManager(SDL_Window* window);  // true where it cannot be told
bool windowSize(SDL_Window* window, int& w, int& h);  // false where it cannot be told

}  // namespace app::native
