#pragma once

// A room on a real stage under a small stand-in shell, driven by taps through normal hit
// testing, for the engine, puzzle and level tests.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Room.h"
#include "puzzles/StandardPuzzles.h"
#include "shell/GameShell.h"
#include "stage/Stage.h"

namespace enginetest {

class FakeShell : public stage::Clip, public shell::GameShell {
 public:
  FakeShell() : stage::Clip("shell", 1) {
    ophide_ = std::make_shared<stage::Clip>("ophide");
    options_ = std::make_shared<stage::Clip>("options");
    addChild(ophide_);
    addChild(options_);
  }

  stage::ClipPtr room;
  std::map<int, int> tIds, timeCount;
  int counterStarts = 0, scoreCalls = 0, incCalls = 0, ads = 0;
  std::vector<std::string> pages;

  stage::ClipPtr bgClip() const override { return room; }
  int lev() const override { return 2; }
  stage::DisplayObject& ophide() override { return *ophide_; }
  stage::DisplayObject& options() override { return *options_; }
  int& tId(int level) override { return tIds[level]; }
  void startCounter(int level) override {
    ++counterStarts;
    if (tIds[level]) stage()->cancel(tIds[level]);
    tIds[level] = stage()->interval(1000, [this, level] { timerFunc(level); });
  }
  void timerFunc(int level) override { ++timeCount[level]; }
  void scoreFunc(int level) override {
    ++scoreCalls;
    stage()->cancel(tIds[level]);
  }
  void incFunc() override { ++incCalls; }
  void interAdFun() override { ++ads; }
  void gotoPage(const std::string& label) override { pages.push_back(label); }
  void stopAllSound() override {}
  std::vector<int> generateRandom(int lo, int hi) override {
    std::vector<int> out;
    for (int i = lo; i <= hi; ++i) out.push_back(i);
    return out;
  }
  std::vector<std::string> randomize(const std::vector<std::string>& list) override { return list; }
  std::vector<int> randomize(const std::vector<int>& list) override { return list; }

 private:
  stage::ClipPtr ophide_, options_;
};

class RoomFixture {
 public:
  explicit RoomFixture(std::shared_ptr<const engine::RoomDef> def)
      : RoomFixture(std::make_shared<engine::Room>(std::move(def), &puzzles::standardPuzzles())) {}
  // A room made elsewhere (by the class registry, from a package), not yet on a stage.
  explicit RoomFixture(std::shared_ptr<engine::Room> ready) : room(std::move(ready)) {
    shell = std::make_shared<FakeShell>();
    stage.setRoot(shell);
    room->name = "bgClip";
    shell->room = room;
    shell->addChild(room);
  }

  stage::Stage stage;
  std::shared_ptr<FakeShell> shell;
  std::shared_ptr<engine::Room> room;

  void wait(double ms) { stage.advance(ms); }

  stage::DisplayObject* find(const std::string& path) const { return stage.find(path); }

  // Presses and releases at the centre of PATH's visible bounds. Returns "" when the tap
  // reached PATH (or something inside it), else why not.
  std::string tap(const std::string& path) {
    stage::Point c;
    if (std::string error = aim(path, c); !error.empty()) return error;
    stage.pointerDown(c);
    stage.pointerUp(c);
    return "";
  }

  // Where a finger lands on PATH (the centre of its visible bounds); "" when a press there
  // reaches PATH, else why not.
  std::string aim(const std::string& path, stage::Point& at) const {
    stage::DisplayObject* obj = stage.find(path);
    if (!obj) return "missing: " + path;
    if (!obj->effectivelyVisible()) return "hidden: " + path;
    at = obj->stageBounds().centre();
    if (const stage::DisplayObject* clipper = stage::Stage::clipLeavingOut(*obj, at))
      return path + " lies outside the clip of " + clipper->path();
    stage::DisplayObject* hit = stage.hitTarget(at);
    if (!hit || !obj->contains(hit)) return path + " covered by " + (hit ? hit->path() : std::string("nothing"));
    return "";
  }

  std::string field(const std::string& path, const std::string& name) const {
    stage::DisplayObject* obj = stage.find(path);
    if (!obj) return "missing";
    auto v = obj->field(name);
    return v ? *v : "none";
  }
  std::string flag(const std::string& name) const { return field("bgClip", name); }
  int frame(const std::string& path) const {
    auto* c = dynamic_cast<stage::Clip*>(stage.find(path));
    return c ? c->currentFrame() : -1;
  }
  std::string view() const { return room->viewLabel(); }
};

}  // namespace enginetest
