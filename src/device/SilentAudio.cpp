/*
 * Records the audio driver as "none" and returns audio built on the same counters.
 */
#include "device/CountedAudio.h"
#include "device/Factories.h"

namespace device {

std::unique_ptr<Audio> makeSilentAudio(Counters& counters) {
  counters.setText("audio.driver", "none");
  return std::make_unique<CountedAudio>(counters);
}

}  // namespace device
