// Room 3's use rules, clean-ups, selection and collection steps, tilt step and exit function.

#include "levels/common/Tables.h"
#include "levels/level3/Parts.h"

namespace levels::level3 {

namespace {

UseRuleDef rule(int item, int target, Actions effects) { return {item, target, std::move(effects)}; }

}  // namespace

void addRules(RoomDef& room) {
  // The engine sets `fix` for every rule that fires.
  room.useRules = {
      rule(1, 1, {set("use1"), blockerOn(), goTo("mirror", 2), consume(1), interAd()}),
      rule(3, 2, {set("use2"), blockerOn(), goTo("mirror", 5), consume(3)}),
      rule(10, 3, {set("use3"), blockerOn(), goTo("sink", 2), interAd(), consume(10)}),
      rule(15, 4, {set("use4"), blockerOn(), goTo("panel6_mc.clear", 2), consume(15), interAd()}),
      rule(12, 5, {set("use5"), blockerOn(), goTo("panel8_mc.lighter", 3), consume(12)}),
      rule(13, 6, {set("use6"), blockerOn(), goTo("cupboard.compbox", 2), interAd(), consume(13)}),
      rule(11, 7, {set("use7"), goTo("panel9_mc.mobb", 2), consume(11)}),
  };

  // Item 4's icon records its clue when item 4 comes into the bar (and shows it from then on).
  room.collectSteps = {when({is("n4")}, {goTo("inventory.obj4", 2)})};

  // The glass breaks only while item 17 is the selected item.
  room.selectionFlags = {{17, "stickvar"}};

  room.functions["freefun1"] = cleanup("opensymbol", "fr1", {4, 5, 7});
  room.functions["freefun2"] = cleanup("opendress", "fr2", {8});
  room.functions["freeobjfun"] = {consume(17)};
  room.functions["tweeningFunc3"] = {page("escapepage")};

  // Two things move on when the device is tilted: the glove of item 6's panel and the
  // jeans of item 9's panel, each only while its panel is open.
  room.tilt = true;
  room.tiltStep = {
      when({is("moble"), frameIn("panel3_mc.glouse.gl", 2, 5)}, {nextFrame("panel3_mc.glouse.gl")}),
      when({is("moble1"), frameIn("panel7_mc.pant", 3, 5)}, {nextFrame("panel7_mc.pant")}),
  };
}

}  // namespace levels::level3
