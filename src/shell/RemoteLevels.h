#pragma once

namespace shell {

// The seam for the downloadable levels 10 and 11. The shell hands a start of level 10 or 11 to
// it 10 ms after the playing page is entered; the implementation shows the loading indicator,
// fetches, verifies and shows the package in the shell's room container and starts the level's
// counter through the shell. Without one, those tiles show the coming-soon label.
class RemoteLevels {
 public:
  virtual ~RemoteLevels() = default;
  virtual void start(int level) = 0;
  // The player left the playing page: a download or load still under way must change nothing
  // when it completes.
  virtual void abandon() = 0;
};

}  // namespace shell
