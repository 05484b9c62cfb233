#pragma once

#include "stage/DisplayObject.h"
#include "stage/TextLayout.h"

namespace stage {

// A text label. Its box is `art.box` when set, else the measured size of the text.
class TextField : public DisplayObject {
 public:
  explicit TextField(std::string name = "", std::string text = "");

  std::string text;
  double size = 18;
  uint32_t colour = 0x101010;
  enum class Align { Left, Centre, Right } align = Align::Left;
  double boxWidth = 0;   // 0: as wide as the text
  double boxHeight = 0;  // 0: as tall as its lines

  TextLayout layout() const;  // as drawn: wrapped at boxWidth, if any, between words
  TextAsk layoutAsk() const;  // what layout() depends on

  Rect ownHitBox() const override;
  Rect boxWith(const TextLayout& laid) const;  // ownHitBox, given this field's layout
  bool boxFollowsText() const;                  // else its box is set and boxWith needs no layout
  std::optional<std::string> field(const std::string& name) const override;
};

}  // namespace stage
