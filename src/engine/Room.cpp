/*
 * Builds a playable room from a RoomDef and moves the player through it. The constructor declares
 * the named values, makes one frame per view, then adds what outlives a view change: panels,
 * blockers, inventory bar and icons. Showing a view leads to viewScript, which arms its taps,
 * updates the back and next stacks, may schedule startFunc, and runs the view's declared steps
 * last. Navigation goes through showView, so a label without a frame is reported and the room
 * stays where it is. Deferred work goes to the stage's timer with an owner, which decides whether
 * it still runs after that owner has left.
 */
#include "engine/Room.h"

#include <iostream>

#include "engine/Catalogue.h"
#include "engine/InventoryBar.h"
#include "engine/Layout.h"
#include "engine/Panorama.h"
#include "engine/Prop.h"
#include "shell/GameShell.h"
#include "stage/ClassRegistry.h"
#include "stage/Stage.h"

namespace engine {

namespace {

// A room-sized sheet, hidden until something sets `visible`; the panel blocker and stop_mc are
// both made here and differ in name, colour and opacity.
stage::ClipPtr cover(const std::string& name, uint32_t fill, double fillAlpha, const std::string& caption) {
  auto c = std::make_shared<stage::Clip>(name);
  c->art = stage::Art::box_(0, 0, layout::kRoomW, layout::kRoomH, fill, caption);
  c->art.fillAlpha = fillAlpha;
  c->art.captionSize = 22;
  c->visible = false;
  return c;
}

}  // namespace

Room::Room(std::shared_ptr<const RoomDef> def, const PuzzleKinds* kinds)
    : Room(std::make_shared<Catalogue>(std::move(def), kinds)) {}

// The base class is initialised before catalogue_, so it can still read the parameter that is
// moved from afterwards. def_ points at the catalogue's RoomDef but shares ownership of the whole
// catalogue.
Room::Room(std::shared_ptr<const Catalogue> catalogue)
    : stage::Clip(catalogue->def().className, static_cast<int>(catalogue->def().views.size())),
      catalogue_(std::move(catalogue)) {
  // Keep the tables alive as long as any clip built from them.
  def_ = std::shared_ptr<const RoomDef>(catalogue_, &catalogue_->def());
  // viewScript uses bar_ on a main view without a null check, so no main view's script may run
  // before buildPersistentChildren has made the bar.
  declareState();
  if (def_->panorama.present()) panorama_ = std::make_unique<Panorama>(*this, def_->panorama);
  buildViews();
  buildPersistentChildren();
}

// Defined here because panorama_ is a unique_ptr to a type that the header only forward-declares;
// destroying it needs the full definition.
Room::~Room() = default;

shell::GameShell* Room::shell() const {
  return shell::GameShell::of(const_cast<Room&>(*this));
}

stage::Ptr Room::build(const ChildDef& child) const { return catalogue_->build(child); }

// Usable only once buildPersistentChildren has created bar_.
Prop* Room::icon(int item) const { return bar_->icon(item); }

// Gives each declared name a starting 0, and lists in booleans_ those that are flags. Item numbers
// run from 1, so itemCount 3 declares the taken flags of items 1, 2 and 3.
void Room::declareState() {
  for (const auto& f : def_->flags) { values_[f] = 0; booleans_.insert(f); }
  for (int n = 1; n <= def_->itemCount; ++n) {
    const std::string taken = def_->engine.takenFlag(n);
    values_[taken] = 0;
    booleans_.insert(taken);
  }
  for (const auto& c : def_->counters) values_[c] = 0;
  for (const RecordDef& r : def_->records) {
    // The bare lookup creates an empty list, so the record exists before its first clue.
    records_[r.name];
    for (const auto& g : r.guards) { values_[g] = 0; booleans_.insert(g); }
    values_[r.counter] = 0;
    for (const auto& o : r.orderNumbers) values_[o] = 0;
  }
}

// View i of the table is frame i + 1. The child builders hold a raw catalogue pointer and
// references into the RoomDef, which stay valid because the room owns catalogue_ and never changes
// the tables.
void Room::buildViews() {
  const Catalogue* cat = catalogue_.get();
  const int frames = static_cast<int>(def_->views.size());
  for (int i = 0; i < frames; ++i) {
    const ViewDef& v = def_->views[i];
    addLabel(v.label, i + 1);
    setFrameArt(i + 1, v.art);
    setFrameScript(i + 1, [this, i] { viewScript(static_cast<size_t>(i)); });
    for (const ChildDef& c : v.children)
      placeChild(c.name, i + 1, i + 1, [cat, &c] { return cat->build(c); });
  }
  const std::string back = def_->engine.backButton;
  bool roomHasOne = false;
  for (const ChildDef& c : def_->roomChildren) roomHasOne = roomHasOne || c.name == back;
  // The engine adds its own back button only if there is a second view, the name is not empty and
  // no room child already has that name. With four views it spans frames 2 to 4, so the first view
  // never gets it.
  placesBackButton_ = frames > 1 && !roomHasOne && !back.empty();
  if (placesBackButton_)
    placeChild(back, 2, frames, [back] {
      auto b = std::make_shared<stage::Clip>(back);
      b->art = stage::Art::box_(-70, -40, 140, 80, 0xFFD27F, "back");
      b->art.captionSize = 24;
      b->x = 85;
      b->y = 660;
      return b;
    });
}

void Room::buildPersistentChildren() {
  const EngineVariant& v = def_->engine;
  for (const ChildDef& c : def_->roomChildren) addChild(catalogue_->build(c));
  panelStop_ = cover(v.panelBlocker, 0x000000, 0.45, "");
  addChild(panelStop_);
  for (const PanelDef& p : def_->panels) {
    const std::string n = std::to_string(p.number);
    const std::string name = v.panelPrefix + n + v.panelSuffix;
    // A panel with a known prop class is built as that prop and keeps its look unless the panel
    // declares a box of its own. Otherwise it is a plain clip, with a default box centred on its
    // origin if none is declared.
    const PropDef* framed = p.className.empty() ? nullptr : catalogue_->prop(p.className);
    stage::ClipPtr panel = framed ? catalogue_->buildProp(*framed, name) : std::make_shared<stage::Clip>(name);
    if (!framed || p.art.hasBox())
      panel->art = p.art.hasBox() ? p.art
                                  : stage::Art::box_(-layout::kPanelW / 2, -layout::kPanelH / 2, layout::kPanelW,
                                                     layout::kPanelH, 0xF4F0E6, "");
    panel->x = v.panelOut.x;
    panel->y = v.panelOut.y;
    addChild(panel);
    for (const ChildDef& c : p.children) panel->addChild(catalogue_->build(c));
    // A fixed closeName gives all panels the same button name; without one the panel number is
    // appended to closePrefix.
    auto close = std::make_shared<stage::Clip>(v.closeName.empty() ? v.closePrefix + n : v.closeName);
    close->art = stage::Art::box_(-65, -40, 130, 80, 0xE07A5F, "close");
    close->art.captionSize = 24;
    // Placed for a default-sized panel centred on its origin: the 130 by 80 button ends 15 short
    // of the right edge and starts 10 from the top one.
    close->x = layout::kPanelW / 2 - 80;
    close->y = -layout::kPanelH / 2 + 50;
    panel->addChild(close);
    // Panels are looked up by number, so numbers must be distinct: a repeated one would replace
    // the earlier entry here.
    panels_[p.number] = panel;
  }
  stopMc_ = cover("stop_mc", 0x202040, 0.18, "");
  addChild(stopMc_);
  bar_ = std::make_shared<InventoryBar>(v);
  addChild(bar_);
  for (const stage::Ptr& arrow : bar_->arrowsBeside()) addChild(arrow);
  for (int n = 1; n <= def_->itemCount; ++n) {
    auto icon = std::make_shared<Prop>(catalogue_, catalogue_->iconClass(n));
    icon->name = v.iconPrefix + std::to_string(n);
    // With this set, Prop::field answers "id" and "refid" from the icon's own members.
    icon->icon = true;
    icon->id = n;
    bar_->addIcon(icon);
  }
}

stage::EventType Room::tapEvent() const {
  return def_->engine.tapOnClick ? stage::EventType::Click : stage::EventType::Press;
}

void Room::arm(stage::DisplayObject& child, stage::Clip& context, stage::Handler handler) {
  arm(child, context, tapEvent(), std::move(handler));
}

// The handler name "arm" is a contract with Prop::runFrame, which removes handlers of that name
// for both Press and Click when the prop runs its next frame. Only children armed for a prop are
// noted for that; those armed for the room itself are not.
void Room::arm(stage::DisplayObject& child, stage::Clip& context, stage::EventType event, stage::Handler handler) {
  child.handCursor = true;
  child.on(event, "arm", std::move(handler));
  if (auto* prop = dynamic_cast<Prop*>(&context); prop && prop != static_cast<stage::Clip*>(this))
    prop->noteArmed(child);
}

// A value of 1, as set by onPress(), wins over the room's rules. With propTapsOnClick on and
// tapOnClick off, a prop's child reacts on Click, a child of the room on Press, and a child marked
// by onPress() on Press in either place.
stage::EventType Room::tapChildEvent(const Action& click, stage::Clip& context) const {
  if (click.value == 1) return stage::EventType::Press;
  const bool inProp = dynamic_cast<Prop*>(&context) && &context != static_cast<const stage::Clip*>(this);
  return inProp && def_->engine.propTapsOnClick ? stage::EventType::Click : tapEvent();
}

// Kept in the room rather than in the lock's clip, so it survives that clip being rebuilt with its
// view.
void Room::noteSolved(const std::string& lock) { solvedLocks_.insert(lock); }
bool Room::solvedBefore(const std::string& lock) const { return solvedLocks_.count(lock) != 0; }

void Room::viewScript(size_t index) {
  const ViewDef& v = def_->views[index];
  // Without a stage the delayed form schedules nothing. The task holds a shared pointer, so the
  // room cannot be destroyed while the task is pending.
  auto scheduleStart = [this] {
    if (def_->engine.startAtOnce) {
      startFunc();
    } else if (stage::Stage* st = stage()) {
      auto me = std::static_pointer_cast<Room>(shared_from_this());
      st->delay(def_->startDelayMs, [me] { me->startFunc(); }, me, stage::IfDetached::Drop);
    }
  };
  if (v.main) {
    stop();
    scheduleStart();
    if (bar_->paged()) {
      arm(bar_->nextArrow(), *this, [this](stage::Event&) { bar_->movenext_inv(); });
      arm(bar_->prevArrow(), *this, [this](stage::Event&) { bar_->moveprev_inv(); });
    }
    if (panorama_) panorama_->wire();
    // Entry 0 of zoomarr is not used: hit1 leads to zoomarr[1]. Hotspots the view lacks are
    // skipped.
    for (size_t n = 1; n < def_->zoomarr.size(); ++n)
      if (auto hit = childByName("hit" + std::to_string(n)))
        arm(*hit, *this, [this, n](stage::Event&) { hitfun(static_cast<int>(n)); });
  } else {
    if (panorama_) panorama_->mainViewLeft();
    if (v.startUp) scheduleStart();
    // Each entry to a zoom view pushes its way back, which backfun pops. Rebuilding the view in
    // place must not push again, or the same label would be stacked twice for one visit.
    if (!v.returnLabel.empty() && !showingAnew_) backArray_.push_back(v.returnLabel);
    if (!def_->engine.backButton.empty())
      if (auto back = childByName(def_->engine.backButton)) {
        // One button spans the zoom views: hidden by a prop in one view (a door that starts to
        // open), it shows again in the next view that offers a way back. Exits hide it after this.
        if (!v.returnLabel.empty() && placesBackButton_ && !showingAnew_) back->visible = true;
        arm(*back, *this, [this](stage::Event&) { backfun(); });
      }
  }
  if (!v.nextLabel.empty() && !showingAnew_) nextArray_.push_back(v.nextLabel);
  // Runs last, so the view's steps can override what was set up above, such as hiding the back
  // button again.
  run(v.steps, *this);
}

void Room::showView(const std::string& label) {
  if (frameOf(label) == 0) {
    reportUnknown("view " + label);
    return;
  }
  gotoAndStop(label);
}

// An outcome (a lock's, a prop's) may find the player already on the view it sends the room to,
// built before the outcome set its flags: that view is built again so it shows them. A view whose
// building asks for itself again is shown once.
void Room::showViewAnew(const std::string& label) {
  // An unknown label also goes to showView, which reports it.
  if (frameOf(label) == 0 || frameOf(label) != currentFrame()) return showView(label);
  if (showingAnew_) return;
  showingAnew_ = true;
  reenterFrame();
  showingAnew_ = false;
}

// Can run many times, since each main or start-up view schedules it. What stands before the
// gameStart_ test is repeated; what follows happens once per room.
void Room::startFunc() {
  shell::GameShell* sh = shell();
  // A panel opened in the moment before the start-up keeps the options covered while it is open.
  if (sh && !panelvar1_) sh->ophide().visible = false;
  if (def_->engine.hideBlockerEachStart) stopMc_->visible = false;
  if (def_->engine.hidePanelBlockerEachStart) panelStop_->visible = false;
  if (panorama_) panorama_->recordHome();
  if (def_->tilt)
    if (stage::Stage* st = stage())
      st->on(stage::EventType::Accelerometer, shared_from_this(), "updateHandler",
             [this](stage::Event& e) { updateHandler(e.accelX); });
  if (gameStart_) return;
  if (sh && def_->startsCounter) sh->startCounter(def_->level);
  stopMc_->visible = false;
  panelStop_->visible = false;
  dummy_ = 0;
  gameStart_ = true;
  bar_->recordHomes();
  if (def_->engine.startArrowAlpha > 0) bar_->disableBoth(def_->engine.startArrowAlpha);
  for (int n = 1; n <= def_->itemCount; ++n)
    if (Prop* i = icon(n)) {
      i->handCursor = true;
      // Registered under its own name rather than "arm", so the disarming in Prop::runFrame leaves
      // item selection in place.
      i->on(tapEvent(), "selectfn", [this, n](stage::Event&) { selectfn(n); });
      // The iterator can be captured because iconOver belongs to the constant tables that def_
      // keeps alive.
      auto over = def_->iconOver.find(n);
      if (over != def_->iconOver.end())
        i->on(stage::EventType::Over, "iconOver", [this, over](stage::Event&) { run(over->second, *this); });
      if (!def_->iconOut.empty())
        i->on(stage::EventType::Out, "iconOut", [this](stage::Event&) { run(def_->iconOut, *this); });
    }
}

void Room::hitfun(int n) {
  if (n >= 1 && n < static_cast<int>(def_->zoomarr.size())) showView(def_->zoomarr[n]);
}

// The label is copied and popped before the view is shown, because the new view's script may push
// onto the same stack.
void Room::backfun() {
  if (backArray_.empty()) return;
  const std::string label = backArray_.back();
  backArray_.pop_back();
  showView(label);
}

void Room::nextRoomFunc() {
  if (nextArray_.empty()) return;
  const std::string label = nextArray_.back();
  nextArray_.pop_back();
  showView(label);
}

void Room::showBlocker(bool on) { stopMc_->visible = on; }

// A view without the hotspot is passed over silently; only a name absent from the table is
// reported. The hide flag is read at wiring time, so setting it later has no effect until the
// shortcut is wired again.
void Room::wireShortcut(const std::string& name) {
  for (const ShortcutDef& s : def_->shortcuts) {
    if (s.name != name) continue;
    auto hotspot = childByName(name);
    if (!hotspot) return;
    const std::string target = s.target;
    arm(*hotspot, *this, [this, target](stage::Event&) { showView(target); });
    if (!s.hideFlag.empty() && flag(s.hideFlag)) {
      hotspot->visible = false;
      run(s.whenHidden, *this);
    }
    return;
  }
  reportUnknown("shortcut " + name);
}

void Room::exitTail(stage::Clip& context) {
  if (shell::GameShell* sh = shell()) {
    sh->options().visible = false;
    sh->scoreFunc(def_->level);
    // Progress is advanced separately only where the room does not declare that scoring records
    // it.
    if (!def_->scoreRecordsProgress) sh->incFunc();
  }
  if (!stage()) return;
  auto me = std::static_pointer_cast<Room>(shared_from_this());
  // Level 3 calls "tweeningFunc3", half a second later, through the same lookup as any other room
  // function.
  const std::string exitFunction = "tweeningFunc" + std::to_string(def_->level);
  defer(context, 500, [me, exitFunction] { me->call(exitFunction); });
}

void Room::defer(stage::Clip& context, double ms, std::function<void()> task) {
  const bool keep = def_->keepDetachedWork;
  stage::Stage* st = context.stage();
  stage::Ptr owner = context.shared_from_this();
  // A context that is off the stage hands its work to the room if keepDetachedWork is set. If no
  // stage is found either way, the task is dropped without a report.
  if (!st && keep) {
    st = stage();
    owner = shared_from_this();
  }
  if (st) st->delay(ms, std::move(task), owner, keep ? stage::IfDetached::Run : stage::IfDetached::Drop);
}

// The first match wins: a declared function hides a hook of the same name, and the panorama is
// asked last.
bool Room::call(const std::string& function) {
  auto f = def_->functions.find(function);
  if (f != def_->functions.end()) {
    run(f->second, *this);
    return true;
  }
  auto h = def_->hooks.find(function);
  if (h != def_->hooks.end()) {
    h->second(*this);
    return true;
  }
  if (panorama_ && panorama_->call(function)) return true;
  reportUnknown("function " + function);
  return false;
}

void Room::reportUnknown(const std::string& what) const {
  // insert() reports whether the text was new, so a repeated lookup prints one line only.
  if (reportedUnknown_.insert(what).second)
    std::cerr << "room " << def_->className << ": unknown " << what << "\n";
}

// The tables are prepared once and shared by every room of this class, while each creation makes a
// new Room whose flags, stacks and selection start afresh.
void registerRoom(stage::ClassRegistry& registry, std::shared_ptr<const RoomDef> def, const PuzzleKinds* kinds) {
  auto catalogue = std::make_shared<const Catalogue>(def, kinds);
  registry.add(def->className, [catalogue] { return std::make_shared<Room>(catalogue); });
}

}  // namespace engine
