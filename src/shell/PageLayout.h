#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/Settings.h"
#include "stage/Clip.h"

namespace shell::layout {

// One instance placed on the shell's timeline: its name, the frames it lives on and how it is
// built. Listed bottom to top of the drawing order.
struct Placed {
  std::string name;
  int first;
  int last;
  stage::Clip::Factory make;
};

struct Hooks {
  std::function<void()> preloaderDone;
  std::function<void(const std::string&)> openLink;
};

std::vector<Placed> pages(const Settings& settings, const Hooks& hooks);

// Positions the shell's code moves things to.
constexpr double kPanelX = 600;
constexpr double kPanelOpenY = 350;
constexpr double kPanelClosedY = -350;
constexpr double kDialogX = 550;
constexpr double kDialogY = 317.95;
constexpr double kDialogParkedY = 1500;

}  // namespace shell::layout
