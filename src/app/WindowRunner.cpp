#include "app/WindowRunner.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "app/NativeWindow.h"
#include "app/PngFile.h"
#include "app/SceneDigest.h"

namespace app {

namespace {

constexpr double kMaxCatchUpMs = 1000;   // after a stall, the clock skips rather than racing
constexpr double kStillCheckMs = 500;    // a still scene still looks at the world this often
constexpr double kHttpPollMs = 10;       // while a download runs
constexpr double kTiltG = 0.5;           // arrow keys tilt this far (in g) along x or y

int64_t frameIndex(double ms) { return static_cast<int64_t>(std::floor(ms / stage::Stage::kFrameMs)); }

}  // namespace

WindowRunner::WindowRunner(stage::Stage& stage, device::Device& device) : stage_(stage), device_(device) {}

WindowRunner::~WindowRunner() {
  if (handCursor_) SDL_FreeCursor(handCursor_);
  if (arrowCursor_) SDL_FreeCursor(arrowCursor_);
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
}

bool WindowRunner::open(std::string& why) {
  int w = static_cast<int>(stage::Stage::kWidth), h = static_cast<int>(stage::Stage::kHeight);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    const double fit = std::min({1.0, usable.w * 0.9 / w, usable.h * 0.9 / h});
    w = static_cast<int>(w * fit);
    h = static_cast<int>(h * fit);
  }
  window_ = SDL_CreateWindow("roomescape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    why = SDL_GetError();
    return false;
  }
  sdl_ = SDL_CreateRenderer(window_, -1, 0);
  if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl_) {
    why = SDL_GetError();
    return false;
  }
  renderer_ = std::make_unique<Renderer>(sdl_);
  renderer_->texts().setNewPerFrame(TextCache::kNewPerFrameInARun);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(sdl_, &info) == 0 && info.name) rendererName_ = info.name;
  return true;
}

double WindowRunner::realMs() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

int WindowRunner::run(double maxSeconds) {
  origin_ = realMs() - stage_.now();
  const double stopAt = maxSeconds > 0 ? realMs() + maxSeconds * 1000 : 0;
  bool still = false;
  while (!quit_) {
    const double now = realMs();
    if (stopAt > 0 && now >= stopAt) break;

    double behind = now - origin_ - stage_.now();
    if (behind > kMaxCatchUpMs) {
      origin_ += behind - kMaxCatchUpMs;
      behind = kMaxCatchUpMs;
    }
    const uint64_t before = stage_.revision();
    const int64_t framesBefore = frameIndex(stage_.now());
    if (behind > 0) stage_.advance(behind);
    if (device_.http && device_.http->pump() > 0) input_ = true;
    if (stage_.revision() != before) still = false;  // timed jobs ran
    const bool frameRan = frameIndex(stage_.now()) > framesBefore;
    if (frameRan) {
      feedTilt();
      // A frame in which nothing ran, with no input and no tween waiting to start: until new
      // input or a timed job, every following frame will be the same.
      still = stage_.revision() == before && !input_ && stage_.tweens().count() == 0 && tilts_.empty();
      input_ = false;
    }
    if (device_.counters.value("app.quit") == "1") {
      quit_ = true;
      break;
    }

    // Input between frames only marks the stage; the picture follows at the next frame. A change
    // that shows nothing new (the level's clock ticking, the pointer moving over nothing) draws nothing.
    if (!inBackground_ && (mustDraw_ || (frameRan && (refine_ || stage_.revision() != drawnRevision_)))) {
      const uint64_t digest = sceneDigest(stage_);
      if (mustDraw_ || refine_ || digest != drawnDigest_)
        drawFrame(digest);
      else
        drawnRevision_ = stage_.revision();
    }

    double wakeStage = (frameIndex(stage_.now()) + 1) * stage::Stage::kFrameMs;
    if (still && !input_ && !refine_) {
      const double due = stage_.clock().nextDue();
      wakeStage = stage_.now() + kStillCheckMs;
      if (due >= 0) wakeStage = std::min(wakeStage, due);
    }
    if (device_.http && device_.http->busy()) wakeStage = std::min(wakeStage, stage_.now() + kHttpPollMs);
    double timeout = wakeStage + origin_ - realMs();
    if (stopAt > 0) timeout = std::min(timeout, stopAt - realMs());

    SDL_Event e;
    if (timeout > 0 && SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(timeout)))) handle(e);
    while (SDL_PollEvent(&e)) handle(e);
    if (sensorUpdate_) {
      sensorUpdate_ = false;
      double x, y, z;
      if (device_.platform && device_.platform->readAccelerometer(x, y, z)) stage_.accelerometer(x, y, z);
    }
  }
  return 0;
}

void WindowRunner::drawFrame(uint64_t digest) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  renderer_->draw(stage_, Renderer::stretchTo(w, h));
  if (screenshot_) saveScreenshot();
  SDL_RenderPresent(sdl_);
  drawnRevision_ = stage_.revision();
  drawnDigest_ = digest;
  mustDraw_ = false;
  refine_ = !renderer_->lastFrameExact();  // the texts stood in for come at the next frames
  ++framesDrawn_;
}

