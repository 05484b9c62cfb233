#pragma once

#include <sys/types.h>

namespace bench {

// An X server of our own (Xvfb) for the run, when none is given; DISPLAY names it meanwhile.
class OwnDisplay {
 public:
  OwnDisplay();
  ~OwnDisplay();
  OwnDisplay(const OwnDisplay&) = delete;
  OwnDisplay& operator=(const OwnDisplay&) = delete;

  bool ours() const { return pid_ > 0; }
  double serverCpuMs() const;  // CPU time the server has used so far; 0 when it is not ours

 private:
  pid_t pid_ = -1;
};

// CPU time of this process so far, all threads, in ms.
double processCpuMs();

}  // namespace bench
