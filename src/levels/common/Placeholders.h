#pragma once

// The placeholder look every built-in room draws with: one palette, the size of each kind of
// box, and shorthands for labelled boxes, so that a room's tables say where things are and what
// they read, not how boxes are made. Restyle here: a room names only what differs in it.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Layout.h"
#include "engine/Recipes.h"

namespace levels::common {

// The room area a view draws on (the bar stands to its right, the ad banner below it).
constexpr double kViewW = engine::layout::kRoomW, kViewH = engine::layout::kRoomH;

namespace colour {
constexpr uint32_t wall = 0xE8E2D4;
constexpr uint32_t hotspot = 0xB8D8F0;   // a place to look at closer
constexpr uint32_t shortcut = 0xC8E6C0;  // a spot or child that leads to another view
constexpr uint32_t fixture = 0xD8CFC0;   // furniture, containers, the things items are used on
constexpr uint32_t tappable = 0xFFD27A;  // a child that reacts to a press
constexpr uint32_t target = 0xF4A6A6;    // a use target
constexpr uint32_t item = 0xA6E3A1;      // something to pick up
constexpr uint32_t picture = 0xECECEC;   // seen, not operable here
constexpr uint32_t panel = 0xF6F0E0;
constexpr uint32_t icon = 0xDDEEFF;
constexpr uint32_t dial = 0xFFFFFF;
constexpr uint32_t lock = 0xCFE3F7;    // a puzzle's plate
constexpr uint32_t clue = 0xFFF6C8;    // a code written somewhere in the room
constexpr uint32_t button = 0xFFD27F;  // a room's own button (back, zoom out)
// States shown by fill as well as by caption.
constexpr uint32_t open = 0xBFE3B4;    // a container, lock or door that has opened
constexpr uint32_t moving = 0xF2E2A0;  // something on its way between two states
constexpr uint32_t water = 0xA9D2F2;
}  // namespace colour

// Each frame's fill, by runs: {fill, frames} pairs in frame order.
inline std::vector<uint32_t> fillRuns(std::initializer_list<std::pair<uint32_t, int>> runs) {
  std::vector<uint32_t> out;
  for (auto [fill, frames] : runs) out.insert(out.end(), static_cast<size_t>(frames), fill);
  return out;
}

// A prop drawn as a caption strip (its art, naming the frame shown) with its children below the
// strip, so that no child covers the caption.
namespace strip {
constexpr double kStrip = 34;   // height of the strip, centred on y = 0
constexpr double kWide = 260;   // its width
constexpr double kTapped = 61;  // centre of an 80-high child just below it
}  // namespace strip

struct Size {
  double w, h;
};

// A box of w x h centred on (x, y).
struct Strip {
  double x, y, w, h;
};

// Whatever takes a tap is at least 80 x 80, a thumb's width on a phone; pictures only read.
namespace size {
constexpr Size tap{170, 80};
constexpr Size target{150, 80};
constexpr Size item{110, 80};
constexpr Size picture{130, 40};
constexpr Size hotspot{170, 80};
constexpr Size shortcut{240, 80};
constexpr Size row{170, 40};  // the storage-bar rooms' rows, laid out for this height
// A zoom view's title across the top of the room area, and an examine panel's, left of the
// close button the engine puts in the panel's top-right corner.
constexpr Strip viewTitle{kViewW / 2, 24, 640, 34};
constexpr Strip mainTitle{185, 24, 350, 34};
constexpr Strip panelTitle{-90, -engine::layout::kPanelH / 2 + 35, 520, 34};
}  // namespace size

// Drawn as something seen, not as a button (engine::seenLook): a picture placed, or a prop class
// whose every frame is one.
engine::ChildDef seen(engine::ChildDef picture);
engine::PropDef seen(engine::PropDef picture);

// A labelled box of w x h centred on (x, y), on frames first..last of its parent (0: all).
engine::ChildDef boxAt(std::string name, double x, double y, double w, double h, uint32_t fill,
                       std::string caption, int first = 0, int last = 0);

// An examine panel's title, and the panel: its plain art, its title, then what it holds.
engine::ChildDef panelTitle(std::string caption);
engine::PanelDef panel(int number, int item, std::string caption, std::vector<engine::ChildDef> contents);

// Items 1..room.itemCount, each a w x h icon captioned name(id); an item listed in `iconClasses`
// shows that prop class in the bar.
void addItemIcons(engine::RoomDef& room, Size icon, const std::map<int, std::string>& iconClasses,
                  std::string (*name)(int));

// The main view "bg1" of w x h, its wall only.
engine::ViewDef bareMainView(uint32_t wall, double w = kViewW, double h = kViewH);

// A prop used, opened, then emptied: use target `target` on frame 1, the tappable `tap` on frame
// 2 and the pickup of `item` on frame 3, all below its caption.
struct UseTapTake {
  std::string className;
  double w, h;
  std::vector<std::string> looks;  // the three frames' captions
  int target;
  std::string targetCaption;
  std::string tap, tapCaption;
  int item;
};

// A room's names for its items, indexed by item number (entry 0 unused), so that its pickups,
// its pictures of items and its bar icons call an item the same.
struct ItemNames {
  const char* const* names = nullptr;
  int count = 0;  // entries, entry 0 included
};

// How one room draws its children: the names its engine gives pickups and use targets, its
// wall, and the sizes that differ from the shared ones.
struct Look {
  const char* pickupPrefix = "object";
  const char* targetPrefix = "hitobj";
  uint32_t wall = colour::wall;
  Size tapBox = size::tap, targetBox = size::target, itemBox = size::item, pictureBox = size::picture;
  Size hotspotBox = size::hotspot, shortcutBox = size::shortcut;
  Strip title = size::viewTitle;
  double captionSize = 0;         // 0: the art's own
  const char* take = ": take";    // after what a pickup's caption names
  ItemNames items;

