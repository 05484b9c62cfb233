#pragma once

namespace device {

// One looping background track; stopping all sound.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual void playMusic() = 0;  // starts the loop; a second call while it plays does nothing
  virtual void stopAll() = 0;
  virtual bool musicPlaying() const = 0;
};

}  // namespace device
