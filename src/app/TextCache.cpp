#include "app/TextCache.h"

#include <algorithm>
#include <iostream>

namespace app {

namespace {
constexpr size_t kKeepAtMost = 600;        // textures kept regardless of age
constexpr uint64_t kForgetAfterFrames = 120;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  ttfReady_ = TTF_Init() == 0;  // counted: each cache holds one reference
}

TextCache::~TextCache() {
  for (auto& [key, e] : entries_)
    if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
  for (auto& [size, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttfReady_) TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize) {
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = ttfReady_ ? TTF_OpenFont(kFontFile, pixelSize) : nullptr;
  if (!f && !warned_) {
    warned_ = true;
    std::cerr << "roomescape: cannot open the font " << kFontFile << " (" << TTF_GetError()
              << "); texts are not drawn. Install fonts-dejavu-core." << std::endl;
  }
  fonts_[pixelSize] = f;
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
  entries_.emplace(std::move(key), e);
  return e.tex;
}

void TextCache::endFrame() {
  ++frame_;
  if (entries_.size() <= kKeepAtMost) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kForgetAfterFrames) {
      if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace app
