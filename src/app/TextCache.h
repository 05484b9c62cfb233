#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace app {

// Text drawn once per (text, pixel size, wrap width) into a white texture, tinted when used.
// Unused textures are let go after a while, so changing texts do not pile up.
class TextCache {
 public:
  static constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  struct Texture {
    SDL_Texture* texture = nullptr;  // null: nothing to draw (empty text or no font)
    int w = 0;
    int h = 0;
  };
  enum class Align { Left, Centre, Right };  // of the lines of a text of several lines
  // wrapWidth 0: one line per '\n'-separated line, as wide as it is.
  Texture get(const std::string& text, int pixelSize, int wrapWidth = 0, Align align = Align::Left);

  void endFrame();  // counts frames; forgets textures unused for a while
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Texture tex;
    uint64_t lastUsed = 0;
  };
  TTF_Font* font(int pixelSize);

  SDL_Renderer* renderer_;
  bool ttfReady_ = false;
  bool warned_ = false;
  std::map<int, TTF_Font*> fonts_;
  std::unordered_map<std::string, Entry> entries_;
  uint64_t frame_ = 0;
};

}  // namespace app
