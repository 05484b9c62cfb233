/*
 * Measures resident memory and heap use from the kernel's accounting and glibc's malloc. The peak
 * comes from a child process run to its end and reaped; the other figures describe the calling
 * process at the moment of the call. The functions share no state, so their order is free.
 */
#include "Resident.h"

#include <fcntl.h>
#include <malloc.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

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
    // Reached only when exec fails; _exit skips the exit handlers and stdio buffers copied from
    // the parent, and 127 counts as a failed run below.
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  // wait4 gives this one child's usage, where RUSAGE_CHILDREN would give the largest of all
  // children reaped so far.
  const bool ran = pid > 0 && wait4(pid, &status, 0, &usage) == pid;
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  if (!ran || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss / 1024.0;  // kB
}

long residentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

std::vector<std::pair<std::string, long>> residentByMapping() {
  std::map<std::string, long> kb;
  std::ifstream smaps("/proc/self/smaps");
  std::string current = "anonymous";
  for (std::string line; std::getline(smaps, line);) {
    if (line.empty()) continue;
    // A mapping's header starts with its address range; its fields are "Name: value kB".
    const size_t dash = line.find('-');
    const size_t colon = line.find(':');
    // A header such as "7f00-7f10 r-xp 0 08:01" has a dash before its first colon; "Rss: 12 kB"
    // has none.
    if (dash != std::string::npos && (colon == std::string::npos || dash < colon) && std::isxdigit(static_cast<unsigned char>(line[0]))) {
      std::istringstream fields(line);
      std::string range, perms, offset, dev, inode, path;
      fields >> range >> perms >> offset >> dev >> inode;
      std::getline(fields >> std::ws, path);
      if (path.empty() || path == "[heap]")
        current = "anonymous";
      else if (path[0] == '[')
        current = path;  // [stack], [vdso], ...
      else
        current = std::filesystem::path(path).filename().string();
      continue;
    }
    // Mappings with the same name add up: segments of 100 kB and 20 kB give 120.
    if (line.rfind("Rss:", 0) == 0) kb[current] += std::stol(line.substr(4));
  }
  std::vector<std::pair<std::string, long>> out(kb.begin(), kb.end());
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return out;
}

HeapUse heapUse() {
  const struct mallinfo2 m = mallinfo2();
  HeapUse h;
  // uordblks leaves out the blocks malloc took straight from mmap; hblkhd adds them.
  h.inUseKb = static_cast<long>((m.uordblks + m.hblkhd) / 1024);
  h.freeKb = static_cast<long>(m.fordblks / 1024);
  // malloc_info would name the arenas; counting them is enough here.
  char* buffer = nullptr;
  size_t size = 0;
  if (FILE* f = open_memstream(&buffer, &size)) {
    malloc_info(0, f);
    // Closing brings buffer and size up to date, so it must come before they are read.
    fclose(f);
    const std::string xml(buffer, size);
    for (size_t at = xml.find("<heap nr="); at != std::string::npos; at = xml.find("<heap nr=", at + 1)) ++h.arenas;
  }
  free(buffer);
  return h;
}

}  // namespace bench
