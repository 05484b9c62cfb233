// Room 1's collect steps and its sixteen use rules. A rule names the selected item and what must
// hold (the view, flags, a frame); all but the fan's screws hold on any use target of their view.
// The rules run in order, each on what the ones before it left, and the selection stays.

#include "levels/level1/Layout.h"
#include "levels/level1/Parts.h"

namespace levels::level1 {

namespace {

UseRuleDef rule(int item, std::vector<Cond> holds, Actions effects) {
  return {item, 0, std::move(effects), true, std::move(holds)};
}

UseRuleDef screw(int k, int firstFrame, bool ad) {
  UseRuleDef r;
  r.item = 19;
  r.target = k;
  r.when = {viewIs("zs20"), isnt("dummyVar" + std::to_string(12 + k))};
  r.effects = {goTo("exhaustFan", firstFrame), call("openFanFunc")};
  if (ad) r.effects.push_back(interAd());
  return r;
}

// Collecting item `taken` takes item `spent` out of play first, once.
Action replacement(int taken, int spent) {
  const std::string guard = "extra" + std::to_string(taken);
  return when({is("temp" + std::to_string(taken)), isnt(guard)}, {set(guard), consume(spent)});
}

}  // namespace

void addRules(RoomDef& room) {
  room.collectSteps = {replacement(7, 5), replacement(13, 11), replacement(17, 16), replacement(19, 18)};

  const std::string bin = "dark.dustBin";
  room.useRules = {
      rule(2, {isnt("lightsOn"), viewIs("zs2"), isnt("dummyVar39")},
           {set("dummyVar39"), goTo(bin, 2), set("d1"), consume(2)}),
      rule(1, {isnt("lightsOn"), viewIs("zs2"), is("d1"), isnt("dummyVar35")},
           {set("dummyVar35"), goTo(bin, 3), set("d2"), consume(1)}),
      rule(3, {viewIs("zs2"), is("d2"), atLeast("tissueCount", 2)},
           {when({isnt("dummyVar21")}, {goTo(bin, 5), set("d3")}), add("tissueCount", -1)}),
      rule(3, {viewIs("zs2"), is("d2"), eq("tissueCount", 1), is("dummyVar21")},
           {goTo(bin, 6), interAd(), add("tissueCount", -1),
            when({eq("tissueCount", 0), isnt("dummyVar40")}, {set("dummyVar40"), consume(3)})}),
      rule(4, {viewIs("zs5"), is("temp4"), isnt("dummyVar41")},
           {set("dummyVar41"), goTo("bathTub", 2), set("d4"), consume(4), interAd()}),
      rule(6, {is("dummyVar3"), isnt("dummyVar38")},
           {set("dummyVar38"), goTo("panelMc5", 2), consume(6), click("panelMc5.soapyBrush", {call("soapyBrushFunc")}),
            interAd()}),
      rule(7, {is("d4"), is("d5"), viewIs("zs5"), isnt("dummyVar42"), frameIs("bathTub", 2)},
           {set("dummyVar42"), goTo("bathTub", 3), consume(7)}),
      rule(8, {is("dummyVar3"), isnt("dummyVar43"), is("temp9"), is("dummyVar47")},
           {set("dummyVar43"), goTo("panelMc9.bidet", 3), consume(8), interAd()}),
      rule(13, {is("dummyVar3"), isnt("dummyVar24")}, {set("dummyVar24"), goTo("panelMc12.footMat", 2), interAd()}),
      rule(14, {viewIs("zs15"), isnt("d17"), isnt("dummyVar44")}, {set("dummyVar44"), goTo("mirror", 2), consume(14)}),
      rule(15, {viewIs("zs15"), is("d17"), isnt("dummyVar36")},
           {set("dummyVar36"), goTo("mirror", 3), consume(15), interAd()}),
      rule(17, {viewIs("zs13"), isnt("d15"), isnt("dummyVar45")},
           {set("dummyVar45"), goTo("shampooCupboard.leftDoor", 2), consume(17), interAd()}),
      screw(1, 2, false),
      screw(2, 5, false),
      screw(3, 8, false),
      screw(4, 11, true),
  };
}

}  // namespace levels::level1
