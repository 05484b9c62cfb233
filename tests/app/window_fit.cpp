// The window on a bare X server (Xvfb, no window manager): full screen on and off again, the
// stage is always drawn at the size the X server gives the window.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app/DemoScene.h"
#include "app/NativeWindow.h"
#include "app/WindowRunner.h"
#include "device/Factories.h"
#include "stage/Stage.h"

namespace {

// An X server of our own, on a display number it picks itself.
class BareDisplay {
 public:
  BareDisplay() {
    if (access("/usr/bin/Xvfb", X_OK) != 0) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const int quiet = open("/dev/null", O_WRONLY);  // its notes on display numbers in use
      if (quiet >= 0) dup2(quiet, STDERR_FILENO);
      execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", std::to_string(fds[1]).c_str(), "-screen", "0", "1280x800x24",
            "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    char buf[16] = {};
    const ssize_t n = read(fds[0], buf, sizeof buf - 1);
    close(fds[0]);
    if (n <= 0) return;
    display_ = ":" + std::string(buf, buf + n - (buf[n - 1] == '\n' ? 1 : 0));
  }
  ~BareDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  const std::string& name() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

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
  BareDisplay x;
  if (x.name().empty()) GTEST_SKIP() << "no Xvfb";
  setenv("DISPLAY", x.name().c_str(), 1);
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
