// Room 4's 13 items as inventory icons. Icons that a panel close changes have frames; the soap's
// and the paper's icons have a text field that keeps their order number on every frame.

#include "levels/level4/Layout.h"
#include "levels/level4/Parts.h"

namespace levels::level4 {

namespace {

constexpr double kIconW = 90, kIconH = 90;  // the whole slot, so that a name fits on a line

const char* const kNames[] = {"",      "teddy bear", "soap",     "paper", "sponge", "towel",   "toolbox",
                              "brush", "pencil",     "scissors", "knife", "note",   "spanner", "valve wheel"};

// An icon class of `frames` frames; frames without a look of their own repeat the previous.
PropDef icon(const std::string& className, int item, int frames, std::map<int, std::string> looks) {
  std::vector<std::string> captions;
  std::string last = itemName(item);
  for (int f = 1; f <= frames; ++f) {
    if (looks.count(f)) last = itemName(item) + " - " + looks[f];
    captions.push_back(last);
  }
  return prop(className, "StateCopy", kIconW, kIconH, colour::icon, captions);
}

PropDef withNumber(PropDef p, const std::string& field) {
  p.children.push_back(textField(field, 30, 20));  // inside the icon, clear of the bar's arrow below it
  return p;
}

// The note's icon: its child shows it folded or unfolded.
PropDef noteIcon() {
  PropDef p = icon("icon11", 11, 1, {});
  p.art.caption = "";
  p.captions = {""};
  p.children = {place("jk", "noteFold", 0, 0)};
  return p;
}

}  // namespace

std::string itemName(int item) { return item >= 1 && item <= 13 ? kNames[item] : ""; }

void addItems(RoomDef& room) {
  const std::map<int, std::string> iconClasses = {{1, "icon1"}, {2, "icon2"}, {3, "icon3"},
                                                  {5, "icon5"}, {6, "icon6"}, {11, "icon11"}};
  addItemIcons(room, {kIconW, kIconH}, iconClasses, itemName);
  room.props.push_back(icon("icon1", 1, 5, {{2, "a seam"}, {5, "cut open"}}));
  room.props.push_back(withNumber(icon("icon2", 2, 10, {{10, "washed"}}), "txt_mc2"));
  room.props.push_back(withNumber(icon("icon3", 3, 6, {{6, "rubbed"}}), "txt_mc3"));
  room.props.push_back(icon("icon5", 5, 7, {{7, "code shows"}}));
  room.props.push_back(icon("icon6", 6, 3, {{3, "open"}}));
  room.props.push_back(prop("noteFold", "", kIconW, kIconH, colour::icon, {"note - folded", "note - open"}));
  room.props.push_back(noteIcon());
}

}  // namespace levels::level4
