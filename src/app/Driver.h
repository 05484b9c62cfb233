#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/DriverCommand.h"
#include "device/Device.h"
#include "stage/Stage.h"

namespace app {

// Runs driver commands against the stage on the virtual clock: only `wait` moves time.
class Driver {
 public:
  // Writes a PNG of the stage; false with a reason when it cannot.
  using ShotWriter = std::function<bool(const std::string& file, std::string& why)>;
  // Lets `ms` milliseconds of real time pass with the game running; false when the game ended
  // meanwhile (its window was closed). Without one, `wait` steps the virtual clock.
  using RealWait = std::function<bool(double ms)>;

  Driver(stage::Stage& stage, device::Device& device, ShotWriter shot, RealWait realWait = nullptr);

  struct Answer {
    enum class Status { Ok, Error, ExpectFailed } status = Status::Ok;
    std::vector<std::string> lines;  // one line, except for tree
    bool quit = false;
  };
  Answer run(const DriverCommand& command);

  // Called before each command by which a player acts (a tap, a press, a drag, a key, a tilt),
  // with the screen as the player sees it then.
  void beforeEachAct(std::function<void()> hook) { beforeAct_ = std::move(hook); }

  // Reads commands until quit, the game's own quit or the end of input, answering each on `out`
  // (flushed).
  // A script stops at the first error or failed expect (1) or malformed line (2); otherwise, and
  // always in interactive mode, the result is 0. `name` labels script errors on `err`.
  enum class Mode { Script, Interactive };
  static constexpr size_t kMaxLineBytes = 64 * 1024;  // a longer line is refused, never held whole
  int runStream(std::istream& in, std::ostream& out, std::ostream& err, Mode mode, const std::string& name);

 private:
  Answer runCommand(const DriverCommand& command);
  Answer wait(double ms);
  Answer pointerAt(const DriverCommand& c);
  Answer drag(const DriverCommand& c);
  Answer get(const std::string& path, const std::string& prop);
  Answer query(const DriverCommand& c);
  Answer expect(const DriverCommand& c);
  Answer tree(const std::string& path);
  // Where a tap on `path` lands: the centre of its visible stage bounds, if it would reach it.
  bool tapPoint(const std::string& path, stage::Point& at, std::string& why) const;

  stage::Stage& stage_;
  device::Device& device_;
  ShotWriter shot_;
  std::function<void()> beforeAct_;
  RealWait realWait_;
};

}  // namespace app
