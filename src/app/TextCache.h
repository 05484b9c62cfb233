#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace app {

// Text drawn once per (text, pixel size, wrap width) into a white texture, tinted when used.
// Both the textures and the fonts (one per pixel size, each with its own glyph cache) are kept
// within a bound, least recently used first out: a zoom draws every caption at a new size each
// frame, and changing texts never stop coming.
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

  // What the cache keeps at most, beyond what the frame just drawn used.
  static constexpr size_t kMostTextures = 600;
  static constexpr size_t kMostTextureBytes = size_t{32} << 20;
  static constexpr size_t kMostFonts = 8;

  void endFrame();  // counts frames; lets go of the least recently used past the bounds
  size_t size() const { return entries_.size(); }
  size_t bytes() const { return bytes_; }
  size_t fonts() const { return fonts_.size(); }

 private:
  struct Entry {
    Texture tex;
    uint64_t lastUsed = 0;
  };
  struct Font {
    TTF_Font* font = nullptr;
    uint64_t lastUsed = 0;
  };
  TTF_Font* font(int pixelSize);
  void trimTextures();
  void trimFonts();

  SDL_Renderer* renderer_;
  bool ttfReady_ = false;
  bool warned_ = false;
  std::map<int, Font> fonts_;
  std::unordered_map<std::string, Entry> entries_;
  size_t bytes_ = 0;  // of every texture held, at four bytes a pixel
  uint64_t frame_ = 0;
};

}  // namespace app
