// The props that stand in room 4's views: what each frame shows and does.

#include "levels/level4/Layout.h"
#include "levels/level4/Parts.h"

namespace levels::level4 {

namespace {

constexpr double kW = 170, kH = 240;  // a prop that shares a view with others
constexpr double kBodyY = kStrip / 2;

std::vector<std::string> repeated(std::string look, int times) { return std::vector<std::string>(times, look); }

// One item lying loose: a picture of it and nothing else.
PropDef loose(const std::string& className, const std::string& kind, ChildDef item, Actions frame1) {
  PropDef p = prop(className, kind, 0, 0, colour::wall, {""});
  p.art = stage::Art{};
  parts(p, {std::move(item)});
  p.script[1] = std::move(frame1);
  return p;
}

// The toilet: one tap on the cistern lid frees the paper and the sponge.
PropDef flush() {
  PropDef p =
      fixture("Symbol2copy5_386", "ClickStepClip", 420, 300, {"toilet - cistern lid on", "toilet - cistern open"}, 2);
  parts(p, {look.tapChild("flush1", 0, 40, "lift the cistern lid", 1, 1), look.itemCalled(3, -90, 40, "paper", 2, 2),
            look.itemCalled(4, 90, 40, "sponge", 2, 2)});
  tapStep(p, 1, "flush1", {"ph1"}, 2);
  holds(p, 2, {3, 4});
  return p;
}

PropDef flushCopy() {
  PropDef p = fixture("cdsfsf_263", "PickupHolder", kW, kH, {"toilet - cistern lid on", "toilet - cistern open"}, 2);
  parts(p, {look.picture("flush1", 0, kBodyY, "cistern lid", 1, 1), look.itemCalled(3, 0, -20, "paper", 2, 2),
            look.itemCalled(4, 0, 75, "sponge", 2, 2)});
  holds(p, 2, {3, 4});
  return p;
}

// A door that one tap opens, and the picture of it elsewhere.
PropDef dryer() {
  PropDef p = fixture("gg_395", "ClickStepClip", kW, kH, {"dryer - shut", "dryer - open"}, 2);
  parts(p, {look.tapChild("dryer1", 0, kBodyY, "open the dryer", 1, 1), look.itemCalled(8, 0, kBodyY, "pencil", 2, 2)});
  tapStep(p, 1, "dryer1", {"ph3"}, 2);
  holds(p, 2, {8});
  return p;
}

PropDef pictureOfOpened(const std::string& className, std::vector<std::string> looks, int item) {
  PropDef p = fixture(className, "StateCopy", kW, kH, std::move(looks), 2, colour::picture);
  parts(p, {look.picture("object" + std::to_string(item), 0, kBodyY, itemName(item), 2, 2)});
  copiesTaken(p, 2, {item});
  return p;
}

// A compartment that a lock opens.
PropDef lockedHolder(const std::string& className, std::vector<std::string> looks, int item) {
  PropDef p = fixture(className, "PickupHolder", kW, kH, std::move(looks), 2);
  parts(p, {look.itemCalled(item, 0, kBodyY, itemName(item), 2, 2)});
  holds(p, 2, {item});
  return p;
}

// The dust: the brush sweeps it in six steps and bares a number, clue 1.
PropDef dust() {
  std::vector<std::string> looks = {"dust on the floor"};
  for (int f = 2; f <= 6; ++f) looks.push_back("sweeping the dust");
  looks.push_back("dust swept - a number on the floor");
  PropDef p = fixture("Symbol6copy4_392", "OrderClue", 420, 300, looks, 7);
  parts(p, {look.targetChild(2, 0, 40, "use an item on the dust", 1, 1)});
  numberCard(p, 7, "txt_mc1", 40);
  on(p, 1, {useTarget(2)});
  timedRun(p, 2, 7);
  on(p, 7, {blockerOff(), recordClue("pusharr", 1, "txt_mc1")});
  return p;
}

PropDef dustCopy() {
  std::vector<std::string> looks = repeated("dust on the floor", 6);
  looks.push_back("swept floor - a number");
  PropDef p = fixture("dfgdegt546_426", "StateCopy", kW, kH, looks, 7, colour::picture);
  parts(p, {look.picture("hitobj2", 0, kBodyY, "dust", 1, 6)});
  numberCard(p, 7, "txt_mc1", kBodyY, 150);
  on(p, 7, {writeNumber("txt_mc1", "cn1")});
  return p;
}

// The washbasin: the spanner goes on the pipe, five nuts come off in turn, then a look under it.
PropDef sink() {
  std::vector<std::string> looks = {"washbasin - pipe tight", "washbasin - spanner on"};
  for (int left = 5; left >= 1; --left)
    looks.push_back("washbasin - " + std::to_string(left) + (left > 1 ? " nuts" : " nut") + " left");
  looks.push_back("washbasin");
  looks.push_back("washbasin - pipe off");
  PropDef p = fixture("Symbol10copy2_413", "UseTargetClip", kW, kH, looks, 9);
  parts(p, {look.targetChild(6, 0, kBodyY, "use an item on the pipe", 1, 1)});
  const char* nuts[] = {"spaner1", "spaner2", "spaner5", "spaner3", "spaner4"};
  const char* flags[] = {"ph14", "ph15", "ph16", "ph17", "ph18"};
  for (int k = 0; k < 5; ++k) {
    p.children.push_back(look.tapChild(nuts[k], 0, kBodyY, "undo a nut", 3 + k, 3 + k));
    tapStep(p, 3 + k, nuts[k], {flags[k]}, k < 4 ? 4 + k : 9);  // the last nut skips frame 8
  }
  p.children.push_back(look.linkChild("sinkk", 0, kBodyY, "look under the basin", 9, 9));
  on(p, 1, {useTarget(6)});
  on(p, 2, {step(3)});
  p.script[3].insert(p.script[3].begin(), blockerOff());
  on(p, 9, {viewLink("sinkk", "", "s19")});
  return p;
}

// The bath: the valve wheel goes on, two turns drain it, and the door unlocks.
PropDef tub() {
  PropDef p = fixture("Symbol11copy3_424", "UseTargetClip", kW, kH,
                      {"bath - no tap wheel", "bath - wheel fitted", "bath - wheel turned once", "bath - drained"}, 4);
  parts(p, {look.targetChild(7, 0, kBodyY, "use an item on the tap", 1, 1),
            look.tapChild("pathh1", 0, kBodyY, "turn the wheel", 2, 2),
            look.tapChild("pathh2", 0, kBodyY, "turn it again", 3, 3),
            look.picture("drained", 0, kBodyY, "the door clicks", 4, 4)});
  on(p, 1, {useTarget(7)});
  tapStep(p, 2, "pathh1", {"ph12"}, 3);
  tapStep(p, 3, "pathh2", {"ph13"}, 4);
  on(p, 4, {set("openweel")});
  return p;
}

// The boxes hold one item 7 among them: the box whose opening comes third holds it. A box counts
// when its opening ends, not at its tap, so an opening cut short by leaving the view counts
// nothing, and two openings close together never both find three.
PropDef boxProp(const std::string& className, int n, const std::string& opened, const std::string& empty) {
  const std::string name = "box " + std::to_string(n);
  PropDef p = fixture(className, "ClickStepClip", 160, kH,
                      {name + " - shut", name + " - opening", name + " - open", name, name + " - empty"}, 3);
  parts(p, {boxAt("boxa" + std::to_string(n), 0, kBodyY, 150, 80, colour::tappable, "open " + name, 1, 1),
            boxAt("object7", 0, kBodyY, 150, 80, colour::item, "brush: take", 3, 3)});
  tapStep(p, 1, "boxa" + std::to_string(n), {}, 2);
  on(p, 2, {later(100, {add("cmt1"), when({eq("cmt1", 3)}, {go(3)}, {go(5)})})});
  on(p, 3, {pickup(7), set(opened)});
  on(p, 5, {set(empty)});
  return p;
}

PropDef boxCopy() {
  PropDef p =
      fixture("bvdfgb54i_309", "StateCopy", 160, kH,
              {"box 1 - shut", "box 1 - opening", "box 1 - open", "box 1", "box 1 - empty"}, 3, colour::picture);
  parts(p, {boxAt("closer", 0, kBodyY, 150, 80, colour::picture, "opens close up", 1, 1),
            boxAt("object7", 0, kBodyY, 150, 80, colour::picture, "brush", 3, 3)});
  copiesTaken(p, 3, {7});
  return p;
}

// The door opens only once the bath is drained.
PropDef door() {
  PropDef p = fixture("Symbol8copy5_291", "ExitClip", 300, 420, {"door", "door - open"}, 2);
  parts(p, {boxAt("latch", 0, -60, 170, 80, colour::shut, "latch - shut", 1, 1),
            boxAt("unlatched", 0, -60, 170, 80, colour::opened, "latch - open", 1, 1),
            look.tapChild("doorf", 0, 60, "open the door", 1, 1)});
  on(p, 1,
     {when({is("openweel")}, {hide("latch")}, {hide("unlatched")}),
      click("doorf", {when({is("openweel")}, {go(2), hideBackButton()})})});
  on(p, 2, {panelBlockerOn(), exitLevel()});
  return p;
}

// Parts grouped under one name that the views address ("cupboard.dryer"); no art of their own.
PropDef group(const std::string& className, std::vector<ChildDef> parts) {
  PropDef p = prop(className, "", 0, 0, colour::wall, {""});
  p.art = stage::Art{};
  p.children = std::move(parts);
  return p;
}

}  // namespace

PropDef fixture(std::string className, std::string kind, double w, double h, std::vector<std::string> looks,
                int openFrom, uint32_t fill) {
  PropDef p = prop(std::move(className), std::move(kind), w, h, fill, std::move(looks));
  p.art = box(-w / 2, -h / 2, w, kStrip, fill, p.art.caption);
  const stage::Art body = box(-w / 2, -h / 2 + kStrip, w, h - kStrip, colour::wall, "");
  if (openFrom <= 1) {
    p.children = {piece("body", 0, 0, body)};
  } else {
    stage::Art opened = body;
    opened.fill = colour::opened;
    p.children = {piece("body", 0, 0, body, 1, openFrom - 1), piece("body", 0, 0, opened, openFrom, p.frameCount)};
    for (int f = 1; f <= p.frameCount; ++f) p.fills.push_back(f < openFrom ? fill : colour::open);
  }
  return p;
}

void parts(PropDef& p, std::vector<ChildDef> more) {
  for (ChildDef& c : more) p.children.push_back(std::move(c));
}

void numberCard(PropDef& p, int from, const std::string& field, double y, double width) {
  ChildDef card = boxAt("numberCard", 0, y, width, 90, colour::clue, "its number", from, p.frameCount);
  card.art.captionAtTop = true;
  ChildDef number = textField(field, 0, y);
  number.scale = 2;  // a clue: large enough to read at a glance
  number.first = from;
  number.last = p.frameCount;
  parts(p, {card, number});
}

void addViewProps(RoomDef& room) {
  const std::vector<std::string> dryerLooks = {"dryer - shut", "dryer - open"};
  const std::vector<std::string> caseLooks = {"shaving case - locked", "shaving case - open"};
  const std::vector<PropDef> list = {
      flush(),
      flushCopy(),
      dryer(),
      pictureOfOpened("djfhduswr4r_407", dryerLooks, 8),
      lockedHolder("gygett54_406", {"drawer - locked", "drawer - open"}, 10),
      lockedHolder("ghrhrt_400", caseLooks, 9),
      pictureOfOpened("bbddg_284", caseLooks, 9),
      dust(),
      dustCopy(),
      sink(),
      tub(),
      boxProp("Symbol23copy3_389", 1, "tool1", "tool2"),
      boxProp("Symbol22copy3_390", 2, "tool3", "tool4"),
      boxProp("Symbol21copy3_391", 3, "tool5", "tool6"),
      boxCopy(),
      door(),
      loose("Symbol19copy2_420", "PickupHolder", look.itemCalled(13, 0, 0, itemName(13)), {pickup(13)}),
      loose("Symbol5copy5_268", "PickupHolder", look.itemCalled(2, 0, 0, itemName(2)), {pickup(2)}),
      loose("Symbol7copy4_402", "PickupHolder", look.itemCalled(5, 0, 0, itemName(5)), {pickup(5)}),
      loose("vdfgdfgd_425", "StateCopy", look.picture("object2", 0, 0, "soap on the shelf"), {hideTaken(2)}),
      loose("fghrh6u_289", "StateCopy", look.picture("object5", 0, 0, "towel on the shelf"), {hideTaken(5)}),
      group("cupboardRoom", {place("dryer", "djfhduswr4r_407", -95, 0), place("drawpuz", "gygett54_406", 95, 0)}),
      group("cupboardView", {place("dryer", "gg_395", -95, 0), place("drawpuz", "gygett54_406", 95, 0)}),
      group("cupboard1Room", {place("trimmer", "bbddg_284", 0, 0)}),
      group("cupboard1View", {place("trimmer", "ghrhrt_400", 0, 0)}),
      group("boxesView", {place("box1", "Symbol23copy3_389", -175, 0), place("box2", "Symbol22copy3_390", 0, 0),
                          place("box3", "Symbol21copy3_391", 175, 0)}),
      group("boxesFar", {place("box1", "bvdfgb54i_309", -175, 0), place("box2", "Symbol22copy3_390", 0, 0),
                         place("box3", "Symbol21copy3_391", 175, 0)}),
  };
  for (const PropDef& p : list) room.props.push_back(p);
}

}  // namespace levels::level4
