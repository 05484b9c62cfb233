// The exhaust fan of "zs20", the room's exit: four screw runs, one per screw, each started by the
// nail file's use rule; once all four screws are out its last frame ends the level.

#include "levels/level1/Layout.h"
#include "levels/level1/Parts.h"

namespace levels::level1 {

namespace {

std::string screwOut(int k) { return "dummyVar" + std::to_string(12 + k); }

// For each listed screw that is out: its screw and its use target hidden (nothing is left to use an
// item on there), the room's hole shown or hidden.
Actions screwsOut(std::initializer_list<int> screws, bool holeShown) {
  Actions out;
  for (int k : screws) {
    const std::string n = std::to_string(k);
    out.push_back(when({is(screwOut(k))}, {hide("screw" + n), hide("@screwHit" + n),
                                           holeShown ? show("@hole" + n) : hide("@hole" + n)}));
  }
  return out;
}

Action fanCheck() { return later(300, {call("openFanFunc")}); }

// The end of screw k's run (k = 1 to 3): its flag, the selection moved off the nail file.
Actions runEnd(int k) { return concat({{set(screwOut(k)), select(1)}, screwsOut({2, 3, 4, 1}, true), {fanCheck()}}); }

PropDef fan() {
  // A run rests on its last frame until the next screw is tapped: that frame says so.
  std::vector<std::string> looks = {"exhaust fan - four screws in"};
  for (int f = 2; f <= 14; ++f)
    looks.push_back(f == 4 || f == 7 || f == 10 || f == 14 ? "exhaust fan - held by the screws left"
                                                            : "exhaust fan - a screw turning out");
  looks.push_back("exhaust fan - off: the way out");
  PropDef p = prop("bvcvbccopy2_1142", "ExitClip", kFanW, kFanH, colour::fixture, looks);
  p.fills = common::fillRuns({{colour::fixture, 1}, {colour::moving, 13}, {colour::open, 1}});
  p.children = {look.picture("outerBg", 0, 0, "the fan's blades", 0, 0, 200, 80)};
  for (int k = 1; k <= 4; ++k)
    p.children.push_back(look.picture("screw" + std::to_string(k), kScrewAt[k - 1][0], kScrewAt[k - 1][1] + kScrewBelow,
                                      "screw " + std::to_string(k), 0, 0, 90, 24));
  const Action back = hide("@bck_btn");
  on(p, 2, concat({{back}, screwsOut({2, 3, 4}, true), {step(3)}}));
  on(p, 3, concat({{back}, screwsOut({2, 3, 4}, true), {step(4)}}));
  on(p, 4, runEnd(1));
  on(p, 5, concat({{back}, screwsOut({1, 3, 4}, true), {step(6)}}));
  on(p, 6, concat({{back}, screwsOut({1, 3, 4}, false), {step(7)}}));
  on(p, 7, runEnd(2));
  on(p, 8, concat({{back}, screwsOut({1, 3, 2}, false), {step(9)}}));
  on(p, 9, {back, step(10)});
  on(p, 10, runEnd(3));
  for (int f = 11; f <= 12; ++f) on(p, f, concat({{back}, screwsOut({1, 3, 2}, false), {step(f + 1)}}));
  on(p, 13, concat({{back}, screwsOut({1, 3, 2}, false), {later(300, {set(screwOut(4)), go(14)})}}));
  on(p, 14, concat({screwsOut({1, 3, 2, 4}, false), {when({is(screwOut(4))}, {fanCheck()})}}));
  on(p, 15, {when({isnt("dummyVar37")}, {consume(19), set("dummyVar37")}), back, hide("@hole1"), hide("@hole2"),
             hide("@hole3"), hide("@hole4"), exitLevel()});
  return p;
}

}  // namespace

void addFan(RoomDef& room) {
  room.props.push_back(fan());
  room.functions["openFanFunc"] = {
      when({is("dummyVar13"), is("dummyVar14"), is("dummyVar15"), is("dummyVar16")}, {goTo("exhaustFan", 15)})};
}

}  // namespace levels::level1
