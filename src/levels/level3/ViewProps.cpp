// The props that stand in room 3's views: what each frame shows and does.

#include "engine/Variants.h"
#include "levels/level3/Layout.h"
#include "levels/level3/Parts.h"

namespace levels::level3 {

namespace {

// The mirror takes item 1, then item 3, and opens on item 4. The operable one hangs in "s6";
// the copies show it from "s20" (where item 4 can be taken too) and from "bg1" and "s3".
const std::vector<std::string> kMirrorLooks = {
    "mirror - bare", "mirror - the chisel works", "mirror - the chisel works",
    "mirror - one edge loose", "mirror - the wrench works", "mirror - opening",
    "mirror - opening", "mirror - open"};
const std::vector<uint32_t> kMirrorFills = {colour::fixture, colour::moving, colour::moving, colour::moving,
                                            colour::moving,  colour::moving, colour::moving, colour::open};

PropDef mirror() {
  PropDef p = prop("Symbol2copy4_578", "UseTargetClip", 240, 230, colour::fixture, kMirrorLooks);
  p.fills = kMirrorFills;
  p.children = {look.targetChild(1, 0, 60, "use item on mirror", 1, 1),
                look.targetChild(2, 0, 60, "use item on mirror", 4, 4), look.itemChild(4, 0, 60, 8, 8)};
  on(p, 1, {useTarget(1)});
  on(p, 2, {step(3)});
  on(p, 3, {blockerOff(), step(4)});
  on(p, 4, {useTarget(2)});
  timedRun(p, 5, 7);
  on(p, 7, {blockerOff(), step(8)});
  on(p, 8, {pickup(4)});
  return p;
}

PropDef mirrorHolderCopy() {
  PropDef p = prop("greregerhydth_441", "PickupHolder", 240, 230, colour::fixture, kMirrorLooks);
  p.fills = kMirrorFills;
  p.children = {look.itemChild(4, 0, 60, 8, 8)};
  holds(p, 8, {4});
  return p;
}

PropDef mirrorStateCopy() {
  PropDef p = look.copyWithItem("fshdgsfgsgdgf_600", 200, 190, kMirrorLooks, 4, 50, 8);
  p.fills = kMirrorFills;
  return p;
}

// Item 10 unblocks the sink; a tap runs the water, and the drained sink looks into "s4".
PropDef sink() {
  PropDef p = prop("Symbol14copy_571", "UseTargetClip", 240, 230, colour::fixture,
                   {"sink - blocked", "sink - unblocking", "sink - unblocked",
                    "sink - water running", "sink - drained", "sink", "sink - hole empty"});
  p.fills = {colour::fixture, colour::moving, colour::open, colour::water, colour::open, colour::open, colour::open};
  p.children = {look.targetChild(3, 0, 60, "use item on sink", 1, 1),
                look.tapChild("sinks", 0, 60, "turn the tap", 3, 3),
                look.tapChild("sink1", 0, 60, "look into the hole", 5, 5)};
  on(p, 1, {useTarget(3)});
  on(p, 2, {step(3)});
  on(p, 3, {blockerOff(), click("sinks", {set("opensinks"), go(4)})});
  on(p, 4, {blockerOn(), step(5)});
  on(p, 5, {blockerOff(), viewLink("sink1", "ph16", "s4")});
  return p;
}

// The sink seen from above in "s4": its hole offers item 12.
PropDef sinkHole() {
  PropDef p = prop("Symbol18copy_575", "PickupHolder", 200, 150, colour::fixture,
                   {"hole - closed", "hole", "hole", "hole - fuel inside"});
  p.fills = {colour::fixture, colour::moving, colour::moving, colour::open};
  p.children = {look.itemChild(12, 0, 35, 4, 4)};
  holds(p, 4, {12});
  return p;
}

PropDef sinkBasin() {
  PropDef p = prop("sinkBasin", "", 460, 320, colour::fixture, {"sink from above"});
  p.children = {place("hole", "Symbol18copy_575", 0, 40)};
  return p;
}

// Three taps open the bath, which holds items 10 and 11.
PropDef pathtub() {
  PropDef p = prop("Symbol12copy2_564", "ClickStepClip", 280, 200, colour::fixture,
                   {"bath - closed", "bath - curtain open", "bath - cover loose", "bath - open"});
  p.fills = {colour::fixture, colour::moving, colour::moving, colour::open};
  p.children = {look.tapChild("tub1", 0, 55, "open the curtain", 1, 1),
                look.tapChild("tub2", 0, 55, "lift the cover", 2, 2),
                look.tapChild("tub4", 0, 55, "pull the plug", 3, 3), look.itemChild(10, -62, 55, 4, 4),
                look.itemChild(11, 62, 55, 4, 4)};
  tapStep(p, 1, "tub1", {"ph12"}, 2);
  tapStep(p, 2, "tub2", {"ph13"}, 3);
  tapStep(p, 3, "tub4", {"ph15"}, 4);
  holds(p, 4, {10, 11});
  return p;
}

// Six taps empty the dustbin down to item 5. The operable one is in "s9"; "bg1" holds a copy.
const std::vector<std::string> kDustbinLooks = {
    "dustbin - full", "dustbin - 1 of 6 out", "dustbin - 2 of 6 out", "dustbin - 3 of 6 out",
    "dustbin - 4 of 6 out", "dustbin - 5 of 6 out", "dustbin - empty"};

PropDef dustbin() {
  PropDef p = prop("Symbol5copy2_582", "ClickStepClip", 240, 200, colour::fixture, kDustbinLooks);
  for (int k = 1; k <= 6; ++k) {
    const std::string child = "dustbin" + std::to_string(k);
    p.children.push_back(look.tapChild(child, 0, 55, "take out rubbish", k, k));
    tapStep(p, k, child, {"ph" + std::to_string(k)}, k + 1);
  }
  p.children.push_back(look.itemChild(5, 0, 55, 7, 7));
  holds(p, 7, {5});
  return p;
}

PropDef dustbinCopy() { return look.holder("gretger_447", 200, 170, kDustbinLooks, 5, 45, 7); }

// The cupboard's bottom door (item 8), opened by the order lock; "bg1" holds a copy.
PropDef bott() {
  PropDef p = look.holder("Symbol7copy2_585", 170, 160, {"lower door - locked", "lower door - open"}, 8, 35, 2);
  p.fills = {colour::fixture, colour::open};
  return p;
}

PropDef bottCopy() {
  PropDef p = prop("gregdrf_456", "StateCopy", 150, 160, colour::picture,
                   {"lower door - locked", "lower door - open"});
  p.fills = {colour::picture, colour::open};
  p.children = {look.itemPicture(8, 0, 35, 2, 2, "lp")};
  on(p, 2, {when({is("n8")}, {hide("lp")})});
  return p;
}

// The star drawer (item 9), opened by the second lock; emptied once item 9 is taken.
PropDef star() {
  PropDef p = prop("Symbol8copy2_461", "PickupHolder", 150, 160, colour::fixture,
                   {"star drawer - locked", "star drawer - open", "star drawer - empty"});
  p.fills = {colour::fixture, colour::open, colour::open};
  p.children = {look.itemChild(9, 0, 35, 2, 2)};
  props::emptiedFrame(p, standardEngine(), 2, 9, 3);
  return p;
}

// The compartment box takes item 13 and opens on item 16. Operable in "s18", copies elsewhere.
const std::vector<std::string> kCompboxLooks = {"box - shut", "box - opening",
                                                "box - opening", "box - open"};
const std::vector<uint32_t> kCompboxFills = {colour::fixture, colour::moving, colour::moving, colour::open};

PropDef compbox() {
  PropDef p = prop("Symbol9copy_586", "UseTargetClip", 170, 160, colour::fixture, kCompboxLooks);
  p.fills = kCompboxFills;
  p.children = {look.targetChild(6, 0, 35, "use item on box", 1, 1), look.itemChild(16, 0, 35, 4, 4)};
  on(p, 1, {useTarget(6)});
  on(p, 2, {step(3)});
  on(p, 3, {blockerOff(), step(4)});
  holds(p, 4, {16});
  return p;
}

PropDef compboxCopy(const std::string& className) {
  PropDef p = prop(className, "PickupHolder", 150, 160, colour::fixture, kCompboxLooks);
  p.fills = kCompboxFills;
  p.children = {look.itemChild(16, 0, 35, 4, 4)};
  holds(p, 4, {16});
  return p;
}

// The cupboard as each view frames it.
PropDef cupboard(const std::string& className, std::string caption, std::vector<ChildDef> parts) {
  PropDef p = prop(className, "", 470, 260, colour::fixture, {std::move(caption)});
  p.art = box(-235, -130, 470, 260, colour::fixture, "");
  p.children = std::move(parts);
  p.children.insert(p.children.begin(), boxAt("label", 0, -108, 300, 30, colour::fixture,
                                               p.captions.front()));
  p.captions = {""};  // the label says it, above the parts
  return p;
}

// Item 6 lies loose in "s5"; "bg1" shows it from afar.
PropDef looseItem6() {
  PropDef p = prop("Symbol13copy_580", "PickupHolder", 170, 130, colour::wall, {"on the stool"});
  p.children = {look.itemChild(6, 0, 15)};
  p.script[1] = {pickup(6)};
  return p;
}

PropDef looseItem6Copy() {
  PropDef p = prop("gfgrfgrty_473", "StateCopy", 150, 110, colour::picture, {"stool"});
  p.children = {look.picture("object6", 0, 15, look.itemName(6), 0, 0, 110, 40)};
  p.script[1] = {hideTaken(6)};
  return p;
}

// The window glass: pressed while item 17 is selected it breaks and the level ends.
PropDef glass() {
  PropDef p = prop("Symbol3_601", "ExitClip", 360, 300, colour::glass,
                   {"window glass", "window glass - pressed", "window glass - broken"});
  p.children = {look.tapChild("glass1", 0, 60, "press and hold the glass", 1, 2)};
  on(p, 1, {click("glass1", {go(2), when({is("stickvar")}, {go(3), clearGlows(), onRelease({})},
                                          {onRelease({go(1)})})})});
  on(p, 3, {hideBackButton(), call("freeobjfun"), exitLevel()});
  return p;
}

}  // namespace

void addViewProps(RoomDef& room) {
  for (PropDef p :
       {mirror(), mirrorHolderCopy(), mirrorStateCopy(), sink(), sinkHole(), sinkBasin(),
        pathtub(), dustbin(), dustbinCopy(), bott(), bottCopy(), star(), compbox(),
        compboxCopy("gsdfvgsvd_594"), compboxCopy("fsferfre_469"), looseItem6(),
        looseItem6Copy(), glass()})
    room.props.push_back(std::move(p));

  room.props.push_back(cupboard("cupboardRoom", "cupboard",
                                {place("bott", "gregdrf_456", -155, 20),
                                 place("star", "Symbol8copy2_461", 0, 20),
                                 place("compbox", "fsferfre_469", 155, 20)}));
  room.props.push_back(cupboard("cupboardLow", "cupboard - lower door",
                                {place("bott", "Symbol7copy2_585", 0, 20)}));
  room.props.push_back(cupboard("cupboardStar", "cupboard - upper doors",
                                {place("star", "Symbol8copy2_461", -100, 20),
                                 place("compbox", "gsdfvgsvd_594", 100, 20)}));
  room.props.push_back(cupboard("cupboardBox", "cupboard - compartment",
                                {place("star", "Symbol8copy2_461", -100, 20),
                                 place("compbox", "Symbol9copy_586", 100, 20)}));
}

}  // namespace levels::level3
