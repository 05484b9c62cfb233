#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Vocabulary.h"
#include "stage/Clip.h"

namespace engine {

class Prop;

// One place of the bar: "pos"+k.
class InventorySlot : public stage::Clip {
 public:
  explicit InventorySlot(int number, bool paged = true, std::string itemField = "objId");
  int number;
  std::string itemField;  // the name objId answers to (the variant's)
  bool occupied = false;  // the driver reads it as `free`: 1 occupied, 0 empty
  int objId = 0;  // item in it, 0 = none
  std::optional<std::string> field(const std::string& name) const override;
};

// The bar `inventory` (its variant names it): slots, the item icons, the page arrows and their blockers. The standard
// bar has 30 slots in pages of five; an unpaged bar shows all of its slots at once and its arrows
// do nothing. The occupied slots always form one block from slot 1.
class InventoryBar : public stage::Clip {
 public:
  static constexpr int kSlots = 30;
  static constexpr int kShown = 5;

  explicit InventoryBar(const EngineVariant& variant = EngineVariant());

  int slotCount() const { return count_; }
  bool paged() const { return paged_; }
  InventorySlot& slot(int k) const { return *slots_.at(k); }
  Prop* icon(int item) const;
  void addIcon(std::shared_ptr<Prop> icon);
  stage::DisplayObject& nextArrow() const { return *nextInv_; }
  stage::DisplayObject& prevArrow() const { return *prevInv_; }
  // An unpaged bar's arrows are the room's children, placed beside the bar: the room adds these.
  std::vector<stage::Ptr> arrowsBeside() const {
    return paged_ ? std::vector<stage::Ptr>{} : std::vector<stage::Ptr>{prevInv_, nextInv_};
  }

  void recordHomes();                  // first start: homes recorded, every slot not held empty
  void disableBoth(double alpha);      // both arrows disabled, dimmed to alpha
  int getfreespace();                  // first empty slot, marked occupied (none: count + 1 paged,
                                       //   0 unpaged)
  void addstorage(Prop& icon, int item);
  void placeobj(Prop& icon);
  void move_inv();                     // compaction with the next-arrow rules
  void checkout();
  void movenext_inv();
  void moveprev_inv();
  bool removeFromSlot(Prop& icon);     // the slot of a consumed item emptied, if it still holds it

  int scount1 = 0, scount2 = 0, scount3 = 0;
  bool inVar1 = false, inVar2 = false, inVar3 = false;
  int space = 0;
  std::vector<double> xpos, ypos;  // index 0 is a placeholder

  std::optional<std::string> field(const std::string& name) const override;

 private:
  bool holds(int k) const { return k >= 1 && k <= count_ && slots_[k]->occupied; }
  void updateNextArrow();  // the compaction's rule: enabled once the next page's first slot is held
  void enableNext(bool on, double disabledAlpha = 0.5);
  void enablePrev(bool on);
  void moveSlot(int k, double x, double y);
  void layoutFrom(int offset);

  int count_;
  bool paged_;
  int pageZeroRuleSlot_;
  int lastPage_;
  std::vector<std::shared_ptr<InventorySlot>> slots_;  // index 0 unused
  std::vector<std::shared_ptr<Prop>> icons_;            // index = item id
  stage::Ptr nextInv_, prevInv_, nextHit_, prevHit_;
};

}  // namespace engine
