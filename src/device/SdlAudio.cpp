#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>

#include "device/CountedAudio.h"
#include "device/Factories.h"
#include "device/MusicLoop.h"

namespace device {
namespace {

constexpr int kSampleRate = 22050;

bool openMixer() { return Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 1, 1024) == 0; }

class SdlAudio : public CountedAudio {
 public:
  explicit SdlAudio(Counters& counters) : CountedAudio(counters) {
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open_ = subsystem_ && openMixer();
    if (!open_) {
      // No device (a server, a container): the dummy driver keeps the mixer and its timing alive.
      std::cerr << "roomescape: no audio device (" << SDL_GetError() << "); playing silently" << std::endl;
      SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
      SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
      if (!subsystem_)
        subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
      else
        SDL_AudioInit("dummy");  // replaces the driver that could not open
      open_ = subsystem_ && openMixer();
    }
    const char* driver = open_ ? SDL_GetCurrentAudioDriver() : nullptr;
    counters_.setText("audio.driver", driver ? driver : "none");
    if (!open_) return;
    const std::string wav = wavFile(synthesizeMusicLoop(kSampleRate), kSampleRate);
    // Decoded into the device's format at once; the bytes are not needed afterwards.
    loop_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!loop_) std::cerr << "roomescape: cannot load the music loop: " << Mix_GetError() << std::endl;
  }

  ~SdlAudio() override {
    if (open_) {
      Mix_HaltChannel(-1);
      Mix_FreeChunk(loop_);
      Mix_CloseAudio();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

 private:
  void startLoop() override {
    if (loop_) Mix_PlayChannel(-1, loop_, -1);
  }
  void haltAll() override {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }

  bool subsystem_ = false;
  bool open_ = false;
  Mix_Chunk* loop_ = nullptr;
};

}  // namespace

std::unique_ptr<Audio> makeSdlAudio(Counters& counters) { return std::make_unique<SdlAudio>(counters); }

}  // namespace device
