#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace device {

// The game's own background loop, made in code: eight seconds of a soft arpeggio over
// C - G - Am - F with a quiet bass, mono. Notes that ring past the end wrap to the start, so
// the loop repeats without a seam.
std::vector<int16_t> synthesizeMusicLoop(int sampleRate);

// A RIFF WAVE file holding mono 16-bit samples.
std::string wavFile(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace device
