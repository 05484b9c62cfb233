/*
 * Carries out a room's action lists. run walks a list in order and hands each entry to runOne,
 * which finds targets through resolve, evaluates conditions through test, and either acts at once
 * or leaves work for a click, a release or a delay. Nested lists go back into run, so a list may
 * start others to any depth. Actions influence one another through the room's flags, values and
 * selection, so their order in a list matters. Work left for later points at the actions inside
 * the tables instead of copying them, so the tables must outlive it.
 */
#include <algorithm>
#include <limits>

#include "engine/Catalogue.h"
#include "engine/Paths.h"
#include "engine/Prop.h"
#include "engine/Room.h"
#include "shell/GameShell.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

namespace engine {

namespace {

// A room's values saturate: a table may add up to a billion at a time, and an int must not
// overflow.
int saturatingAdd(int a, int b) {
  // The sum is formed in the wider type and clamped before it is narrowed: with a 32-bit int,
  // 2000000000 plus 1000000000 comes back as 2147483647.
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// Walks from the context, or from the room itself if the path starts with '@', one segment at a
// time. The result is null if the path cannot be split or a step finds nothing, so callers check
// it before use. The pointer does not own the object.
stage::DisplayObject* Room::resolve(const std::string& path, stage::DisplayObject& context) const {
  stage::DisplayObject* at = &context;
  size_t pos = 0;
  if (!path.empty() && path[0] == '@') {
    at = const_cast<Room*>(this);
    pos = 1;
  }
  const auto segments = pathSegments(path.substr(pos));
  if (!segments) return nullptr;
  for (const std::string& segment : *segments) {
    // A missing parent or child leaves null, and stopping here keeps the next segment from being
    // looked up on it.
    if (!at) break;
    at = segment == kParentSegment ? at->parent() : at->childByName(segment).get();
  }
  return at;
}

bool Room::test(const Cond& c, stage::Clip& context) const {
  switch (c.kind) {
    case Cond::Kind::Flag: return flag(c.name);
    case Cond::Kind::NotFlag: return !flag(c.name);
    case Cond::Kind::Equals: return value(c.name) == c.value;
    case Cond::Kind::AtLeast: return value(c.name) >= c.value;
    case Cond::Kind::FrameIs:
    case Cond::Kind::FrameIn: {
      auto* clip = dynamic_cast<stage::Clip*>(resolve(c.name, context));
      // A path that leads nowhere, or to something that is not a clip, makes the condition false.
      if (!clip) return false;
      const int f = clip->currentFrame();
      // FrameIn includes both ends: with value 3 and upTo 5, frames 3 to 5 pass and frame 6 does
      // not.
      return c.kind == Cond::Kind::FrameIs ? f == c.value : f >= c.value && f <= c.upTo;
    }
    case Cond::Kind::ViewIs: return viewLabel() == c.name;
    case Cond::Kind::Selected: return dummy_ == c.value;
  }
  return false;
}

// No conditions means true, even with anyOf. Otherwise the loop stops at the first condition that
// decides the result; if none does, they were all false under anyOf, or all true without it, which
// is what the last line returns.
bool Room::test(const std::vector<Cond>& conds, bool anyOf, stage::Clip& context) const {
  if (conds.empty()) return true;
  for (const Cond& c : conds) {
    const bool ok = test(c, context);
    if (anyOf && ok) return true;
    if (!anyOf && !ok) return false;
  }
  return !anyOf;
}

void Room::run(const Actions& actions, stage::Clip& context) {
  // A frame change inside may discard `context`'s view; keep it alive to the end of the list.
  stage::Ptr keep = context.weak_from_this().lock();
  for (const Action& a : actions) runOne(a, context);
}

void Room::runOne(const Action& a, stage::Clip& context) {
  // The path is looked up only when an operation asks for it, as many, such as Hold or SetFlag,
  // have no use for one.
  auto target = [&]() { return resolve(a.path, context); };
  auto clipAt = [&]() { return dynamic_cast<stage::Clip*>(target()); };
  switch (a.op) {
    case Op::Hold:
      context.stop();
      break;
    case Op::Pickup:
    case Op::HideTaken: {
      // Without a path, the engine variant derives the child's name from the item number.
      const std::string path = a.path.empty() ? def_->engine.pickupName(a.value) : a.path;
      stage::DisplayObject* pickup = resolve(path, context);
      if (!pickup) break;
      const int item = a.value;
      if (a.op == Op::Pickup)
        arm(*pickup, context, [this, item, pickup](stage::Event&) {
          pickup->visible = false;
          addfun(item);
        });
      // Done for both operations, so an item already taken or consumed is hidden again whenever
      // these actions run.
      if (flag(def_->engine.takenFlag(item)) || consumed_.count(item)) pickup->visible = false;
      break;
    }
    case Op::UseTarget:
      if (auto* t = resolve(a.path.empty() ? def_->engine.useTargetName(a.value) : a.path, context)) {
        const int n = a.value;
        arm(*t, context, [this, n](stage::Event&) { hitfunction(n); });
      }
      break;
    case Op::Click:
      if (auto* child = target()) {
        // Held weakly, so the handler does not keep the clip alive; a tap that finds it gone runs
        // nothing.
        std::weak_ptr<stage::DisplayObject> weak = context.weak_from_this();
        const Actions* onPress = &a.then;
        // onPress points into the tables, so the handler holds the catalogue for as long as it
        // exists itself.
        auto tables = catalogue_;
        arm(*child, context, tapChildEvent(a, context), [this, weak, onPress, tables](stage::Event&) {
          if (auto ctx = std::dynamic_pointer_cast<stage::Clip>(weak.lock())) run(*onPress, *ctx);
        });
      }
      break;
    case Op::Step: {
      auto ctx = std::static_pointer_cast<stage::Clip>(context.shared_from_this());
      auto tables = catalogue_;  // keeps `step` alive
      const Action* step = &a;
      std::weak_ptr<stage::DisplayObject> roomWeak = weak_from_this();
      // A number of zero or less falls back to the room's default delay. The conditions are tested
      // when the delay ends, so flags changed in the meantime count.
      defer(context, a.number > 0 ? a.number : def_->stepDelayMs, [ctx, tables, step, roomWeak] {
        int frame = step->value;
        if (!step->when.empty()) {
          // The room now containing the clip is preferred, then the one that queued the step; with
          // neither, the elseValue frame is shown. kept stays in scope because room may point to
          // what it holds.
          auto kept = roomWeak.lock();
          Room* room = stage::ancestorOf<Room>(ctx.get());
          if (!room) room = static_cast<Room*>(kept.get());
          frame = room && room->test(step->when, step->anyOf, *ctx) ? step->value : step->elseValue;
        }
        ctx->gotoAndStop(frame);
      });
      break;
    }
    case Op::SetFlag: setFlag(a.name, true); break;
    case Op::ClearFlag: setFlag(a.name, false); break;
    case Op::SetValue: setValue(a.name, a.value); break;
    case Op::AddTo: setValue(a.name, saturatingAdd(value(a.name), a.value)); break;
    case Op::If:
      run(test(a.when, a.anyOf, context) ? a.then : a.otherwise, context);
      break;
    case Op::Goto:
      if (auto* c = clipAt()) c->gotoAndStop(a.value);
      break;
    case Op::Play:
      if (auto* c = clipAt()) c->gotoAndPlay(a.value);
      break;
    case Op::NextFrame:
      if (auto* c = clipAt()) {
        // On the last frame nothing happens unless the value is 1, which wraps: in a clip of four
        // frames, 4 is followed by 1.
        if (c->currentFrame() < c->totalFrames()) c->gotoAndStop(c->currentFrame() + 1);
        else if (a.value == 1) c->gotoAndStop(1);
      }
      break;
    case Op::GotoEntry:
      if (auto* c = clipAt()) {
        const std::vector<int>& entries = record(a.name);
        // The value counts from zero: with a record of 4, 2, 3, value 0 shows frame 4, and value 3
        // leaves the clip as it is.
        if (a.value >= 0 && a.value < static_cast<int>(entries.size())) c->gotoAndStop(entries[a.value]);
      }
      break;
    case Op::Show:
      if (auto* o = target()) {
        // Alpha is restored too, since an earlier Alpha action may have left the object
        // transparent.
        o->visible = true;
        o->alpha = 1;
      }
      break;
    case Op::Hide:
      if (auto* o = target()) o->visible = false;
      break;
    case Op::Alpha:
      if (auto* o = target()) o->alpha = a.number;
      break;
    case Op::WriteNumber:
      if (auto* t = dynamic_cast<stage::TextField*>(target())) t->text = std::to_string(value(a.name));
      break;
    case Op::ShowIcon: showIcon(a.value); break;
    case Op::HideIcon:
      if (Prop* i = icon(a.value)) i->visible = false;
      break;
    case Op::Consume: consume(a.value); break;
    // Without a path there is no field to write the count to, so null is passed and the path is
    // not resolved.
    case Op::RecordClue: recordClue(a.name, a.value, a.path.empty() ? nullptr : target()); break;
    case Op::ShowView: showViewAnew(a.name); break;
    case Op::Shortcut: wireShortcut(a.name); break;
    case Op::Call: call(a.name); break;
    case Op::InterAd:
      if (auto* sh = shell()) sh->interAdFun();
      break;
    case Op::Page:
      if (auto* sh = shell()) sh->gotoPage(a.name);
      break;
    case Op::Exit: exitTail(context); break;
    case Op::HideBackButton:
      // The '@' makes the search start at the room, whichever clip the list runs on.
      if (auto* back = def_->engine.backButton.empty() ? nullptr : resolve("@" + def_->engine.backButton, context))
        back->visible = false;
      break;
    case Op::ClearGlows:
      if (a.value == 1) clearSlotGlows();
      else clearGlows();
      break;
    case Op::OnRelease: listenForRelease(a.then, context); break;
    case Op::Store: store(a.value); break;
    case Op::SensorOn: shakeSensor(true); break;
    case Op::SensorOff: shakeSensor(false); break;
    case Op::NextMainView: nextRoomFunc(); break;
    case Op::Later: {
      // The clip is held strongly so that it still exists when the delay ends, the room only
      // weakly so that a pending delay does not prolong its life.
      auto ctx = std::static_pointer_cast<stage::Clip>(context.shared_from_this());
      std::weak_ptr<Room> me = std::static_pointer_cast<Room>(shared_from_this());
      const Actions* then = &a.then;
      defer(context, a.number, [ctx, me, then] {
        // A replaced room is off the stage: nothing of it acts any more.
        if (auto room = me.lock(); room && room->stage()) room->run(*then, *ctx);
      });
      break;
    }
  }
}

// One listener per clip, owned by it: the stage drops it when the clip leaves (its view is left or
// the room is replaced), so a release can never act on a clip that is gone.
void Room::listenForRelease(const Actions& then, stage::Clip& context) {
  stage::Stage* st = context.stage();
  if (!st) return;
  static const std::string kKey = "release";
  // An empty list cancels the clip's pending release.
  if (then.empty()) {
    st->off(stage::EventType::Release, &context, kKey);
    return;
  }
  std::weak_ptr<stage::DisplayObject> weak = context.weak_from_this();
  const Actions* onRelease = &then;
  st->on(stage::EventType::Release, context.shared_from_this(), kKey,
         [this, weak, onRelease, st](stage::Event&) {
           auto ctx = std::dynamic_pointer_cast<stage::Clip>(weak.lock());
           if (!ctx) return;
           // Removed before the list runs, so it fires once; removed afterwards, it would take
           // with it a listener the list had just registered under the same key.
           st->off(stage::EventType::Release, ctx.get(), kKey);
           run(*onRelease, *ctx);
         });
}

}  // namespace engine
