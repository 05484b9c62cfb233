#pragma once

// The whole game headless, played through the automation driver as a walkthrough plays it: a
// walkthrough's lines up to a given one, then the test's own commands.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/Driver.h"
#include "app/GameRoot.h"
#include "device/Factories.h"
#include "device/TempFolder.h"
#include "stage/Stage.h"

namespace apptest {

class PlayedGame {
 public:
  PlayedGame() {
    device::DeviceOptions options;
    options.dataFolder = data_.path();
    options.seed = 1;  // the walkthroughs' seed
    device_ = device::makeDevice(stage_, options);
    stage_.setRoot(app::makeGameRoot(*device_, stage_));
    driver_ = std::make_unique<app::Driver>(stage_, *device_, nullptr);
  }
  ~PlayedGame() { stage_.setRoot(nullptr); }

  // Plays tests/walkthroughs/SCRIPT.script up to and including the first line that is `last`.
  // "" when every line held and `last` was found, else why not.
  std::string playUpTo(const std::string& script, const std::string& last) {
    std::ifstream in(std::string(ROOMESCAPE_SOURCE_DIR "/tests/walkthroughs/") + script + ".script");
    if (!in) return "cannot read " + script;
    std::string lines, line;
    bool found = false;
    while (!found && std::getline(in, line)) {
      lines += line + "\n";
      found = line == last;
    }
    if (!found) return script + " has no line \"" + last + "\"";
    return run(lines);
  }

  // Runs driver commands as a script: "" when each answered ok, else the first failure.
  std::string run(const std::string& commands) {
    std::istringstream in(commands);
    std::ostringstream out, err;
    const int status = driver_->runStream(in, out, err, app::Driver::Mode::Script, "test");
    if (status == 0) return "";
    std::string lastAnswer;
    std::istringstream answers(out.str());
    for (std::string answer; std::getline(answers, answer);) lastAnswer = answer;
    return lastAnswer + " (" + err.str() + ")";
  }

  // One query's answer (`get PATH.PROP`, `page`, `flag NAME`, ...).
  std::string ask(const std::string& query) {
    std::istringstream in(query + "\n");
    std::ostringstream out, err;
    driver_->runStream(in, out, err, app::Driver::Mode::Interactive, "test");
    std::string answer = out.str();
    while (!answer.empty() && answer.back() == '\n') answer.pop_back();
    return answer;
  }

 private:
  testing_support::TempFolder data_;
  stage::Stage stage_;
  std::unique_ptr<device::Device> device_;
  std::unique_ptr<app::Driver> driver_;
};

}  // namespace apptest
