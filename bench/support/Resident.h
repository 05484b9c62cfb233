#pragma once

#include <string>
#include <utility>
#include <vector>

namespace bench {

// Peak resident memory, in MiB, of the game run headless on a script with a fresh data folder;
// negative when the run failed.
double peakResidentMiB(const std::string& game, const std::string& script);

// This process's resident memory now, in kB.
long residentKb();

// Where this process's resident memory is, from /proc/self/smaps: a line per file mapped (by its
// base name) and one for anonymous memory (the heap, thread arenas, driver buffers), largest first.
std::vector<std::pair<std::string, long>> residentByMapping();

// Of the heap: kB handed out by malloc and still in use, and kB malloc holds free.
struct HeapUse {
  long inUseKb = 0, freeKb = 0;
  int arenas = 0;
};
HeapUse heapUse();

}  // namespace bench
