#pragma once

#include "device/Audio.h"
#include "device/Counters.h"

namespace device {

// The music state and its counters, shared by every audio back end. A start while the loop
// plays does nothing, so two copies never play at once.
class CountedAudio : public Audio {
 public:
  explicit CountedAudio(Counters& counters) : counters_(counters) { counters_.setNumber("music.playing", 0); }

  void playMusic() final {
    if (playing_) return;
    startLoop();
    playing_ = true;
    counters_.add("music.starts");
    counters_.setNumber("music.playing", 1);
  }
  void stopAll() final {
    haltAll();
    playing_ = false;
    counters_.setNumber("music.playing", 0);
  }
  bool musicPlaying() const final { return playing_; }

 protected:
  virtual void startLoop() {}
  virtual void haltAll() {}
  Counters& counters_;

 private:
  bool playing_ = false;
};

}  // namespace device
