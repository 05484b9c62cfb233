// Room 8's use rules, clean-ups and exit function. A rule applies its effects and then consumes
// the item used; no rule asks for an ad.

#include "levels/common/Tables.h"
#include "levels/level8/Parts.h"

namespace levels::level8 {

namespace {

const std::string kPicture = "baseImage.";

UseRuleDef rule(int item, int target, Actions effects) {
  effects.push_back(consume(item));
  return {item, target, std::move(effects)};
}

// A paint used in panel 6 shows its colour in the box and its well takes no more.
UseRuleDef paint(int item) {
  const std::string n = std::to_string(item);
  return rule(item, item, {set("use" + n), alpha("panel6.colors1.obj" + n, 1), hide("panel6.hitstobj" + n)});
}

}  // namespace

void addRules(RoomDef& room) {
  room.useRules = {
      rule(2, 2, {set("use2"), blockerOn(), goTo(kPicture + "cups", 2)}),
      rule(22, 3, {set("use3"), blockerOn(), goTo(kPicture + "cupt", 2)}),
      rule(1, 1, {set("use1"), blockerOn(), goTo(kPicture + "cupt", 4)}),
      rule(4, 5, {set("use5"), hide("panel2.hitstobj5"), goTo("panel2.objj", 2)}),
      rule(20, 20, {set("use20"), goTo(kPicture + "cupb", 2), blockerOn()}),
      rule(7, 7, {set("use7"), blockerOn(), goTo(kPicture + "cupf", 2)}),
      rule(8, 8, {hide("panel3.hitstobj8"), goTo("panel3.objj1", 2), set("use8")}),
      paint(16),
      paint(17),
      paint(18),
      paint(19),
      rule(11, 11, {goTo(kPicture + "cupbrush", 2), set("use21")}),
      rule(13, 24, {goTo(kPicture + "cupdoor", 2), hide(kPicture + "hitstobj24"), set("use24")}),
      rule(10, 25, {goTo("panel9.objj1", 2), set("use25"), hide("panel9.hitstobj25")}),
      rule(24, 26, {set("use13"), blockerOn(), goTo(kPicture + "cupvacum", 2)}),
  };
  room.functions["freefun12"] = {when({isnt("fr121")}, {set("fr121"), consume(12)})};
  room.functions["freefun14"] = cleanup("open30", "fr14", {14});
  room.functions["freefun15"] = {when({isnt("fr15")}, {set("fr15"), consume(15)})};
  room.functions["freefun21"] = {when({isnt("fr21")}, {set("fr21"), consume(21)})};
  room.functions["tweeningFunc8"] = {page("escapepage")};
}

}  // namespace levels::level8
