/*
 * Checks that music plays as one loop however often it is asked for, on the silent audio and on
 * SDL's dummy driver, and that SDL audio still comes up when the wanted driver fails. One shared
 * routine runs both kinds through the same starts and stops. The synthesized loop is checked on
 * its own for length, loudness, a smooth wrap and its WAV wrapping.
 */
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <functional>

#include "device/Factories.h"
#include "device/MusicLoop.h"
#include "device/TempFolder.h"

namespace device {
namespace {

// Needs fresh counters and music not yet started. The caller says how to count playing channels,
// since only the SDL audio has a mixer to ask. A repeated play or stop must change nothing, while
// a play after a stop counts as a second start.
void expectOneLoopAtATime(Audio& audio, Counters& counters, const std::function<int()>& channelsPlaying) {
  EXPECT_EQ(counters.value("music.playing"), "0");
  audio.playMusic();
  audio.playMusic();
  EXPECT_TRUE(audio.musicPlaying());
  EXPECT_EQ(counters.value("music.playing"), "1");
  EXPECT_EQ(counters.value("music.starts"), "1");
  EXPECT_EQ(channelsPlaying(), 1);
  audio.stopAll();
  EXPECT_FALSE(audio.musicPlaying());
  EXPECT_EQ(counters.value("music.playing"), "0");
  EXPECT_EQ(channelsPlaying(), 0);
  audio.stopAll();
  audio.playMusic();
  EXPECT_EQ(counters.value("music.starts"), "2");
  EXPECT_EQ(channelsPlaying(), 1);
}

TEST(Audio, SilentStartsTheLoopOnce) {
  Counters counters;
  auto audio = makeSilentAudio(counters);
  expectOneLoopAtATime(*audio, counters, [&] { return audio->musicPlaying() ? 1 : 0; });
}

TEST(Audio, SdlStartsTheLoopOnceOnTheDummyDriver) {
  // The driver has to be chosen before makeSdlAudio opens the device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  Counters counters;
  auto audio = makeSdlAudio(counters);
  EXPECT_EQ(counters.value("audio.driver"), "dummy");
  // Mix_Playing(-1) counts the playing channels over the whole mixer, so a doubled loop would give
  // 2.
  expectOneLoopAtATime(*audio, counters, [] { return Mix_Playing(-1); });
}

// Two ways of failing: no such driver, and a driver that starts but cannot open its device (the
// disk writer aimed below a plain file).
TEST(Audio, SdlFallsBackToTheDummyDriverWhenNoDeviceOpens) {
  testing_support::TempFolder dir;
  testing_support::writeFile(dir.file("file.txt"), "x");
  for (const char* driver : {"no-such-driver", "disk"}) {
    SCOPED_TRACE(driver);
    setenv("SDL_AUDIODRIVER", driver, 1);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    // The path treats a plain file as a folder, so the output file cannot be created.
    setenv("SDL_DISKAUDIOFILE", dir.file("file.txt/sub/out.raw").c_str(), 1);
    Counters counters;
    auto audio = makeSdlAudio(counters);
    EXPECT_EQ(counters.value("audio.driver"), "dummy");
    audio->playMusic();
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(counters.value("music.playing"), "1");
  }
  unsetenv("SDL_DISKAUDIOFILE");
}

TEST(MusicLoop, EightSecondsAudibleBelowFullScaleAndSeamless) {
  const int rate = 22050;
  const auto samples = synthesizeMusicLoop(rate);
  ASSERT_EQ(samples.size(), size_t{8} * rate);
  int peak = 0, steepest = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    peak = std::max(peak, std::abs(int{samples[i]}));
    // The largest step between neighbours is the yardstick for the wrap below, where a bigger jump
    // could be heard as a click.
    if (i + 1 < samples.size()) steepest = std::max(steepest, std::abs(samples[i + 1] - samples[i]));
  }
  EXPECT_GT(peak, 8000);
  EXPECT_LT(peak, 20000);
  // The wrap from the last sample to the first is no bigger a step than any inside the loop.
  EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);

  const std::string wav = wavFile(samples, rate);
  // A 44-byte header and two bytes per sample: 44 + 2 * 176400 = 352844.
  EXPECT_EQ(wav.size(), 44 + 2 * samples.size());
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  // Bytes 4 to 7 hold the RIFF size and are passed over.
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
}

}  // namespace
}  // namespace device
