// The page entry scripts of the shell's timeline and the buttons that lead between pages.
#include "shell/ComingSoonLabel.h"
#include "shell/LevelStrip.h"
#include "shell/Mainclass.h"
#include "shell/Scores.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

namespace shell {

namespace {
using stage::EventType;
// Accepts null, so callers can pass the result of a lookup for an object that is not placed.
void hide(const stage::Ptr& obj) {
  if (obj) obj->visible = false;
}
}  // namespace

void Mainclass::titlePage() {
  enteringPage(kTitle);
  stop();
  if (auto play = page("play_btn")) play->on(EventType::Press, "shell.play", [this](stage::Event&) { playfun(); });
  // Applies the mute choice on each entry, as the player may come back here with the sound
  // switched off.
  if (pauseSoundVar)
    stopAllSound();
  else
    startMusicLoop();
  // These two handlers belong to the stage, not to an object of this page, so they need their own
  // removal, which removeEventFun does by name.
  if (auto* s = stage()) {
    s->on(EventType::Activate, self(), "shell.activate", [this](stage::Event&) { onActivate(); });
    s->on(EventType::Deactivate, self(), "shell.deactivate", [this](stage::Event&) { onDeactivate(); });
  }
  if (auto toggle = page<stage::Clip>("sound1")) {
    toggle->gotoAndStop(pauseSoundVar ? 2 : 1);
    toggle->on(EventType::Click, "shell.mute", [this](stage::Event&) { muteFunc1(); });
  }
}

void Mainclass::playfun() { gotoPage("levelpage"); }

void Mainclass::levelSelectPage() {
  enteringPage(kLevelSelect);
  stop();
  if (auto more = page("more_btn")) more->on(EventType::Click, "shell.more", [this](stage::Event&) { decorefun(); });

  // The strip is placed for the level last chosen, and the arrows are set from the same placement
  // so that they agree with it.
  const auto placement = strip::forLevel(lev_);
  if (auto strip = inside("coml", "comlevel")) {
    strip->x = placement.x;
    strip->y = strip::kY;
  }
  auto next = page("nextlevel"), prev = page("prevlevel");
  if (next) next->visible = placement.nextShown;
  if (prev) prev->visible = placement.prevShown;
  if (next) next->on(EventType::Press, "shell.next", [this](stage::Event&) { nextfunction(); });
  if (prev) prev->on(EventType::Press, "shell.prev", [this](stage::Event&) { prevlevelfun(); });

  auto strip = inside("coml", "comlevel");
  // Opens the tiles reached so far: with selectCnt 3, levl1 to levl3 go to frame 2 and take
  // presses, while the others get no handler here. The kTiles bound holds even if the stored count
  // is larger.
  for (int s = 1; strip && s <= progress_.selectCnt && s <= kTiles; ++s) {
    auto tile = std::dynamic_pointer_cast<stage::Clip>(strip->childByName("levl" + std::to_string(s)));
    if (!tile) continue;
    tile->gotoAndStop(2);
    tile->handCursor = true;
    tile->on(EventType::Press, "shell.tile", [this](stage::Event& e) { levelSelected(e.currentTarget->name); });
  }
}

void Mainclass::nextfunction() {
  auto strip = inside("coml", "comlevel");
  if (!strip) return;
  // An empty answer means there is no slide to make, and the strip and arrows stay as they are.
  if (auto slide = strip::towardFirstPage(strip->x)) slideStrip(slide->targetX, slide->nextShown, slide->prevShown);
}

void Mainclass::prevlevelfun() {
  auto strip = inside("coml", "comlevel");
  if (!strip) return;
  if (auto slide = strip::towardLastPage(strip->x)) slideStrip(slide->targetX, slide->nextShown, slide->prevShown);
}

void Mainclass::slideStrip(double targetX, bool nextShown, bool prevShown) {
  auto strip = inside("coml", "comlevel");
  auto* s = stage();
  if (!strip || !s) return;
  // The arrows change at once, before the slide has finished, so they already describe the
  // position the strip is heading for.
  if (auto next = page("nextlevel")) next->visible = nextShown;
  if (auto prev = page("prevlevel")) prev->visible = prevShown;
  s->tween(strip, stage::TweenProp::X, targetX, strip::kSlideMs);
  s->tween(strip, stage::TweenProp::Y, strip::kY, strip::kSlideMs);
}

void Mainclass::levelSelected(const std::string& tileName) {
  const int level = strip::levelOfTile(tileName);
  if (level < 1 || level > kTiles) return;
  // Set before the page change, because the playing page picks its room by lev_. A name that gives
  // no valid tile number has returned above and leaves the earlier choice in place.
  lev_ = level;
  gotoPage("addlevel");
}

void Mainclass::playingPage() {
  enteringPage(kPlaying);
  stop();
  // The session is copied into the callback, so startFunc can tell the entry it was scheduled for
  // from a later one.
  if (auto* s = stage()) s->delay(10, [this, session = playingSession_] { startFunc(session); }, self());
  hide(page("ophide"));
  if (auto button = page("options")) {
    button->visible = true;
    button->handCursor = true;
    button->on(EventType::Click, "shell.options", [this](stage::Event&) { optionsFunc(); });
  }
}

// Runs 10 ms after the playing page was entered, and only if it still shows that entry: a start
// that comes due after the player has left builds nothing.
void Mainclass::startFunc(int session) {
  if (!onPlayingPage(session)) return;
  // The options button works from the moment of entry, so the panel may have been opened during
  // the 10 ms wait; its cover must then stay up.
  if (!optionsOpen_) hide(page("stopPanel"));
  hide(page("ophide"));
  // Levels below 10 are built from a registered class, so 7 makes "level7". Levels 10 and 11 go to
  // remote_ when there is one. Tile 12, a missing remote_ and a class that cannot be made all end
  // at the coming-soon label.
  if (lev_ < 10) {
    hide(page("loader_mc"));
    const std::string className = "level" + std::to_string(lev_);
    auto* s = stage();
    auto room = s ? s->classes().make(className) : nullptr;
    if (!room) return showComingSoon();
    roomClass_ = className;
    replaceRoom(room);
  } else if (lev_ <= kLevels && remote_) {
    remote_->start(lev_);
  } else {
    showComingSoon();
  }
}

// The old room is taken out and every piece of its pending work dropped, so nothing of it acts
// on the new one; the new room is bgClip before its first frame script runs.
void Mainclass::replaceRoom(const stage::ClipPtr& room) {
  auto container = page<stage::Clip>("cont_mc");
  if (!container) return;
  if (auto* s = stage()) s->dropWorkOf(*bgClip_);
  bgClip_->removeFromParent();
  room->name = "bgClip";
  bgClip_ = room;
  // Recorded before the room is added, since counterMayRun refuses to start a counter until a room
  // counts as shown in this session.
  roomShownIn_ = playingSession_;
  container->addChild(room);
}

void Mainclass::showComingSoon() {
  hide(page("loader_mc"));
  // The lookup by name keeps a second label from being stacked on the first.
  if (auto container = page<stage::Clip>("cont_mc"))
    if (!container->childByName("comingSoon")) container->addChild(std::make_shared<ComingSoonLabel>());
}

void Mainclass::levelCompletePage() {
  enteringPage(kLevelComplete);
  stop();
  videoAdFun();
  if (auto next = page("nextbtnn")) next->on(EventType::Press, "shell.next", [this](stage::Event&) { nextfunc(); });
  // Only reads the score; scoreFunc must have worked it out when the level was escaped.
  if (auto score = page<stage::TextField>("levelscore_txt")) score->text = std::to_string(gameScore(lev_));
  if (auto rate = page("rate_mc")) rate->on(EventType::Click, "shell.rate", [this](stage::Event&) { rateFun(); });
  if (auto more = page("more_btn")) more->on(EventType::Click, "shell.more", [this](stage::Event&) { decorefun(); });
}

void Mainclass::nextfunc() { gotoPage("levelpage"); }

void Mainclass::finalPage() {
  enteringPage(kFinal);
  stop();
  videoAdFun();
  // Must come before the two fields are filled, as they read the overallTime and overallScore it
  // sets.
  totalScrCalculation();
  if (auto time = page<stage::TextField>("totaltime_mc")) time->text = minutesSeconds(overallTime);
  if (auto score = page<stage::TextField>("totalscore_mc")) score->text = std::to_string(overallScore);
  // The handler is attached 10 ms after entry, and the pending work is tied to the button: if the
  // button has left the stage by then, the work is dropped.
  if (auto rate = page("rate_mc"); rate && stage())
    stage()->delay(10, [this, rate] {
      rate->on(EventType::Click, "shell.rate", [this](stage::Event&) { rateFun(); });
    }, rate, stage::IfDetached::Drop);
  // This also calls rateFun, so entering the final page opens the store page without a tap.
  removeEventFun();
  if (auto again = page("Again_btn")) again->on(EventType::Press, "shell.again", [this](stage::Event&) { againfunc(); });
}

void Mainclass::againfunc() {
  final_refresh();
  stopAllSound();
  gotoPage("playPage");
}

}  // namespace shell
