#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "app/Renderer.h"

namespace app {

// A stage-sized picture drawn by SDL's software renderer: headless screenshots, and the
// window's own screenshot key. Needs no video driver.
class SoftwareCanvas {
 public:
  SoftwareCanvas();
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  bool ready() const { return renderer_ != nullptr; }
  const std::string& problem() const { return problem_; }

  void draw(const stage::Stage& stage);
  Renderer* renderer() const { return renderer_.get(); }  // null when not ready
  SDL_Surface* surface() const { return surface_; }
  // Draws the stage and writes it as a PNG; false with a reason when it cannot.
  bool savePng(const stage::Stage& stage, const std::string& file, std::string& why);

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::string problem_;
};

}  // namespace app
