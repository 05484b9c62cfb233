#include "app/PngFile.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace app {

bool writePng(SDL_Surface* surface, const std::string& file, std::string& why) {
  // The PNG is made in memory and written here, every write checked: the image library does
  // not report a file it could not write (a full disk).
  std::vector<unsigned char> png(static_cast<size_t>(surface->pitch) * surface->h * 2 + (1 << 20));
  SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  if (!memory) {
    why = SDL_GetError();
    return false;
  }
  const bool encoded = IMG_SavePNG_RW(surface, memory, 0) == 0;
  const Sint64 size = SDL_RWtell(memory);
  SDL_RWclose(memory);
  if (!encoded || size <= 0 || size >= static_cast<Sint64>(png.size())) {
    why = encoded ? "the picture did not fit its buffer" : IMG_GetError();
    return false;
  }
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    why = std::strerror(errno);
    return false;
  }
  const bool written = std::fwrite(png.data(), 1, static_cast<size_t>(size), out) == static_cast<size_t>(size);
  const int writeError = errno;
  const bool closed = std::fclose(out) == 0;
  if (!written || !closed) {
    why = std::strerror(written ? errno : writeError);
    return false;
  }
  return true;
}

}  // namespace app
