// Room 5's 22 items as inventory icons. Icons that a panel changes have frames; the clue icons
// have a text field that keeps its order number on every frame.

#include "levels/level5/Layout.h"
#include "levels/level5/Parts.h"

namespace levels::level5 {

namespace {

constexpr double kIconW = 84, kIconH = 84;

const std::map<int, std::string> kNames = {
    {1, "blue brush"},    {2, "yellow brush"},  {3, "black brush"},  {4, "blue cream"},
    {5, "pink cream"},    {6, "green cream"},   {7, "ink bottle"},   {8, "pipette"},
    {9, "star"},          {10, "moon"},         {11, "sun"},         {12, "red shampoo"},
    {13, "blue shampoo"}, {14, "aid kit"},      {15, "green shampoo"}, {16, "broom"},
    {17, "card 2 5 8 6"}, {18, "screwdriver"},  {19, "hook"},        {20, "trousers"},
    {21, "wallet"},       {22, "window key"}};

std::string itemName(int item) { return kNames.at(item); }

// An icon class of `frames` frames; frames without a caption of their own repeat the previous.
PropDef icon(const std::string& className, int item, int frames, std::map<int, std::string> looks,
             const std::string& kind = "StateCopy") {
  std::vector<std::string> captions;
  std::string last = itemName(item);
  for (int f = 1; f <= frames; ++f) {
    if (looks.count(f)) last = itemName(item) + ", " + looks[f];
    captions.push_back(last);
  }
  return props::prop(className, kind, kIconW, kIconH, colour::icon, captions);
}

PropDef withText(PropDef p, const std::string& field) {
  p.children.push_back(textField(field, 24, 26));
  return p;
}

// A brush's icon follows its leg: cream on (5, 10, 15) and clue found (6, 11, 16).
PropDef brushIcon(int item) {
  return withText(icon("icon" + std::to_string(item), item, 16,
                       {{5, "cream on"}, {6, "clue found"}, {10, "cream on"}, {11, "clue found"},
                        {15, "cream on"}, {16, "clue found"}}),
                  "txt_mc" + std::to_string(item));
}

// Items 9, 10 and 11 are clues 1, 2 and 3 of their record: frame 2 records it.
PropDef clueIcon(const std::string& className, int item, int clueNumber) {
  const std::string field = "txt_mcc" + std::to_string(clueNumber);
  PropDef p = withText(icon(className, item, 2, {{2, "found"}}, "OrderClue"), field);
  props::on(p, 2, {recordClue("pusharr1", clueNumber, field)});
  return p;
}

// Item 20's icon shows item 21 in its pocket until item 21 is taken.
PropDef pantsIcon() {
  PropDef p = icon("zvdzfceswf_155", 20, 2, {{2, "pocket open"}});
  p.children = {boxAt("object21", 0, 26, 70, 24, colour::picture, "item 21", 2, 2)};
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
  room.props.push_back(icon("icon7", 7, 3, {{2, "pipette in"}, {3, "cap off"}}));
  room.props.push_back(clueIcon("cvfg5t_148", 9, 1));
  room.props.push_back(clueIcon("sdwedrew5r4_147", 10, 2));
  room.props.push_back(clueIcon("sdfer34_146", 11, 3));
  room.props.push_back(withText(icon("icon12", 12, 2, {{2, "tapped"}}), "txt_mx1"));
  room.props.push_back(withText(icon("icon13", 13, 2, {{2, "tapped"}}), "txt_mx3"));
  room.props.push_back(withText(icon("icon15", 15, 2, {{2, "tapped"}}), "txt_mx2"));
  room.props.push_back(icon("icon14", 14, 2, {{2, "wheel code found"}}));
  room.props.push_back(pantsIcon());
  room.props.push_back(icon("icon21", 21, 2, {{2, "open"}}));
}

}  // namespace levels::level5
