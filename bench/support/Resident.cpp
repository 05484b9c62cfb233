#include "Resident.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace bench {

double peakResidentMiB(const std::string& game, const std::string& script) {
  char pattern[] = "/tmp/roomescape-bench-XXXXXX";
  if (!mkdtemp(pattern)) return -1;
  const std::string data = pattern;
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    execl(game.c_str(), game.c_str(), "--headless", "--seed", "1", "--data", data.c_str(), "--script", script.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  const bool ran = pid > 0 && wait4(pid, &status, 0, &usage) == pid;
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  if (!ran || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss / 1024.0;  // kB
}

}  // namespace bench
