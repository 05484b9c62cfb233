#include "shell/Mainclass.h"

#include "shell/PageLayout.h"
#include "shell/RandomOrder.h"
#include "stage/Stage.h"

namespace shell {

std::shared_ptr<Mainclass> makeMainclass(device::Device& device, Settings settings) {
  return std::make_shared<Mainclass>(device, std::move(settings));
}

Mainclass::Mainclass(device::Device& device, Settings settings)
    : stage::Clip("", 7), device_(device), settings_(std::move(settings)),
      bgClip_(std::make_shared<stage::Clip>("bgClip", 1)),
      spare_(std::make_shared<stage::DisplayObject>("spare")) {
  if (!device_.store) device_.store = device::makeMemoryStore();

  // 1. The page scripts.
  buildTimeline();
  placePages();

  // 2. Ads: the banner for the whole run.
  device_.ads->setAppId(settings_.adAppId);
  device_.ads->showBanner(settings_.bannerUnit, 728, 90);

  // 3 and 5 need the stage: see onFirstAdded (the key listener); the stage itself is always
  // top-left aligned and stretched to the window.
  // 4. Keep the device awake.
  device_.platform->keepAwake();

  // 6. The addresses of the remote levels.
  urlArray_[10] = settings_.contentServer + settings_.packagePaths[0];
  urlArray_[11] = settings_.contentServer + settings_.packagePaths[1];

  // 7. stopPanel is placed hidden (it is built with frame 1).

  // 8. The progress store, each key only if present and sound. A store that could not be opened
  // has said so itself and answers like an empty one.
  progress_.readAll(*device_.store);
}

Mainclass::~Mainclass() = default;

void Mainclass::buildTimeline() {
  addLabel("playPage", kTitle);
  addLabel("levelpage", kLevelSelect);
  addLabel("addlevel", kPlaying);
  addLabel("escapepage", kLevelComplete);
  addLabel("scorepage", kFinal);
  setFrameScript(kPreloader, [this] { enteringPage(kPreloader); stop(); });
  setFrameScript(kTitle, [this] { titlePage(); });
  setFrameScript(kLevelSelect, [this] { levelSelectPage(); });
  setFrameScript(kPlaying, [this] { playingPage(); });
  setFrameScript(kLevelComplete, [this] { levelCompletePage(); });
  setFrameScript(kFinal, [this] { finalPage(); });
}

void Mainclass::placePages() {
  layout::Hooks hooks;
  // loadCompleteFun: the timeline plays on from frame 2, which has no script, into the title.
  hooks.preloaderDone = [this] { gotoAndPlay(kPassThrough); };
  hooks.openLink = [this](const std::string& url) { device_.platform->openLink(url); };
  for (auto& item : layout::pages(settings_, hooks)) placeChild(item.name, item.first, item.last, std::move(item.make));
}

void Mainclass::onFirstAdded() {
  listenForKeys();
  stage::Clip::onFirstAdded();
}

void Mainclass::listenForKeys() {
  if (auto* s = stage())
    s->on(stage::EventType::KeyDown, self(), "shell.keys", [this](stage::Event& e) { handleKeys(e); });
}

void Mainclass::enteringPage(int frame) {
  if (shownPage_ == kPlaying && frame != kPlaying && remote_) remote_->abandon();
  if (frame == kPlaying) ++playingSession_;
  shownPage_ = frame;
  optionsOpen_ = false;  // the panel is placed closed on every entry of the playing page
  // The options panel's blocker stays with the page it was opened on: a room's exit can change
  // the page while the panel is open, and no page comes up under the blocker.
  if (auto cover = page("stopPanel")) cover->visible = false;
  settleCounters();
}

void Mainclass::gotoPage(const std::string& label) { gotoAndStop(label); }

stage::DisplayObject& Mainclass::liveOrSpare(const std::string& name) {
  if (auto obj = childByName(name)) return *obj;
  return *spare_;
}

stage::DisplayObject& Mainclass::ophide() { return liveOrSpare("ophide"); }
stage::DisplayObject& Mainclass::options() { return liveOrSpare("options"); }

stage::Clip* Mainclass::contMc() const { return page<stage::Clip>("cont_mc").get(); }
stage::DisplayObject* Mainclass::loaderMc() const { return page("loader_mc").get(); }

const std::string& Mainclass::URLArray(int level) const {
  static const std::string none;
  return level >= 0 && level <= kTiles ? urlArray_[level] : none;
}

std::vector<int> Mainclass::generateRandom(int lo, int hi) { return shell::generateRandom(*device_.random, lo, hi); }
std::vector<std::string> Mainclass::randomize(const std::vector<std::string>& list) {
  return shell::randomize(*device_.random, list);
}

namespace {
// "timeCount11" -> 11 when the name is `prefix` followed by a level number 1 to 11, else 0.
int levelIn(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() || name.size() > prefix.size() + 2) return 0;
  if (name.compare(0, prefix.size(), prefix) != 0) return 0;
  int n = 0;
  for (size_t i = prefix.size(); i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    n = n * 10 + (name[i] - '0');
  }
  return n >= 1 && n <= kLevels ? n : 0;
}
std::string yesNo(bool b) { return b ? "true" : "false"; }
}  // namespace

std::optional<std::string> Mainclass::field(const std::string& name) const {
  if (name == "lev") return std::to_string(lev_);
  if (name == "selectCnt") return std::to_string(progress_.selectCnt);
  if (name == "overallScore") return std::to_string(overallScore);
  if (name == "overallTime") return std::to_string(overallTime);
  if (name == "pauseSoundVar") return yesNo(pauseSoundVar);
  if (name == "soundVar") return yesNo(pauseSoundVar);
  if (name == "roomClass") return roomClass_;
  if (name == "playingSession") return std::to_string(playingSession_);
  if (int n = levelIn(name, "tId")) return std::to_string(tId_[n]);
  if (int n = levelIn(name, "timeCount")) return std::to_string(progress_.timeCount[n]);
  if (int n = levelIn(name, "gameScore")) return std::to_string(progress_.gameScore[n]);
  if (int n = levelIn(name, "counterRunning")) {
    auto* s = stage();
    return yesNo(s && tId_[n] != 0 && s->clock().pending(tId_[n]));
  }
  return stage::Clip::field(name);
}

}  // namespace shell
