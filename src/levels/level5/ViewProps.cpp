// The props that stand in room 5's views: what each frame shows and does.

#include "engine/Variants.h"
#include "levels/level5/Layout.h"
#include "levels/level5/Parts.h"
#include "props/OrderDisplay.h"

namespace levels::level5 {

namespace {

// A prop whose caption stands at the top of its box, above its parts.
PropDef topCaptioned(PropDef p, double w, double h) {
  p.art = box(-w / 2, -h / 2, w, h, p.art.fill, "");
  return p;
}

// A closed compartment that opens on its lock's flag and offers one item.
PropDef holder(const std::string& className, const std::string& name, int item) {
  PropDef p = prop(className, "PickupHolder", 120, 140, colour::fixture, {name + " - locked", name + " - open"});
  p.children = {look.itemChild(item, 0, 40, 2, 2)};
  holds(p, 2, {item});
  return p;
}

// One digit of an order display: frames 1 to 3 picture clues 1 to 3.
PropDef digit(const std::string& className, std::vector<std::string> clues) {
  PropDef p = prop(className, "", 60, 30, colour::clue, std::move(clues));
  p.art.captionSize = 11;
  return p;
}

std::vector<ChildDef> digits(const std::string& prefix, const std::string& digitClass, double y, int frame) {
  std::vector<ChildDef> out;
  for (int k = 1; k <= 3; ++k)
    out.push_back(place(prefix + std::to_string(k), digitClass, (k - 2) * 64, y, frame, frame));
  return out;
}

// The aid box, in its working copy ("s16") and its picture in "bg1".
PropDef aidBox(const std::string& className, bool working, double w, double h) {
  PropDef p = prop(className, "OrderDisplay", w, h, colour::fixture,
                   {"aid box - locked", "aid box - open"});
  p.art = box(-w / 2, -h / 2, w, h, colour::fixture, "");
  p.children = {boxAt("label", 0, -h / 2 + 18, w - 10, 26, colour::fixture, "aid box")};
  for (auto& d : digits("n", "aidDigit", -h / 2 + 50, 2)) p.children.push_back(d);
  p.children.push_back(working ? look.itemChild(14, 0, h / 2 - 30, 2, 2) : look.itemPicture(14, 0, h / 2 - 30, 2, 2));
  props::orderDisplay(p, standardEngine(), {"pusharr1", {"n1", "n2", "n3"}, 14, working, false, "openbondage"});
  return p;
}

// The bottle compartment of cupboard1: its code shows once its item has been taken.
PropDef bottle() {
  PropDef p = prop("dfgdf3456_73", "OrderDisplay", 200, 150, colour::fixture,
                   {"bottle - locked", "bottle - open", "bottle - empty"});
  p.art = box(-100, -75, 200, 150, colour::fixture, "");
  p.children = {boxAt("label", 0, -57, 190, 26, colour::fixture, "bottle compartment")};
  for (auto& d : digits("v", "bottleDigit", 35, 3)) p.children.push_back(d);
  p.children.push_back(look.itemChild(12, 0, 45, 2, 2));
  props::orderDisplay(p, standardEngine(), {"pusharr", {"v1", "v2", "v3"}, 12, true, true, ""});
  return p;
}

// Item 5 lies loose in "s2".
PropDef looseItem5() {
  PropDef p = prop("Symbol27copy3_89", "PickupHolder", 170, 110, colour::wall, {"on the shelf"});
  p.art = box(-85, -55, 170, 110, colour::wall, "on the shelf");
  p.children = {look.itemChild(5, 0, 25)};
  p.script[1] = {pickup(5)};
  return p;
}

// Item 18 on the mirror slides it aside: a shelf with item 19 behind it leads to "s31".
const std::vector<std::string> kMirrorLooks = {"mirror", "mirror - loosening", "mirror - sliding",
                                               "mirror - aside, a shelf behind"};

PropDef mirror() {
  PropDef p = prop("Symbol13copy4_222", "UseTargetClip", 300, 260, colour::fixture, kMirrorLooks);
  p = topCaptioned(p, 300, 260);
  p.children = {boxAt("label", 0, -110, 290, 28, colour::fixture, "mirror"),
                look.targetChild(6, 0, 60, "use an item on the mirror", 1, 1),
                look.itemPicture(19, 0, -40, 4, 4), look.tapChild("shelf", 0, 60, "look at the shelf", 4, 4)};
  on(p, 1, {useTarget(6)});
  timedRun(p, 2, 4);
  on(p, 4, {blockerOff(), hideTaken(19), viewLink("shelf", "ph13", "s31")});
  return p;
}

PropDef mirrorCopy() {
  PropDef p = prop("cvbdfggrt_53", "StateCopy", 180, 150, colour::picture, kMirrorLooks);
  p = topCaptioned(p, 180, 150);
  p.children = {boxAt("label", 0, -55, 170, 26, colour::picture, "mirror"),
                boxAt("label", 0, -55, 170, 26, colour::picture, "mirror - aside", 4, 4),
                look.itemPicture(19, 0, 25, 4, 4),
                // the model's target and shelf link, seen from afar and never armed here
                boxAt("hitobj6", 0, 45, 150, 40, colour::picture, "mirror glass", 1, 1),
                boxAt("shelf", 0, 60, 150, 26, colour::picture, "shelf", 4, 4)};
  on(p, 4, {hideTaken(19)});
  return p;
}

// The dust lies under four hotspots of the main view; item 16 sweeps it and bares item 17.
const std::vector<std::string> kDustLooks = {"dust on the floor", "sweeping", "sweeping", "sweeping",
                                             "sweeping", "dust swept, a card"};

PropDef dust() {
  PropDef p = prop("Symbol26copy3_244", "UseTargetClip", 340, 240, colour::picture, kDustLooks);
  // Its caption stands above the hotspots that lie over its use target.
  p.art = box(-170, -190, 340, 240, colour::picture, "");
  p.children = {boxAt("label", 0, -172, 330, 26, colour::picture, "dust", 1, 5),
                boxAt("label", 0, -172, 330, 26, colour::picture, "dust swept", 6, 6),
                look.targetChild(5, 0, 0, "use an item on the dust", 1, 1), look.itemChild(17, 0, -120, 6, 6)};
  on(p, 1, {useTarget(5)});
  timedRun(p, 2, 6);
  on(p, 6, {blockerOff(), pickup(17)});
  return p;
}

PropDef dustCopy() {
  PropDef p = look.copyWithItem("dsfsdfeswrf2_86", 400, 200, kDustLooks, 17, 60, 6);
  p.children.push_back(boxAt("hitobj5", 0, 60, 150, 40, colour::picture, "dust heap", 1, 1));  // the model's target, never armed
  return p;
}

// Item 19 hooks the bucket up; inside it a note leads to "s33".
PropDef bucket() {
  std::vector<std::string> looks = {"bucket"};
  for (int f = 2; f <= 7; ++f) looks.push_back("bucket - hooking, " + std::to_string(f - 1) + " of 6");
  looks.push_back("bucket - up, a note inside");
  PropDef p = prop("Symbol43copy3_255", "UseTargetClip", 300, 240, colour::fixture, looks);
  p.children = {look.targetChild(7, 0, 70, "use an item on the bucket", 1, 1),
                look.tapChild("bukket1", 0, 70, "read the note", 8, 8)};
  on(p, 1, {useTarget(7)});
  timedRun(p, 2, 8);
  on(p, 8, {blockerOff(), viewLink("bukket1", "ph9", "s33")});
  return p;
}

// Item 22 opens the window in nine steps; through it lies the way out.
PropDef window(const std::string& className, double w, double h) {
  std::vector<std::string> looks = {"window - locked"};
  for (int f = 2; f <= 10; ++f) looks.push_back("window - opening, " + std::to_string(f - 1) + " of 9");
  looks.push_back("window - open");
  PropDef p = prop(className, "UseTargetClip", w, h, colour::fixture, looks);
  p.children = {look.targetChild(8, 0, h / 2 - 36, "use an item", 1, 1), look.tapChild("way1", 0, h / 2 - 36, "climb out", 11, 11)};
  for (auto& c : p.children) c.art = centred(w - 16, 44, c.art.fill, c.art.caption);
  on(p, 1, {useTarget(8)});
  timedRun(p, 2, 11);
  on(p, 11, {blockerOff(), viewLink("way1", "ph12", "s37")});
  return p;
}

// The water of the wheels runs once, at the first showing after the wheels open.
PropDef water(const std::string& className, bool tellsCode) {
  PropDef p = prop(className, "UseTargetClip", 130, 90, colour::clue,
                   {"water - still", "water - running",
                    tellsCode ? "water - it shows 2 3 8" : "water - run"});
  p.art.captionSize = 12;
  on(p, 2, {when({is("waterg")}, {go(3)}, {set("waterg"), step(3)})});
  if (tellsCode) on(p, 3, {set("waterclue")});
  return p;
}

// A fixture holding the props that views address through it ("cupboard1.bottle").
PropDef container(const std::string& className, const std::string& name, double w, double h,
                  std::vector<ChildDef> parts) {
  PropDef p = prop(className, "", w, h, colour::fixture, {name});
  p.art = box(-w / 2, -h / 2, w, h, colour::fixture, "");
  p.captions = {""};  // the label says it, above the parts
  p.children = {boxAt("label", 0, -h / 2 + 16, w - 10, 26, colour::fixture, name)};
  for (auto& c : parts) p.children.push_back(std::move(c));
  return p;
}

}  // namespace

void addViewProps(RoomDef& room) {
  const std::vector<PropDef> list = {
      digit("aidDigit", {"star", "moon", "sun"}),
      digit("bottleDigit", {"green", "blue", "pink"}),
      aidBox("Symbol17copy2_232", true, 260, 200),
      aidBox("cvvdfggdge_63", false, 150, 150),
      bottle(),
      holder("Symbol24copy3_80", "green bottle", 15),
      holder("Symbol20copy3_82", "shampoo", 16),
      holder("nmxcvnxcv_43", "wheel drawer", 18),
      holder("Symbol10copy4_37", "number drawer", 20),
      prop("arrowsb", "", 120, 140, colour::fixture, {"arrows - shut", "arrows - turned"}),
      looseItem5(),
      mirror(),
      mirrorCopy(),
      dust(),
      dustCopy(),
      bucket(),
      window("Symbol5copy8_57", 140, 200),
      water("Symbol38copy3_236", true),
      water("fhjnfhrty54e_61", false),
      container("wheelsRoom", "wheels", 150, 150, {place("water", "fhjnfhrty54e_61", 0, 20)}),
      container("wheelsView", "wheels", 300, 220, {place("water", "Symbol38copy3_236", 0, 20)}),
      container("cupboardRoom", "cupboard", 580, 190,
                {place("bottle", "dfgdf3456_73", -185, 15), place("greenbott", "Symbol24copy3_80", 5, 15),
                 place("shampoo", "Symbol20copy3_82", 175, 15)}),
      container("cupboardBottles", "cupboard - bottle and shampoo", 560, 240,
                {place("bottle", "dfgdf3456_73", -140, 20), place("shampoo", "Symbol20copy3_82", 140, 20)}),
      container("cupboardGreen", "cupboard - green bottle", 300, 240,
                {place("greenbott", "Symbol24copy3_80", 0, 20)}),
      container("machineClass", "machine", 300, 190,
                {place("openheel", "nmxcvnxcv_43", -70, 15), place("arrowsb", "arrowsb", 70, 15)}),
      container("cupboard2Class", "small cupboard", 180, 190, {place("numbers", "Symbol10copy4_37", 0, 15)}),
  };
  for (const PropDef& p : list) room.props.push_back(p);
}

}  // namespace levels::level5
