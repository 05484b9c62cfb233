#include "app/TextCache.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "app/LeastRecent.h"

namespace app {

namespace {
size_t bytesOf(const TextCache::Texture& t) { return static_cast<size_t>(t.w) * static_cast<size_t>(t.h) * 4; }
constexpr double kNearSize = 1.2;  // a stand-in within this factor of the size asked for is near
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
  // A zoom opens a font for every size it passes through: from the bytes read once, not the file.
  if (!fontBytesRead_) {
    fontBytesRead_ = true;
    std::ifstream in(kFontFile, std::ios::binary);
    fontBytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  TTF_Font* f = nullptr;
  if (ttfReady_ && !fontBytes_.empty())
    f = TTF_OpenFontRW(SDL_RWFromConstMem(fontBytes_.data(), static_cast<int>(fontBytes_.size())), 1, pixelSize);
  else if (ttfReady_)
    f = TTF_OpenFont(kFontFile, pixelSize);
  // Light hinting keeps each glyph's advance as the font gives it, so a line draws as wide as
  // the stage measured it (stage/TextLayout.h); full hinting rounds every advance.
  if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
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
  std::string family = text;
  family += '\x1f';
  family += static_cast<char>('0' + static_cast<int>(align));
  if (newPerFrame_ > 0)
    if (Texture t = standIn(family, key, pixelSize); t.texture) return t;
  ++madeThisFrame_;
  Family& fam = families_[family];
  fam.latest = fam.lastAsked = key;
  fam.askedFrame = frame_;
  Entry e;
  e.lastUsed = frame_;
  e.pixelSize = pixelSize;
  e.family = std::move(family);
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
      if (e.tex.texture) {
        SDL_SetTextureBlendMode(e.tex.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.tex.texture, SDL_ScaleModeLinear);  // a stand-in blurs rather than breaks up
      }
    }
  }
  bytes_ += bytesOf(e.tex);
  entries_.emplace(std::move(key), e);
  return e.tex;
}

// Null when the text is to be made at the size asked for.
TextCache::Texture TextCache::standIn(const std::string& family, const std::string& key, int pixelSize) {
  auto fam = families_.find(family);
  if (fam == families_.end()) return {};  // a text never made: nothing can show it but itself
  const bool settled = fam->second.lastAsked == key;
  fam->second.lastAsked = key;
  fam->second.askedFrame = frame_;
  auto other = entries_.find(fam->second.latest);
  if (other == entries_.end() || !other->second.tex.texture || other->second.pixelSize < 1) return {};
  const double factor = static_cast<double>(pixelSize) / other->second.pixelSize;
  const bool near = factor < kNearSize && factor > 1 / kNearSize;
  if (settled || !near) {
    auto wait = waiting_.find(family);
    const bool first = firstInLine_ > 0 && wait != waiting_.end() && wait->second <= servedUpTo_;
    const int keptFor = firstInLine_ - firstServed_;  // made room for the first in line still to come
    if (madeThisFrame_ < newPerFrame_ && (first || madeThisFrame_ < newPerFrame_ - keptFor)) {
      if (first) ++firstServed_;
      if (wait != waiting_.end()) waiting_.erase(wait);
      return {};
    }
    waiting_.emplace(family, frame_);
  }
  other->second.lastUsed = frame_;
  stoodIn_ = true;
  Texture t = other->second.tex;
  t.w = std::max(1, static_cast<int>(t.w * factor + 0.5));
  t.h = std::max(1, static_cast<int>(t.h * factor + 0.5));
  return t;
}

void TextCache::endFrame() {
  trimTextures();
  trimFonts();
  // The waiting texts asked for again, first come first made.
  std::vector<uint64_t> since;
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    auto fam = families_.find(it->first);
    if (fam == families_.end() || fam->second.askedFrame != frame_) {
      it = waiting_.erase(it);
      continue;
    }
    since.push_back(it->second);
    ++it;
  }
  servedUpTo_ = 0;
  firstInLine_ = firstServed_ = 0;
  if (!since.empty() && newPerFrame_ > 0) {
    const size_t n = std::min(since.size(), static_cast<size_t>(newPerFrame_)) - 1;
    std::nth_element(since.begin(), since.begin() + static_cast<long>(n), since.end());
    servedUpTo_ = since[n];
    firstInLine_ = static_cast<int>(std::count_if(since.begin(), since.end(), [&](uint64_t f) { return f <= servedUpTo_; }));
  }
  ++frame_;
  madeThisFrame_ = 0;
  stoodIn_ = false;
}

void TextCache::trimTextures() {
  auto over = [this] { return entries_.size() > kMostTextures || bytes_ > kMostTextureBytes; };
  dropLeastRecent(entries_, frame_, over, [this](auto it) {
    if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
    bytes_ -= bytesOf(it->second.tex);
    if (auto fam = families_.find(it->second.family); fam != families_.end() && fam->second.latest == it->first)
      families_.erase(fam);
    entries_.erase(it);
  });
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
