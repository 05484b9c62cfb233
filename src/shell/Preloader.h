#pragma once

#include <functional>

#include "stage/Clip.h"

namespace shell {

// The preloader on the shell's first page (class PreloaderClass): a counter climbs by one a
// displayed frame toward the loaded percentage of the game's own content; at 100, and 1000 ms
// later, it calls `done` (which plays the shell's timeline on into the title page).
class PreloaderClass : public stage::Clip {
 public:
  struct Loaded {
    double bytes = 0;
    double total = 0;  // unknown or zero: fully loaded
  };
  using Source = std::function<Loaded()>;

  // `source` empty: the content is built in, so it is loaded from the first frame.
  PreloaderClass(std::function<void()> done, Source source = {});

  double loadedval = 0;
  int txtPerct = 0;
  bool loadingVar = false;

  void onFirstAdded() override;
  std::optional<std::string> field(const std::string& name) const override;

  static int percentOf(const Loaded& loaded);

 private:
  void frameStep();
  void loadCompleteFun();

  std::function<void()> done_;
  Source source_;
};

}  // namespace shell