// What the window shows, at the window's size, before it is presented.
void WindowRunner::saveScreenshot() {
  screenshot_ = false;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return;
  const std::string file = "roomescape-shot-" + std::to_string(++shots_) + ".png";
  std::string why;
  if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0)
    why = SDL_GetError();
  if (why.empty() && writePng(s, file, why))
    std::cout << "screenshot: " << file << std::endl;
  else
    std::cerr << "roomescape: cannot save a screenshot: " << why << std::endl;
  SDL_FreeSurface(s);
}

stage::Point WindowRunner::toStage(int x, int y) const {
  int w = 1, h = 1;
  SDL_GetWindowSize(window_, &w, &h);
  return {x * stage::Stage::kWidth / std::max(1, w), y * stage::Stage::kHeight / std::max(1, h)};
}

void WindowRunner::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  input_ = true;
  if (active)
    stage_.activate();
  else
    stage_.deactivate();
}

void WindowRunner::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_RESTORED:
          mustDraw_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          setActive(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          setActive(true);
          break;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:  // a phone: no drawing until it returns
      inBackground_ = true;
      setActive(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      inBackground_ = false;
      setActive(true);
      mustDraw_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      input_ = true;
      stage_.pointerDown(toStage(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      input_ = true;
      stage_.pointerUp(toStage(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION: {
      input_ = true;
      const stage::Point p = toStage(e.motion.x, e.motion.y);
      stage_.pointerMove(p);
      updateCursor(p);
      break;
    }
    case SDL_KEYDOWN:
      key(e.key, true);
      break;
    case SDL_KEYUP:
      key(e.key, false);
      break;
    case SDL_SENSORUPDATE:
      sensorUpdate_ = true;
      input_ = true;
      break;
    default:
      break;
  }
}

// The hand over anything that asks for it (the object or a container of it).
void WindowRunner::updateCursor(stage::Point p) {
  bool hand = false;
  for (stage::DisplayObject* o = stage_.hitTarget(p); o && !hand; o = o->parent()) hand = o->handCursor;
  if (hand == handShown_) return;
  handShown_ = hand;
  SDL_Cursor*& cursor = hand ? handCursor_ : arrowCursor_;
  if (!cursor) cursor = SDL_CreateSystemCursor(hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
  if (cursor) SDL_SetCursor(cursor);
}

void WindowRunner::key(const SDL_KeyboardEvent& k, bool down) {
  const SDL_Keycode code = k.keysym.sym;
  input_ = true;
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
    if (k.repeat) return;
    if (down)
      stage_.keyDown(stage::Key::Back);
    else
      stage_.keyUp(stage::Key::Back);
    return;
  }
  if (!down) {
    if ((code == SDLK_LEFT || code == SDLK_RIGHT || code == SDLK_UP || code == SDLK_DOWN) &&
        !(device_.platform && device_.platform->hasAccelerometer()))
      tilts_.push_back({0, 0, 1});  // back to lying flat
    return;
  }
  const bool alt = (k.keysym.mod & KMOD_ALT) != 0;
  if (code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER))) {
    if (!k.repeat) toggleFullScreen();
    return;
  }
  if (code == SDLK_F12) {
    screenshot_ = true;
    mustDraw_ = true;
    return;
  }
  if (device_.platform && device_.platform->hasAccelerometer()) return;
  // Desktop tilt: a held arrow key is a device held tilted, one reading per key repeat; the
  // reading is in g with the device lying face up, as the sensor reports it.
  const double z = std::sqrt(1 - kTiltG * kTiltG);
  switch (code) {
    case SDLK_LEFT: tilts_.push_back({-kTiltG, 0, z}); break;
    case SDLK_RIGHT: tilts_.push_back({kTiltG, 0, z}); break;
    case SDLK_UP: tilts_.push_back({0, kTiltG, z}); break;
    case SDLK_DOWN: tilts_.push_back({0, -kTiltG, z}); break;
    case SDLK_s:
      if (k.repeat) break;
      for (int i = 0; i < 8; ++i) tilts_.push_back({i % 2 ? -1.5 : 1.5, 0.3, 1});
      tilts_.push_back({0, 0, 1});
      break;
    default:
      break;
  }
}

// Full screen as the window manager gives it. With none to give it (a bare X server), SDL would
// record a full-screen size the window never gets and draw the stage cut off; the window then
// covers the display itself, and goes back to its place, so it always has the size SDL draws at.
void WindowRunner::toggleFullScreen() {
  mustDraw_ = true;
  if (coversDisplay_) {
    coversDisplay_ = false;
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    return;
  }
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (full || native::hasWindowManager(window_)) {
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_Rect display;
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) != 0) return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  coversDisplay_ = true;
  SDL_SetWindowPosition(window_, display.x, display.y);
  SDL_SetWindowSize(window_, display.w, display.h);
}

void WindowRunner::feedTilt() {
  if (tilts_.empty()) return;
  const Reading r = tilts_.front();
  tilts_.pop_front();
  stage_.accelerometer(r.x, r.y, r.z);
}

}  // namespace app
