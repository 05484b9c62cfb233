#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "device/Device.h"
#include "shell/GameShell.h"
#include "shell/Progress.h"
#include "shell/RemoteLevels.h"
#include "shell/Settings.h"
#include "stage/Clip.h"
#include "stage/Event.h"

namespace shell {

// The game shell: the root of the scene tree for the whole run. Its main timeline holds the
// pages: 1 preloader, 2 pass-through, 3 "playPage" (title), 4 "levelpage" (level select),
// 5 "addlevel" (playing), 6 "escapepage" (level complete), 7 "scorepage" (final).
//
// The current room is built into `cont_mc` under the instance name "bgClip", and cont_mc is
// transparent to paths, so "bgClip.hit3" finds the room's hotspot from the shell.
class Mainclass : public stage::Clip, public GameShell {
 public:
  enum Page { kPreloader = 1, kPassThrough = 2, kTitle = 3, kLevelSelect = 4, kPlaying = 5, kLevelComplete = 6, kFinal = 7 };

  explicit Mainclass(device::Device& device, Settings settings = {});
  ~Mainclass() override;

  // GameShell
  stage::ClipPtr bgClip() const override { return bgClip_; }
  int lev() const override { return lev_; }
  stage::DisplayObject& ophide() override;
  stage::DisplayObject& options() override;
  int& tId(int level) override;
  void startCounter(int level) override;
  void timerFunc(int level) override;
  void scoreFunc(int level) override;
  void incFunc() override;
  void interAdFun() override;
  void gotoPage(const std::string& label) override;
  void stopAllSound() override;
  void openLink(const std::string& url) override;
  std::vector<int> generateRandom(int lo, int hi) override;
  std::vector<std::string> randomize(const std::vector<std::string>& list) override;
  using GameShell::randomize;

  // What tests, the driver and the remote levels ask of the shell: counters and progress, the
  // options panel, the mute state, a level tile's tap.
  int timeCount(int level) const;
  int gameScore(int level) const;
  int selectCnt() const { return progress_.selectCnt; }
  const Progress& progress() const { return progress_; }
  void optionsFunc();
  void optionsLevSel();
  bool pauseSoundVar = false;  // the music is muted (the driver reads it as soundVar too)
  void levelSelected(const std::string& tileName);

  // Remote levels 10 and 11.
  void setRemoteLevels(std::unique_ptr<RemoteLevels> remote) { remote_ = std::move(remote); }
  const std::string& URLArray(int level) const;
  void downloadedRoomShown(int level);  // the package of `level` is in the room container
  stage::Clip* contMc() const;           // the playing page's room container, or null
  stage::DisplayObject* loaderMc() const;  // its loading indicator, or null
  int playingSession() const { return playingSession_; }  // rises at every entry of the playing page
  bool onPlayingPage(int session) const { return session == playingSession_ && currentFrame() == kPlaying; }

  const Settings& settings() const { return settings_; }
  device::Device& device() { return device_; }

  void onFirstAdded() override;
  std::optional<std::string> field(const std::string& name) const override;

 private:
  // The shell's own handlers, wired by its pages.
  // Scores and progress.
  void totalScrCalculation();
  void final_refresh();
  long long overallScore = 0;
  long long overallTime = 0;

  // Ads and links.
  void videoAdFun();
  void rateFun();
  void decorefun();
  void walkFun();

  // Options panel, music and mute, activation, back key.
  void closeOptionsPanel();
  void menuFunc();
  void muteFunc();
  void muteFunc1();
  void onActivate();
  void onDeactivate();
  void removeEventFun();
  void handleKeys(stage::Event& event);
  void yesFunclose1();
  void noFunclose1();

  // Pages.
  void playfun();
  void nextfunction();
  void prevlevelfun();
  void nextfunc();
  void againfunc();

  void buildTimeline();
  void placePages();
  void listenForKeys();
  void enteringPage(int frame);

  void titlePage();
  void levelSelectPage();
  void playingPage();
  void levelCompletePage();
  void finalPage();
  void startFunc(int session);
  void showComingSoon();
  void replaceRoom(const stage::ClipPtr& room);

  void slideStrip(double targetX, bool nextShown, bool prevShown);
  void startMusicLoop();
  void toggleMute(stage::Clip& toggle);
  void stopCounter(int level);
  bool counterMayRun(int level) const;
  void settleCounters();

  template <class T = stage::DisplayObject>
  std::shared_ptr<T> page(const std::string& name) const {
    return std::dynamic_pointer_cast<T>(childByName(name));
  }
  template <class T = stage::DisplayObject>
  std::shared_ptr<T> inside(const std::string& parent, const std::string& name) const {
    auto p = childByName(parent);
    return p ? std::dynamic_pointer_cast<T>(p->childByName(name)) : nullptr;
  }
  stage::DisplayObject& liveOrSpare(const std::string& name);

  device::Device& device_;
  Settings settings_;
  std::unique_ptr<RemoteLevels> remote_;

  int lev_ = 10;
  Progress progress_;
  std::array<int, kLevels + 1> tId_{};
  int noLevelHandle_ = 0;  // what tId() answers for a number that is no level
  std::array<std::string, kTiles + 1> urlArray_;
  stage::ClipPtr bgClip_;
  std::string roomClass_;  // class name of the room in bgClip; empty before the first

  int playingSession_ = 0;
  int shownPage_ = 0;
  // What the counter rule reads: the playing session in which level lev's room was shown and
  // in which it was escaped, and whether the options panel is open over it.
  int roomShownIn_ = 0;
  int escapedIn_ = 0;
  bool optionsOpen_ = false;
  // Stands in for a page instance that is not placed now, so a late call from a room finds an
  // object to change that nobody sees.
  std::shared_ptr<stage::DisplayObject> spare_;
};

// The shell as the game's root; the stage registry supplies the room classes.
std::shared_ptr<Mainclass> makeMainclass(device::Device& device, Settings settings = {});

}  // namespace shell
