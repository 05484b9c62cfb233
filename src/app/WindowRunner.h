#pragma once

#include <SDL.h>

#include <deque>
#include <memory>
#include <string>

#include "app/Renderer.h"
#include "device/Device.h"
#include "stage/Stage.h"

namespace app {

// The desktop (and phone) loop: one resizable window with the stage stretched over it, mouse as
// touch, real time at the stage's frame rate. It draws only when the picture changed or the window
// needs it, and between frames of a still scene it sleeps until the next input or timed job.
class WindowRunner {
 public:
  WindowRunner(stage::Stage& stage, device::Device& device);
  ~WindowRunner();
  WindowRunner(const WindowRunner&) = delete;
  WindowRunner& operator=(const WindowRunner&) = delete;

  bool open(std::string& why);  // SDL video must be initialised
  // Runs until the window is closed or the game quits; maxSeconds > 0 stops earlier.
  int run(double maxSeconds = 0);

  bool ended() const { return quit_; }  // the window was closed or the game quit
  long framesDrawn() const { return framesDrawn_; }
  SDL_Window* window() const { return window_; }
  const std::string& rendererName() const { return rendererName_; }
  const Renderer* renderer() const { return renderer_.get(); }  // null until open

 private:
  double realMs() const;
  void handle(const SDL_Event& e);
  void key(const SDL_KeyboardEvent& k, bool down);
  stage::Point toStage(int x, int y) const;
  void setActive(bool active);
  void updateCursor(stage::Point p);
  void feedTilt();
  void toggleFullScreen();
  void drawFrame(uint64_t digest);  // digest: of the stage as drawn
  void saveScreenshot();

  stage::Stage& stage_;
  device::Device& device_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::string rendererName_;
  SDL_Cursor* handCursor_ = nullptr;
  SDL_Cursor* arrowCursor_ = nullptr;
  bool handShown_ = false;

  double origin_ = 0;  // real time (ms) at which the stage's clock read 0
  bool quit_ = false;
  bool input_ = false;      // something came in since the last frame: not a still frame
  bool mustDraw_ = true;    // exposed, resized, or asked for
  bool refine_ = false;     // the last frame stood in for some texts: draw the next one too
  bool screenshot_ = false;
  bool active_ = true;
  bool inBackground_ = false;
  bool sensorUpdate_ = false;
  bool coversDisplay_ = false;  // full screen made by moving the window itself (no window manager)
  SDL_Rect windowed_{};         // where the window was before it covered the display
  uint64_t drawnRevision_ = 0;
  uint64_t drawnDigest_ = 0;
  long framesDrawn_ = 0;
  int shots_ = 0;
  struct Reading {
    double x, y, z;
  };
  std::deque<Reading> tilts_;  // desktop tilt and shake, one reading per frame
};

}  // namespace app
