// Room 6's props: six closed containers, four copies of them for other views, four clips that
// carry out item uses, the circle's playback, the exit door, and the dials and tiles they show.

#include "levels/level6/Layout.h"
#include "levels/level6/Parts.h"
#include "props/ClosedContainer.h"
#include "props/PlaybackClip.h"

namespace levels::level6 {

namespace {

// A prop drawn as a caption strip (one caption and fill per frame); its children stand below.
PropDef fixture(std::string className, std::string kind, std::vector<std::string> captions,
                std::vector<uint32_t> fills = {}) {
  PropDef p = props::prop(std::move(className), std::move(kind), kWide, kStrip, colour::fixture, std::move(captions));
  p.fills = std::move(fills);
  return p;
}

// A display-only dial or tile class: frame F shows looks[F - 1], a few characters, read as a
// sub-label. Drawn as a picture, not as the locks' own dials, since it takes no tap.
PropDef symbols(std::string className, std::vector<std::string> looks, double w) {
  PropDef p = props::prop(std::move(className), "StateCopy", w, 30, colour::dial, std::move(looks));
  p.art.captionSize = 16;
  return seen(std::move(p));
}

std::vector<std::string> numbers(int count) {
  std::vector<std::string> out;
  for (int k = 1; k <= count; ++k) out.push_back(std::to_string(k));
  return out;
}

// Children prefix+1..count of class `cls` in rows of `perRow` centred below the strip, the
// first row centred on y0.
std::vector<ChildDef> row(const std::string& prefix, const std::string& cls, int count, int perRow, double y0,
                          double pitch, int first = 0, int last = 0) {
  std::vector<ChildDef> out;
  for (int k = 1; k <= count; ++k) {
    const int col = (k - 1) % perRow, line = (k - 1) / perRow;
    out.push_back(place(prefix + std::to_string(k), cls, (col - (perRow - 1) / 2.0) * pitch, y0 + line * 32, first,
                        last));
  }
  return out;
}

void add(std::vector<ChildDef>& to, std::vector<ChildDef> more) { to.insert(to.end(), more.begin(), more.end()); }

// The sum runs down from the child's centre: half its height of 80, a gap of 6, then half a
// 30-high dial.
constexpr double kDials = kTapped + 40 + 6 + 15;  // the first row of dials below an 80-high child
constexpr double kDialsSeen = kSeen + 15 + 4 + 15;  // ... below a picture

// What the mirror shows of a code: every character in reverse order.
std::string backToFront(const std::vector<int>& code) {
  // Reversing the characters also turns two-digit numbers round, as a mirror would: {3, 6, 7, 10}
  // is written "3   6   7   10" and comes out as "01   7   6   3".
  const std::string ahead = spaced(code);
  return std::string(ahead.rbegin(), ahead.rend());
}

std::vector<int> oneToSixteen() {
  std::vector<int> v;
  for (int k = 1; k <= 16; ++k) v.push_back(k);
  return v;
}

const std::vector<uint32_t> kShutOpen = {colour::fixture, colour::open};

std::vector<PropDef> containers() {
  PropDef dra1 = fixture("fghfg_1393", "ClosedContainer", {"drawer - shut", "drawer - open"}, kShutOpen);
  // The lock link and the item share a place but not a frame: the link shows on frame 1, the item
  // on frame 2. The box, the second drawer and the letter follow the same plan.
  dra1.children = {look.linkChild("aa", 0, kTapped, "the drawer's lock", 1, 1), look.itemChild(1, 0, kTapped, 2, 2)};
  add(dra1.children, row("g", "dial4", 4, 4, kDials, 44, 2, 2));
  props::shutWithLink(dra1, "aa", "zoom3");
  // Frame 2 holds item 1, and g1 to g4 show 2, 4, 1 and 3. The lock solution1 takes its target
  // from the same list, so the open drawer shows the code that opened it.
  props::openWith(dra1, 2, 1, kDrawerCode);

  PropDef box = fixture("AFSDFSA_1463", "ClosedContainer", {"box - shut", "box - open"}, kShutOpen);
  box.children = {look.linkChild("ab1", 0, kTapped, "the box's lock", 1, 1), look.itemChild(3, 0, kTapped, 2, 2)};
  props::shutWithLink(box, "ab1", "zoom6");
  props::openWith(box, 2, 3);

  PropDef draw2 = fixture("GDFGDF_1390", "ClosedContainer", {"second drawer - shut", "second drawer - open"}, kShutOpen);
  draw2.children = {look.linkChild("ac1", 0, kTapped, "the second drawer's lock", 1, 1), look.itemChild(4, 0, kTapped, 2, 2)};
  add(draw2.children, row("g", "dial10", 4, 4, kDials, 44, 2, 2));
  props::shutWithLink(draw2, "ac1", "zoom9");
  props::openWith(draw2, 2, 4, kSecondDrawerCode);

  PropDef letter = fixture("sdfsdcopy_1465", "ClosedContainer", {"letter - sealed", "letter - open"}, kShutOpen);
  letter.children = {look.linkChild("cg", 0, kTapped, "the letter's seal", 1, 1), look.itemChild(5, 0, kTapped, 2, 2)};
  props::shutWithLink(letter, "cg", "zoom23");
  props::openWith(letter, 2, 5);

  // Two locks in turn: ae on frame 1 leads to the first, which sets open10, and va on frame 2 to
  // the second, which sets open17. The second has open15 as its precondition, the circle's flag,
  // so the circle must be turned before that lock can be solved.
  PropDef redbox = fixture("gsddf_1344", "ClosedContainer", {"red case - shut", "red case - half open", "red case - open"},
                           {colour::fixture, colour::moving, colour::open});
  redbox.children = {look.linkChild("ae", 0, kTapped, "the case's first lock", 1, 1),
                     look.linkChild("va", 0, kTapped, "the case's second lock", 2, 2), look.itemChild(7, 0, kTapped, 3, 3)};
  add(redbox.children, row("g", "dial16", 16, 8, kDials, 32, 3, 3));
  props::shutWithLink(redbox, "ae", "zoom15");
  props::secondLink(redbox, 2, "va", "zoom22");
  props::openWith(redbox, 3, 7, oneToSixteen());

  // Shut, the circle shows its hints over its tiles, then its link; open, the turning circle.
  PropDef circle = fixture("bnjkjhkj_1472", "ClosedContainer", {"circle - shut", "circle - open"}, kShutOpen);
  add(circle.children, row("a", "hint8", 8, 8, kSeen, 32, 1, 1));
  add(circle.children, row("g", "tile8", 8, 8, kSeen + 32, 32, 1, 1));
  circle.children.push_back(look.linkChild("bb", 0, kSeen + 32 + 15 + 6 + 40, "the circle's tiles", 1, 1));
  circle.children.push_back(place("round", "Symbol2copy7_1338", 0, kStrip / 2 + 6 + kStrip / 2, 2, 2));
  // a1 shows hint frame 7, which hintLooks draws as shape 2, the first entry of kTilesSolved, so
  // the row reads as the solution from left to right. kHints can be reordered, since hintLooks
  // follows it, but it must hold each of 1 to 8 once.
  props::childFrames(circle, 1, "a", kHints);
  props::childFrames(circle, 1, "g", kTilesStart);
  props::shutWithLink(circle, "bb", "zoom21");
  // 14 is the last frame of round, and open15 the flag tied to its run. If the run's length
  // changes, this 14, the captions and fills of round and the frame of its places box must change
  // together.
  props::playsOnce(circle, 2, "round", 2, "open15", 14);

  return {dra1, box, draw2, letter, redbox, circle};
}

std::vector<PropDef> copies() {
  // Unlike the container, this copy leads to no lock: ab1 is a plain picture here, while item 3
  // still stands on frame 2 as an item child.
  PropDef box = fixture("fjhgj_1387", "PickupHolder", {"box - shut", "box - open"}, kShutOpen);
  box.children = {seen(boxAt("ab1", 0, kSeen, 200, 30, colour::picture, "a lock", 1, 1)), look.itemChild(3, 0, kTapped, 2, 2)};
  props::holds(box, 2, {3});

  PropDef letter = fixture("sdfsd_1340", "PickupHolder", {"letter - sealed", "letter - open"}, kShutOpen);
  letter.children = {look.itemChild(5, 0, kTapped, 2, 2)};
  props::holds(letter, 2, {5});

  PropDef redbox = fixture("gsddfcopy_1475", "StateCopy", {"red case - shut", "red case - half open", "red case - open"},
                           {colour::fixture, colour::moving, colour::open});
  // The item is a picture under the pickup's name, not an itemChild, so it is 30 high and the
  // dials start at kDialsSeen instead of kDials. copiesTaken is given the same item 7 for frame 3.
  redbox.children = {look.picture(look.pickupPrefix + std::string("7"), 0, kSeen, look.itemName(7), 3, 3, 200, 30)};
  add(redbox.children, row("g", "dial16", 16, 8, kDialsSeen, 32, 3, 3));
  props::copiesTaken(redbox, 3, {7});
  props::childFrames(redbox, 3, "g", oneToSixteen());

  PropDef circle = fixture("szdsd_1336", "StateCopy", {"circle - shut", "circle - open", "circle - open"},
                           {colour::fixture, colour::open, colour::open});
  add(circle.children, row("a", "hint8", 8, 8, kSeen, 32, 1, 1));
  add(circle.children, row("g", "tile8", 8, 8, kSeen + 32, 32, 1, 1));
  props::childFrames(circle, 1, "a", kHints);
  props::childFrames(circle, 1, "g", kTilesStart);

  // The room's clip `a` on "zoom17" and "zoom18", holding the red case's copy `b1`.
  PropDef shelf = fixture("caseShelf", "", {"shelf with the red case"});
  shelf.children = {place("b1", "gsddfcopy_1475", 0, kStrip + 6)};
  return {box, letter, redbox, circle, shelf};
}

std::vector<PropDef> useClips() {
  std::vector<std::string> dubLooks = {"cabinet - shut", "cabinet - needs a crank"};
  for (int f = 3; f <= 6; ++f) dubLooks.push_back("cabinet - cranking");
  dubLooks.push_back("cabinet - add a handle");
  for (int f = 8; f <= 11; ++f) dubLooks.push_back("cabinet - turning");
  dubLooks.push_back("cabinet - opened");
  // The runs must add up to the twelve captions: 2 + 4 + 1 + 4 + 1. Frame 7 is a resting frame
  // like 1 and 2, so it takes the fixture colour between two moving runs.
  PropDef dub = fixture("gsfdhfd_1398", "UseTargetClip", dubLooks,
                        fillRuns({{colour::fixture, 2}, {colour::moving, 4}, {colour::fixture, 1}, {colour::moving, 4},
                                  {colour::open, 1}}));
  dub.children = {look.tapChild("aa1", 0, kTapped, "open the cabinet", 1, 1),
                  look.targetChild(1, 0, kTapped, "use an item here", 2, 2),
                  look.targetChild(2, 0, kTapped, "use an item here", 7, 7),
                  look.linkChild("eb", 0, kTapped, "look inside", 12, 12)};
  props::tapStep(dub, 1, "aa1", {}, 2);
  // The clip rests on frames 2 and 7, where a use target is live, and runs on its own from 3 to 7
  // and from 8 to 12. Each run switches the blocker on at its first frame and off at the frame
  // where it stops; without the second half the blocker would stay on.
  on(dub, 2, {set("open2"), useTarget(1)});
  on(dub, 3, {blockerOn()});
  props::timedRun(dub, 3, 7);
  on(dub, 7, {blockerOff(), useTarget(2)});
  on(dub, 8, {blockerOn()});
  props::timedRun(dub, 8, 12);
  // open3 is the precondition of the box lock, whose code is the drawing in this cabinet, so the
  // clue and the lock become available together.
  on(dub, 12, {blockerOff(), set("open3"), viewLink("eb", "", "zoom20")});

  PropDef mirror = fixture("SGDDF_1407", "UseTargetClip",
                           {"mirror - blank", "mirror - lens fitted", "mirror - turning", "mirror - shows a sign"},
                           {colour::fixture, colour::moving, colour::moving, colour::open});
  mirror.children = {look.targetChild(3, 0, kTapped, "use an item here", 1, 1),
                     boxAt("sign", 0, kTapped, 240, 80, colour::clue, "a sign, back to front:\n" + backToFront(kSecondDrawerCode), 4, 4)};
  // Its target is live on "zoom7" only; elsewhere it is not drawn.
  on(mirror, 1, {when({viewIs("zoom7")}, {useTarget(3)}, {hide("hitstobj3")})});
  on(mirror, 2, {blockerOn(), step(3)});
  on(mirror, 3, {step(4)});
  // open5 is the precondition of the second drawer's lock, whose code the sign shows on this
  // frame.
  on(mirror, 4, {blockerOff(), set("open5")});

  std::vector<std::string> pipeLooks = {"pipe - dry", "pipe - valve fitted", "pipe - valve turning",
                                        "pipe - needs a piece"};
  for (int f = 5; f <= 8; ++f) pipeLooks.push_back("pipe - filling");
  pipeLooks.push_back("pipe - full");
  PropDef pipe = fixture("SDFGSDFSDA_1409", "UseTargetClip", pipeLooks,
                         fillRuns({{colour::fixture, 1}, {colour::moving, 3}, {colour::water, 5}}));
  pipe.children = {look.targetChild(4, 0, kTapped, "use an item here", 1, 1), place("tap", "pipeTap", 0, kTapped, 2, 3),
                   look.targetChild(5, 0, kTapped, "use an item here", 4, 4),
                   look.linkChild("ad2", 0, kTapped, "follow the pipe", 9, 9)};
  on(pipe, 1, {when({viewIs("zoom12")}, {useTarget(4)}, {hide("hitstobj4")})});
  // The tap child goes to its turned look before the clip moves to frame 3. It is placed on frames
  // 2 and 3, so the turned look can still be seen while the valve turns.
  on(pipe, 2, {click("tap", {goTo("tap", 2), go(3)})});
  on(pipe, 3, {blockerOn(), step(4)});
  on(pipe, 4, {blockerOff(), set("open8"), useTarget(5)});
  on(pipe, 5, {blockerOn()});
  props::timedRun(pipe, 5, 9);
  // open9 is the precondition of solution2, the dial lock whose code is how far the water fills
  // the cups, so the pipe must be full before that lock can be worked.
  on(pipe, 9, {blockerOff(), viewLink("ad2", "", "zoom13"), set("open9")});
  PropDef tap = props::prop("pipeTap", "StateCopy", 240, 80, colour::tappable, {"the valve: turn it", "the valve: turned"});
  tap.fills = {colour::tappable, colour::open};

  // The door's run ends by leaving its view: its last frame shows "zoom18" 400 ms after `open11`.
  PropDef door = fixture("jklnhkl_1496", "UseTargetClip",
                         {"door - locked", "door - key turning", "door - unlocking", "door - unlocked", "door - opening"},
                         fillRuns({{colour::fixture, 1}, {colour::moving, 2}, {colour::open, 2}}));
  door.children = {look.targetChild(6, 0, kTapped, "use an item here", 1, 1)};
  on(door, 1, {useTarget(6)});
  on(door, 2, {blockerOn(), step(3)});
  on(door, 3, {step(4)});
  // open11 is set before the last frame changes the view, so the flag already holds when "zoom18"
  // is shown.
  on(door, 4, {set("open11"), step(5)});
  on(door, 5, {view("zoom18")});

  return {dub, mirror, pipe, tap, door};
}

std::vector<PropDef> playbackAndExit() {
  std::vector<std::string> turns(14, "the circle turning");
  turns.back() = "the circle turned round";
  PropDef round = props::prop("Symbol2copy7_1338", "PlaybackClip", kWide, kStrip, colour::picture, turns);
  round.fills = fillRuns({{colour::moving, 13}, {colour::open, 1}});
  // Turned round, the circle shows what lay under it: the case's sixteen places, numbered in the
  // rows of four its second lock's dials stand in.
  std::string places = "under the circle, in rows of four:";
  // k % 4 is 1 for 1, 5, 9 and 13, which start a new line; the others follow after three spaces.
  // Four to a row matches perRow in changepuz.
  for (int k = 1; k <= 16; ++k) places += std::string(k % 4 == 1 ? "\n" : "   ") + std::to_string(k);
  round.children = {boxAt("places", 0, kStrip / 2 + 6 + 80, 360, 160, colour::clue, places, 14, 14)};
  // open15 is the precondition of changepuz, so this run is what lets the case's second lock be
  // worked.
  props::oneShotRun(round, {set("open15")});

  PropDef exit = fixture("DGSDF_1367", "ExitClip",
                         {"the way out - shut", "the way out - opening", "the way out - opening",
                          "the way out - opening", "the way out - open"},
                         fillRuns({{colour::fixture, 1}, {colour::moving, 3}, {colour::open, 1}}));
  exit.children = {look.linkChild("ba", 0, kTapped, "the door and its lock", 1, 1)};
  props::shutWithLink(exit, "ba", "zoom17");
  on(exit, 5, {hideBackButton(), exitLevel()});
  return {round, exit};
}

}  // namespace

void addProps(RoomDef& room) {
  for (auto group : {containers(), copies(), useClips(), playbackAndExit()})
    room.props.insert(room.props.end(), group.begin(), group.end());
  // The row calls name these classes by string, so a name changed here must be changed there too.
  // The 30-wide symbols stand 32 apart; dial4 and dial10 stand 44 apart and can be 40 wide.
  room.props.push_back(symbols("dial4", numbers(4), 40));
  room.props.push_back(symbols("dial10", numbers(10), 40));
  room.props.push_back(symbols("dial16", numbers(16), 30));
  room.props.push_back(symbols("tile8", shapes(), 30));
  room.props.push_back(symbols("hint8", hintLooks(), 30));
}

}  // namespace levels::level6
