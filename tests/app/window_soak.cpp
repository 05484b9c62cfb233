// The window's memory under play: a short soak of every room (see bench/WindowSoak.h) that fails
// when the resident memory after the warm-up round grows past a budget. Exits 77 (skipped)
// without Xvfb.
//   window_soak SECONDS_PER_ROOM ROUNDS BUDGET_MB
#include <cstdio>
#include <cstdlib>

#include "WindowSoak.h"

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 3;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
  const long budgetKb = (argc > 3 ? std::atol(argv[3]) : 24) * 1024;
  const bench::OwnDisplay display(soak::soakDisplay());
  if (!display.ready()) {
    std::printf("window soak skipped: %s\n", display.problem().c_str());
    return 77;
  }
  const soak::Figures f = soak::soakWindow(seconds, rounds, 7);
  if (!f.error.empty()) {
    std::printf("window soak skipped: %s\n", f.error.c_str());
    return 77;
  }
  std::printf("window soak (%s renderer): %ld taps; resident %ld kB after the warm-up, %ld kB at the end, peak %ld kB\n",
              f.renderer.c_str(), f.taps, f.warmKb, f.endKb, f.peakKb);
  for (size_t r = 0; r < f.roundKb.size(); ++r) std::printf("  after round %zu: %ld kB\n", r + 1, f.roundKb[r]);
  if (f.peakKb - f.warmKb > budgetKb) {
    std::printf("FAIL: grew by %ld kB after the warm-up, more than the budget of %ld kB\n", f.peakKb - f.warmKb, budgetKb);
    return 1;
  }
  return 0;
}
