// Room 4's use rules, clean-ups and exit function.

#include "levels/level4/Layout.h"
#include "levels/level4/Parts.h"

namespace levels::level4 {

namespace {

// The rule's flag, the blocker where it covers the run, the prop to its stage, the item spent,
// and an interstitial where it asks for one.
UseRuleDef rule(int item, int target, std::string flag, std::string prop, int frame, bool blocker, bool ad) {
  UseRuleDef r;
  r.item = item;
  r.target = target;
  r.effects = {set(std::move(flag))};
  if (blocker) r.effects.push_back(blockerOn());
  r.effects.push_back(goTo(std::move(prop), frame));
  r.effects.push_back(consume(item));
  if (ad) r.effects.push_back(interAd());
  return r;
}

}  // namespace

void addRules(RoomDef& room) {
  room.useRules = {
      rule(4, 1, "use1", "panel2_mc.soap", 2, true, true),   rule(7, 2, "use2", "dust", 2, true, true),
      rule(8, 3, "use3", "panel3_mc.paper", 2, true, true),  rule(9, 4, "use4", "panel4_mc.towel", 2, true, false),
      rule(10, 5, "use5", "panel1_mc.teddy", 3, true, true), rule(12, 6, "use6", "sink", 2, true, true),
      rule(13, 7, "use7", "pathtub", 2, false, true),
  };
  room.functions["freefun1"] = cleanup("opensymbol", "fr1", {2, 3});
  room.functions["freefun2"] = cleanup("opentowel", "fr2", {5});
  room.functions["freefun3"] = cleanup("openpuz", "fr3", {11});
  room.functions["tweeningFunc4"] = {page("escapepage")};
}

}  // namespace levels::level4
