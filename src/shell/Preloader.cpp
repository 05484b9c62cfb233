/*
 * Runs a counter toward the loaded percentage, one step per EnterFrame, then reports completion
 * through a callback. Joining the stage starts the stepping, and frameStep unhooks itself once it
 * has scheduled the final call.
 */
#include "shell/Preloader.h"

#include <algorithm>
#include <cmath>

#include "shell/ShellArt.h"
#include "stage/Stage.h"

namespace shell {

PreloaderClass::PreloaderClass(std::function<void()> done, Source source)
    : stage::Clip("preloader", 1), done_(std::move(done)), source_(std::move(source)) {
  setFrameArt(1, stage::Art::box_(-220, -50, 440, 100, art::colour::kPanel, "Loading..."));  // within the quit dialog
  x = stage::Stage::kWidth / 2;
  y = 340;
  mouseEnabled = false;
}

int PreloaderClass::percentOf(const Loaded& loaded) {
  // Written as a negation so that a NaN total also counts as loaded.
  if (!(loaded.total > 0)) return 100;
  // Rounds halves up: 5 of 8 bytes is 62.5 and gives 63. The clamp covers byte counts above the
  // total.
  const double percent = std::floor(loaded.bytes / loaded.total * 100.0 + 0.5);
  return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}

void PreloaderClass::onFirstAdded() {
  stage::Clip::onFirstAdded();
  if (auto* s = stage())
    s->on(stage::EventType::EnterFrame, self(), "preloader.step", [this](stage::Event&) { frameStep(); });
}

void PreloaderClass::frameStep() {
  txtPerct = percentOf(source_ ? source_() : Loaded{});
  if (txtPerct > loadedval) loadedval += 1;
  // Both figures must be at 100, because the counter never steps back if the source's percentage
  // drops.
  if (loadedval >= 100 && txtPerct >= 100 && !loadingVar) {
    loadingVar = true;
    auto* s = stage();
    s->off(stage::EventType::EnterFrame, this, "preloader.step");
    // The lambda uses a raw this, so keep holds the clip alive through the delay.
    s->delay(1000, [keep = self(), this] { loadCompleteFun(); }, self());
  }
}

void PreloaderClass::loadCompleteFun() {
  if (done_) done_();
}

std::optional<std::string> PreloaderClass::field(const std::string& name) const {
  if (name == "loadedval") return std::to_string(static_cast<int>(loadedval));
  if (name == "txtPerct") return std::to_string(txtPerct);
  if (name == "loadingVar") return loadingVar ? "true" : "false";
  return stage::Clip::field(name);
}

}  // namespace shell