  constexpr Look withWall(uint32_t fill) const { Look l = *this; l.wall = fill; return l; }
  constexpr Look withTap(Size s) const { Look l = *this; l.tapBox = s; return l; }
  constexpr Look withTarget(Size s) const { Look l = *this; l.targetBox = s; return l; }
  constexpr Look withItem(Size s) const { Look l = *this; l.itemBox = s; return l; }
  constexpr Look withHotspot(Size s) const { Look l = *this; l.hotspotBox = s; return l; }
  constexpr Look withShortcut(Size s) const { Look l = *this; l.shortcutBox = s; return l; }
  constexpr Look withTitle(Strip s) const { Look l = *this; l.title = s; return l; }
  constexpr Look withPickups(const char* prefix) const { Look l = *this; l.pickupPrefix = prefix; return l; }
  template <int N>
  constexpr Look withItemNames(const char* const (&names)[N]) const {
    Look l = *this;
    l.items = {names, N};
    return l;
  }
  constexpr Look withCaptions(double size, const char* takeSuffix) const {
    Look l = *this;
    l.captionSize = size;
    l.take = takeSuffix;
    return l;
  }

  // What the room calls `item`; "item N" where it names none.
  std::string itemName(int item) const;

  // A labelled box in this look's caption size.
  engine::ChildDef box(std::string name, double x, double y, double w, double h, uint32_t fill, std::string caption,
                       int first = 0, int last = 0) const;

  engine::ChildDef tapChild(std::string name, double x, double y, std::string caption, int first = 0,
                            int last = 0) const;
  // A child that leads to another view.
  engine::ChildDef linkChild(std::string name, double x, double y, std::string caption, int first = 0,
                             int last = 0) const;
  // Use target n.
  engine::ChildDef targetChild(int n, double x, double y, std::string caption, int first = 0, int last = 0) const;
  // The pickup of `item`: "NAME: take", or "WHAT: take".
  engine::ChildDef itemChild(int item, double x, double y, int first = 0, int last = 0) const;
  engine::ChildDef itemCalled(int item, double x, double y, std::string what, int first = 0, int last = 0) const;
  // A picture of `item` where it is seen but not taken, captioned with the item's name; the
  // instance is named like its pickup unless `name` says.
  engine::ChildDef itemPicture(int item, double x, double y, int first = 0, int last = 0,
                               std::string name = "") const;
  // Something seen, not operated.
  engine::ChildDef picture(std::string name, double x, double y, std::string caption, int first = 0,
                           int last = 0) const;
  engine::ChildDef picture(std::string name, double x, double y, std::string caption, int first, int last,
                           double w, double h) const;
  // Hotspot n ("hit"+n), and a spot of another name.
  engine::ChildDef hotspotChild(int n, double x, double y, std::string caption) const;
  engine::ChildDef spot(std::string name, double x, double y, std::string caption) const;
  engine::ChildDef shortcutSpot(std::string name, double x, double y, std::string caption) const;
  // A PickupHolder whose frame `frame` offers `item`, `itemY` below its centre.
  engine::PropDef holder(std::string className, double w, double h, std::vector<std::string> looks, int item,
                         double itemY, int frame) const;
  // A copy of a prop, seen but not operated, whose frame `frame` shows `item` until it is taken.
  engine::PropDef copyWithItem(std::string className, double w, double h, std::vector<std::string> looks, int item,
                               double itemY, int frame) const;
  // The prop's frames and children, with the use target armed on frame 1.
  engine::PropDef useTapTake(UseTapTake prop) const;
  // The view's title strip.
  engine::ChildDef titleChild(std::string caption, const std::string& label) const;
  // The main view "bg1": the wall, its title strip and what it holds.
  engine::ViewDef mainView(std::string caption, std::vector<engine::ChildDef> children,
                           Strip titleAt = size::mainTitle) const;
  // A zoom view: the wall, its title, what it holds, and what it restores when shown.
  engine::ViewDef zoom(std::string label, std::string caption, std::vector<engine::ChildDef> children = {},
                       engine::Actions steps = {}, std::string returnLabel = "bg1") const;
};

// The look of a room on the storage-bar engine: pickups "thing"N, use targets "hitstobj"N, and
// rows of tappables, targets and hotspots 40 high.
constexpr Look storageBarLook() {
  Look l;
  l.pickupPrefix = "thing";
  l.targetPrefix = "hitstobj";
  l.tapBox = l.targetBox = l.hotspotBox = size::row;
  return l;
}

}  // namespace levels::common
