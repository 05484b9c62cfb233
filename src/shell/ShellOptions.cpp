// The options panel, music and mute, activation and the back-key dialog.
#include "shell/Mainclass.h"
#include "shell/PageLayout.h"
#include "stage/Stage.h"

namespace shell {

namespace {
using stage::EventType;
constexpr double kPanelSlideMs = 500;
constexpr double kDialogFadeMs = 700;
}  // namespace

// Opens the panel: puts up the cover, slides the panel in, holds the level's counter and attaches
// the buttons' handlers. Without a stage or a panel it returns before changing anything, so the
// counter runs on.
void Mainclass::optionsFunc() {
  auto* s = stage();
  auto panel = page<stage::Clip>("optionsPanel");
  if (!s || !panel) return;
  interAdFun();
  if (auto cover = page("stopPanel")) cover->visible = true;
  s->tween(panel, stage::TweenProp::X, layout::kPanelX, kPanelSlideMs);
  s->tween(panel, stage::TweenProp::Y, layout::kPanelOpenY, kPanelSlideMs);
  auto child = [&](const char* name) { return panel->childByName(name); };
  if (auto close = child("closeOp")) close->on(EventType::Click, "shell.close", [this](stage::Event&) { closeOptionsPanel(); });
  // From here counterMayRun refuses every start, so a downloaded room that appears while the panel
  // is open does not begin counting; closeOptionsPanel starts its counter.
  optionsOpen_ = true;
  stopCounter(lev_);
  // The menu button gets its handler only when the panel is opened under this label.
  if (currentLabel() == "addlevel")
    if (auto menu = child("menuBtn")) menu->on(EventType::Click, "shell.menu", [this](stage::Event&) { menuFunc(); });
  if (auto sound = child("sound")) sound->on(EventType::Click, "shell.mute", [this](stage::Event&) { muteFunc(); });
  if (auto walk = std::dynamic_pointer_cast<stage::Clip>(child("walk_mc"))) {
    walk->on(EventType::Click, "shell.walk", [this](stage::Event&) { walkFun(); });
    // Tile 12 has no level and so no video: the button shows it instead of looking live.
    const bool hasVideo = lev_ >= 1 && lev_ <= kLevels;
    walk->gotoAndStop(hasVideo ? 1 : 2);
    walk->handCursor = hasVideo;
  }
  if (auto select = child("levelSelectBtn"))
    select->on(EventType::Click, "shell.levelSelect", [this](stage::Event&) { optionsLevSel(); });
  // The title page's toggle changes the same pauseSoundVar, so the frame is set from the variable
  // at each opening.
  if (auto sound = std::dynamic_pointer_cast<stage::Clip>(child("sound"))) sound->gotoAndStop(pauseSoundVar ? 2 : 1);
}

void Mainclass::closeOptionsPanel() {
  // Cleared before startCounter, which would otherwise refuse. The counter resumes at once, while
  // the panel is still sliding out, and stays stopped if no room is shown yet or the level is
  // already escaped.
  optionsOpen_ = false;
  startCounter(lev_);
  if (auto cover = page("stopPanel")) cover->visible = false;
  auto* s = stage();
  auto panel = page("optionsPanel");
  if (!s || !panel) return;
  s->tween(panel, stage::TweenProp::X, layout::kPanelX, kPanelSlideMs);
  s->tween(panel, stage::TweenProp::Y, layout::kPanelClosedY, kPanelSlideMs);
}

void Mainclass::menuFunc() {
  if (auto cover = page("stopPanel")) cover->visible = false;
  stopAllSound();
  gotoPage("playPage");
}

void Mainclass::optionsLevSel() {
  if (auto cover = page("stopPanel")) cover->visible = false;
  gotoPage("levelpage");
}

// The music never plays twice at once: a start while it plays leaves it playing.
void Mainclass::startMusicLoop() {
  if (!device_.audio->musicPlaying()) device_.audio->playMusic();
}

void Mainclass::stopAllSound() { device_.audio->stopAll(); }

void Mainclass::openLink(const std::string& url) { device_.platform->openLink(url); }

// The toggle's frame decides the direction: frame 1 means sound is on, so a tap mutes, and any
// other frame unmutes. Callers must therefore have set the frame from pauseSoundVar beforehand, or
// the first tap would repeat the present state.
void Mainclass::toggleMute(stage::Clip& toggle) {
  if (toggle.currentFrame() == 1) {
    pauseSoundVar = true;
    toggle.gotoAndStop(2);
    stopAllSound();
  } else {
    pauseSoundVar = false;
    toggle.gotoAndStop(1);
    startMusicLoop();
  }
}

void Mainclass::muteFunc() {
  if (auto toggle = inside<stage::Clip>("optionsPanel", "sound")) toggleMute(*toggle);
}

void Mainclass::muteFunc1() {
  if (auto toggle = page<stage::Clip>("sound1")) toggleMute(*toggle);
}

// Deactivation stops the sound whatever the mute state, so the return has to ask pauseSoundVar
// before starting the music again.
void Mainclass::onActivate() {
  if (!pauseSoundVar) startMusicLoop();
}

void Mainclass::onDeactivate() { stopAllSound(); }

void Mainclass::removeEventFun() {
  if (auto* s = stage()) {
    // The owner and the names must match those titlePage registered with. Afterwards the music no
    // longer follows the app's activation until titlePage runs again.
    s->off(EventType::Activate, this, "shell.activate");
    s->off(EventType::Deactivate, this, "shell.deactivate");
  }
  rateFun();
}

void Mainclass::handleKeys(stage::Event& event) {
  if (event.key != stage::Key::Back) return;
  auto dialog = page("gamesClose_mc");
  if (!dialog) return;
  // A fade still running would hide the dialog just shown.
  if (auto* s = stage()) s->tweens().cancelAllOf(*dialog);
  // An earlier "no" leaves the dialog at alpha 0, hidden and parked, so all three are put back.
  dialog->alpha = 1;
  dialog->visible = true;
  dialog->x = layout::kDialogX;
  dialog->y = layout::kDialogY;
  if (auto yes = dialog->childByName("yes_btn")) yes->on(EventType::Press, "shell.yes", [this](stage::Event&) { yesFunclose1(); });
  if (auto no = dialog->childByName("no_btn")) no->on(EventType::Press, "shell.no", [this](stage::Event&) { noFunclose1(); });
  event.stopPropagation();  // the system neither quits nor goes back
}

void Mainclass::yesFunclose1() {
  stopAllSound();
  device_.platform->quit();
}

void Mainclass::noFunclose1() {
  auto dialog = page("gamesClose_mc");
  auto* s = stage();
  if (!dialog || !s) return;
  stage::TweenOptions fade;
  // Hiding and parking wait for the end of the 700 ms fade; done at once, they would cut it off.
  fade.onComplete = [dialog = dialog.get()] {
    dialog->visible = false;
    dialog->y = layout::kDialogParkedY;
  };
  s->tween(dialog, stage::TweenProp::Alpha, 0, kDialogFadeMs, fade);
}

}  // namespace shell
