// Room 9's use rules, clean-ups, shake sensor and exit function. No use rule asks for an ad.

#include "levels/common/Tables.h"
#include "levels/level9/Parts.h"

namespace levels::level9 {

namespace {

UseRuleDef rule(int item, int target, Actions effects, std::vector<Cond> when = {}) {
  return {item, target, std::move(effects), false, std::move(when)};
}

const std::string kPicture = "baseImage.";

// A heater piece on place k (target 4 + k): the count goes down, the heater starts once all three
// places hold a piece. Only once every piece has been collected.
UseRuleDef heaterPiece(int k) {
  const std::string n = std::to_string(4 + k);
  return rule(3, 4 + k,
              {set("use" + n), goTo(kPicture + "heater.s" + std::to_string(k), 2), add("ggcout", -1),
               writeNumber("inventory.obj3.bols_txt", "ggcout"), hide(kPicture + "hitobj" + n),
               when({eq("ggcout", 0)}, {consume(3)}),
               when({is("use5"), is("use6"), is("use7")}, {blockerOn(), goTo(kPicture + "heater", 2)})},
              {is("ggvar")});
}

}  // namespace

void addRules(RoomDef& room) {
  room.useRules = {
      rule(2, 1, {set("use1"), blockerOn(), goTo(kPicture + "dustt", 2), hide(kPicture + "hitobj1"), consume(2)}),
      rule(9, 2, {set("use2"), blockerOn(), goTo(kPicture + "washpassion", 5), consume(9)}),
      rule(4, 3, {set("use3"), blockerOn(), goTo("panel5_mc.object6", 2), hide("panel5_mc.hitobj3"), consume(4)}),
      rule(13, 4, {set("use4"), blockerOn(), goTo(kPicture + "lampp", 2), hide(kPicture + "hitobj4"), consume(13)}),
      heaterPiece(1),
      heaterPiece(2),
      heaterPiece(3),
      rule(11, 8, {set("use8"), blockerOn(), goTo(kPicture + "escapeway", 2), hide(kPicture + "hitobj8"), consume(11)}),
      rule(5, 9, {set("use9"), goTo(kPicture + "glowCup", 2), hide(kPicture + "hitobj9"), consume(5)}),
  };
  room.functions["freefun1"] = cleanup("openBrush", "fr1", {12});
  room.functions["freefun2"] = cleanup("opencolors", "fr2", {8});
  room.functions["freefun3"] = cleanup("openTapp", "fr3", {7});
  room.functions["freefun4"] = cleanup("openNumber", "fr4", {10});
  room.functions["shakking"] = {sensorOn()};
  room.functions["shakkingre"] = {sensorOff()};
  room.functions["tweeningFunc9"] = {page("scorepage")};
  // A shake opens the bottle in panel 1, only while it is still corked.
  room.shake.threshold = 0.2;
  room.shake.step = {when({frameIs("panel1_mc.bottle", 1)}, {goTo("panel1_mc.bottle", 2)})};
}

}  // namespace levels::level9
