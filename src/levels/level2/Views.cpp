/*
 * Builds the views of room 2: the main view bg1, its close-ups, the lock views and some bare
 * walls. makeView gives each one its background, title and way back, and the helpers supply
 * children and the steps that bring them up to date. Those steps hide items already taken and call
 * the restore groups by name, so a view holds no progress of its own and takes it from the room's
 * flags. A group finds its prop by child name, which is why the same names recur from view to
 * view.
 */
#include "levels/level2/Layout.h"
#include "levels/level2/Parts.h"

namespace levels::level2 {

namespace {

// Half of the 1150 width, but 25 below half of the 710 height, which leaves room for the title at
// y 30.
constexpr double kCentreX = 575, kCentreY = 380;

ViewDef makeView(const std::string& label, const std::string& title, std::vector<ChildDef> children,
                 Actions steps) {
  // The label alone decides the kind of view: "bg1" is the main one and gets an empty return
  // label, while any other label returns to "bg1".
  ViewDef v;
  v.label = label;
  v.main = label == "bg1";
  v.returnLabel = v.main ? "" : "bg1";
  v.art = box(0, 0, 1150, 710, v.main ? 0xD8E4EC : 0xE4ECD8, "");
  ChildDef heading = piece("title", 575, 30, centred(700, 40, 0xFFFFFF, title));
  heading.art.fillAlpha = 0.6;
  v.children.push_back(heading);
  for (auto& c : children) v.children.push_back(std::move(c));
  v.steps = std::move(steps);
  return v;
}

// Pictures of items lying in a view where they are not taken: hidden once taken.
std::vector<ChildDef> lyingItems(const std::vector<int>& items, double x0, double y) {
  std::vector<ChildDef> out;
  // The place follows the position in the list, not the item number: from x0 220, item 7 as sixth
  // entry lies at 220 + 140 * 5 = 920. Boxes are 130 wide, so 10 stays free between neighbours.
  // Places are fixed when the view is built, so hiding one picture does not move the others.
  for (size_t i = 0; i < items.size(); ++i) {
    const int item = items[i];
    out.push_back(seen(piece("object" + std::to_string(item), x0 + 140 * static_cast<double>(i), y,
                             centred(130, 40, 0xDDDDDD, itemName(item)))));
  }
  return out;
}

// Give this the same list as lyingItems, so that each picture has its hiding step.
Actions hideTakenItems(const std::vector<int>& items) {
  Actions out;
  for (int item : items) out.push_back(hideTaken(item));
  return out;
}

// Each name has to be a key of the room's functions table, such as "cup" or "hole"; these are not
// always the names of the props they move.
Actions groups(std::vector<std::string> names) {
  Actions out;
  for (auto& n : names) out.push_back(call(n));
  return out;
}

// The same item number goes to the tappable child and to the pickup step, which keeps the two in
// agreement.
ViewDef pickupView(const std::string& label, const std::string& title, int item) {
  return makeView(label, title, {pickupAt(item, kCentreX, kCentreY, 240, 80)}, {pickup(item)});
}

ViewDef emptyView(const std::string& label) { return makeView(label, "a bare wall", {}, {}); }

ViewDef mainView() {
  // Indexed by hotspot number, with slot 0 unused. The room's zoomarr uses the same numbering, so
  // caption 4, the towel rail, belongs with its fourth view, s21.
  const char* captions[] = {"",          "bucket",  "stool",   "shelf",  "towel rail", "window",
                            "bath mat",  "basket",  "bin",     "shampoo", "cupboard",  "sink",
                            "cloth",     "path",    "machine", "whole wall"};
  std::vector<ChildDef> hotspots;
  for (int n = 1; n <= 15; ++n) {
    // Hotspots 1 to 8 fill the first row and 9 to 15 the second, each starting again at column 0.
    // Number 8 lands at x 75 + 136 * 7 = 1027, y 105, and number 9 at x 75, y 195.
    const int row = n <= 8 ? 0 : 1;
    const int col = row == 0 ? n - 1 : n - 9;
    // Eight to a row, all left of the shell's cover over its options button, which reaches into
    // the room while a panel is open.
    ChildDef h = piece("hit" + std::to_string(n), 75 + 136 * col, 105 + 90 * row,
                       centred(126, 80, 0xFFE6A8, std::string("the ") + captions[n]));
    h.art.fillAlpha = 0.85;
    hotspots.push_back(h);
  }
  // Under the two rows of places: the wall's fixtures in two rows, what lies about at the foot.
  std::vector<ChildDef> props = {
      place("bucket", "gfhfjfgyurt_652", 95, 345),       place("shampoo", "dfsghjkshdfjas_607", 280, 345),
      place("cupboard", "cupboard", 570, 345),           place("door", "Symbol23_797", 880, 345),
      place("cloth", "cloth_wall", 190, 555),            place("machine", "machine", 565, 555),
      place("sink", "sink_wall", 870, 555),              place("path", "fdgidashfjoas_639", 1065, 555),
  };
  Actions steps = hideTakenItems({1, 2, 3, 4, 5, 6, 7});
  // Call a group only where its prop is placed: cup and drawer move parts of cloth, dust and hole
  // move parts of machine.
  steps = concat(steps, groups({"bucket", "shampoo", "cupboard", "cup", "dust", "hole", "sink", "path", "door", "drawer"}));
  // The items lying about show in a row at the foot of the wall, never tappable here.
  auto lying = lyingItems({1, 2, 3, 4, 5, 6, 7}, 90, 685);
  return makeView("bg1", "the bathroom", concat(concat(hotspots, props), lying), steps);
}

ViewDef wholeWall() {
  std::vector<ChildDef> props = {
      place("bucket", "gfhfjfgyurt_652", 120, 200), place("cupboard", "cupboard", 420, 200),
      place("door", "Symbol23_797", 800, 210),      place("cloth", "cloth_wall", 200, 460),
      place("machine", "machine", 590, 460),        place("sink", "sink_wall", 900, 460),
  };
  // Item 6 is left out here and in the hiding steps below. Shampoo and path are not placed in this
  // view either, so their groups are not called.
  auto lying = lyingItems({1, 2, 3, 4, 5, 7}, 220, 640);
  Actions steps = hideTakenItems({1, 2, 3, 4, 5, 7});
  steps = concat(steps, groups({"bucket", "cupboard", "cup", "dust", "hole", "sink", "drawer", "door"}));
  return makeView("s31", "the whole wall", concat(props, lying), steps);
}

}  // namespace

void addViews(RoomDef& r) {
  auto& v = r.views;
  v.push_back(mainView());
  // The child is named "bucket" as in the main view although its class differs, so one group
  // serves both. Each class placed under that name therefore needs the frames the group asks for,
  // here 2 to 5.
  v.push_back(makeView("s1", "the bucket", {place("bucket", "Symbol24_768", kCentreX, kCentreY)}, groups({"bucket"})));
  v.push_back(emptyView("s2"));
  v.push_back(pickupView("s3", "the shelf", 4));
  v.push_back(pickupView("s4", "the stool", 5));
  v.push_back(makeView("s5", "the shampoo", {place("shampoo", "Symbol3_770", kCentreX, kCentreY)}, groups({"shampoo"})));
  // The shirt's colours show before the shampoo is open, the lock opens only after: it says so.
  v.push_back(makeView("s6", "colour lock of the cupboard's left door",
                       {place("puzz", "puzzle1", kCentreX, kCentreY),
                        seen(piece("stuck", kCentreX, 560, centred(520, 40, 0xDDDDDD, "the lock is stuck: it will not open yet")))},
                       {when({is("openShampoo")}, {hide("stuck")})}));
  // The cupboard group is not called here. The room's shortcuts rows for hita1 and hita2 carry the
  // same flags and frames, so the child must keep the name "cupboard" for their paths to match.
  v.push_back(makeView("s7", "the cupboard",
                       {place("cupboard", "cupboard", kCentreX, 300),
                        buttonAt("hita1", "to the colour lock", 400, 560, 220, 80),
                        buttonAt("hita2", "to the tube lock", 750, 560, 220, 80)},
                       {shortcut("hita1"), shortcut("hita2")}));
  v.push_back(pickupView("s8", "the basket", 7));
  v.push_back(pickupView("s9", "the bin", 6));
  v.push_back(emptyView("s10"));
  v.push_back(makeView("s11", "tube lock: each tube's \u2605 number, the first pasted first", {place("puz", "puzzle2", kCentreX, kCentreY)}, {}));
  v.push_back(emptyView("s12"));
  v.push_back(makeView("s13", "the cloth",
                       {place("cloth", "cloth_s13", kCentreX, 300), buttonAt("hita3", "to the drawer lock", kCentreX, 560, 220, 80)},
                       concat(groups({"cup"}), {shortcut("hita3")})));
  // The props and the lying items 4 and 5 share this view, so the steps need both the groups and
  // the hiding of those two items.
  v.push_back(makeView("s14", "inside the cup's corner",
                       concat({place("bucket", "gfhfjfgyurt_652", 130, 300), place("cloth", "cloth_s14", 480, 300),
                               place("sink", "sink_s14", 850, 300)},
                              lyingItems({4, 5}, 420, 560)),
                       concat(concat(groups({"bucket", "cup", "drawer"}), hideTakenItems({4, 5})), groups({"sink"}))));
  v.push_back(emptyView("s15"));
  v.push_back(emptyView("s16"));
  v.push_back(emptyView("s17"));
  v.push_back(makeView("s18", "dial lock behind the dust", {place("arrow", "puzzle3", kCentreX, kCentreY)}, {}));
  v.push_back(makeView("s19", "the machine", {place("machine", "machine", kCentreX, kCentreY)}, groups({"hole", "dust"})));
  v.push_back(emptyView("s20"));
  // Items 1 to 7 have one pickup view each, and they are the same seven that lie about in the main
  // view.
  v.push_back(pickupView("s21", "the towel rail", 3));
  v.push_back(pickupView("s22", "the bath mat", 1));
  v.push_back(pickupView("s23", "the window", 2));
  // A collect step tests for the label "s24" and moves "sink.tap", so both the label and the child
  // name are fixed by it.
  v.push_back(makeView("s24", "the sink", {place("sink", "sink_s24", kCentreX, kCentreY)}, groups({"sink"})));
  v.push_back(makeView("s25", "soap lock: each soap's \u2605 number, the first made first", {place("puzzle4", "puzzle4", kCentreX, kCentreY)}, {}));
  v.push_back(emptyView("s26"));
  v.push_back(makeView("s27", "the path", {place("path", "Symbol16_812", kCentreX, kCentreY)}, groups({"path"})));
  v.push_back(makeView("s28", "the path's buttons", {place("path", "Symbol30_817", kCentreX, kCentreY)}, groups({"path"})));
  v.push_back(emptyView("s29"));
  v.push_back(emptyView("s30"));
  v.push_back(wholeWall());
}

}  // namespace levels::level2
