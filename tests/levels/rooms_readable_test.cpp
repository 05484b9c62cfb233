#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/InventoryBar.h"
#include "engine/Panorama.h"
#include "engine/RoomFixture.h"
#include "levels/Packaged.h"
#include "levels/Readable.h"
#include "levels/level1/Level1.h"
#include "levels/level2/Level2.h"
#include "levels/level3/Level3.h"
#include "levels/level4/Level4.h"
#include "levels/level5/Level5.h"
#include "levels/level6/Level6.h"
#include "levels/level7/Level7.h"
#include "levels/level8/Level8.h"
#include "levels/level9/Level9.h"
#include "stage/Caption.h"
#include "stage/TextField.h"
#include "stage/TextLayout.h"

// Every view and every examine panel of every built-in room, read from the display tree as a
// player on a phone would: captions large enough and uncovered, tap targets large enough where
// their size is ours to choose, and nothing drawn as a button that takes no tap.
namespace {

using namespace leveltest;

struct RoomCase {
  const char* name;
  std::shared_ptr<const engine::RoomDef> (*def)();
  std::set<std::string> sizeGiven;  // tap targets whose size the room's coordinates fix
  bool namesItems = false;          // its pickups call each item as its bar does
  unsigned rules = kAllRules;       // the rules it keeps
  std::set<uint32_t> buttonFills = {};  // its own fills of what takes taps (its locks' dials), if any
};

void PrintTo(const RoomCase& c, std::ostream* out) { *out << c.name; }

// Puzzle dials and tiles are white and take taps: where a room shows them, white looks tappable.
// Not yet in rooms 2, 10 and 11, which title their views in white.
const std::set<uint32_t> kWhiteDials = {0xFFFFFF};

const std::vector<RoomCase>& rooms() {
  static const std::vector<RoomCase> all = {
      {"room 1", levels::level1::roomDef, {}, true},
      {"room 2", levels::level2::roomDef, {}, true},
      {"room 3", levels::level3::roomDef, {}, true, kAllRules, kWhiteDials},
      {"room 4", levels::level4::roomDef, {}, true, kAllRules, kWhiteDials},
      {"room 5", levels::level5::roomDef, {}, true, kAllRules, kWhiteDials},
      {"room 6", levels::level6::roomDef, {}, true, kAllRules, kWhiteDials},
      {"room 7", levels::level7::roomDef, {}, true, kAllRules, kWhiteDials},
      {"room 8", levels::level8::roomDef, {}, true, kAllRules, kWhiteDials},
      {"room 9", levels::level9::roomDef, {}, true, kAllRules, kWhiteDials},
      {"room 10", leveltest::packaged<10>, {}, true},
      {"room 11", leveltest::packaged<11>, {}, true},
  };
  return all;
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Faults seen on the screens so far, each once, with the first screen it showed on.
struct Faults {
  std::map<std::string, std::string> seen;
  void add(const std::string& clauses, const std::string& screen) {
    size_t at = 0;
    while (at < clauses.size()) {
      size_t end = clauses.find("; ", at);
      if (end == std::string::npos) end = clauses.size();
      seen.emplace(clauses.substr(at, end - at), screen);
      at = end + 2;
    }
  }
  std::string text() const {
    std::string out;
    for (const auto& [fault, screen] : seen) out += "  " + fault + " (" + screen + ")\n";
    return out;
  }
};

// Every screen of one room read in turn: its views, a Panorama's zooms, the bar holding each item,
// its panels.
class RoomReader {
 public:
  RoomReader(const RoomCase& c, enginetest::RoomFixture& f) : c_(c), f_(f), e_(f.room->def().engine) {
    view_.screen = {0, 0, 1150, 710};  // the room area
    view_.sizeGiven = c.sizeGiven;
    for (const char* arrow : {"prev_inv", "next_inv"}) view_.sizeGiven.insert(std::string("bgClip.") + arrow);  // beside an unpaged bar
    view_.overlays = {banner()};
    view_.rules = c.rules;
    view_.buttonFills = c.buttonFills;
    view_.skip = [this](const stage::DisplayObject& child) {  // the bar and the panels show on their own
      return child.name == e_.bar || startsWith(child.name, e_.panelPrefix) || startsWith(child.name, "prev_inv") ||
             startsWith(child.name, "next_inv");
    };
    home_ = panoramaHome(view_);
    part_ = view_;
    part_.skip = [](const stage::DisplayObject&) { return false; };
    part_.screen = {0, 0, 1280, 800};
    picture_ = panoramaPicture(view_);
  }

  // Every flag of the room set: each place in its last state, everything open.
  void openEverything() {
    for (const std::string& flag : f_.room->def().flags) f_.room->setFlag(flag);
    f_.room->showViewAnew(f_.room->def().views.front().label);  // built again with the flags set
    f_.wait(450);
  }

  // The room's own screens; the bar is read in a room of its own, since panels consume their items.
  void readScreens(const std::string& pass) {
    readViews(pass);
    if (f_.room->panorama() && !::testing::Test::HasFatalFailure()) readZooms(pass);
    if (!::testing::Test::HasFatalFailure()) readPanels(pass);
  }
  void readViews(const std::string& pass) {
    const auto& views = f_.room->def().views;
    for (const engine::ViewDef& v : views) {
      f_.room->showView(v.label);
      f_.wait(450);
      const bool home = atPanoramaHome(*f_.room);  // as the view now shown: a view may lead on to another at once
      faults_.add(unreadable(*f_.room, home ? home_ : view_), v.label + ", " + pass);
      faults_.add(looksTappableUntapped(*f_.room, home ? home_ : view_), v.label + ", " + pass);
      if (stage::DisplayObject* picture = f_.find("bgClip.baseImage"); home && picture)
        faults_.add(unreadable(*picture, picture_), "the picture at home, " + pass);
    }
  }

  // A Panorama's picture is read zoomed in on each of its places; at home only its hotspots.
  void readZooms(const std::string& pass) {
    const engine::PanoramaDef& pd = f_.room->def().panorama;
    for (size_t n = 1; n <= pd.spots.size(); ++n) {
      f_.room->showView(f_.room->def().views.front().label);
      f_.wait(450);
      const std::string hit = "bgClip.hit" + std::to_string(n);
      if (!f_.find(hit) || !f_.find(hit)->effectivelyVisible()) continue;  // shown only later in play
      ASSERT_EQ(f_.tap(hit), "") << c_.name;
      f_.wait(2100);
      faults_.add(unreadable(*f_.room, view_), "zoomed on hit" + std::to_string(n) + ", " + pass);
      faults_.add(looksTappableUntapped(*f_.room, view_), "zoomed on hit" + std::to_string(n) + ", " + pass);
      if (stage::DisplayObject* out = f_.find("bgClip." + pd.zoomOutButton); out && out->effectivelyVisible()) {
        ASSERT_EQ(f_.tap("bgClip." + pd.zoomOutButton), "") << c_.name;
        f_.wait(700);
      }
    }
  }

  // The bar empty, then holding every item in turn, a barful at a time.
  void readBar(const std::string& pass) {
    f_.room->showView(f_.room->def().views.front().label);
    f_.wait(200);
    faults_.add(unreadable(f_.room->inventory(), part_), "the bar, " + pass);
    const engine::InventoryBar& bar = f_.room->inventory();
    const size_t barful = bar.paged() ? engine::InventoryBar::kShown : static_cast<size_t>(bar.slotCount());
    std::vector<int> held;
    const auto& items = f_.room->def().items;
    for (size_t i = 0; i < items.size(); ++i) {
      f_.room->addfun(items[i].id);
      held.push_back(items[i].id);
      if (held.size() < barful && i + 1 < items.size()) continue;
      f_.wait(100);
      faults_.add(unreadable(f_.room->inventory(), part_), "the bar holding items " + std::to_string(held.front()) +
                                                              " to " + std::to_string(held.back()) + ", " + pass);
      for (int item : held) f_.room->consume(item);
      held.clear();
    }
  }

  const Faults& faults() const { return faults_; }

 private:
  void readPanels(const std::string& pass) {
    f_.room->showView(f_.room->def().views.front().label);
    f_.wait(200);
    for (const engine::PanelDef& p : f_.room->def().panels) {
      const std::string n = std::to_string(p.number);
      const std::string panel = "bgClip." + e_.panelPrefix + n + e_.panelSuffix;
      const std::string icon = "bgClip." + e_.bar + "." + e_.iconPrefix + std::to_string(p.item);
      f_.room->addfun(p.item);
      for (int tries = 0; tries < 2 && !f_.room->panelOpen(); ++tries) {  // a first tap may only select
        ASSERT_EQ(f_.tap(icon), "") << c_.name << ", panel " << n;
        f_.wait(700);
      }
      ASSERT_TRUE(f_.room->panelOpen()) << c_.name << ", panel " << n;
      faults_.add(unreadable(*f_.find(panel), part_), "panel " + n + ", " + pass);
      faults_.add(looksTappableUntapped(*f_.find(panel), part_), "panel " + n + ", " + pass);
      ASSERT_EQ(f_.tap(panel + "." + (e_.closeName.empty() ? e_.closePrefix + n : e_.closeName)), "") << c_.name;
      f_.wait(1200);
      f_.room->consume(p.item);  // the next item's icon takes slot 1
    }
  }

  const RoomCase& c_;
  enginetest::RoomFixture& f_;
  const engine::EngineVariant& e_;
  ReadableOptions view_, home_, part_, picture_;
  Faults faults_;
};

class Readable : public ::testing::TestWithParam<RoomCase> {};

// Every view, Panorama zoom, bar and examine panel of every room, read as a player on a phone reads
// them: fresh, and again with every flag of the room set.
TEST_P(Readable, EveryViewAndPanelReadsOnAPhone) {
  const RoomCase& c = GetParam();
  std::string faults;
  for (bool opened : {false, true}) {
    for (bool bar : {false, true}) {
      enginetest::RoomFixture f(c.def());
      f.wait(200);
      RoomReader reader(c, f);
      if (opened) reader.openEverything();
      const std::string pass = opened ? "opened" : "fresh";
      bar ? reader.readBar(pass) : reader.readScreens(pass);
      if (::testing::Test::HasFatalFailure()) return;
      faults += reader.faults().text();
    }
  }
  EXPECT_EQ(faults, "") << c.name;
}

// A Panorama's home view: nothing of the picture spreads over the tiles of two places, so that
// each tile reads as that place alone (a place's ground, "place" and its number, may reach past
// its tile: it is what the place's zoom fills).
class PanoramaTiles : public ::testing::TestWithParam<RoomCase> {};

TEST_P(PanoramaTiles, NothingOfThePictureSpreadsOverTwoPlaces) {
  const RoomCase& c = GetParam();
  enginetest::RoomFixture f(c.def());
  f.wait(200);
  const auto& views = f.room->def().views;
  const auto main = std::find_if(views.begin(), views.end(), [](const engine::ViewDef& v) { return v.main; });
  ASSERT_NE(main, views.end());
  f.room->showView(main->label);
  f.wait(450);
  std::vector<stage::Rect> tiles;
  for (size_t n = 1; n <= f.room->def().panorama.spots.size(); ++n)
    tiles.push_back(f.find("bgClip.hit" + std::to_string(n))->stageBounds());
  std::string faults;
  std::function<void(const stage::DisplayObject&)> walk = [&](const stage::DisplayObject& o) {
    if (!o.visible || o.alpha <= 0) return;
    const stage::Rect painted = leveltest::paintedArea(o);
    if (!painted.empty() && !startsWith(o.name, "place") &&
        std::count_if(tiles.begin(), tiles.end(), [&](const stage::Rect& t) { return t.intersects(painted); }) > 1)
      faults += "  " + o.path() + " lies across tiles\n";
    for (const auto& child : o.children()) walk(*child);
  };
  for (const auto& child : f.find("bgClip.baseImage")->children()) walk(*child);
  EXPECT_EQ(faults, "") << c.name;
}

std::vector<RoomCase> panoramaRooms() {
  std::vector<RoomCase> out;
  for (const RoomCase& c : rooms())
    if (!c.def()->panorama.spots.empty()) out.push_back(c);
  return out;
}

INSTANTIATE_TEST_SUITE_P(PanoramaRooms, PanoramaTiles, ::testing::ValuesIn(panoramaRooms()),
                         [](const auto& info) { return std::string(info.param.name).replace(4, 1, ""); });

// An item is called the same wherever the player meets it: "key: take" where it lies, "key" (or
// "key - open") in the bar.
TEST_P(Readable, PickupsCallEachItemAsTheBarDoes) {
  const RoomCase& c = GetParam();
  if (!c.namesItems) GTEST_SKIP() << c.name << " does not name its items yet";
  const std::shared_ptr<const engine::RoomDef> owned = c.def();  // a package's tables live only here
  const engine::RoomDef& def = *owned;
  std::map<std::string, const engine::PropDef*> classes;
  for (const engine::PropDef& p : def.props) classes[p.className] = &p;
  std::map<std::string, std::string> barName;  // pickup instance name -> the item's name in the bar
  for (const engine::ItemDef& item : def.items) {
    std::string name = item.art.caption;
    // The icon's own caption, or where it has none the first of the child that shows its state.
    for (auto it = classes.find(item.iconClass); it != classes.end();) {
      const engine::PropDef& icon = *it->second;
      name = icon.captions.empty() ? icon.art.caption : icon.captions.front();
      if (!name.empty() || icon.children.empty()) break;
      it = classes.find(icon.children.front().className);
    }
    if (const size_t state = name.find(" - "); state != std::string::npos) name.resize(state);  // "note - folded"
    barName[def.engine.pickupName(item.id)] = name;
  }
  std::vector<std::string> faults;
  const std::string take = ": take";
  auto check = [&](const std::vector<engine::ChildDef>& children, const std::string& where) {
    for (const engine::ChildDef& child : children) {
      auto it = barName.find(child.name);
      const std::string& caption = child.art.caption;
      if (it == barName.end() || caption.size() < take.size() ||
          caption.compare(caption.size() - take.size(), take.size(), take) != 0)
        continue;
      if (caption != it->second + take) faults.push_back(where + ": \"" + caption + "\" for \"" + it->second + "\"");
    }
  };
  for (const engine::ViewDef& v : def.views) check(v.children, v.label);
  for (const engine::PanelDef& p : def.panels) check(p.children, "panel " + std::to_string(p.number));
  for (const engine::PropDef& p : def.props) check(p.children, p.className);
  EXPECT_TRUE(faults.empty()) << c.name << ":\n  " << ::testing::PrintToString(faults);
}

// The lines of a caption as drawn: each centred on the caption's area, one line height apart.
std::vector<stage::Rect> lineBoxes(const stage::Caption& c) {
  std::vector<stage::Rect> out;
  const double height = stage::lineHeight(c.size);
  for (size_t i = 0; i < c.lines.size(); ++i) {
    const double w = stage::textWidth(c.lines[i], c.size);
    out.push_back({c.area.centre().x - w / 2, c.area.y + height * static_cast<double>(i), w, height});
  }
  return out;
}

// A number on an icon (the order a clue was found in) stands apart from the icon's name on every
// frame, so that "shows" and "3" never read as "shows3".
TEST_P(Readable, NumbersOnIconsStandApartFromTheirNames) {
  const RoomCase& c = GetParam();
  enginetest::RoomFixture f(c.def());
  f.wait(200);
  const engine::EngineVariant& e = f.room->def().engine;
  constexpr double kApart = 4;  // stage px between the number and the nearest letter
  std::string faults;
  for (const engine::ItemDef& item : f.room->def().items) {
    f.room->addfun(item.id);
    auto* icon = dynamic_cast<stage::Clip*>(f.find("bgClip." + e.bar + "." + e.iconPrefix + std::to_string(item.id)));
    ASSERT_NE(icon, nullptr) << c.name << ", item " << item.id;
    for (int frame = 1; frame <= icon->totalFrames(); ++frame) {
      icon->gotoAndStop(frame);
      const auto name = stage::captionOf(*icon);
      for (const auto& child : icon->children()) {
        auto* number = dynamic_cast<stage::TextField*>(child.get());
        if (!name || !number || !number->visible) continue;
        if (number->text.empty()) number->text = "3";
        const auto shown = stage::captionOf(*number);
        if (!shown) continue;
        const stage::Rect around{shown->area.x - kApart, shown->area.y, shown->area.w + 2 * kApart, shown->area.h};
        for (const stage::Rect& line : lineBoxes(*name))
          if (line.intersects(around)) {
            faults += "item " + std::to_string(item.id) + " frame " + std::to_string(frame) + ": \"" + name->text +
                      "\" runs into its " + number->name + "; ";
            break;
          }
      }
    }
    f.room->consume(item.id);
  }
  EXPECT_EQ(faults, "") << c.name;
}

// A state shows by fill as well as by caption: each prop's shut and open frames differ in fill.
TEST(StatesByFill, ShutAndOpenFramesDiffer) {
  struct Case {
    const char* room;
    std::shared_ptr<const engine::RoomDef> (*def)();
    const char* className;
    int shut, open;
  };
  const Case cases[] = {
      {"room 1", levels::level1::roomDef, "uiopvhp_1125", 1, 2},      // the shampoo cupboard's door, and its twin
      {"room 1", levels::level1::roomDef, "uiopvhpcopy_1060", 1, 2},
      {"room 1", levels::level1::roomDef, "hcvxvc_841", 1, 2},        // the blade cupboard
      {"room 1", levels::level1::roomDef, "_24224copy4_1097", 1, 7},  // the bathtub, and its twin
      {"room 1", levels::level1::roomDef, "_24224copy_1045", 1, 7},
      {"room 1", levels::level1::roomDef, "xbvvxvxvxv_1136", 1, 4},   // the mirror, and its twin
      {"room 1", levels::level1::roomDef, "xbvvxvxvxvcopy_1050", 1, 4},
      {"room 1", levels::level1::roomDef, "xbcbvx_845", 1, 3},        // the basket
      {"room 1", levels::level1::roomDef, "sdfasfaesf_920", 1, 4},    // the model bidet
      {"room 1", levels::level1::roomDef, "asdadrewr_925", 1, 3},     // the foot mat
      {"room 1", levels::level1::roomDef, "daaswqdwqae3_945", 1, 2},  // the razor
      {"room 1", levels::level1::roomDef, "sdqdrfqer_930", 1, 4},     // the band-aid box
      {"room 1", levels::level1::roomDef, "fwerfwer234_938", 1, 2},   // the manicure kit
      {"room 1", levels::level1::roomDef, "clueCloth", 1, 2},
      {"room 1", levels::level1::roomDef, "bvcvbccopy2_1142", 1, 15}, // the exhaust fan
      {"room 2", levels::level2::roomDef, "Symbol5_776", 1, 2},       // the cupboard's doors
      {"room 2", levels::level2::roomDef, "Symbol6_620", 1, 2},
      {"room 2", levels::level2::roomDef, "gfeswyudfsw_624", 1, 2},   // the cloth drawer
      {"room 2", levels::level2::roomDef, "Symbol20copy3_82", 1, 2},  // the machine hole
      {"room 2", levels::level2::roomDef, "Symbol21_800", 1, 6},      // the machine dust
      {"room 2", levels::level2::roomDef, "Symbol3_770", 1, 2},       // the shampoo, and its copy
      {"room 2", levels::level2::roomDef, "dfsghjkshdfjas_607", 1, 2},
      {"room 2", levels::level2::roomDef, "Symbol13_787", 1, 6},      // the cup, and its copies
      {"room 2", levels::level2::roomDef, "dfywtsfy_627", 1, 6},
      {"room 2", levels::level2::roomDef, "ireteg_793", 1, 6},
      {"room 2", levels::level2::roomDef, "Symbol16_812", 1, 4},      // the path, and its copies
      {"room 2", levels::level2::roomDef, "Symbol30_817", 1, 4},
      {"room 2", levels::level2::roomDef, "fdgidashfjoas_639", 1, 4},
      {"room 2", levels::level2::roomDef, "Symbol23_797", 1, 4},      // the door
      {"room 2", levels::level2::roomDef, "rewrgewugu_738", 1, 4},    // the paste box
      {"room 2", levels::level2::roomDef, "dasuyfgufghd_754", 1, 2},  // the jeans
      {"room 2", levels::level2::roomDef, "fhdeh_758", 1, 6},         // the shoes
      {"room 3", levels::level3::roomDef, "Symbol12copy2_564", 1, 4}, // the bath
      {"room 3", levels::level3::roomDef, "Symbol7copy2_585", 1, 2},  // the lower door, and its copy
      {"room 3", levels::level3::roomDef, "gregdrf_456", 1, 2},
      {"room 3", levels::level3::roomDef, "Symbol8copy2_461", 1, 2},  // the star drawer
      {"room 3", levels::level3::roomDef, "Symbol9copy_586", 1, 4},   // the compartment box
      {"room 3", levels::level3::roomDef, "Symbol2copy4_578", 1, 8},  // the mirror, and its copies
      {"room 3", levels::level3::roomDef, "greregerhydth_441", 1, 8},
      {"room 3", levels::level3::roomDef, "fshdgsfgsgdgf_600", 1, 8},
      {"room 3", levels::level3::roomDef, "Symbol14copy_571", 1, 3},  // the sink
      {"room 3", levels::level3::roomDef, "Symbol18copy_575", 1, 4},  // the sink's hole
      {"room 3", levels::level3::roomDef, "jkhh_524", 1, 5},          // the glove
      {"room 3", levels::level3::roomDef, "gffdeyg_533", 1, 2},       // the robe
      {"room 3", levels::level3::roomDef, "bdsgfushfdsjudf_539", 1, 11},  // the clear box
      {"room 3", levels::level3::roomDef, "dsfdgtyh_545", 1, 6},      // the jeans
      {"room 3", levels::level3::roomDef, "yudghfuyewguewuye_551", 1, 2},  // the lighter
      {"room 3", levels::level3::roomDef, "fwfwrfwerwr_557", 1, 3},   // the case
      {"room 3", levels::level3::roomDef, "fgegte_520", 1, 2},        // the notes
      {"room 3", levels::level3::roomDef, "dsadzgf_530", 1, 2},
      {"room 4", levels::level4::roomDef, "gg_395", 1, 2},            // the dryer, and its picture
      {"room 4", levels::level4::roomDef, "djfhduswr4r_407", 1, 2},
      {"room 4", levels::level4::roomDef, "gygett54_406", 1, 2},      // the drawer
      {"room 4", levels::level4::roomDef, "Symbol23copy3_389", 1, 3}, // a box
      {"room 10", leveltest::packaged<10>, "Drawer", 1, 2},
      {"room 10", leveltest::packaged<10>, "Cabinet", 1, 2},
  };
  for (const Case& c : cases) {
    const std::shared_ptr<const engine::RoomDef> def = c.def();
    const auto prop = std::find_if(def->props.begin(), def->props.end(),
                                   [&](const engine::PropDef& p) { return p.className == c.className; });
    ASSERT_NE(prop, def->props.end()) << c.room << " " << c.className;
    auto fill = [&](int frame) {
      return frame - 1 < static_cast<int>(prop->fills.size()) ? prop->fills[frame - 1] : prop->art.fill;
    };
    EXPECT_NE(fill(c.shut), fill(c.open)) << c.room << " " << c.className << ": " << prop->captions.at(c.open - 1);
  }
}

INSTANTIATE_TEST_SUITE_P(BuiltInRooms, Readable, ::testing::ValuesIn(rooms()),
                         [](const auto& info) { return std::string(info.param.name).replace(4, 1, ""); });

}  // namespace
