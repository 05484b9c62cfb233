#pragma once

#include <sys/types.h>

#include <string>

namespace bench {

// An X server of our own (Xvfb) on a display number it picks itself; DISPLAY names it while it
// lives. It counts as ready only once it takes connections: under load the server can write its
// number well before a client can open it.
class OwnDisplay {
 public:
  struct Options {
    int width = 1600, height = 1000;
    bool useGiven = true;  // a DISPLAY already set is used instead (false: a bare server every time)
  };
  OwnDisplay() : OwnDisplay(Options{}) {}
  explicit OwnDisplay(const Options& options);
  ~OwnDisplay();
  OwnDisplay(const OwnDisplay&) = delete;
  OwnDisplay& operator=(const OwnDisplay&) = delete;

  bool ready() const { return ready_; }  // a display to use, ours or the one given
  bool ours() const { return pid_ > 0 && ready_; }
  const std::string& problem() const { return problem_; }  // why not ready
  double serverCpuMs() const;  // CPU time the server has used so far; 0 when it is not ours

 private:
  pid_t pid_ = -1;
  bool ready_ = false;
  std::string problem_;
};

// CPU time of this process so far, all threads, in ms.
double processCpuMs();

}  // namespace bench
