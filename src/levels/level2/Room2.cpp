/*
 * Assembles the definition of room 2 as data. build sets the room's numbers, adds flags, restore
 * groups, cleanups and collect steps, then passes the same RoomDef on to the functions for items,
 * props, puzzles, views, use rules and panels. Flags tie these tables together: use rules set
 * them, and the groups stored here read them to choose a prop's frame when a view calls the group.
 * Flags, groups, paths and views are linked by plain strings, so a rename has to be made in each
 * table that uses the name.
 */
#include "levels/level2/Level2.h"
#include "levels/level2/Room2Parts.h"

namespace levels::level2 {

using namespace engine;

namespace {

void addFlags(RoomDef& r) {
  auto more = [&r](std::vector<std::string> names) {
    r.flags.insert(r.flags.end(), names.begin(), names.end());
  };
  more(names("ph", 1, 16));
  more(names("phvar", 1, 3));
  more(names("use", 1, 13));
  more(names("symbolc", 1, 3));
  more({"opencolor", "openShampoo", "openSymbol", "openpaste", "opendust", "openmachine", "opensoap"});
  more({"a11", "a13", "a17", "a23", "a18", "a19", "a20"});
  more(names("fr", 1, 4));
  more({"moble", "shake"});
  r.counters = {"cnt"};
  r.records = {
      {"pusharr", names("arrbool", 1, 3), "cl1", names("cn", 1, 3)},    // the tubes
      {"pusharr1", names("arrbol", 1, 3), "ccl1", names("ccn", 1, 3)},  // the soaps
  };
}

// Restore groups: each view script sends its props to the frames the flags call for.
void addRestoreGroups(RoomDef& r) {
  // Makes one test per pair, in list order and with no else between them, so when several flags
  // are set the last match decides the frame. With ph1, ph2 and ph3 set, the bucket goes to 2, 3
  // and then 4. Keep later stages further down.
  auto steps = [](const std::string& path, std::vector<std::pair<std::string, int>> byFlag) {
    Actions out;
    for (auto& [flag, frame] : byFlag) out.push_back(when({is(flag)}, {goTo(path, frame)}));
    return out;
  };
  r.functions["bucket"] = steps("bucket", {{"ph1", 2}, {"ph2", 3}, {"ph3", 4}, {"ph4", 5}});
  r.functions["shampoo"] = {
      when({frameIs("shampoo", 1)},
           {when({is("use1")}, {alpha("shampoo.a1", 1)}), when({is("use2")}, {alpha("shampoo.a2", 1)})}),
      when({is("use1"), is("use2")}, {goTo("shampoo", 2)}),
  };
  r.functions["cupboard"] = {when({is("openSymbol")}, {goTo("cupboard.symbol1", 2)}),
                             when({is("openpaste")}, {goTo("cupboard.symbol2", 2)})};
  r.functions["cup"] = steps("cloth.cup", {{"use6", 6}});
  r.functions["dust"] = steps("machine.dust", {{"use7", 6}});
  r.functions["hole"] = steps("machine.hole", {{"openmachine", 2}});
  r.functions["sink"] =
      steps("sink.tap", {{"use8", 2}, {"ph12", 3}, {"use9", 7}, {"use10", 11}, {"use11", 15}});
  r.functions["path"] = steps("path", {{"use12", 4}, {"phvar1", 5}, {"phvar2", 6}, {"phvar3", 7}});
  r.functions["drawer"] = steps("cloth.draw", {{"opensoap", 2}});
  r.functions["door"] = steps("door", {{"use13", 6}});
}

void addCleanups(RoomDef& r) {
  r.functions["freefun1"] = cleanup("openpaste", "fr1", {6, 7, 11});
  r.functions["freefun2"] = cleanup("openSymbol", "fr2", {8});
  r.functions["freefun3"] = cleanup("openmachine", "fr3", {9});
  r.functions["freefun4"] = cleanup("opensoap", "fr4", {18, 19, 20});
  r.functions["tweeningFunc2"] = {page("escapepage")};
}

// A soap collected at the sink readies the tap for the next item; each soap icon turns to its
// recorded look once.
void addCollectSteps(RoomDef& r) {
  r.collectSteps.push_back(
      when({viewIs("s24")}, {whenAny({is("n18"), is("n19"), is("n20")}, {goTo("sink.tap", 3)})}));
  // The "a" flag is the guard: with n18 set and a18 clear, a18 is set and obj18 goes to frame 2,
  // and the test fails from then on.
  for (int soap = 18; soap <= 20; ++soap) {
    const std::string n = std::to_string(soap);
    r.collectSteps.push_back(
        when({is("n" + n), isnt("a" + n)}, {set("a" + n), goTo("@inventory.obj" + n, 2)}));
  }
}

std::shared_ptr<const RoomDef> build() {
  auto r = std::make_shared<RoomDef>();
  r->className = "level2";
  r->level = 2;
  r->itemCount = 23;
  r->startDelayMs = 100;
  r->stepDelayMs = 300;
  r->tilt = true;
  // The shoe in item 22's panel moves on by tilts while its panel is open.
  r->tiltStep = {when({is("moble"), frameIn("panel9_mc.shoe", 2, 5)}, {nextFrame("panel9_mc.shoe")})};
  addFlags(*r);
  // The position is the number of the main view's hotspot: hit1, the bucket, pairs with s1, and
  // hit10, the cupboard, with s7. Hotspots count from 1, so slot 0 is filler. Reorder this list
  // and the captions in mainView together.
  r->zoomarr = {"", "s1", "s4", "s3", "s21", "s23", "s22", "s8", "s9", "s5", "s7", "s24", "s13", "s27", "s19", "s31"};
  // Each row repeats the flag and frame that the cupboard or drawer group uses for the same prop,
  // so change both together.
  r->shortcuts = {
      {"hita1", "s6", "openSymbol", {goTo("cupboard.symbol1", 2)}},
      {"hita2", "s11", "openpaste", {goTo("cupboard.symbol2", 2)}},
      {"hita3", "s25", "opensoap", {goTo("cloth.draw", 2)}},
  };
  addRestoreGroups(*r);
  addCleanups(*r);
  addCollectSteps(*r);
  addItems(*r);
  addProps(*r);
  addPuzzles(*r);
  addViews(*r);
  addUseRules(*r);
  addPanels(*r);
  return r;
}

}  // namespace

std::shared_ptr<const RoomDef> roomDef() { return build(); }

}  // namespace levels::level2
