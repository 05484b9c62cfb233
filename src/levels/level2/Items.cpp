#include "levels/level2/Layout.h"
#include "levels/level2/Parts.h"

namespace levels::level2 {

namespace {

const char* const kItemNames[] = {
    "",          "rose petals", "mint leaves", "lemon peel", "red bead",  "blue bead",
    "blue tube", "green tube",  "shirt",       "roll paper", "bag",       "rose tube",
    "paste box", "paste",       "spoon",       "brush",      "jeans",     "tap handle",
    "rose soap", "lemon soap",  "mint soap",   "crank",      "shoe box",  "key",
};

constexpr uint32_t kIconFill = 0xFFF4C0;

stage::Art iconArt(int item, const std::string& state = "") {
  std::string caption = itemName(item);
  if (!state.empty()) caption += ", " + state;
  return centred(80, 80, kIconFill, caption);
}

// An icon class whose frames are states of the item.
PropDef stateIcon(const std::string& className, int item, std::vector<std::string> states) {
  std::vector<std::string> captions;
  for (auto& s : states) captions.push_back(iconArt(item, s).caption);
  return props::prop(className, "InventoryItem", 80, 80, kIconFill, captions);
}

}  // namespace

std::string itemName(int item) { return item >= 1 && item <= 23 ? kItemNames[item] : "?"; }

int soapNumber(int soap) { return soap == 18 ? 2 : soap == 19 ? 3 : 1; }
std::string soapStamp(int soap) { return "\u2605" + std::to_string(soapNumber(soap)); }
uint32_t soapFill(int soap) { return soap == 18 ? 0xF4A6C8 : soap == 19 ? 0xFFF07A : 0xB8F0C8; }

int tubeNumber(int leg) { return leg == 1 ? 3 : leg == 2 ? 1 : 2; }
std::string tubeStamp(int leg) { return "\u2605" + std::to_string(tubeNumber(leg)); }

void addItems(RoomDef& r) {
  for (int n = 1; n <= 23; ++n) {
    ItemDef item;
    item.id = n;
    item.art = iconArt(n);
    r.items.push_back(item);
  }
  auto iconClass = [&r](int item, PropDef p) {
    r.items[item - 1].iconClass = p.className;
    r.props.push_back(std::move(p));
  };
  iconClass(8, stateIcon("icon8", 8, {"", "seen"}));
  iconClass(12, stateIcon("icon12", 12, {"", "", "", "open"}));
  iconClass(16, stateIcon("icon16", 16, {"", "searched"}));
  iconClass(22, stateIcon("icon22", 22, {"", "shoes up", "", "", "", "key out"}));

  // Item 9: the roll's progress shows on a child, a count of the four turns.
  PropDef roll = props::prop("rollMarks", "StateCopy", 44, 22, 0xFFFFFF, {"0/4", "1/4", "2/4", "3/4", "4/4"});
  roll.art.captionSize = 16;
  r.props.push_back(roll);
  PropDef icon9 = stateIcon("icon9", 9, {""});
  icon9.art.caption = itemName(9);
  icon9.children.push_back(place("roll", "rollMarks", 0, 26));
  iconClass(9, icon9);

  // Item 10: the bag shows what is still inside it.
  PropDef bag = stateIcon("retete_683", 10, {"", ""});
  bag.kind = "StateCopy";
  bag.art.caption = itemName(10);
  // What is still inside shows by colour: the rose tube and the paste box.
  ChildDef in11 = piece("object11", -20, 26, centred(34, 20, 0xF4A6C8, ""));
  ChildDef in12 = piece("object12", 20, 26, centred(34, 20, 0xF8F8F8, ""));
  bag.children = {in11, in12};
  props::copiesTaken(bag, 2, {11, 12});
  iconClass(10, bag);

  // Tubes: a child that follows how many tubes are done carries this tube's order number, the
  // stamp beside it the number its paste left; read as the soaps are: "1 ★3".
  PropDef marks = props::prop("tubeMarks", "StateCopy", 30, 22, 0xFFFFFF, {});
  marks.frameCount = 12;
  marks.captions.assign(12, "");
  marks.art.shape = stage::Art::Shape::None;  // the count itself draws nothing: its number does
  marks.art.caption = "";
  r.props.push_back(marks);
  // Blank until the tube is pasted, frame 1 + n after the n-th run.
  PropDef stamp = props::prop("tubeStamp", "", 38, 22, kIconFill, {"", tubeStamp(1), tubeStamp(2), tubeStamp(3)});
  stamp.frameCount = 4;
  stamp.fills = {kIconFill, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
  stamp.art.captionSize = 16;
  r.props.push_back(stamp);
  struct Tube { int item; const char* child; const char* field; };
  for (Tube t : {Tube{6, "blue", "txt_mc1"}, Tube{7, "green", "txt_mc2"}, Tube{11, "rose", "txt_mc"}}) {
    PropDef childClass = marks;
    childClass.className = std::string("tubeMarks_") + t.child;
    ChildDef number = textField(t.field, 0, 0, "");
    number.art = centred(30, 22, 0xFFFFFF, "");
    childClass.children.push_back(number);
    r.props.push_back(childClass);
    PropDef icon = stateIcon("icon" + std::to_string(t.item), t.item, {""});
    icon.children.push_back(place(t.child, childClass.className, -18, 26));
    icon.children.push_back(place("stamp", "tubeStamp", 19, 26));
    iconClass(t.item, icon);
  }

  // Soaps: frame 2 repeats the soap's clue in the soap record; the white text shows the order it
  // was made in, the stamp beside it the soap's own number.
  struct Soap { int item; const char* className; const char* field; };
  for (Soap s : {Soap{18, "fsdfsr_709", "txt_mcc1"}, Soap{19, "drewrtr_711", "txt_mcc2"},
                 Soap{20, "dhfjidwhsf_707", "txt_mcc3"}}) {
    PropDef icon = stateIcon(s.className, s.item, {"", ""});  // its order number tells it is recorded
    icon.kind = "OrderClue";
    ChildDef number = textField(s.field, -18, 26, "");
    number.art = centred(30, 22, 0xFFFFFF, "");
    icon.children.push_back(number);
    ChildDef stamp = boxAt("stamp", 19, 26, 38, 22, soapFill(s.item), soapStamp(s.item));
    stamp.art.captionSize = 16;
    icon.children.push_back(stamp);
    props::on(icon, 2, {recordClue("pusharr1", soapNumber(s.item))});
    iconClass(s.item, icon);
  }
}

}  // namespace levels::level2
