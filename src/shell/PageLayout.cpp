#include "shell/PageLayout.h"

#include "shell/LevelStrip.h"
#include "shell/MoreGamesPanel.h"
#include "shell/Progress.h"
#include "shell/Preloader.h"
#include "shell/ShellArt.h"
#include "stage/Stage.h"

namespace shell::layout {

namespace {

using art::button;
using art::label;
using art::toggle;
namespace colour = art::colour;

constexpr double kW = stage::Stage::kWidth;
constexpr double kPageH = 710;  // above the banner strip

stage::Ptr background() { return label("background", kW / 2, kPageH / 2, kW, kPageH, "", colour::kPage); }
stage::Ptr heading(const std::string& caption, double y = 90) {
  return label("heading", kW / 2, y, 560, 80, caption, colour::kPanel, 30);
}

// A clip that shows a box and swallows taps, without reacting to them.
stage::ClipPtr blocker(const std::string& name, double x, double y, double w, double h,
                       const std::string& caption, uint32_t fill, double fillAlpha) {
  auto clip = button(name, x, y, w, h, caption, fill);
  clip->handCursor = false;
  auto a = clip->currentArt();
  a.fillAlpha = fillAlpha;
  clip->setFrameArt(1, a);
  return clip;
}

stage::Ptr levelStrip() {
  auto holder = std::make_shared<stage::Clip>("coml", 1);
  holder->y = 300;
  auto strip = std::make_shared<stage::Clip>("comlevel", 1);
  strip->x = strip::xOfPage(1);
  strip->y = strip::kY;
  for (int n = 1; n <= kTiles; ++n) {
    const int page = (n + 1) / 2;
    const double x = (page - 1) * 1000.0 + (n % 2 == 1 ? 450 : 810);
    auto tile = std::make_shared<stage::Clip>("levl" + std::to_string(n), 2);
    tile->x = x;
    tile->y = 125;
    const std::string level = n == kTiles ? "more rooms soon" : "level " + std::to_string(n);
    for (int frame : {1, 2}) {
      auto look = stage::Art::box_(-150, -125, 300, 250, frame == 1 ? colour::kTileClosed : colour::kTileOpen,
                                   frame == 1 ? level + " - locked" : level);
      look.captionSize = 30;
      tile->setFrameArt(frame, look);
    }
    strip->addChild(tile);
  }
  holder->addChild(strip);
  return holder;
}

// The panel and the dialog rest where the shell's code puts them; their art is drawn around the
// page's centre from there, so that they show centred.
constexpr double kPageCentreX = kW / 2, kPageCentreY = kPageH / 2;

// Frame 1 leads to the level's walkthrough video; frame 2, for a level that has none, is greyed
// and says so.
stage::ClipPtr walkthroughButton(double x, double y) {
  auto walk = button("walk_mc", x, y, 220, 90, "walkthrough");
  auto none = walk->currentArt();
  none.fill = colour::kCover;
  none.captionColor = colour::kText;
  none.caption = "no walkthrough";
  auto frames = std::make_shared<stage::Clip>("walk_mc", 2);
  frames->x = x;
  frames->y = y;
  frames->handCursor = true;
  frames->setFrameArt(1, walk->currentArt());
  frames->setFrameArt(2, none);
  return frames;
}

stage::Ptr optionsPanel() {
  auto panel = std::make_shared<stage::Clip>("optionsPanel", 1);
  panel->x = kPanelX;
  panel->y = kPanelClosedY;
  const double cx = kPageCentreX - kPanelX, cy = kPageCentreY - kPanelOpenY;
  panel->setFrameArt(1, stage::Art::box_(cx - 260, cy - 230, 520, 460, colour::kPanel, ""));
  panel->addChild(label("heading", cx - 60, cy - 180, 260, 60, "Options", colour::kPanel, 30));
  panel->addChild(button("closeOp", cx + 180, cy - 170, 130, 80, "close"));
  panel->addChild(button("menuBtn", cx - 125, cy - 40, 220, 90, "menu"));
  panel->addChild(button("levelSelectBtn", cx + 125, cy - 40, 220, 90, "level select"));
  panel->addChild(toggle("sound", cx - 125, cy + 110, 220, 90, "music on", "music muted"));
  panel->addChild(walkthroughButton(cx + 125, cy + 110));
  return panel;
}

stage::Ptr backKeyDialog() {
  auto dialog = std::make_shared<stage::Clip>("gamesClose_mc", 1);
  dialog->x = kDialogX;
  dialog->y = kDialogParkedY;
  dialog->visible = false;
  const double cx = kPageCentreX - kDialogX, cy = kPageCentreY - kDialogY;
  // The page behind the question dims and takes no tap until it is answered.
  dialog->addChild(blocker("dialogBlock", stage::Stage::kWidth / 2 - kDialogX, stage::Stage::kHeight / 2 - kDialogY,
                           stage::Stage::kWidth, stage::Stage::kHeight, "", colour::kCover, 0.45));
  auto box = std::make_shared<stage::Clip>("dialogBox", 1);
  auto look = stage::Art::box_(cx - 230, cy - 130, 460, 260, colour::kDialog, "");
  look.lineWidth = 3;
  box->setFrameArt(1, look);
  dialog->addChild(box);
  dialog->addChild(label("question", cx, cy - 65, 380, 60, "Quit the game?", colour::kDialog, 30));
  dialog->addChild(button("yes_btn", cx - 100, cy + 60, 160, 90, "yes"));
  dialog->addChild(button("no_btn", cx + 100, cy + 60, 160, 90, "no"));
  return dialog;
}

stage::Ptr text(const std::string& name, double x, double y, double size) {
  return art::text(name, x, y, 420, size, "");
}

}  // namespace

std::vector<Placed> pages(const Settings& settings, const Hooks& hooks) {
  const auto& links = settings.otherGames;
  const auto openLink = hooks.openLink;
  const auto done = hooks.preloaderDone;
  return {
      {"background", 1, 7, background},
      // 1: preloader
      {"preloader", 1, 1, [done] { return std::make_shared<PreloaderClass>(done); }},
      // 3: title
      {"title", 3, 3, [] { return label("title", 430, 130, 600, 110, "Room Escape", colour::kPanel, 44); }},
      {"play_btn", 3, 3, [] { return button("play_btn", 430, 340, 260, 110, "play"); }},
      {"sound1", 3, 3, [] { return toggle("sound1", 430, 500, 260, 80, "music on", "music muted"); }},
      {"gamesPanel_mc", 3, 3,
       [links, openLink] {
         auto panel = std::make_shared<MoreGamesPanel>(links, openLink);
         panel->x = 880;
         panel->y = 40;
         return panel;
       }},
      // 4: level select
      {"heading", 4, 4, [] { return heading("Choose a level"); }},
      {"coml", 4, 4, levelStrip},
      {"nextlevel", 4, 4, [] { return button("nextlevel", 130, 400, 140, 120, "< earlier", colour::kArrow); }},
      {"prevlevel", 4, 4, [] { return button("prevlevel", 1150, 400, 140, 120, "later >", colour::kArrow); }},
      {"more_btn", 4, 4, [] { return button("more_btn", kW / 2, 635, 260, 80, "more games"); }},
      // 5: playing
      {"cont_mc", 5, 5,
       [] {
         auto container = std::make_shared<stage::Clip>("cont_mc", 1);
         container->pathTransparent = true;  // the room in it answers to "bgClip"
         return container;
       }},
      {"loader_mc", 5, 5,
       [] {
         // A download that fails leaves it up for good, unreported: it names the way out itself.
         // Narrower than the options panel and the back key's dialog, so that either hides it whole.
         auto loader = label("loader_mc", kW / 2, 330, 440, 150,
                             "loading the level... If it does not come, the options button leads back.",
                             colour::kPanel, 24);
         loader->visible = false;
         return loader;
       }},
      {"options", 5, 5, [] { return button("options", 1215, 45, 120, 80, "options"); }},
      {"ophide", 5, 5,
       [] {
         // Wider than the button, so that its words read on one line (light on its grey): it lies over
         // the room only while a panel blocks the room anyway.
         auto cover = blocker("ophide", 1188, 45, 184, 80, "options - not now", colour::kCover, 1.0);
         auto look = cover->currentArt();
         look.captionColor = colour::kText;
         look.captionSize = 20;
         cover->setFrameArt(1, look);
         cover->visible = false;
         return cover;
       }},
      // 6: level complete
      {"heading", 6, 6, [] { return heading("Level complete"); }},
      {"scoreCaption", 6, 6, [] { return label("scoreCaption", kW / 2, 230, 300, 50, "score", colour::kPanel, 22); }},
      {"levelscore_txt", 6, 6, [] { return text("levelscore_txt", kW / 2, 300, 48); }},
      {"nextbtnn", 6, 6, [] { return button("nextbtnn", kW / 2, 430, 240, 90, "next"); }},
      {"rate_mc", 6, 6, [] { return button("rate_mc", 420, 580, 220, 80, "rate"); }},
      {"more_btn", 6, 6, [] { return button("more_btn", 860, 580, 220, 80, "more games"); }},
      // 7: final
      {"heading", 7, 7, [] { return heading("Well done - your totals"); }},
      {"timeCaption", 7, 7, [] { return label("timeCaption", 400, 230, 300, 50, "total time", colour::kPanel, 22); }},
      {"totaltime_mc", 7, 7, [] { return text("totaltime_mc", 400, 300, 48); }},
      {"scoreCaption", 7, 7, [] { return label("scoreCaption", 880, 230, 300, 50, "total score", colour::kPanel, 22); }},
      {"totalscore_mc", 7, 7, [] { return text("totalscore_mc", 880, 300, 48); }},
      {"Again_btn", 7, 7, [] { return button("Again_btn", kW / 2, 450, 240, 90, "again"); }},
      {"rate_mc", 7, 7, [] { return button("rate_mc", kW / 2, 590, 220, 80, "rate"); }},
      // every page: the options panel's blocker and the panel, then the back-key dialog on top
      {"stopPanel", 1, 7,
       [] {
         auto cover = blocker("stopPanel", kW / 2, stage::Stage::kHeight / 2, kW, stage::Stage::kHeight, "",
                              colour::kCover, 0.45);
         cover->visible = false;
         return cover;
       }},
      {"optionsPanel", 5, 5, optionsPanel},
      {"gamesClose_mc", 1, 7, backKeyDialog},
  };
}

}  // namespace shell::layout
