#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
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
  static constexpr size_t kMostFonts = 24;  // a zoom asks for new sizes every frame, and a font costs more to open than a text to make

  // A run of frames (the window) may make at most this many textures a frame (0: no limit, every
  // text at its own size, as screenshots want). Past that, and while a text's size keeps changing
  // and the size made last is near, the texture of another size of the same text stands in,
  // stretched; a size asked for two frames running is made as soon as the limit allows.
  void setNewPerFrame(int n) { newPerFrame_ = std::max(0, n); }
  // The window's limit: a zoom asks for every caption at a new size each frame, and making them
  // all would cost several frames' time.
  static constexpr int kNewPerFrameInARun = 3;
  bool exactThisFrame() const { return !stoodIn_; }  // every text of the frame at its own size

  void endFrame();  // counts frames; lets go of the least recently used past the bounds
  size_t size() const { return entries_.size(); }
  size_t bytes() const { return bytes_; }
  size_t fonts() const { return fonts_.size(); }

 private:
  struct Entry {
    Texture tex;
    uint64_t lastUsed = 0;
    int pixelSize = 0;
    std::string family;  // the text and alignment, at any size
  };
  struct Family {
    std::string latest;      // the entry made last
    std::string lastAsked;   // the key asked for last, made or not
    uint64_t askedFrame = 0;
  };
  Texture standIn(const std::string& family, const std::string& key, int pixelSize);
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
  std::string fontBytes_;  // the font file, read at the first need; every font reads from it
  bool fontBytesRead_ = false;
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, Family> families_;
  int newPerFrame_ = 0;
  int madeThisFrame_ = 0;
  // Texts stood in for, by the frame they first were: the longest waiting are made first, so no
  // text early in the drawing order keeps the others waiting.
  std::unordered_map<std::string, uint64_t> waiting_;
  uint64_t servedUpTo_ = 0;  // this frame, texts waiting since this frame or before go first
  int firstInLine_ = 0;      // how many of them
  int firstServed_ = 0;
  bool stoodIn_ = false;
  size_t bytes_ = 0;  // of every texture held, at four bytes a pixel
  uint64_t frame_ = 0;
};

}  // namespace app
