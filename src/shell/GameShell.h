#pragma once

#include <string>
#include <vector>

#include "stage/Clip.h"

namespace shell {

// What rooms, props and puzzles use of the game shell. The shell is the root of the scene tree;
// a room reaches it with GameShell::of(*this) while on the stage (and may keep the pointer, since
// the shell lives for the whole run).
class GameShell {
 public:
  virtual ~GameShell() = default;

  static GameShell* of(stage::DisplayObject& obj) { return dynamic_cast<GameShell*>(obj.root()); }

  virtual stage::ClipPtr bgClip() const = 0;  // the current room (an empty clip before the first)
  virtual int lev() const = 0;                // the level being played, 1 to 11

  virtual stage::DisplayObject& ophide() = 0;   // cover over the options button
  virtual stage::DisplayObject& options() = 0;  // options button of the playing page

  // Level counters: tId(N) holds the handle of level N's one-second interval running
  // timerFunc(N). startCounter(N) stores a new such interval in tId(N), first clearing one that
  // already runs.
  virtual int& tId(int level) = 0;
  virtual void startCounter(int level) = 0;
  virtual void timerFunc(int level) = 0;
  virtual void scoreFunc(int level) = 0;  // stops level N's counter, computes its score
  virtual void incFunc() = 0;             // the progress step (levels 9 and 10: scoreFunc's own)

  virtual void interAdFun() = 0;                      // interstitial if ready, else load one
  virtual void gotoPage(const std::string& label) = 0;  // "escapepage", "scorepage", "playPage"
  virtual void stopAllSound() = 0;
  virtual void openLink(const std::string& url) { (void)url; }  // in the browser, a new window

  // randomNumber
  virtual std::vector<int> generateRandom(int lo, int hi) = 0;
  virtual std::vector<std::string> randomize(const std::vector<std::string>& list) = 0;  // "" leads: left out
  virtual std::vector<int> randomize(const std::vector<int>& list);  // 0 leads: left out; via generateRandom
};

}  // namespace shell
