// Room 3's 17 items as inventory icons. Icons whose panel changes them have frames (and the
// clue icons a text field that keeps its number on every frame).

#include "levels/level3/Layout.h"
#include "levels/level3/Parts.h"

namespace levels::level3 {

namespace {

constexpr double kIconW = 84, kIconH = 84;

// An icon class of `frames` frames; frames without a caption of their own repeat the previous.
PropDef icon(int item, int frames, std::map<int, std::string> looks) {
  std::vector<std::string> captions;
  std::string last = look.itemName(item);
  for (int f = 1; f <= frames; ++f) {
    if (looks.count(f)) last = look.itemName(item) + " - " + looks[f];
    captions.push_back(last);
  }
  return props::prop("icon" + std::to_string(item), "StateCopy", kIconW, kIconH, colour::icon,
                     captions);
}

PropDef withText(PropDef p, const std::string& field) {
  p.children.push_back(textField(field, 24, 26));
  return p;
}

// Item 6's icon shows the glove; its inner part `gl` follows the glove in the panel, and under the
// icon's name says only its state.
PropDef icon6() {
  PropDef p = icon(6, 1, {});
  p.children.push_back(place("gl", "icon6gl", 0, 28));
  return p;
}

PropDef icon6Glove() {
  return props::prop("icon6gl", "StateCopy", 70, 24, colour::icon,
                     {"closed", "loose", "loose", "loose", "empty"});
}

}  // namespace

void addItems(RoomDef& room) {
  const std::map<int, std::string> iconClasses = {
      {2, "icon2"}, {4, "fueiwfe_503"}, {5, "icon5"},   {6, "icon6"},  {7, "icon7"},
      {8, "icon8"}, {9, "icon9"},       {14, "icon14"}, {16, "icon16"}};
  addItemIcons(room, {kIconW, kIconH}, iconClasses, [](int id) { return look.itemName(id); });

  room.props.push_back(icon(2, 11, {{2, "tapped"}, {7, "unsealed"}, {11, "empty"}}));
  room.props.push_back(withText(icon(5, 2, {{2, "symbol 1"}}), "txt_mc1"));
  room.props.push_back(icon6());
  room.props.push_back(icon6Glove());
  room.props.push_back(withText(icon(7, 2, {{2, "symbol 3"}}), "txt_mc2"));
  room.props.push_back(icon(8, 2, {{2, "turned"}}));
  room.props.push_back(icon(9, 6, {{2, "unfolded"}, {3, "loose"}, {6, "shaken"}}));
  room.props.push_back(icon(14, 5, {{2, "open"}, {5, "filled"}}));
  room.props.push_back(icon(16, 3, {{2, "unlocked"}, {3, "open"}}));
}

}  // namespace levels::level3
