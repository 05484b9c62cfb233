// The level counters, scores and the progress step.
#include "shell/Mainclass.h"
#include "shell/Scores.h"
#include "stage/Stage.h"

namespace shell {

namespace {
bool isLevel(int level) { return level >= 1 && level <= kLevels; }
}  // namespace

int& Mainclass::tId(int level) {
  if (!isLevel(level)) return noLevelHandle_ = 0;
  return tId_[level];
}

int Mainclass::timeCount(int level) const { return isLevel(level) ? progress_.timeCount[level] : 0; }
int Mainclass::gameScore(int level) const { return isLevel(level) ? progress_.gameScore[level] : 0; }

// The one rule of the level counters: a level's counter runs exactly while that level's room is
// shown on the playing page, before its escape, with the options panel closed. Every start asks
// the rule, and every change that can break it settles the counters.
bool Mainclass::counterMayRun(int level) const {
  return isLevel(level) && level == lev_ && shownPage_ == kPlaying && roomShownIn_ == playingSession_ &&
         escapedIn_ != playingSession_ && !optionsOpen_;
}

void Mainclass::settleCounters() {
  for (int level = 1; level <= kLevels; ++level)
    if (!counterMayRun(level)) stopCounter(level);
}

// One handle per level: a start while the level's counter runs replaces that interval, so no
// interval is ever left running that no handle holds.
void Mainclass::startCounter(int level) {
  auto* s = stage();
  if (!s || !counterMayRun(level)) return;
  s->cancel(tId_[level]);
  tId_[level] = s->interval(1000, [this, level] { timerFunc(level); }, self());
}

void Mainclass::stopCounter(int level) {
  if (auto* s = stage(); s && isLevel(level)) s->cancel(tId_[level]);
}

void Mainclass::downloadedRoomShown(int level) {
  if (level != lev_) return;
  roomShownIn_ = playingSession_;
  startCounter(level);
}

// A counter stops at the game's limit instead of overflowing.
void Mainclass::timerFunc(int level) {
  if (isLevel(level) && progress_.timeCount[level] < kMostSeconds) ++progress_.timeCount[level];
}

void Mainclass::scoreFunc(int level) {
  if (!isLevel(level)) return;
  if (level == lev_) escapedIn_ = playingSession_;
  stopCounter(level);
  progress_.gameScore[level] = scoreForSeconds(progress_.timeCount[level]);
  if (level == 9 || level == 10) incFunc();  // these levels' exits leave it to their score
}

// A failed flush is the store's to report; the values stay in memory and the next progress
// step writes them again.
void Mainclass::incFunc() { progress_.record(*device_.store, lev_); }

void Mainclass::totalScrCalculation() {
  overallScore = progress_.totalScore();
  overallTime = progress_.totalTime();
}

void Mainclass::final_refresh() { progress_.refreshScoresAndTimes(*device_.store); }

}  // namespace shell
