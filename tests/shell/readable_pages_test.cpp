#include <gtest/gtest.h>

#include "levels/Readable.h"
#include "shell/FakeRoom.h"
#include "shell/ShellFixture.h"
#include "stage/Caption.h"

// The shell's pages as a player on a phone reads them: every page, the options panel and the
// back key's dialog, centred on the page above the banner.
namespace shell::testing {
namespace {

struct ReadablePages : ShellFixture {
  // The page below its covers; the options panel and the dialog are read on their own.
  std::string page() {
    leveltest::ReadableOptions options;
    options.screen = {0, 0, 1280, 710};  // the page, above the banner
    options.overlays = {leveltest::banner()};
    options.skip = [](const stage::DisplayObject& c) {
      return c.name == "stopPanel" || c.name == "optionsPanel" || c.name == "gamesClose_mc" || c.name == "cont_mc";
    };
    return leveltest::unreadable(*shell, options);
  }
  std::string part(const std::string& path) { return leveltest::unreadable(*stage.find(path)); }
  stage::Rect box(const std::string& path) {
    stage::DisplayObject* o = stage.find(path);
    return o->stageMatrix().applyBounds(o->currentArt().box);
  }
  void expectCentred(const std::string& path) {
    const stage::Point c = box(path).centre();
    EXPECT_NEAR(c.x, stage::Stage::kWidth / 2, 1) << path;
    EXPECT_NEAR(c.y, 355, 1) << path;  // the page above the banner
  }
  void openOptions() {
    tap("options");
    stage.advance(600);
    if (auto* close = stage.find("ads.close"); close && close->effectivelyVisible()) tap("ads.close");
  }
};

TEST_F(ReadablePages, EveryPageReadsOnAPhone) {
  startAtTitle();
  EXPECT_EQ(page(), "") << "title";
  tap("play_btn");
  EXPECT_EQ(page(), "") << "level select";
  for (const char* label : {"escapepage", "finalpage"}) {
    shell->gotoPage(label);
    stage.advance(100);
    EXPECT_EQ(page(), "") << label;
  }
}

TEST_F(ReadablePages, OptionsPanelAndDialogShowCentredAndReadable) {
  FakeRoom::registerAs(stage, 2);
  startAtTitle();
  shell->levelSelected("levl2");
  stage.advance(120);
  EXPECT_EQ(page(), "") << "playing";
  // While a room's panel is open its cover stands over the options button.
  stage.find("ophide")->visible = true;
  EXPECT_EQ(part("ophide"), "");
  EXPECT_EQ(stage::captionOf(*stage.find("ophide"))->lines, std::vector<std::string>{"options - not now"});
  stage.find("ophide")->visible = false;
  openOptions();
  EXPECT_EQ(part("optionsPanel"), "");
  expectCentred("optionsPanel");
  tap("optionsPanel.closeOp");
  stage.advance(600);

  stage.keyDown(stage::Key::Back);
  stage.keyUp(stage::Key::Back);
  EXPECT_EQ(part("gamesClose_mc"), "");
  expectCentred("gamesClose_mc.dialogBox");
}

// What a page shows in its middle lies wholly under the covers that open over it, never beside
// them: the preloader's box under the back key's dialog; the coming-soon box of tile 12 and the
// loading indicator of a level that never comes under the options panel and the dialog.
TEST_F(ReadablePages, CoversOverAPageHideWhatStandsInItsMiddleWhole) {
  struct Case {
    const char* shown;
    const char* tile;  // the level chosen first; none: the preloader's page
    bool options;      // the options panel opens over it too
  };
  for (const Case& c : {Case{"preloader", nullptr, false}, Case{"cont_mc.comingSoon", "levl12", true},
                        Case{"loader_mc", "levl2", true}}) {
    SCOPED_TRACE(c.shown);
    ShellGame game;
    FakeRoom::registerAs(game.stage, 2);
    if (c.tile) {
      game.startAtTitle();
      game.shell->levelSelected(c.tile);
    } else {
      game.start();
    }
    game.stage.advance(20);
    // A level 10 whose package never arrives leaves the indicator up; shown here by hand, so that
    // no content server is asked.
    if (std::string(c.shown) == "loader_mc") game.stage.find("loader_mc")->visible = true;
    ASSERT_TRUE(game.stage.find(c.shown)->effectivelyVisible());
    const stage::Rect under = game.stage.find(c.shown)->stageBounds();
    auto expectWhollyUnder = [&](const char* cover) {
      stage::DisplayObject* o = game.stage.find(cover);
      const stage::Rect over = o->stageMatrix().applyBounds(o->currentArt().box);
      EXPECT_TRUE(over.x <= under.x && over.y <= under.y && under.x + under.w <= over.x + over.w &&
                  under.y + under.h <= over.y + over.h)
          << cover;
    };
    if (c.options) {
      game.tap("options");
      game.stage.advance(600);
      if (auto* close = game.stage.find("ads.close"); close && close->effectivelyVisible()) game.tap("ads.close");
      expectWhollyUnder("optionsPanel");
      game.tap("optionsPanel.closeOp");
      game.stage.advance(600);
    }
    game.stage.keyDown(stage::Key::Back);
    game.stage.keyUp(stage::Key::Back);
    expectWhollyUnder("gamesClose_mc.dialogBox");
  }
}

}  // namespace
}  // namespace shell::testing
