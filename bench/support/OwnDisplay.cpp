/*
 * Gives the process an X display, either the one already set or an Xvfb child started here. The
 * constructor forks the server, reads its display number from a pipe, waits until its socket takes
 * a connection and only then sets DISPLAY. A failure leaves a reason in problem_ and ready_ false.
 * pid_ tells whose server it is: it is positive only for a child of this object, which the
 * destructor then stops.
 */
#include "OwnDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace bench {

namespace {

constexpr int kStartSeconds = 30;  // a loaded machine can take long to start a server

// Whether the server's local socket takes a connection (the abstract name first, as Xlib tries).
bool acceptsConnections(const std::string& number) {
  const std::string path = "/tmp/.X11-unix/X" + number;
  for (bool abstract : {true, false}) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // An abstract name begins with a zero byte, already there from the zeroed struct, and has no
    // terminator; a file path has one at its end instead. For display 99 both forms take 19 bytes
    // of sun_path.
    const size_t offset = abstract ? 1 : 0;
    std::memcpy(addr.sun_path + offset, path.c_str(), path.size());
    const socklen_t len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0;
    close(fd);
    if (ok) return true;
  }
  return false;
}

}  // namespace

OwnDisplay::OwnDisplay(const Options& options) {
  if (options.useGiven && std::getenv("DISPLAY")) {
    // pid_ stays -1, so the destructor leaves the given display alone.
    ready_ = true;
    return;
  }
  if (access("/usr/bin/Xvfb", X_OK) != 0) {
    problem_ = "no Xvfb";
    return;
  }
  int fds[2];
  if (pipe(fds) != 0) {
    problem_ = "no pipe";
    return;
  }
  const std::string screen = std::to_string(options.width) + "x" + std::to_string(options.height) + "x24";
  pid_ = fork();
  if (pid_ == 0) {
    // The setting survives execl. The signal comes when the thread that forked ends, so that
    // thread should last as long as the display is needed.
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // no server outlives a run that crashed
    close(fds[0]);
    const int quiet = open("/dev/null", O_WRONLY);  // its notes on display numbers in use
    if (quiet >= 0) dup2(quiet, STDERR_FILENO);
    // -noreset: the server stays as it is when its last client leaves (the readiness probe, a window).
    execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", std::to_string(fds[1]).c_str(), "-screen", "0", screen.c_str(),
          "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
    // Reached only if execl fails; _exit keeps the child from running the parent's exit handlers
    // or flushing its copied buffers.
    _exit(127);
  }
  // With the parent's write end closed, a child that dies gives end of file at once instead of a
  // wait for the time limit.
  close(fds[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kStartSeconds);
  // The number arrives as digits and a newline, read byte by byte; the poll limit applies to each
  // byte.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  char c;
  while (pid_ > 0 && poll(&p, 1, kStartSeconds * 1000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (pid_ <= 0 || number.empty()) {
    problem_ = "Xvfb did not start";
    return;
  }
  while (!acceptsConnections(number)) {
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      // The child has been reaped, so its pid may be reused and the destructor must not signal it.
      pid_ = -1;
      problem_ = "Xvfb ended as it started";
      return;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      problem_ = "Xvfb :" + number + " took no connection";
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  setenv("DISPLAY", (":" + number).c_str(), 1);
  ready_ = true;
}

OwnDisplay::~OwnDisplay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // Waits for the server to end, so no zombie is left behind.
  waitpid(pid_, nullptr, 0);
  if (ready_) unsetenv("DISPLAY");
}

double OwnDisplay::serverCpuMs() const {
  if (pid_ <= 0) return 0;
  std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
  std::string line;
  std::getline(in, line);
  const size_t close = line.rfind(')');  // the command name may hold spaces
  if (close == std::string::npos) return 0;
  // Skips the bracket and the space after it, so the first word read is field 3. Fields 14 and 15
  // are user and system time in clock ticks: 30 and 20 at 100 a second make 500 ms.
  std::istringstream fields(line.substr(close + 2));
  std::string f;
  double utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> f; ++i) {
    if (i == 14) utime = std::stod(f);
    if (i == 15) stime = std::stod(f);
  }
  return (utime + stime) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double processCpuMs() {
  rusage u{};
  // RUSAGE_SELF leaves out child processes, so the server's time is not in this figure.
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

}  // namespace bench
