/*
 * Synthesizes the background music and packs samples as a WAV file. Notes are summed as doubles
 * into a buffer exactly one loop long, then scaled together to 16 bits, so overlapping notes
 * cannot clip while mixing.
 */
#include "device/MusicLoop.h"

#include <algorithm>
#include <cmath>

namespace device {
namespace {

constexpr double kBarSeconds = 2.0;
constexpr double kStepSeconds = kBarSeconds / 8;  // eighth notes
constexpr int kBars = 4;

// Chord tones (MIDI note numbers) of each bar, low to high.
constexpr int kChords[kBars][4] = {
    {60, 64, 67, 72},  // C
    {59, 62, 67, 71},  // G
    {57, 60, 64, 69},  // Am
    {57, 60, 65, 69},  // F
};
// Indexes into the bar's chord, one per eighth note: up through the four tones and back.
constexpr int kPattern[8] = {0, 1, 2, 3, 2, 1, 2, 1};

// Equal temperament around note 69 at 440 Hz; note 57, twelve lower, gives 220 Hz.
double frequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// Adds one note into the circular buffer: a few harmonics under a soft attack, an exponential
// decay and a short release at the end of its ring.
void addNote(std::vector<double>& mix, int rate, double start, int midiNote, double gain,
             double decaySeconds, double ringSeconds) {
  const double f = frequency(midiNote);
  const size_t first = static_cast<size_t>(start * rate);
  const size_t length = static_cast<size_t>(ringSeconds * rate);
  const double attack = 0.01 * rate, release = 0.3 * rate;
  for (size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / rate;
    double env = std::exp(-t / decaySeconds);
    if (i < attack) env *= i / attack;
    // Fades the last 0.3 s towards zero, so the cut at the end of the ring does not click.
    if (i + release > length) env *= (length - i) / release;
    const double phase = 2 * M_PI * f * t;
    const double tone = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
    // The last arpeggio note starts at 7.75 s and rings for 1.2 s, so its final 0.95 s lands at
    // the start of the loop.
    mix[(first + i) % mix.size()] += gain * env * tone;
  }
}

}  // namespace

std::vector<int16_t> synthesizeMusicLoop(int sampleRate) {
  std::vector<double> mix(static_cast<size_t>(kBars * kBarSeconds * sampleRate), 0.0);
  for (int bar = 0; bar < kBars; ++bar) {
    const double barStart = bar * kBarSeconds;
    // The bass is the chord's lowest tone two octaves down, 60 becoming 36, and rings 0.4 s into
    // the next bar.
    addNote(mix, sampleRate, barStart, kChords[bar][0] - 24, 0.35, 1.2, 2.4);
    for (int step = 0; step < 8; ++step)
      addNote(mix, sampleRate, barStart + step * kStepSeconds, kChords[bar][kPattern[step]], 0.22, 0.35, 1.2);
  }
  double peak = 0;
  for (double v : mix) peak = std::max(peak, std::abs(v));
  // The loudest sample lands near 14745; a silent mix gets scale 0 instead of a division by zero.
  const double scale = peak > 0 ? 0.45 * 32767 / peak : 0;  // comfortably below full scale
  std::vector<int16_t> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) out[i] = static_cast<int16_t>(std::lround(mix[i] * scale));
  return out;
}

std::string wavFile(const std::vector<int16_t>& samples, int sampleRate) {
  std::string out;
  auto u32 = [&out](uint32_t v) { for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF); };
  auto u16 = [&out](uint16_t v) { for (int i = 0; i < 2; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF); };
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out += "RIFF";
  // Counts what follows this field: 4 bytes of WAVE, 24 of format chunk and 8 of data header, then
  // the samples.
  u32(36 + dataBytes);
  out += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<uint32_t>(sampleRate));
  u32(static_cast<uint32_t>(sampleRate) * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(dataBytes);
  for (int16_t s : samples) u16(static_cast<uint16_t>(s));
  return out;
}

}  // namespace device
