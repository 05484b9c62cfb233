// Room 7's use rules, clean-ups and exit function.

#include "levels/common/Tables.h"
#include "levels/level7/Parts.h"

namespace levels::level7 {

namespace {

// Every rule spends its item first, then marks itself and starts its clip's run.
UseRuleDef rule(int item, int target, std::string flag, std::string clip, int frame, bool ad) {
  UseRuleDef r;
  r.item = item;
  r.target = target;
  r.effects = {consume(item), set(std::move(flag)), goTo(std::move(clip), frame)};
  if (ad) r.effects.push_back(interAd());
  return r;
}

}  // namespace

void addRules(RoomDef& room) {
  room.useRules = {
      rule(4, 1, "use1", "dub", 2, false),
      rule(3, 2, "use2", "dub", 8, true),
      rule(6, 3, "use3", "door", 2, true),
      rule(7, 4, "use4", "locker", 2, true),
      rule(1, 5, "use5", "tap.water", 19, true),
  };
  room.functions["freefun1"] = cleanup("open5", "fr11", {2});
  room.functions["freefun2"] = cleanup("open11", "fr12", {5});
  room.functions["tweeningFunc7"] = {page("escapepage")};
}

}  // namespace levels::level7
