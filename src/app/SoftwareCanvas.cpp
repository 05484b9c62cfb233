/*
 * Renders a stage into an in-memory surface through SDL's software renderer, from which savePng
 * writes the file; if set-up fails no Renderer exists, so draw does nothing and savePng hands back
 * the stored SDL error.
 */
#include "app/SoftwareCanvas.h"

#include "app/PngFile.h"

namespace app {

SoftwareCanvas::SoftwareCanvas() {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(stage::Stage::kWidth),
                                            static_cast<int>(stage::Stage::kHeight), 32, SDL_PIXELFORMAT_ARGB8888);
  // A failed surface leaves sdl_ null too, so the one check below catches both failures.
  if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdl_) {
    problem_ = SDL_GetError();
    return;
  }
  renderer_ = std::make_unique<Renderer>(sdl_);
}

SoftwareCanvas::~SoftwareCanvas() {
  renderer_.reset();  // its textures belong to the SDL renderer
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareCanvas::draw(const stage::Stage& stage) {
  if (!renderer_) return;
  renderer_->draw(stage, stage::Matrix{});
  SDL_RenderPresent(sdl_);
}

bool SoftwareCanvas::savePng(const stage::Stage& stage, const std::string& file, std::string& why) {
  if (!renderer_) {
    why = problem_;
    return false;
  }
  draw(stage);
  return writePng(surface_, file, why);
}

}  // namespace app
