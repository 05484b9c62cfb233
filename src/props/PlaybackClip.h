#pragma once

// PlaybackClip: a prop that runs by timeline playback, one frame per frame tick, instead of in
// timed steps. Its scripts sit on single frames and run as the playback enters them; a send
// from outside stops it on the frame it shows.

#include <string>
#include <utility>

#include "props/Kinds.h"

namespace props {

// A one-shot run: frame 1 does not stop (whoever shows the clip plays it), and the last frame
// stops and does `atEnd`.
inline PropDef& oneShotRun(PropDef& p, Actions atEnd) {
  p.script.erase(1);
  Actions end{engine::hold()};
  for (auto& a : atEnd) end.push_back(std::move(a));
  return on(p, p.frameCount, std::move(end));
}

// An idle loop over frames first..last: the frame after `last` goes on playing from `first`.
inline PropDef& idleLoop(PropDef& p, int first, int last) {
  return on(p, last + 1, {engine::play("", first)});
}

// Starts the child `child` playing from `frame` on `openFrame`, unless `doneFlag` is set, when
// it shows the run's last frame `lastFrame` at once instead (the run plays only once).
inline PropDef& playsOnce(PropDef& p, int openFrame, std::string child, int frame, std::string doneFlag,
                          int lastFrame) {
  return on(p, openFrame,
            {engine::when({engine::is(std::move(doneFlag))}, {engine::goTo(child, lastFrame)},
                          {engine::play(child, frame)})});
}

}  // namespace props
