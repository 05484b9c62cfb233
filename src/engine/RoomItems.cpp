#include "engine/InventoryBar.h"
#include "engine/Layout.h"
#include "engine/Prop.h"
#include "engine/Room.h"
#include "shell/GameShell.h"
#include "stage/Stage.h"

namespace engine {

void Room::addfun(int item) {
  if (item < 1 || item > def_->itemCount) return;
  setFlag(def_->engine.takenFlag(item));
  store(item, true);
}

bool Room::inBar(int item) const {
  Prop* ic = icon(item);
  return ic && ic->refid >= 1 && ic->refid <= bar_->slotCount() && bar_->slot(ic->refid).objId == item &&
         bar_->slot(ic->refid).occupied;
}

void Room::store(int item, bool withCollectSteps) {
  Prop* ic = icon(item);
  // A second pickup of an item already in play stores nothing: the bar keeps one block. So does
  // every piece of a stacked item after the first.
  if (!ic || consumed_.count(item) || inBar(item)) return;
  if (withCollectSteps) run(def_->collectSteps, *this);
  bar_->addstorage(*ic, item);
  bar_->move_inv();
}

void Room::shakeSensor(bool on) {
  // Updates reach the stage only where there is a sensor (or the desktop's stand-in keys), so
  // without one an armed sensor simply hears nothing.
  stage::Stage* st = stage();
  if (!st) return;
  if (!on) {
    st->off(stage::EventType::Accelerometer, this, "updateHandler2");
    return;
  }
  st->on(stage::EventType::Accelerometer, shared_from_this(), "updateHandler2",
         [this](stage::Event& e) { updateHandler2(e.accelX, e.accelY, e.accelZ); });
}

void Room::updateHandler2(double ax, double ay, double az) {
  const double t = def_->shake.threshold;
  if (ax > t || ay > t || az > t) shake1_ = true;
  if (ax < -t || ay < -t || az < -t) shake2_ = true;
  if (!shake1_ || !shake2_) return;
  shake1_ = shake2_ = false;
  run(def_->shake.step, *this);
}

void Room::clearGlows() {
  for (int n = 1; n <= def_->itemCount; ++n)
    if (Prop* i = icon(n)) i->filters.clear();
  clearSlotGlows();
}

void Room::clearSlotGlows() {
  for (int k = 1; k <= bar_->slotCount(); ++k) bar_->slot(k).filters.clear();
}

void Room::selectfn(int item) {
  Prop* ic = icon(item);
  if (!ic) return;
  if (dummy_ != 0) {
    clearGlows();
    if (Prop* d = icon(dummy_)) d->alpha = 1;
    dummy_ = 0;
  }
  clearGlows();
  ic->filters = {def_->engine.iconGlow};
  if (ic->refid >= 1 && ic->refid <= bar_->slotCount()) bar_->slot(ic->refid).filters = {def_->engine.slotGlow};
  dummy_ = item;
  ic->id = item;
  run(def_->selectSteps, *this);
  if (const PanelDef* p = panelOfItem(item); p && !panelvar1_) openPanel(*p);
}

void Room::hitfunction(int target) {
  str1_ = target;
  const bool sticky = def_->engine.stickySelection;
  if (dummy_ == 0) {
    // A sticky selection's glow can outlive it (a view clears the id only): the tap still clears it.
    if (sticky) clearGlows();
    return;
  }
  const int item = dummy_;
  for (const UseRuleDef& rule : def_->useRules) {
    if (rule.item != (sticky ? dummy_ : item)) continue;
    if (!rule.anyTarget && rule.target != target) continue;
    if (!test(rule.when, false, *this)) continue;
    fix_ = true;
    run(rule.effects, *this);
  }
  stagefix();
}

void Room::stagefix() {
  clearGlows();
  if (def_->engine.stickySelection) return;  // only the glow goes
  if (!fix_)
    if (Prop* d = icon(dummy_)) d->alpha = 1;
  dummy_ = 0;
}

void Room::consume(int item) {
  if (consumed_.count(item)) return;
  Prop* ic = icon(item);
  if (!ic) return;
  ic->visible = false;
  // Consumed before it was collected, it leaves play all the same: its pickups are no longer
  // offered, and a later pickup would only put a hidden icon into a slot.
  bar_->removeFromSlot(*ic);
  consumed_.insert(item);
  if (item == dummy_ && def_->engine.stickySelection) {
    clearGlows();  // the glow would stay on the slot that the compaction hands on
  } else if (item == dummy_) {
    // An item that leaves play is no longer selected; its glow would stay on the slot that
    // the compaction hands to the next item.
    clearGlows();
    dummy_ = 0;
  }
  bar_->move_inv();
}

void Room::showIcon(int item) {
  if (consumed_.count(item)) return;  // consumed meanwhile: stays out of play
  if (Prop* i = icon(item)) {
    i->visible = true;
    i->alpha = 1;
  }
}

const PanelDef* Room::panelOfItem(int item) const {
  for (const PanelDef& p : def_->panels)
    if (p.item == item) return &p;
  return nullptr;
}

const PanelDef* Room::panelNumbered(int number) const {
  for (const PanelDef& p : def_->panels)
    if (p.number == number) return &p;
  return nullptr;
}

void Room::slidePanel(const stage::ClipPtr& panel, const PanelStop& to) {
  if (stage::Stage* st = stage()) {
    st->tween(panel, stage::TweenProp::X, to.x, to.ms);
    st->tween(panel, stage::TweenProp::Y, to.y, to.ms);
  } else {
    panel->x = to.x;
    panel->y = to.y;
  }
}

void Room::openPanel(const PanelDef& p) {
  shell::GameShell* sh = shell();
  if (sh) sh->ophide().visible = true;
  panelStop_->visible = true;
  run(p.onOpen, *this);
  if (!def_->engine.stickySelection) dummy_ = 0;  // the glow stays on the icon and its slot until the close
  panelvar1_ = true;
  openPanel_ = p.number;
  if (Prop* i = icon(p.item)) i->visible = false;
  stage::ClipPtr panel = panels_.at(p.number);
  panel->visible = true;
  const EngineVariant& v = def_->engine;
  if (v.panelDropsIn) {
    panel->x = v.panelFrom.x;
    panel->y = v.panelFrom.y;
  }
  slidePanel(panel, v.panelIn);
  const int number = p.number;
  if (auto close = panel->childByName(v.closeName.empty() ? v.closePrefix + std::to_string(number) : v.closeName)) {
    close->handCursor = true;
    // Each opening adds one more close handler; every close step is safe to repeat.
    const int k = ++panelOpenings_[number];
    close->on(stage::EventType::Click, "close" + std::to_string(k),
              [this, number](stage::Event&) { closePanel(number); });
  }
}

// A close acts only while its own panel is the open one: its button stays tappable while the
// panel slides out, and another panel may have opened meanwhile.
bool Room::isOpenPanel(int number) const { return panelvar1_ && openPanel_ == number; }

void Room::closePanel(int number) {
  const PanelDef* p = panelNumbered(number);
  if (!p || !isOpenPanel(number)) return;
  shell::GameShell* sh = shell();
  if (sh) sh->ophide().visible = false;
  const double later = def_->engine.panelCloseDelayMs;
  if (later > 0) {
    if (stage::Stage* st = stage()) {
      auto me = std::static_pointer_cast<Room>(shared_from_this());
      st->delay(later, [me, number] { me->finishClose(number); }, me, stage::IfDetached::Drop);
      return;
    }
  }
  finishClose(number);
}

void Room::finishClose(int number) {
  const PanelDef* p = panelNumbered(number);
  if (!p || !isOpenPanel(number)) return;
  run(p->firstClose, *this);
  if (!def_->engine.stickySelection) dummy_ = 0;
  panelStop_->visible = false;
  panelvar1_ = false;
  stage::ClipPtr panel = panels_.at(number);
  slidePanel(panel, def_->engine.panelOut);
  clearGlows();
  run(p->closeUpdates, *this);
}

void Room::updateHandler(double ax) {
  if (ax < -0.3) accVar1_ = true;
  if (ax > 0.3) accVar2_ = true;
  if (!accVar1_ && !accVar2_) return;
  accVar1_ = accVar2_ = false;
  run(def_->tiltStep, *this);
}

}  // namespace engine
