/*
 * Shows a two-column list of link buttons that slides between two arrows. The constructor builds
 * the children and leaves the wiring to frame 1's script. An arrow press slides the whole list by
 * one row, with movePanVar blocking another slide until that one ends, while a per-frame check
 * hides rows that stick out of the window. A link press turns the button's name into an index and
 * passes that link to the callback.
 */
#include "shell/MoreGamesPanel.h"

#include "shell/ShellArt.h"
#include "stage/Stage.h"

namespace shell {

namespace {
// The list shows two rows of two buttons at a time, in the window between the arrows.
constexpr double kWidth = 380;
constexpr double kHeight = 650;
constexpr double kWindowTop = 175;
// Two steps make 324, so rows starting at 175 and 337 fit and a third, starting at 499, does not.
constexpr double kWindowHeight = 2 * MoreGamesPanel::kStep;
constexpr double kButtonW = 170;
constexpr double kButtonH = 140;
}  // namespace

MoreGamesPanel::MoreGamesPanel(const std::array<std::string, kEntries + 1>& links, OpenLink openLink)
    : stage::Clip("gamesPanel_mc", 1), linkArray(links), openLink_(std::move(openLink)) {
  setFrameArt(1, stage::Art::box_(0, 0, kWidth, kHeight, art::colour::kPanel, ""));
  addChild(art::label("heading", kWidth / 2 - 50, 40, 200, 56, "More games", art::colour::kPanel, 26));

  list_ = std::make_shared<stage::Clip>("clip_mc", 1);
  for (int n = 1; n <= kEntries; ++n) {
    const int row = (n - 1) / 2, col = (n - 1) % 2;
    list_->addChild(art::button("link" + std::to_string(n), 10 + col * 185 + kButtonW / 2,
                                kWindowTop + row * kStep + kButtonH / 2, kButtonW, kButtonH,
                                "game " + std::to_string(n), art::colour::kArrow));
  }
  addChild(list_);
  down_ = art::button("down_mc", kWidth / 2, 125, 160, 80, "list down", art::colour::kButton);
  up_ = art::button("up_mc", kWidth / 2, 555, 160, 80, "list up", art::colour::kButton);
  close_ = art::button("close_mc", kWidth - 50, 45, 90, 80, "close", art::colour::kButton);
  addChild(down_);
  addChild(up_);
  addChild(close_);

  // The wiring waits for frame 1 because it needs self(), and no shared pointer owns the panel
  // while its constructor runs.
  setFrameScript(1, [this] { setUp(); });
}

void MoreGamesPanel::setUp() {
  stop();
  movePanVar = false;
  up_->on(stage::EventType::Press, "games.up", [this](stage::Event&) { upFun(); });
  down_->on(stage::EventType::Press, "games.down", [this](stage::Event&) { downFun(); });
  if (auto* s = stage()) {
    stage::TweenOptions pulse;
    pulse.yoyo = true;
    pulse.repeatPauseMs = 200;
    for (const auto& arrow : {up_, down_}) {
      s->tween(arrow, stage::TweenProp::ScaleX, 1.2, 500, pulse);
      s->tween(arrow, stage::TweenProp::ScaleY, 1.2, 500, pulse);
    }
    s->on(stage::EventType::EnterFrame, self(), "games.window", [this](stage::Event&) { showOnlyRowsInWindow(); });
  }
  down_->visible = false;
  for (int n = 1; n <= kEntries; ++n)
    if (auto link = list_->childByName("link" + std::to_string(n)))
      link->on(stage::EventType::Press, "games.link", [this](stage::Event& e) { linkAddFun(e.currentTarget->name); });
  close_->on(stage::EventType::Press, "games.close", [this](stage::Event&) { closeBtnFun(); });
  // Hides the seven lower rows at once, even when there is no stage to drive the per-frame check.
  showOnlyRowsInWindow();
}

void MoreGamesPanel::upFun() {
  const double y = list_->y;
  if (y > -1000 && !movePanVar) {
    down_->visible = true;
    slideList(y - kStep);
  }
  // Tests the y from before the slide. After six slides y is -972, so the seventh press starts the
  // move to -1134, where the last two rows fill the window, and hides this arrow.
  if (y < -900) {
    down_->visible = true;
    up_->visible = false;
  }
}

void MoreGamesPanel::downFun() {
  const double y = list_->y;
  if (y < 1030 && !movePanVar) {
    up_->visible = true;
    slideList(y + kStep);
  }
  if (y > 1000) {
    down_->visible = false;
    up_->visible = true;
  }
}

void MoreGamesPanel::slideList(double to) {
  auto* s = stage();
  if (!s) return;
  // Set after the stage check, since without a tween nothing would clear it again.
  movePanVar = true;
  stage::TweenOptions options;
  // endPanFun. The slide holds the panel: leaving the title discards it mid-slide.
  options.onComplete = [panel = std::static_pointer_cast<MoreGamesPanel>(self())] { panel->movePanVar = false; };
  s->tween(list_, stage::TweenProp::Y, to, 500, options);
}

int MoreGamesPanel::entryOf(const std::string& buttonName) {
  const size_t digits = buttonName.size() == 5 ? 1 : 2;
  if (buttonName.size() < digits) return 0;
  const std::string tail = buttonName.substr(buttonName.size() - digits);
  for (char c : tail)
    if (c < '0' || c > '9') return 0;
  // At most two digits get here, so stoi cannot throw. The 0 returned for other names fails the
  // range check in linkAddFun.
  return std::stoi(tail);
}

void MoreGamesPanel::linkAddFun(const std::string& buttonName) {
  const int n = entryOf(buttonName);
  if (n >= 1 && n <= kEntries && openLink_) openLink_(linkArray[n]);
}

void MoreGamesPanel::closeBtnFun() {
  if (auto* s = stage()) s->tween(self(), stage::TweenProp::Y, 1500, 700);
}

// The runtime has no masks: a row shows only while it lies wholly inside the list's window, so
// no button is ever drawn over the arrows or outside the panel.
void MoreGamesPanel::showOnlyRowsInWindow() {
  for (const auto& child : list_->children()) {
    // A child's y is its centre, hence the half height. With the list at -162, the first row's top
    // is 13 and it hides, while the second's is 175 and it shows. The 0.5 margins below absorb
    // rounding from the tween.
    const double top = list_->y + child->y - kButtonH / 2;
    child->visible = top >= kWindowTop - 0.5 && top + kButtonH <= kWindowTop + kWindowHeight + 0.5;
  }
}

std::optional<std::string> MoreGamesPanel::field(const std::string& name) const {
  if (name == "movePanVar") return movePanVar ? "true" : "false";
  return stage::Clip::field(name);
}

}  // namespace shell
