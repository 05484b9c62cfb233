#pragma once

#include "shell/GameShell.h"
#include "stage/Stage.h"

namespace shell::testing {

// A room as the shell sees one: built by class name, it checks on its first frame that it is
// already the shell's bgClip, starts its level's counter 100 ms later and keeps work of its own
// running (which must stop when the room is replaced).
struct FakeRoom : stage::Clip {
  bool wasBgClipOnFirstFrame = false;
  int ownTicks = 0;

  explicit FakeRoom(int level) : stage::Clip("", 1) {
    auto hit = std::make_shared<stage::DisplayObject>("hit3");
    hit->art = stage::Art::box_(100, 100, 200, 200, 0x808080, "hit3");
    addChild(hit);
    setFrameScript(1, [this, level] {
      GameShell* shell = GameShell::of(*this);
      wasBgClipOnFirstFrame = shell && shell->bgClip().get() == this;
      stage()->delay(100, [this, level] { GameShell::of(*this)->startCounter(level); }, self(), stage::IfDetached::Drop);
      stage()->interval(50, [this] { ++ownTicks; }, self());
    });
  }

  static void registerAs(stage::Stage& stage, int level, std::vector<std::shared_ptr<FakeRoom>>* built = nullptr) {
    stage.classes().add("level" + std::to_string(level), [level, built] {
      auto room = std::make_shared<FakeRoom>(level);
      if (built) built->push_back(room);
      return room;
    });
  }
};

}  // namespace shell::testing
