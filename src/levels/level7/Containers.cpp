// Room 7's closed containers, the copies other views show of them, and the pictures of the dials
// and tiles that an open container shows (its lock's solution).

#include <algorithm>

#include "levels/level7/Layout.h"
#include "levels/level7/Parts.h"
#include "levels/level7/Symbols.h"
#include "props/ClosedContainer.h"

namespace levels::level7 {

namespace {

// The pictures of one lock's dials or tiles: each frame shows that symbol.
struct DialLook {
  std::string className;
  std::vector<std::string> symbols;
  double w;                      // wide enough for its longest symbol
  double captionSize;            // symbols of up to three characters read as sub-labels
  std::vector<uint32_t> fills;   // by frame; empty: all white
};

const DialLook kDigits{"digitDial", symbols::digits(), 40, 16, {}};
const DialLook kColours{"colourDial", symbols::colours(), 76, 20, symbols::colourFills()};
const DialLook kShapes{"shapeDial", symbols::shapes(), 36, 16, {}};
const DialLook kPaws{"pawDial", symbols::paws(), 80, 20, {}};
const DialLook kTiles{"lineTile", symbols::lineParts(), 72, 20, {}};
const DialLook kGauge{"gaugePicture", symbols::gauge(), 80, 20, {0xECECEC, colour::open, colour::open, colour::open}};
constexpr double kDialH = 32, kDialRow = 36;

// Dial or tile children g1..gK laid out in rows of `perRow` below the strip, the first row
// centred on y `top`.
std::vector<ChildDef> dialRows(const DialLook& dial, int count, int perRow, double top, int first, int last) {
  std::vector<ChildDef> out;
  const double pitch = dial.w + 4;
  for (int k = 1; k <= count; ++k) {
    const int col = (k - 1) % perRow, row = (k - 1) / perRow;
    const int inRow = std::min(perRow, count - row * perRow);
    out.push_back(place("g" + std::to_string(k), dial.className, (col - (inRow - 1) / 2.0) * pitch,
                        top + row * kDialRow, first, last));
  }
  return out;
}

// A container that holds one item behind a lock: frame 1 links to the lock's view, frame 2
// offers the item and shows the solution on its dials. Its copy shows the same without the link
// and with a picture of the item.
struct Container {
  std::string className, copyClass;
  std::string what;                 // "white drawer"
  std::string linkName, lockView;   // frame 1's view link
  int item;
  const DialLook& dial;
  std::vector<int> openDials;
  int perRow;
  std::vector<int> shutDials;       // a closed look, where there is one
};

// The children g1.. on the frames of a code.
std::vector<std::pair<std::string, int>> dialLook(const std::vector<int>& frames) {
  std::vector<std::pair<std::string, int>> out;
  for (size_t k = 1; k <= frames.size(); ++k) out.push_back({"g" + std::to_string(k), frames[k - 1]});
  return out;
}

Actions setTo(const std::vector<std::pair<std::string, int>>& look) {
  Actions out;
  for (const auto& [child, frame] : look) out.push_back(goTo(child, frame));
  return out;
}

// Below the strip: the link or the item (a picture of it on a copy), then the dials.
PropDef container(const Container& c, bool copy) {
  PropDef p = prop(copy ? c.copyClass : c.className, copy ? "StateCopy" : "ClosedContainer", kWide, kStrip,
                   colour::fixture, {c.what + " - shut", c.what + " - open"});
  p.fills = {colour::fixture, colour::open};
  // Dials that show on both frames stay across them; the others come with the open frame.
  const bool shutLook = !c.shutDials.empty();
  const double dialsTop = copy ? kSeen + 20 + 6 + kDialH / 2 : kTapped + 40 + 6 + kDialH / 2;
  p.children = dialRows(c.dial, static_cast<int>(c.openDials.size()), c.perRow, dialsTop, shutLook ? 1 : 2, 2);
  if (copy) {
    p.children.push_back(seenItem(c.item, 0, kSeen, 2, 2));
    on(p, 1, setTo(dialLook(c.shutDials)));
    props::copiesTaken(p, 2, {c.item});
    on(p, 2, setTo(dialLook(c.openDials)));
  } else {
    p.children.push_back(look.linkChild(c.linkName, 0, kTapped, "look at its lock", 1, 1));
    p.children.push_back(takeItem(c.item, 0, kTapped, 2, 2));
    props::closedContainer(p, {c.linkName, c.lockView, 2, c.item, dialLook(c.shutDials), dialLook(c.openDials)});
  }
  return p;
}

const std::vector<Container> kPairs = {
    {"sgdfgdf_1247", "xgdfghf_1331", "white drawer", "aa", "zoom3", 1, kDigits, codes::whiteDrawer, 4, {}},
    {"FDHDF_1244", "hjhgjh_1330", "colour drawer", "aa1", "zoom10", 2, kColours, codes::colourDrawer, 3, {}},
    {"FSDGDS_1271", "hgjhhjkh_1332", "book", "ab", "zoom12", 3, kShapes, codes::book, 6, {}},
    {"FSDGDS_1273", "hjgh_1333", "red box", "ad2", "zoom19", 6, kTiles, codes::redBox, 3, codes::redBoxStart},
};

// The cat box has no copy: the one on "bg1" is the container itself.
// Its two dials show the first two of the lock's four.
const Container kCatBox = {
    "FDSGDSF_1241", "", "cat box", "ac1", "zoom17", 5, kPaws, {codes::catBox[0], codes::catBox[1]}, 2, {}};

// The locker: shut, it links to its keyhole; once item 7 has opened it (frame 5) it links to its
// press-counting lock and shows that lock's three gauges. Frames 2 to 4 are the door swinging,
// which no script shows.
PropDef locker() {
  PropDef p = prop("GSDDSF_1250", "ClosedContainer", kWide, kStrip, colour::fixture,
                   {"locker - shut", "locker - opening", "locker - opening", "locker - opening", "locker - open"});
  p.fills = fillRuns({{colour::fixture, 1}, {colour::moving, 3}, {colour::open, 1}});
  p.children = {look.linkChild("cg", 0, kTapped, "look at the keyhole", 1, 1),
                look.linkChild("vh", 0, kTapped, "look at its buttons", 5, 5)};
  for (ChildDef& g : dialRows(kGauge, 3, 3, kTapped + 40 + 6 + kDialH / 2, 5, 5)) p.children.push_back(g);
  props::closedContainer(p, {"cg", "zoom7", 5, 0, {}, {}});
  on(p, 5, {click("vh", {view("zoom8")}), blockerOff(), when({is("open16")}, {goTo("g1", 4)}),
            when({is("open17")}, {goTo("g2", 2)}), when({is("open18")}, {goTo("g3", 3)})});
  return p;
}

// A display-only picture of one dial or tile: frame F shows the lock's symbol F. Drawn as seen,
// so that it does not pass for the lock's own dials, which take taps.
PropDef picture(const DialLook& dial) {
  PropDef p = seen(prop(dial.className, "StateCopy", dial.w, kDialH, colour::dial, dial.symbols));
  p.fills = dial.fills;
  p.art.captionSize = dial.captionSize;
  return p;
}

}  // namespace

void addContainers(RoomDef& room) {
  for (const Container& c : kPairs) {
    room.props.push_back(container(c, false));
    room.props.push_back(container(c, true));
  }
  room.props.push_back(container(kCatBox, false));
  room.props.push_back(locker());
  for (const DialLook* d : {&kDigits, &kColours, &kShapes, &kPaws, &kTiles, &kGauge})
    room.props.push_back(picture(*d));
}

}  // namespace levels::level7
