// Room 5's 22 items as inventory icons. Icons that a panel changes have frames; the clue icons
// have a text field that keeps its order number on every frame.

#include "levels/level5/Layout.h"
#include "levels/level5/Parts.h"

namespace levels::level5 {

namespace {

// Wider than a slot, so that "screwdriver" reads whole.
constexpr double kIconW = 104, kIconH = 84;

std::string itemName(int item) { return look.itemName(item); }

// An icon class of `frames` frames, each captioned with the item's name; its state shows by fill:
// frames without a fill of their own keep the previous one.
PropDef icon(const std::string& className, int item, int frames, std::map<int, uint32_t> fills,
             const std::string& kind = "StateCopy") {
  PropDef p = props::prop(className, kind, kIconW, kIconH, colour::icon,
                          std::vector<std::string>(static_cast<size_t>(frames), itemName(item)));
  uint32_t last = colour::icon;
  for (int f = 1; f <= frames; ++f) {
    if (fills.count(f)) last = fills[f];
    p.fills.push_back(last);
  }
  return p;
}

PropDef withText(PropDef p, const std::string& field) {
  p.children.push_back(textField(field, 24, 26));
  return p;
}

// A brush's icon follows its leg: cream on (5, 10, 15) and clue found (6, 11, 16), when its
// order number shows too; from the cream on, it names the cream's colour, which the bottle lock's
// dials ask for ("green" for "green cream"), in place of the brush's own, so that its name keeps
// to two lines and leaves the number a line of its own.
PropDef brushIcon(int item) {
  PropDef p = icon("icon" + std::to_string(item), item, 16,
                   {{5, colour::moving}, {6, colour::open}, {10, colour::moving}, {11, colour::open},
                    {15, colour::moving}, {16, colour::open}});
  for (const BrushLeg& leg : brushLegs(item)) {
    const std::string cream = itemName(leg.cream);
    for (int f : {leg.start + 3, leg.start + 4})
      p.captions[f - 1] = "brush - " + cream.substr(0, cream.find(' '));
  }
  return withText(p, "txt_mc" + std::to_string(item));
}

// Items 9, 10 and 11 are clues 1, 2 and 3 of their record: frame 2 records it.
PropDef clueIcon(const std::string& className, int item, int clueNumber) {
  const std::string field = "txt_mcc" + std::to_string(clueNumber);
  PropDef p = withText(icon(className, item, 2, {{2, colour::open}}, "OrderClue"), field);
  props::on(p, 2, {recordClue("pusharr1", clueNumber, field)});
  return p;
}

// Item 20's icon shows item 21 in its pocket until item 21 is taken.
PropDef pantsIcon() {
  PropDef p = icon("zvdzfceswf_155", 20, 2, {{2, colour::open}});
  p.children = {boxAt("object21", 0, 27, 76, 28, colour::picture, itemName(21), 2, 2)};
  props::copiesTaken(p, 2, {21});
  return p;
}

}  // namespace

void addItems(RoomDef& room) {
  const std::map<int, std::string> iconClasses = {
      {1, "icon1"},   {2, "icon2"},   {3, "icon3"},   {7, "icon7"},
      {9, "cvfg5t_148"}, {10, "sdwedrew5r4_147"}, {11, "sdfer34_146"},
      {12, "icon12"}, {13, "icon13"}, {14, "icon14"}, {15, "icon15"},
      {20, "zvdzfceswf_155"}, {21, "icon21"}};
  addItemIcons(room, {kIconW, kIconH}, iconClasses, itemName);

  for (int brush : {1, 2, 3}) room.props.push_back(brushIcon(brush));
  room.props.push_back(icon("icon7", 7, 3, {{2, colour::moving}, {3, colour::open}}));
  room.props.push_back(clueIcon("cvfg5t_148", 9, 1));
  room.props.push_back(clueIcon("sdwedrew5r4_147", 10, 2));
  room.props.push_back(clueIcon("sdfer34_146", 11, 3));
  room.props.push_back(withText(icon("icon12", 12, 2, {{2, colour::open}}), "txt_mx1"));
  room.props.push_back(withText(icon("icon13", 13, 2, {{2, colour::open}}), "txt_mx3"));
  room.props.push_back(withText(icon("icon15", 15, 2, {{2, colour::open}}), "txt_mx2"));
  room.props.push_back(icon("icon14", 14, 2, {{2, colour::open}}));
  room.props.push_back(pantsIcon());
  room.props.push_back(icon("icon21", 21, 2, {{2, colour::open}}));
}

}  // namespace levels::level5
