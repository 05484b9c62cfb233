// Room 6's props: six closed containers, four copies of them for other views, four clips that
// carry out item uses, the circle's playback, the exit door, and the dials and tiles they show.

#include "levels/level6/Layout.h"
#include "levels/level6/Parts.h"
#include "props/ClosedContainer.h"
#include "props/PlaybackClip.h"

namespace levels::level6 {

namespace {

// A prop drawn as a header strip with its caption (one per frame); its children stand below.
PropDef fixture(std::string className, std::string kind, std::vector<std::string> captions) {
  PropDef p = props::prop(std::move(className), std::move(kind), 230, 36, colour::fixture, std::move(captions));
  p.art = box(-115, -100, 230, 36, colour::fixture, p.art.caption);
  p.art.captionSize = 13;
  return p;
}

// A display-only dial or tile class of `frames` frames, captioned by its symbol.
PropDef symbols(std::string className, int frames, double w, double h, std::string what) {
  std::vector<std::string> captions;
  for (int f = 1; f <= frames; ++f) captions.push_back(what + std::to_string(f));
  PropDef p = props::prop(std::move(className), "StateCopy", w, h, colour::dial, captions);
  p.art.captionSize = 12;
  return p;
}

// Children prefix+1..count of class `cls` in rows of `perRow`, from (x0, y0) at a pitch.
std::vector<ChildDef> row(const std::string& prefix, const std::string& cls, int count, int perRow, double x0,
                          double y0, double dx, double dy, int first = 0, int last = 0) {
  std::vector<ChildDef> out;
  for (int k = 1; k <= count; ++k)
    out.push_back(place(prefix + std::to_string(k), cls, x0 + ((k - 1) % perRow) * dx, y0 + ((k - 1) / perRow) * dy,
                        first, last));
  return out;
}

void add(std::vector<ChildDef>& to, std::vector<ChildDef> more) { to.insert(to.end(), more.begin(), more.end()); }

const std::vector<int> kHints = {7, 4, 5, 8, 2, 1, 3, 6};
const std::vector<int> kTilesStart = {5, 2, 1, 3, 4, 8, 6, 7};
std::vector<int> oneToSixteen() {
  std::vector<int> v;
  for (int k = 1; k <= 16; ++k) v.push_back(k);
  return v;
}

std::vector<PropDef> containers() {
  PropDef dra1 = fixture("fghfg_1393", "ClosedContainer", {"drawer - shut", "drawer - open"});
  dra1.children = {look.tapChild("aa", 0, -45, "the drawer's lock", 1, 1), look.itemChild(1, 0, 45, 2, 2)};
  add(dra1.children, row("g", "dial4", 4, 4, -78, -40, 52, 0, 2, 2));
  props::shutWithLink(dra1, "aa", "zoom3");
  props::openWith(dra1, 2, 1, {2, 4, 1, 3});

  PropDef box = fixture("AFSDFSA_1463", "ClosedContainer", {"box - shut", "box - open"});
  box.children = {look.tapChild("ab1", 0, -45, "the box's lock", 1, 1), look.itemChild(3, 0, 0, 2, 2)};
  props::shutWithLink(box, "ab1", "zoom6");
  props::openWith(box, 2, 3);

  PropDef draw2 = fixture("GDFGDF_1390", "ClosedContainer", {"second drawer - shut", "second drawer - open"});
  draw2.children = {look.tapChild("ac1", 0, -45, "the drawer's lock", 1, 1), look.itemChild(4, 0, 45, 2, 2)};
  add(draw2.children, row("g", "dial10", 4, 4, -78, -40, 52, 0, 2, 2));
  props::shutWithLink(draw2, "ac1", "zoom9");
  props::openWith(draw2, 2, 4, {3, 6, 7, 10});

  PropDef letter = fixture("sdfsdcopy_1465", "ClosedContainer", {"letter - sealed", "letter - open"});
  letter.children = {look.tapChild("cg", 0, -45, "the letter's seal", 1, 1), look.itemChild(5, 0, 0, 2, 2)};
  props::shutWithLink(letter, "cg", "zoom23");
  props::openWith(letter, 2, 5);

  PropDef redbox = fixture("gsddf_1344", "ClosedContainer",
                           {"red case - shut", "red case - half open", "red case - open"});
  redbox.children = {look.tapChild("ae", 0, -45, "the case's first lock", 1, 1),
                     look.tapChild("va", 0, -45, "the case's second lock", 2, 2), look.itemChild(7, 0, 85, 3, 3)};
  add(redbox.children, row("g", "dial16", 16, 4, -69, -55, 46, 28, 3, 3));
  props::shutWithLink(redbox, "ae", "zoom15");
  props::secondLink(redbox, 2, "va", "zoom22");
  props::openWith(redbox, 3, 7, oneToSixteen());

  PropDef circle = fixture("bnjkjhkj_1472", "ClosedContainer", {"circle - shut", "circle - open"});
  add(circle.children, row("a", "hint8", 8, 8, -98, -50, 28, 0, 1, 1));
  add(circle.children, row("g", "tile8", 8, 8, -98, -15, 28, 0, 1, 1));
  circle.children.push_back(look.tapChild("bb", 0, 35, "the circle's tiles", 1, 1));
  circle.children.push_back(place("round", "Symbol2copy7_1338", 0, 0, 2, 2));
  props::childFrames(circle, 1, "a", kHints);
  props::childFrames(circle, 1, "g", kTilesStart);
  props::shutWithLink(circle, "bb", "zoom21");
  props::playsOnce(circle, 2, "round", 2, "open15", 14);

  return {dra1, box, draw2, letter, redbox, circle};
}

std::vector<PropDef> copies() {
  PropDef box = fixture("fjhgj_1387", "PickupHolder", {"box - shut", "box - open"});
  box.children = {boxAt("ab1", 0, -45, 170, 40, colour::picture, "a lock (seen)", 1, 1), look.itemChild(3, 0, 0, 2, 2)};
  props::holds(box, 2, {3});

  PropDef letter = fixture("sdfsd_1340", "PickupHolder", {"letter - sealed", "letter - open"});
  letter.children = {look.itemChild(5, 0, 0, 2, 2)};
  props::holds(letter, 2, {5});

  PropDef redbox = fixture("gsddfcopy_1475", "StateCopy",
                           {"red case - shut", "red case - half open", "red case - open"});
  redbox.children = {look.itemPicture(7, 0, 85, 3, 3)};
  add(redbox.children, row("g", "dial16", 16, 4, -69, -55, 46, 28, 3, 3));
  props::copiesTaken(redbox, 3, {7});
  props::childFrames(redbox, 3, "g", oneToSixteen());

  PropDef circle = fixture("szdsd_1336", "StateCopy", {"circle - shut", "circle - open", "circle - open"});
  add(circle.children, row("a", "hint8", 8, 8, -98, -50, 28, 0, 1, 1));
  add(circle.children, row("g", "tile8", 8, 8, -98, -15, 28, 0, 1, 1));
  props::childFrames(circle, 1, "a", kHints);
  props::childFrames(circle, 1, "g", kTilesStart);

  // The room's clip `a` on "zoom17" and "zoom18", holding the red case's copy `b1`.
  PropDef shelf = fixture("caseShelf", "", {"shelf with the red case"});
  shelf.children = {place("b1", "gsddfcopy_1475", 0, 30)};
  return {box, letter, redbox, circle, shelf};
}

std::vector<PropDef> useClips() {
  std::vector<std::string> dubLooks = {"cabinet - shut", "cabinet - open, wants a crank"};
  for (int f = 3; f <= 6; ++f) dubLooks.push_back("cabinet - cranking " + std::to_string(f - 2) + " of 4");
  dubLooks.push_back("cabinet - wants a handle");
  for (int f = 8; f <= 11; ++f) dubLooks.push_back("cabinet - turning " + std::to_string(f - 7) + " of 4");
  dubLooks.push_back("cabinet - opened");
  PropDef dub = fixture("gsfdhfd_1398", "UseTargetClip", dubLooks);
  dub.children = {look.tapChild("aa1", 0, -40, "open the cabinet", 1, 1), look.targetChild(1, 0, -40, "use an item here", 2, 2),
                  look.targetChild(2, 0, -40, "use an item here", 7, 7), look.tapChild("eb", 0, -40, "look inside", 12, 12)};
  props::tapStep(dub, 1, "aa1", {}, 2);
  on(dub, 2, {set("open2"), useTarget(1)});
  on(dub, 3, {blockerOn()});
  props::timedRun(dub, 3, 7);
  on(dub, 7, {blockerOff(), useTarget(2)});
  on(dub, 8, {blockerOn()});
  props::timedRun(dub, 8, 12);
  on(dub, 12, {blockerOff(), set("open3"), viewLink("eb", "", "zoom20")});

  PropDef mirror = fixture("SGDDF_1407", "UseTargetClip",
                           {"mirror - blank", "mirror - lens fitted", "mirror - turning", "mirror - showing a sign"});
  mirror.children = {look.targetChild(3, 0, -40, "use an item here", 1, 1)};
  on(mirror, 1, {when({viewIs("zoom7")}, {useTarget(3)})});  // its target is live on "zoom7" only
  on(mirror, 2, {blockerOn(), step(3)});
  on(mirror, 3, {step(4)});
  on(mirror, 4, {blockerOff(), set("open5")});

  std::vector<std::string> pipeLooks = {"pipe - dry", "pipe - valve fitted", "pipe - valve turning",
                                        "pipe - wants a piece"};
  for (int f = 5; f <= 8; ++f) pipeLooks.push_back("pipe - filling " + std::to_string(f - 4) + " of 4");
  pipeLooks.push_back("pipe - full");
  PropDef pipe = fixture("SDFGSDFSDA_1409", "UseTargetClip", pipeLooks);
  pipe.children = {look.targetChild(4, 0, -40, "use an item here", 1, 1), place("tap", "pipeTap", 0, -40, 2, 3),
                   look.targetChild(5, 0, -40, "use an item here", 4, 4), look.tapChild("ad2", 0, -40, "follow the pipe", 9, 9)};
  on(pipe, 1, {when({viewIs("zoom12")}, {useTarget(4)})});
  on(pipe, 2, {click("tap", {goTo("tap", 2), go(3)})});
  on(pipe, 3, {blockerOn(), step(4)});
  on(pipe, 4, {blockerOff(), set("open8"), useTarget(5)});
  on(pipe, 5, {blockerOn()});
  props::timedRun(pipe, 5, 9);
  on(pipe, 9, {blockerOff(), viewLink("ad2", "", "zoom13"), set("open9")});
  PropDef tap = symbols("pipeTap", 2, 170, 40, "");
  tap.captions = {"the valve: turn it", "the valve: turned"};
  tap.art.fill = colour::tappable;

  // The door's run ends by leaving its view: its last frame shows "zoom18" 400 ms after `open11`.
  PropDef door = fixture("jklnhkl_1496", "UseTargetClip",
                         {"door - locked", "door - key turning", "door - unlocking", "door - unlocked", "door - opening"});
  door.children = {look.targetChild(6, 0, -40, "use an item here", 1, 1)};
  on(door, 1, {useTarget(6)});
  on(door, 2, {blockerOn(), step(3)});
  on(door, 3, {step(4)});
  on(door, 4, {set("open11"), step(5)});
  on(door, 5, {view("zoom18")});

  return {dub, mirror, pipe, tap, door};
}

std::vector<PropDef> playbackAndExit() {
  std::vector<std::string> turns;
  for (int f = 1; f <= 14; ++f) turns.push_back(f == 14 ? "the circle turned round" : "the circle turning, " + std::to_string(f));
  PropDef round = props::prop("Symbol2copy7_1338", "PlaybackClip", 220, 60, colour::picture, turns);
  props::oneShotRun(round, {set("open15")});

  PropDef exit = fixture("DGSDF_1367", "ExitClip", {"the way out - shut", "the way out", "the way out", "the way out", "the way out - open"});
  exit.children = {look.tapChild("ba", 0, -40, "the door and its lock", 1, 1)};
  props::shutWithLink(exit, "ba", "zoom17");
  on(exit, 5, {hide("@back_btn"), exitLevel()});
  return {round, exit};
}

}  // namespace

void addProps(RoomDef& room) {
  for (auto group : {containers(), copies(), useClips(), playbackAndExit()})
    room.props.insert(room.props.end(), group.begin(), group.end());
  room.props.push_back(symbols("dial4", 4, 46, 30, ""));
  room.props.push_back(symbols("dial10", 10, 46, 30, ""));
  room.props.push_back(symbols("dial16", 16, 42, 24, ""));
  room.props.push_back(symbols("tile8", 8, 26, 28, "t"));
  room.props.push_back(symbols("hint8", 8, 26, 28, "h"));
}

}  // namespace levels::level6
