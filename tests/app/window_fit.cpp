// The window on a bare X server (Xvfb, no window manager): full screen on and off again, the
// stage is always drawn at the size the X server gives the window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/DemoScene.h"
#include "app/NativeWindow.h"
#include "app/WindowRunner.h"
#include "device/Factories.h"
#include "stage/Stage.h"
#include "support/OwnDisplay.h"

namespace {

void pressF11() {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&e);
  }
}

struct Sizes {
  int sdlW = 0, sdlH = 0, drawnW = 0, drawnH = 0, realW = 0, realH = 0;
};

Sizes sizesOf(SDL_Window* window) {
  Sizes s;
  SDL_GetWindowSize(window, &s.sdlW, &s.sdlH);
  SDL_GetRendererOutputSize(SDL_GetRenderer(window), &s.drawnW, &s.drawnH);
  app::native::windowSize(window, s.realW, s.realH);
  return s;
}

TEST(WindowFit, FullScreenOnABareXServerAndBack) {
  bench::OwnDisplay x({1280, 800, false});
  if (!x.ready()) GTEST_SKIP() << x.problem();
  unsetenv("WAYLAND_DISPLAY");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  // A loaded machine can refuse the first connections to a server that has just come up.
  int init = -1;
  for (int attempt = 0; attempt < 50 && (init = SDL_Init(SDL_INIT_VIDEO)) != 0; ++attempt) usleep(100 * 1000);
  ASSERT_EQ(init, 0) << SDL_GetError();
  {
    stage::Stage stage;
    device::Device device;
    device.platform = device::makeDesktopPlatform(device.counters, true);
    stage.setRoot(app::makeDemoScene(device));
    app::WindowRunner runner(stage, device);
    std::string why;
    ASSERT_TRUE(runner.open(why)) << why;
    runner.run(0.3);
    SDL_Window* window = runner.window();
    ASSERT_FALSE(app::native::hasWindowManager(window));
    const Sizes windowed = sizesOf(window);
    ASSERT_GT(windowed.realW, 0);

    struct Step {
      const char* after;
      int w, h;
    };
    for (const Step& step : {Step{"full screen", 1280, 800}, Step{"full screen left", windowed.realW, windowed.realH}}) {
      pressF11();
      runner.run(0.3);
      const Sizes s = sizesOf(window);
      EXPECT_EQ(s.realW, step.w) << step.after;
      EXPECT_EQ(s.realH, step.h) << step.after;
      EXPECT_EQ(s.drawnW, s.realW) << step.after;
      EXPECT_EQ(s.drawnH, s.realH) << step.after;
      EXPECT_EQ(s.sdlW, s.realW) << step.after;
      EXPECT_EQ(s.sdlH, s.realH) << step.after;
    }
    stage.setRoot(nullptr);
  }
  SDL_Quit();
}

}  // namespace
