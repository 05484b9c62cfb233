// The props that stand in room 5's views: what each frame shows and does.

#include "engine/Variants.h"
#include "levels/level5/Layout.h"
#include "levels/level5/Parts.h"
#include "props/OrderDisplay.h"

namespace levels::level5 {

namespace {

constexpr double kLine = 25;  // one line of a 20 px caption

// A box whose caption runs along its top, leaving the rest to what lies in it.
PropDef topCaptioned(PropDef p, double w, double h) {
  p.art = box(-w / 2, -h / 2, w, h, p.art.fill, p.art.caption);
  p.art.captionAtTop = true;
  return p;
}

// The pickup of an item in a box of width w, where a compartment leaves no room for more.
ChildDef pickupIn(int item, double x, double y, double w, int first, int last) {
  return look.box(look.pickupPrefix + std::to_string(item), x, y, w, 80, colour::item, look.itemName(item) + look.take,
                  first, last);
}

// A closed compartment that opens on its lock's flag and offers one item below its state.
constexpr double kHolderH = 150;
PropDef holder(const std::string& className, const std::string& name, int item, double w) {
  PropDef p = topCaptioned(prop(className, "PickupHolder", w, kHolderH, colour::fixture,
                                {name + " - locked", name + " - open"}),
                           w, kHolderH);
  p.fills = {colour::fixture, colour::open};
  p.children = {pickupIn(item, 0, 29, w - 8, 2, 2)};
  holds(p, 2, {item});
  return p;
}

// One digit of an order display: frames 1 to 3 picture clues 1 to 3.
PropDef digit(const std::string& className, std::vector<std::string> clues, double w, std::vector<uint32_t> fills) {
  PropDef p = prop(className, "", w, 28, colour::clue, std::move(clues));
  p.fills = std::move(fills);
  return p;
}

// The aid box, in its working copy ("s16") and its picture in "bg1": its state along the top,
// the order digits once open (in a row, or narrow, one under another), then its item.
PropDef aidBox(const std::string& className, bool working, double w) {
  const double h = working ? 156 : 166;
  PropDef p = topCaptioned(prop(className, "OrderDisplay", w, h, colour::fixture,
                                {"aid box - locked", "aid box - open"}),
                           w, h);
  p.fills = {colour::fixture, colour::open};
  const double digitsY = -h / 2 + 4 + kLine + 4 + 15;
  for (int k = 1; k <= 3; ++k)
    p.children.push_back(place("n" + std::to_string(k), working ? "aidDigit" : "aidDigitWide",
                               working ? (k - 2) * 62 : 0, working ? digitsY : digitsY + 32 * (k - 1), 2, 2));
  p.children.push_back(working ? look.itemChild(14, 0, digitsY + 15 + 4 + 40, 2, 2)
                               : look.picture("object14", 0, digitsY + 64 + 15 + 4 + 15, look.itemName(14), 2, 2,
                                              w - 8, 30));
  props::orderDisplay(p, standardEngine(), {"pusharr1", {"n1", "n2", "n3"}, 14, working, false, "openbondage"});
  return p;
}

// The bottle compartment of cupboard1: its code shows, digit under digit, once its item has
// been taken.
PropDef bottle() {
  constexpr double w = 124;
  PropDef p = topCaptioned(prop("dfgdf3456_73", "OrderDisplay", w, kHolderH, colour::fixture,
                                {"bottles - locked", "bottles - open", "bottles - empty"}),
                           w, kHolderH);
  p.fills = {colour::fixture, colour::open, colour::open};
  for (int k = 1; k <= 3; ++k)
    p.children.push_back(place("v" + std::to_string(k), "bottleDigit", 0, -3 + 32.0 * (k - 1), 3, 3));
  p.children.push_back(pickupIn(12, 0, 29, w - 8, 2, 2));
  props::orderDisplay(p, standardEngine(), {"pusharr", {"v1", "v2", "v3"}, 12, true, true, ""});
  return p;
}

// Item 5 lies loose in "s2".
PropDef looseItem5() {
  PropDef p = topCaptioned(prop("Symbol27copy3_89", "PickupHolder", 220, 140, colour::wall, {"on the shelf"}), 220, 140);
  p.children = {look.itemChild(5, 0, 20)};
  p.script[1] = {pickup(5)};
  return p;
}

// Item 18 on the mirror slides it aside: a shelf with item 19 behind it leads to "s31".
const std::vector<std::string> kMirrorLooks = {"mirror", "mirror - loosening", "mirror - sliding", "mirror - aside"};
const std::vector<uint32_t> kMirrorFills = fillRuns({{colour::fixture, 1}, {colour::moving, 2}, {colour::open, 1}});

PropDef mirror() {
  PropDef p = topCaptioned(prop("Symbol13copy4_222", "UseTargetClip", 300, 260, colour::fixture, kMirrorLooks), 300, 260);
  p.fills = kMirrorFills;
  p.children = {look.targetChild(6, 0, 40, "use an item on the mirror", 1, 1), look.itemPicture(19, 0, -50, 4, 4),
                look.tapChild("shelf", 0, 40, "look at the shelf", 4, 4)};
  on(p, 1, {useTarget(6)});
  timedRun(p, 2, 4);
  on(p, 4, {blockerOff(), hideTaken(19), viewLink("shelf", "ph13", "s31")});
  return p;
}

// Seen from afar: the mirror's state, and below it what the model shows there.
PropDef mirrorCopy() {
  constexpr double w = 182, h = 68;
  PropDef p = topCaptioned(prop("cvbdfggrt_53", "StateCopy", w, h, colour::picture, kMirrorLooks), w, h);
  p.fills = kMirrorFills;
  p.children = {look.picture("object19", -46, 17, look.itemName(19), 4, 4, 86, 30),
                // the model's target and shelf link, seen from afar and never armed here
                seen(boxAt("hitobj6", 0, 17, w - 8, 30, colour::picture, "mirror glass", 1, 1)),
                seen(boxAt("shelf", 46, 17, 86, 30, colour::picture, "shelf", 4, 4))};
  on(p, 4, {hideTaken(19)});
  return p;
}

// The dust lies under four hotspots of the main view; item 16 sweeps it and bares item 17. Its
// state strip is its art; below it the use target, whose caption stays clear of the hotspots
// that lie over the rest of it, and the place where the card turns up.
const std::vector<std::string> kDustLooks = {"dust on the floor", "sweeping", "sweeping", "sweeping",
                                             "sweeping", "dust swept, a card"};

PropDef dust() {
  PropDef p = prop("Symbol26copy3_244", "UseTargetClip", 372, 30, colour::dust, kDustLooks);
  p.fills = fillRuns({{colour::dust, 1}, {colour::moving, 4}, {colour::open, 1}});
  ChildDef target = look.targetChild(5, 0, 15 + 4 + 120, "use an item on the dust", 1, 1);
  target.art = box(-180, -120, 360, 240, colour::target, target.art.caption);
  target.art.captionAtTop = true;
  p.children = {target, look.itemChild(17, 0, 15 + 4 + 40, 6, 6)};
  on(p, 1, {useTarget(5)});
  timedRun(p, 2, 6);
  on(p, 6, {blockerOff(), pickup(17)});
  return p;
}

PropDef dustCopy() {
  PropDef p = look.copyWithItem("dsfsdfeswrf2_86", 400, 200, kDustLooks, 17, 60, 6);
  p.fills = fillRuns({{colour::dust, 1}, {colour::moving, 4}, {colour::open, 1}});
  // the model's target, never armed
  p.children.push_back(seen(boxAt("hitobj5", 0, 60, 150, 40, colour::picture, "dust heap", 1, 1)));
  return p;
}

// Item 19 hooks the bucket up; inside it a note leads to "s33".
PropDef bucket() {
  std::vector<std::string> looks = {"bucket"};
  for (int f = 2; f <= 7; ++f) looks.push_back("bucket - hooking");
  looks.push_back("bucket - up, a note inside");
  PropDef p = prop("Symbol43copy3_255", "UseTargetClip", 300, 240, colour::fixture, looks);
  p.fills = fillRuns({{colour::fixture, 1}, {colour::moving, 6}, {colour::open, 1}});
  p.children = {look.targetChild(7, 0, 70, "use an item on the bucket", 1, 1),
                look.tapChild("bukket1", 0, 70, "read the note", 8, 8)};
  on(p, 1, {useTarget(7)});
  timedRun(p, 2, 8);
  on(p, 8, {blockerOff(), viewLink("bukket1", "ph9", "s33")});
  return p;
}

// Item 22 opens the window in nine steps; through it lies the way out.
PropDef window(const std::string& className, double w) {
  constexpr double h = 118;
  std::vector<std::string> looks(11, "window - opening");
  looks.front() = "window - locked";
  looks.back() = "window - open";
  PropDef p = topCaptioned(prop(className, "UseTargetClip", w, h, colour::fixture, looks), w, h);
  p.fills = fillRuns({{colour::fixture, 1}, {colour::moving, 9}, {colour::open, 1}});
  p.children = {look.targetChild(8, 0, 15, "use an item", 1, 1), look.tapChild("way1", 0, 15, "climb out", 11, 11)};
  for (auto& c : p.children) c.art = centred(w - 8, 80, c.art.fill, c.art.caption);
  on(p, 1, {useTarget(8)});
  timedRun(p, 2, 11);
  on(p, 11, {blockerOff(), viewLink("way1", "ph12", "s37")});
  return p;
}

// The water of the wheels runs once, at the first showing after the wheels open.
PropDef water(const std::string& className, bool tellsCode, double w) {
  PropDef p = prop(className, "UseTargetClip", w, 56, colour::clue,
                   {"water - still", "water - running", tellsCode ? "water - it shows 2 3 8" : "water - run"});
  p.fills = {colour::fixture, colour::water, tellsCode ? colour::clue : colour::water};
  on(p, 2, {when({is("waterg")}, {go(3)}, {set("waterg"), step(3)})});
  if (tellsCode) on(p, 3, {set("waterclue")});
  return p;
}

// A fixture holding the props that views address through it ("cupboard1.bottle"): its name
// along its top, or, in the main view, where a hotspot above it names it, a plain frame.
PropDef container(const std::string& className, const std::string& name, double w, double h,
                  std::vector<ChildDef> parts, bool named = true) {
  PropDef p = topCaptioned(prop(className, "", w, h, colour::fixture, {named ? name : ""}), w, h);
  for (auto& c : parts) p.children.push_back(std::move(c));
  return p;
}

// The machine: the wheel drawer over the arrows, with room above for a name or not.
std::vector<ChildDef> machineParts(double top) {
  return {place("openheel", "nmxcvnxcv_43", 0, top + 4 + kHolderH / 2),
          place("arrowsb", "arrowsb", 0, top + 4 + kHolderH + 4 + 15)};
}

}  // namespace

void addViewProps(RoomDef& room) {
  const double named = 4 + kLine;  // room for a container's name above its parts
  PropDef arrows = prop("arrowsb", "", 174, 30, colour::fixture, {"arrows - shut", "arrows - turned"});
  arrows.fills = {colour::fixture, colour::open};
  const std::vector<PropDef> list = {
      digit("aidDigit", {"star", "moon", "sun"}, 58, {}),
      digit("aidDigitWide", {"star", "moon", "sun"}, 174, {}),
      digit("bottleDigit", {"green", "blue", "pink"}, 116, {0x8ED08E, 0x9DBDEB, 0xF4B6D2}),
      aidBox("Symbol17copy2_232", true, 260),
      aidBox("cvvdfggdge_63", false, 182),
      bottle(),
      holder("Symbol24copy3_80", "green", 15, 124),
      holder("Symbol20copy3_82", "soap", 16, 124),
      holder("nmxcvnxcv_43", "wheel drawer", 18, 174),
      holder("Symbol10copy4_37", "number drawer", 20, 174),
      arrows,
      looseItem5(),
      mirror(),
      mirrorCopy(),
      dust(),
      dustCopy(),
      bucket(),
      window("Symbol5copy8_57", 182),
      water("Symbol38copy3_236", true, 280),
      water("fhjnfhrty54e_61", false, 174),
      container("wheelsRoom", "wheels", 182, 64, {place("water", "fhjnfhrty54e_61", 0, 0)}, false),
      container("wheelsView", "wheels", 300, 64 + named, {place("water", "Symbol38copy3_236", 0, named / 2)}),
      container("cupboardRoom", "cupboard", 380, kHolderH + 8,
                {place("bottle", "dfgdf3456_73", -126, 0), place("shampoo", "Symbol20copy3_82", 0, 0),
                 place("greenbott", "Symbol24copy3_80", 126, 0)},
                false),
      container("cupboardBottles", "cupboard - bottles and soap", 340, kHolderH + 8 + named,
                {place("bottle", "dfgdf3456_73", -66, named / 2), place("shampoo", "Symbol20copy3_82", 66, named / 2)}),
      container("cupboardGreen", "cupboard - green bottle", 270, kHolderH + 8 + named,
                {place("greenbott", "Symbol24copy3_80", 0, named / 2)}),
      container("machineRoom", "machine", 182, kHolderH + 42, machineParts(-(kHolderH + 42) / 2), false),
      container("machineClass", "machine", 182, kHolderH + 42 + named, machineParts(-(kHolderH + 42 + named) / 2 + named)),
      container("cupboard2Room", "small cupboard", 182, kHolderH + 8, {place("numbers", "Symbol10copy4_37", 0, 0)},
                false),
      container("cupboard2Class", "small cupboard", 182, kHolderH + 8 + named,
                {place("numbers", "Symbol10copy4_37", 0, named / 2)}),
  };
  for (const PropDef& p : list) room.props.push_back(p);
}

}  // namespace levels::level5
