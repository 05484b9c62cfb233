/*
 * Assembles the whole definition of the room in one pass: build() sets timing, tilt and view
 * lists, then sends the same RoomDef through ten functions that fill its tables. Those tables meet
 * through strings, so a flag, function or prop path written here must match the spelling used by
 * the locks and props. Flags hold the player's progress, and the restore groups turn them back
 * into prop frames.
 */
#include "levels/level2/Level2.h"

#include "levels/common/Tables.h"
#include "levels/level2/Parts.h"

namespace levels::level2 {

namespace {

void addFlags(RoomDef& r) {
  // Both ends of a range count: names("fr", 1, 4) covers fr1 to fr4, which the four cleanups use.
  r.flags = joined({names("ph", 1, 16), names("phvar", 1, 3), names("use", 1, 13), names("symbolc", 1, 3),
                    {"opencolor", "openShampoo", "openSymbol", "openpaste", "opendust", "openmachine", "opensoap"},
                    {"a11", "a13", "a17", "a23", "a18", "a19", "a20"}, names("fr", 1, 4), {"moble", "shake"}});
  r.counters = {"cnt"};
  r.records = {
      orderRecord("pusharr", "arrbool", "cl1", "cn"),    // the tubes
      orderRecord("pusharr1", "arrbol", "ccl1", "ccn"),  // the soaps
  };
}

// Restore groups: each view script sends its props to the frames the flags call for.
void addRestoreGroups(RoomDef& r) {
  // Each pair becomes its own test, so later pairs override earlier ones. With ph1 and ph2 both
  // set, the bucket is sent to frame 2 and then to 3, so the most advanced stage has to come last.
  auto steps = [](const std::string& path, std::vector<std::pair<std::string, int>> byFlag) {
    Actions out;
    for (auto& [flag, frame] : byFlag) out.push_back(when({is(flag)}, {goTo(path, frame)}));
    return out;
  };
  r.functions["bucket"] = steps("bucket", {{"ph1", 2}, {"ph2", 3}, {"ph3", 4}, {"ph4", 5}});
  // The lights exist on frame 1 alone, so they are lit only while the bottle is still there. With
  // both beads used, the last step moves it on to frame 2.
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
  // Frames 7, 11 and 15 are the ends of the three soap runs, so a restored tap never replays the
  // making.
  r.functions["sink"] =
      steps("sink.tap", {{"use8", 2}, {"ph12", 3}, {"use9", 7}, {"use10", 11}, {"use11", 15}});
  r.functions["path"] = steps("path", {{"use12", 4}, {"phvar1", 5}, {"phvar2", 6}, {"phvar3", 7}});
  r.functions["drawer"] = steps("cloth.draw", {{"opensoap", 2}});
  r.functions["door"] = steps("door", {{"use13", 6}});
}

void addCleanups(RoomDef& r) {
  // The numbering crosses that of the locks: puzzle2 calls freefun1 and puzzle1 calls freefun2.
  // What ties a pair together is the shared flag.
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
  for (int soap = 18; soap <= 20; ++soap) {
    // The a18 to a20 flags make this happen once per soap; without them every later collect would
    // send the icon to frame 2 again.
    const std::string n = std::to_string(soap);
    r.collectSteps.push_back(
        when({is("n" + n), isnt("a" + n)}, {set("a" + n), goTo("@inventory.obj" + n, 2)}));
  }
}

RoomDef build() {
  RoomDef room = newRoom(2, 23);
  room.startDelayMs = 100;
  room.stepDelayMs = 300;
  room.tilt = true;
  // The shoe in item 22's panel moves on by tilts while its panel is open.
  room.tiltStep = {when({is("moble"), frameIn("panel9_mc.shoe", 2, 5)}, {nextFrame("panel9_mc.shoe")})};
  room.zoomarr = {"", "s1", "s4", "s3", "s21", "s23", "s22", "s8", "s9", "s5", "s7", "s24", "s13", "s27", "s19", "s31"};
  // These repeat the frame changes of the cupboard and drawer restore groups, so a change to an
  // opened frame belongs in both places.
  room.shortcuts = {
      {"hita1", "s6", "openSymbol", {goTo("cupboard.symbol1", 2)}},
      {"hita2", "s11", "openpaste", {goTo("cupboard.symbol2", 2)}},
      {"hita3", "s25", "opensoap", {goTo("cloth.draw", 2)}},
  };
  addParts(room, {addFlags, addRestoreGroups, addCleanups, addCollectSteps, addItems, addProps, addLocks, addViews,
                  addUseRules, addPanels});
  return room;
}

}  // namespace

std::shared_ptr<const RoomDef> roomDef() { return builtOnce<build>(); }

}  // namespace levels::level2
