/*
 * Keeps picked-up items in a column of numbered slots, closes the gap an item leaves and, in a
 * paged bar, moves the column five slots at a time. Slots count from 1, and an icon and its slot
 * refer to each other through refid and objId. addstorage reserves a slot and places the icon;
 * removeFromSlot empties it and move_inv shifts later items forward. recordHomes must run before a
 * page is turned, since movenext_inv and moveprev_inv lay the slots out from the recorded homes.
 */
#include "engine/InventoryBar.h"

#include <algorithm>

#include "engine/Layout.h"
#include "engine/Prop.h"

namespace engine {

namespace {

// k counts from 1. In a paged bar the rows repeat every kShown slots: slot kShown + 1 gets row 0
// again, but at the hidden x.
stage::Point placedHome(int k, bool paged) {
  if (!paged) return {0, layout::kOpenSlotTop + (k - 1) * layout::kOpenSlotPitch};
  const int row = (k - 1) % InventoryBar::kShown;
  const double x = k <= InventoryBar::kShown ? 0 : layout::kHiddenHomeX;
  return {x, layout::kSlotTop + row * layout::kSlotPitch};
}

// A page arrow: a box with a triangle pointing up or down in it. Enabled it is the bar's own
// colours; disabled, grey (the blocker over it is drawn so).
struct ArrowLook {
  uint32_t fill, arrow;
};
constexpr ArrowLook kEnabled{0xF0D890, 0x5A4632}, kDisabled{0xA8A8A8, 0x707070};

stage::Ptr arrow(const std::string& name, double y, double h, bool up, ArrowLook look) {
  auto b = std::make_shared<stage::Clip>(name);
  b->art = stage::Art::box_(-layout::kArrowW / 2, -h / 2, layout::kArrowW, h, look.fill, "");
  // y grows downwards, so an upward tip is negative. For h = 60, half is 18: the tip lies at -18
  // and the base at 18, reaching 23.4 to each side.
  const double half = std::min(24.0, h * 0.3), tip = up ? -half : half;
  b->graphics.beginFill(look.arrow);
  b->graphics.moveTo(0, tip);
  b->graphics.lineTo(half * 1.3, -tip);
  b->graphics.lineTo(-half * 1.3, -tip);
  b->graphics.lineTo(0, tip);
  b->graphics.endFill();
  b->y = y;
  return b;
}

}  // namespace

InventorySlot::InventorySlot(int k, bool paged, std::string itemFieldName)
    : stage::Clip("pos" + std::to_string(k)), number(k), itemField(std::move(itemFieldName)) {
  const double w = paged ? layout::kSlotSize : layout::kOpenSlotW, h = paged ? layout::kSlotSize : layout::kOpenSlotH;
  // A dark well in the bar, so that the white glow of a selection stands out on the slot and the
  // icon alike.
  art = stage::Art::box_(-w / 2, -h / 2, w, h, 0x3A2C20, "");
  art.line = 0x806040;
  art.lineWidth = 2;
  const stage::Point home = placedHome(k, paged);
  x = home.x;
  y = home.y;
}

std::optional<std::string> InventorySlot::field(const std::string& name) const {
  // The field called free reads "1" while the slot is occupied and "0" while it is open.
  if (name == "free") return occupied ? "1" : "0";
  if (name == itemField) return std::to_string(objId);
  return stage::Clip::field(name);
}

InventoryBar::InventoryBar(const EngineVariant& variant)
    : stage::Clip(variant.bar),
      count_(variant.slots < 1 ? 1 : variant.slots),
      paged_(variant.pagedBar),
      pageZeroRuleSlot_(variant.pageZeroRuleSlot),
      lastPage_(variant.lastPage) {
  x = layout::kBarX;
  y = layout::kBarY;
  const double foot = paged_ ? layout::kNextArrowY + layout::kArrowH / 2 : layout::kOpenNextArrowY + layout::kOpenArrowH / 2;
  art = stage::Art::box_(-55, 85, 110, foot + 5 - 85, 0x5A4632, "");
  // Index 0 stays null so that slot numbers index directly.
  slots_.resize(count_ + 1);
  for (int k = 1; k <= count_; ++k) {
    slots_[k] = std::make_shared<InventorySlot>(k, paged_, variant.slotItemField);
    addChild(slots_[k]);
  }
  // Homes are zero until recordHomes fills them; turning a page earlier would stack slots at the
  // origin.
  xpos.assign(count_ + 1, 0);
  ypos.assign(count_ + 1, 0);
  if (paged_) {
    prevInv_ = arrow("prev_inv", layout::kPrevArrowY, layout::kArrowH, true, kEnabled);
    nextInv_ = arrow("next_inv", layout::kNextArrowY, layout::kArrowH, false, kEnabled);
    addChild(prevInv_);
    addChild(nextInv_);
  } else {
    // Arrows without pages: pictures only, grey since they never work, with nothing to block; the
    // room holds them beside the bar.
    prevInv_ = arrow("prev_inv", y + layout::kOpenPrevArrowY, layout::kOpenArrowH, true, kDisabled);
    nextInv_ = arrow("next_inv", y + layout::kOpenNextArrowY, layout::kOpenArrowH, false, kDisabled);
    prevInv_->x = nextInv_->x = x;
  }
  prevHit_ = arrow(variant.prevBlocker, layout::kPrevArrowY, layout::kArrowH, true, kDisabled);
  nextHit_ = arrow(variant.nextBlocker, layout::kNextArrowY, layout::kArrowH, false, kDisabled);
  addChild(prevHit_);
  addChild(nextHit_);
  prevInv_->alpha = nextInv_->alpha = 0.5;  // placed disabled, blockers shown
  if (!paged_) prevHit_->visible = nextHit_->visible = false;
}

Prop* InventoryBar::icon(int item) const {
  return item >= 1 && item < static_cast<int>(icons_.size()) ? icons_[item].get() : nullptr;
}

void InventoryBar::addIcon(std::shared_ptr<Prop> icon) {
  if (icon->id >= static_cast<int>(icons_.size())) icons_.resize(icon->id + 1);
  icon->x = layout::kIconAwayX;
  icon->y = layout::kSlotTop;
  icons_[icon->id] = icon;
  // Icons lie above the slots and below the arrows and their blockers.
  addChildAt(icon, childIndex(paged_ ? prevInv_.get() : prevHit_.get()));
}

// A pickup tapped between the room's appearing and its first start is already in its slot; the
// start keeps it there, so the next item does not land on top of it.
void InventoryBar::recordHomes() {
  // Homes are taken from where the slots stand now, so page 0 must be showing: a parked slot would
  // record its parking place.
  for (int k = 1; k <= count_; ++k) {
    xpos[k] = slots_[k]->x;
    ypos[k] = slots_[k]->y;
    if (slots_[k]->occupied) continue;
    slots_[k]->objId = 0;
  }
}

void InventoryBar::disableBoth(double alpha) {
  prevInv_->alpha = nextInv_->alpha = alpha;
  prevHit_->visible = nextHit_->visible = true;
}

int InventoryBar::getfreespace() {
  for (int k = 1; k <= count_; ++k)
    if (!slots_[k]->occupied) {
      slots_[k]->occupied = true;
      return k;
    }
  // A full bar gives a number outside 1..count_, such as 21 for 20 slots when paged; placeobj
  // ignores it and the icon stays where it was.
  return paged_ ? count_ + 1 : 0;
}

void InventoryBar::addstorage(Prop& icon, int item) {
  space = getfreespace();
  icon.refid = space;
  icon.id = item;
  placeobj(icon);
}

void InventoryBar::placeobj(Prop& icon) {
  const int k = icon.refid;
  if (k < 1 || k > count_) return;
  slots_[k]->objId = icon.id;
  icon.x = slots_[k]->x;
  icon.y = slots_[k]->y;
}

void InventoryBar::enableNext(bool on, double disabledAlpha) {
  nextInv_->alpha = on ? 1.0 : disabledAlpha;
  nextHit_->visible = !on;
}

void InventoryBar::enablePrev(bool on) {
  prevInv_->alpha = on ? 1.0 : 0.5;
  prevHit_->visible = !on;
}

// Each pass moves one item into the first gap from the slot after it, so the gap travels to the
// end. Four slots holding A, gap, B, C become A, B, gap, C, then A, B, C, gap; the remaining
// passes move nothing.
void InventoryBar::move_inv() {
  for (int pass = 0; pass < count_; ++pass) {
    int k = 0;
    for (int s = 1; s <= count_; ++s)
      if (!slots_[s]->occupied) {
        k = s;
        break;
      }
    if (k == 0 || k == count_) continue;
    if (paged_) updateNextArrow();
    if (holds(k + 1)) {
      const int n = slots_[k + 1]->objId;
      slots_[k]->occupied = true;
      slots_[k]->objId = n;
      if (Prop* i = icon(n)) {
        // The refid must follow the item, or moveSlot and removeFromSlot would no longer match it
        // to its slot.
        i->refid = k;
        i->x = slots_[k]->x;
        i->y = slots_[k]->y;
      }
      slots_[k + 1]->occupied = false;
      slots_[k + 1]->objId = 0;
    }
  }
}

void InventoryBar::updateNextArrow() {
  // Slots 6, 11 and 16 are the first of pages 1, 2 and 3, and each flag remembers that its slot
  // was found filled. On page 0 with the rule slot at 6, filling slot 6 first blocks the arrow,
  // then the next check sets inVar1 and enables it.
  const int p = scount1;
  if (holds(6) && !inVar1) enableNext(false);
  if (holds(pageZeroRuleSlot_) && p == 0 && !inVar1) { inVar1 = true; enableNext(true); }
  if (holds(11) && p == 1 && !inVar2) { inVar2 = true; enableNext(true); }
  if (holds(16) && p == 2 && !inVar3) { inVar3 = true; enableNext(true); }
  // The clearing checks come last, so a rule slot below 6 cannot leave the arrow enabled while
  // slot 6 is empty.
  if (!holds(6) && p == 0 && inVar1) { inVar1 = false; enableNext(false); }
  if (!holds(11) && p == 1 && inVar2) { inVar2 = false; enableNext(false); }
  if (!holds(16) && p == 2 && inVar3) { inVar3 = false; enableNext(false); }
}

void InventoryBar::checkout() {
  inVar1 = holds(6);
  inVar2 = holds(11);
  inVar3 = holds(16);
}

void InventoryBar::moveSlot(int k, double toX, double toY) {
  InventorySlot& s = *slots_[k];
  s.x = toX;
  s.y = toY;
  // An icon whose refid names another slot is not dragged along.
  if (s.occupied)
    if (Prop* i = icon(s.objId); i && i->refid == k) {
      i->x = toX;
      i->y = toY;
    }
}

void InventoryBar::movenext_inv() {
  if (!paged_) return;
  if (scount1 < lastPage_) {
    ++scount1;
    checkout();
  }
  switch (scount1) {
    case 1: scount2 = 5; enablePrev(true); enableNext(inVar2, 0.5); break;
    case 2: scount2 = 10; enablePrev(true); enableNext(inVar3, 0.58); break;
    case 3: scount2 = 15; enablePrev(true); enableNext(false, 0.58); break;
    case 4: scount2 = 20; break;
    case 5: scount2 = 25; break;
    default: break;
  }
  // Here scount2 is the number of slots before the page. On page 1 it is 5: slots 1 to 5 are
  // parked, slot 6 takes home 1 and slot 11 takes home 6.
  for (int k = 1; k <= count_; ++k) {
    if (k <= scount2) moveSlot(k, layout::kParkX, layout::kParkY);
    else moveSlot(k, xpos[k - scount2], ypos[k - scount2]);
  }
}

void InventoryBar::moveprev_inv() {
  if (!paged_) return;
  checkout();
  // Chosen by the page being left, so scount1 is lowered only at the end. Here scount2 is the
  // first slot to place and scount3 the shift: leaving page 2 gives 6 and 5, so slot 6 goes to
  // home 1 while slots 1 to 5 stay parked.
  switch (scount1) {
    case 1: scount2 = 1; scount3 = 0; enablePrev(false); enableNext(inVar1); break;
    case 2: scount2 = 6; scount3 = 5; enablePrev(true); enableNext(inVar2); break;
    case 3: scount2 = 11; scount3 = 10; enablePrev(true); enableNext(inVar3); break;
    case 4: scount2 = 16; scount3 = 15; break;
    case 5: scount2 = 21; scount3 = 20; break;
    default: break;
  }
  for (int k = count_; k >= scount2 && k >= 1; --k) {
    const int home = k - scount3;
    if (home >= 1 && home <= count_) moveSlot(k, xpos[home], ypos[home]);
  }
  if (scount1 > 0) --scount1;
}

// Leaves the icon's refid and position as they were; the gap remains until move_inv closes it.
bool InventoryBar::removeFromSlot(Prop& icon) {
  const int k = icon.refid;
  if (k < 1 || k > count_) return false;
  InventorySlot& s = *slots_[k];
  if (!s.occupied || s.objId != icon.id) return false;  // the slot went to another item
  s.occupied = false;
  s.objId = 0;
  return true;
}

std::optional<std::string> InventoryBar::field(const std::string& name) const {
  if (name == "scount1") return std::to_string(scount1);
  if (name == "scount2") return std::to_string(scount2);
  if (name == "scount3") return std::to_string(scount3);
  if (name == "space") return std::to_string(space);
  auto b = [](bool v) { return std::string(v ? "true" : "false"); };
  if (name == "inVar1") return b(inVar1);
  if (name == "inVar2") return b(inVar2);
  if (name == "inVar3") return b(inVar3);
  return stage::Clip::field(name);
}

}  // namespace engine
