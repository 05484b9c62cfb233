#pragma once

#include <array>
#include <functional>
#include <string>

#include "stage/Clip.h"

namespace shell {

// The more-games panel (class hhyhhhncopy3_2013): the maker's 17 other games as link buttons in
// a list `clip_mc` that up_mc / down_mc move by one row; close_mc slides the panel away.
class MoreGamesPanel : public stage::Clip {
 public:
  static constexpr const char* kClassName = "hhyhhhncopy3_2013";
  static constexpr int kEntries = 17;
  static constexpr double kStep = 162;

  using OpenLink = std::function<void(const std::string&)>;
  MoreGamesPanel(const std::array<std::string, kEntries + 1>& links, OpenLink openLink);

  bool movePanVar = false;
  std::array<std::string, kEntries + 1> linkArray;  // entry 0 empty

  void upFun();
  void downFun();
  void linkAddFun(const std::string& buttonName);
  void closeBtnFun();

  std::optional<std::string> field(const std::string& name) const override;

  // Entry number of a link button's name: its last character for link1..link9, else its last two.
  static int entryOf(const std::string& buttonName);

 private:
  void setUp();
  void slideList(double to);
  void showOnlyRowsInWindow();

  OpenLink openLink_;
  stage::ClipPtr list_;
  stage::ClipPtr up_;
  stage::ClipPtr down_;
  stage::ClipPtr close_;
};

}  // namespace shell
