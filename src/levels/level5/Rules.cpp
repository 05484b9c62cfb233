// Room 5's use rules, clean-ups, collection and selection steps and exit function.

#include "levels/common/Tables.h"
#include "levels/level5/Parts.h"

namespace levels::level5 {

namespace {

// Flag, blocker, the prop to its stage, the item spent; with `ad`, an interstitial after.
UseRuleDef rule(int item, int target, std::string flag, std::string prop, int frame, bool ad = false) {
  UseRuleDef r;
  r.item = item;
  r.target = target;
  r.effects = {set(std::move(flag)), blockerOn(), goTo(std::move(prop), frame), consume(item)};
  if (ad) r.effects.push_back(interAd());
  return r;
}

}  // namespace

void addRules(RoomDef& room) {
  const std::string blue = "panel1_mc.blueb", yellow = "panel2_mc.yellowb", black = "panel3_mc.blackb";
  // A cream starts the leg of its own clue on whichever brush it goes to.
  room.useRules = {
      rule(6, 1, "use1", blue, 2),    rule(4, 1, "use9", blue, 7),    rule(5, 1, "use10", blue, 12, true),
      rule(4, 2, "use2", yellow, 2),  rule(5, 2, "use11", yellow, 7), rule(6, 2, "use12", yellow, 12, true),
      rule(5, 3, "use3", black, 2),   rule(4, 3, "use13", black, 7),  rule(6, 3, "use14", black, 12, true),
      rule(8, 4, "use4", "panel4_mc.inkbott", 2),
      rule(18, 6, "use6", "mirror", 2),
      rule(19, 7, "use7", "bukket", 2, true),
      rule(22, 8, "use8", "window", 2, true),
  };
  // The dust asks for its interstitial before item 16 is spent.
  UseRuleDef dust;
  dust.item = 16;
  dust.target = 5;
  dust.effects = {set("use5"), blockerOn(), goTo("dust", 2), interAd(), consume(16)};
  room.useRules.insert(room.useRules.begin() + 10, dust);

  // Items 9, 10 and 11 record their clues as they come into the bar.
  for (int item : {9, 10, 11}) {
    const std::string n = std::to_string(item);
    room.collectSteps.push_back(
        when({is("n" + n), isnt("a" + n)}, {set("a" + n), goTo("inventory.obj" + n, 2)}));
  }

  // With item 16 in hand the main view's hotspots over the dust step aside.
  const Actions clearDust = {hide("hit1"), hide("hit3"), hide("hit8"), hide("hit9")};
  room.selectSteps = {when({viewIs("bg1"), selected(16)}, clearDust)};

  room.functions["freefun1"] = cleanup("opensymbol", "fr1", {1, 2, 3});
  room.functions["freefun2"] = cleanup("openbondage", "fr2", {9, 10, 11});
  room.functions["freefun3"] = cleanup("openwheel", "fr3", {14});
  room.functions["freefun4"] = cleanup("openshamboo", "fr4", {12, 13, 15});
  room.functions["freefun5"] = cleanup("openarrow", "fr5", {17});
  room.functions["tweeningFunc5"] = {page("escapepage")};
}

}  // namespace levels::level5
