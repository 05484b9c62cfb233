#include <gtest/gtest.h>

#include "device/Factories.h"
#include "device/TempFolder.h"
#include "shell/FakeRoom.h"
#include "shell/Mainclass.h"
#include "stage/Stage.h"

namespace shell::testing {
namespace {

// One run of the game on a data folder: a fresh stage, the headless device on the folder's real
// SQLite store, and the shell at its title page. Leaving the scope ends the run.
struct GameRun {
  stage::Stage stage;
  std::unique_ptr<device::Device> device;
  std::shared_ptr<Mainclass> shell;

  explicit GameRun(const std::string& folder) {
    device::DeviceOptions options;
    options.dataFolder = folder;
    device = device::makeDevice(stage, options);
    FakeRoom::registerAs(stage, 3);
    FakeRoom::registerAs(stage, 5);
    shell = makeMainclass(*device);
    stage.setRoot(shell);
    stage.advance(3000);
  }
  ~GameRun() { stage.setRoot(nullptr); }

  void play(int level, int seconds, bool escape) {
    shell->gotoPage("levelpage");
    shell->levelSelected("levl" + std::to_string(level));
    stage.advance(110 + seconds * 1000.0);
    if (!escape) {  // left through the options panel, which stops the counter
      shell->optionsFunc();
      return shell->optionsLevSel();
    }
    shell->scoreFunc(level);
    shell->incFunc();
    shell->gotoPage("escapepage");
  }
};

TEST(Persistence, ProgressSurvivesARestartOnTheSameDataFolder) {
  testing_support::TempFolder data;
  {
    GameRun first(data.path());
    first.play(5, 40, false);  // begun and left
    first.play(3, 3, true);
    EXPECT_EQ(first.shell->gameScore(3), 1666666);
  }
  {
    GameRun second(data.path());
    EXPECT_EQ(second.shell->gameScore(3), 1666666);
    EXPECT_EQ(second.shell->timeCount(3), 3);
    EXPECT_EQ(second.shell->timeCount(5), 40);
    EXPECT_EQ(second.shell->selectCnt(), 11);
    // Escaped again, slower: the first score and time come back and show.
    second.play(3, 10, true);
    EXPECT_EQ(second.shell->gameScore(3), 1666666);
    EXPECT_EQ(second.shell->timeCount(3), 3);
  }
}

TEST(Persistence, ARaisedSelectCntIsKeptAcrossRestarts) {
  testing_support::TempFolder data;
  {
    auto store = device::openSqliteStore(data.path(), "Veskar");
    store->set("selectCnt", device::StoreValue::ofInteger(3));
    ASSERT_TRUE(store->flush());
  }
  {
    GameRun first(data.path());
    EXPECT_EQ(first.shell->selectCnt(), 3);
    first.play(3, 2, true);
    EXPECT_EQ(first.shell->selectCnt(), 4);
  }
  GameRun second(data.path());
  EXPECT_EQ(second.shell->selectCnt(), 4);
  second.shell->gotoPage("levelpage");
  EXPECT_EQ(dynamic_cast<stage::Clip*>(second.stage.find("coml.comlevel.levl4"))->currentFrame(), 2);
  EXPECT_EQ(dynamic_cast<stage::Clip*>(second.stage.find("coml.comlevel.levl5"))->currentFrame(), 1);
}

TEST(Persistence, AFolderThatCannotBeWrittenStillLetsTheGameRun) {
  GameRun run("/proc/roomescape-cannot-write-here");
  EXPECT_EQ(run.shell->currentLabel(), "playPage");
  run.play(3, 2, true);
  EXPECT_EQ(run.shell->gameScore(3), 2500000);
  EXPECT_EQ(run.shell->selectCnt(), 11);
}

}  // namespace
}  // namespace shell::testing
