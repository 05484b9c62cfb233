#pragma once

#include <SDL.h>

#include <string>

namespace app {

// Writes the surface as a PNG file; false with a reason when any part of it cannot be written.
bool writePng(SDL_Surface* surface, const std::string& file, std::string& why);

}  // namespace app
