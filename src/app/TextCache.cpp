#include "app/TextCache.h"

#include <algorithm>
#include <iostream>
#include <vector>

namespace app {

namespace {
size_t bytesOf(const TextCache::Texture& t) { return static_cast<size_t>(t.w) * static_cast<size_t>(t.h) * 4; }
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  ttfReady_ = TTF_Init() == 0;  // counted: each cache holds one reference
}

TextCache::~TextCache() {
  for (auto& [key, e] : entries_)
    if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
  for (auto& [size, f] : fonts_)
    if (f.font) TTF_CloseFont(f.font);
  if (ttfReady_) TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize) {
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) {
    it->second.lastUsed = frame_;
    return it->second.font;
  }
  TTF_Font* f = ttfReady_ ? TTF_OpenFont(kFontFile, pixelSize) : nullptr;
  if (!f && !warned_) {
    warned_ = true;
    std::cerr << "roomescape: cannot open the font " << kFontFile << " (" << TTF_GetError()
              << "); texts are not drawn. Install fonts-dejavu-core." << std::endl;
  }
  fonts_[pixelSize] = {f, frame_};
  return f;
}

TextCache::Texture TextCache::get(const std::string& text, int pixelSize, int wrapWidth, Align align) {
  if (text.empty() || pixelSize < 1) return {};
  pixelSize = std::min(pixelSize, 400);
  std::string key = text;
  key += '\x1f';
  key += std::to_string(pixelSize);
  key += '/';
  key += std::to_string(wrapWidth);
  key += static_cast<char>('0' + static_cast<int>(align));
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.tex;
  }
  Entry e;
  e.lastUsed = frame_;
  if (TTF_Font* f = font(pixelSize)) {
    const SDL_Color white{255, 255, 255, 255};
    TTF_SetFontWrappedAlign(f, align == Align::Centre  ? TTF_WRAPPED_ALIGN_CENTER
                               : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                       : TTF_WRAPPED_ALIGN_LEFT);
    // Wrapped rendering also breaks at '\n', so every text goes through it.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(std::max(0, wrapWidth)));
    if (s) {
      e.tex.texture = SDL_CreateTextureFromSurface(renderer_, s);
      e.tex.w = s->w;
      e.tex.h = s->h;
      SDL_FreeSurface(s);
      if (e.tex.texture) SDL_SetTextureBlendMode(e.tex.texture, SDL_BLENDMODE_BLEND);
    }
  }
  bytes_ += bytesOf(e.tex);
  entries_.emplace(std::move(key), e);
  return e.tex;
}

void TextCache::endFrame() {
  trimTextures();
  trimFonts();
  ++frame_;
}

void TextCache::trimTextures() {
  if (entries_.size() <= kMostTextures && bytes_ <= kMostTextureBytes) return;
  std::vector<std::unordered_map<std::string, Entry>::iterator> order;
  order.reserve(entries_.size());
  for (auto it = entries_.begin(); it != entries_.end(); ++it) order.push_back(it);
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : order) {
    if (entries_.size() <= kMostTextures && bytes_ <= kMostTextureBytes) break;
    if (it->second.lastUsed == frame_) break;  // the frame just drawn needs it again next frame
    if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
    bytes_ -= bytesOf(it->second.tex);
    entries_.erase(it);
  }
}

// A font holds only its glyphs: the textures made with it stay valid without it.
void TextCache::trimFonts() {
  while (fonts_.size() > kMostFonts) {
    auto oldest = std::min_element(fonts_.begin(), fonts_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    if (oldest->second.lastUsed == frame_) return;
    if (oldest->second.font) TTF_CloseFont(oldest->second.font);
    fonts_.erase(oldest);
  }
}

}  // namespace app
