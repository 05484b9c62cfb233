/*
 * Collects distinct screens, shrunk, into a grid and writes each grid as a numbered PNG. A screen
 * passes through a hash check, then is averaged down into the next free cell; a full page is
 * written at once. The last, partly filled page reaches disk only through finish, since the
 * destructor just frees it.
 */
#include "app/ContactSheet.h"

#include <cstdint>
#include <functional>
#include <string_view>

#include "app/PngFile.h"

namespace app {

namespace {

constexpr int kGap = 8;
constexpr Uint32 kBackdrop = 0xFF202020;

size_t hashOf(SDL_Surface* s) {
  size_t h = 0;
  for (int y = 0; y < s->h; ++y) {
    const char* row = static_cast<const char*>(s->pixels) + y * s->pitch;
    // Hashes w * 4 bytes, not the pitch, so row padding can't make equal screens differ; pixels
    // must be 32-bit.
    h = h * 1000003u ^ std::hash<std::string_view>{}(std::string_view(row, static_cast<size_t>(s->w) * 4));
  }
  return h;
}

// Each output pixel the mean of a kShrink x kShrink block, so small text stays legible.
void shrinkInto(SDL_Surface* from, SDL_Surface* to, int left, int top, int factor) {
  // Integer division drops the right and bottom pixels that don't fill a block.
  const int w = from->w / factor, h = from->h / factor;
  for (int y = 0; y < h; ++y) {
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to->pixels) + (top + y) * to->pitch) + left;
    for (int x = 0; x < w; ++x) {
      Uint32 sum[3] = {0, 0, 0};
      for (int dy = 0; dy < factor; ++dy) {
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from->pixels) +
                                                          (y * factor + dy) * from->pitch) + x * factor;
        for (int dx = 0; dx < factor; ++dx) {
          sum[0] += (in[dx] >> 16) & 0xFF;
          sum[1] += (in[dx] >> 8) & 0xFF;
          sum[2] += in[dx] & 0xFF;
        }
      }
      const Uint32 n = static_cast<Uint32>(factor * factor);
      // Means round down: with factor 2, reds of 10, 20, 30 and 41 sum to 101 and give 25. Alpha
      // is forced opaque.
      out[x] = 0xFF000000u | (sum[0] / n) << 16 | (sum[1] / n) << 8 | (sum[2] / n);
    }
  }
}

}  // namespace

ContactSheet::~ContactSheet() {
  if (page_) SDL_FreeSurface(page_);
}

bool ContactSheet::add(SDL_Surface* screen, std::string& why) {
  // A repeated screen counts as success but takes no cell.
  if (!seen_.insert(hashOf(screen)).second) return true;
  const int cw = screen->w / kShrink, ch = screen->h / kShrink;
  if (!page_) {
    // The first screen of a page fixes its cell size, so later ones must not be larger.
    page_ = SDL_CreateRGBSurfaceWithFormat(0, kColumns * (cw + kGap) + kGap, kRows * (ch + kGap) + kGap, 32,
                                           SDL_PIXELFORMAT_ARGB8888);
    if (!page_) {
      why = SDL_GetError();
      return false;
    }
    SDL_FillRect(page_, nullptr, kBackdrop);
    cell_ = 0;
  }
  shrinkInto(screen, page_, kGap + (cell_ % kColumns) * (cw + kGap), kGap + (cell_ / kColumns) * (ch + kGap), kShrink);
  ++screens_;
  if (++cell_ == kColumns * kRows) return writePage(why);
  return true;
}

bool ContactSheet::finish(std::string& why) { return !page_ || writePage(why); }

bool ContactSheet::writePage(std::string& why) {
  const std::string file = prefix_ + "-" + std::to_string(pages_ + 1) + ".png";
  std::string reason;
  const bool written = writePng(page_, file, reason);
  if (!written) why = "cannot write " + file + ": " + reason;
  // The page is dropped even when writing fails, so the next new screen starts a fresh one under
  // the same number.
  SDL_FreeSurface(page_);
  page_ = nullptr;
  if (written) ++pages_;
  return written;
}

}  // namespace app
