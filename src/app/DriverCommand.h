#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

// One line of the automation driver, parsed. Parsing knows nothing of the stage: whether a path
// exists is found out when the command runs.
struct DriverCommand {
  enum class Kind {
    Wait, Tap, Press, Release, Move, TapXY, Drag, Key, Tilt, Background, Foreground,
    Get, Flag, Shell, Page, Device, Expect, Shot, Tree, Quit,
  };
  Kind kind = Kind::Quit;
  std::string path;             // tap, press, release, get, tree (may be empty); a name for
                                // flag, shell, device; a file for shot; the key for key
  std::string prop;             // get
  std::vector<double> numbers;  // wait, move, tapxy, drag (4), tilt (3)
  int steps = 10;               // drag
  std::shared_ptr<DriverCommand> query;  // expect: the get/flag/shell/page/device command
  std::string expected;                  // expect: the value after " = ", as written
};

struct ParsedLine {
  bool blank = false;                   // empty or only a comment: nothing to run or answer
  std::optional<DriverCommand> command;  // set when the line is a well-formed command
  std::string error;                     // set when it is malformed
};

// Parses one line. `#` at the start of the line or after a blank starts a comment.
ParsedLine parseDriverLine(const std::string& line);

}  // namespace app
