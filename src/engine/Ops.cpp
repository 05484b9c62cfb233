/*
 * Keeps one table with a row per action and answers lookups into it by op or by JSON name. The
 * private builder lists the rows, and opInfos() calls it once, checks the order and keeps the
 * result for the rest of the program. Both lookups go through opInfos(), so the references and
 * pointers they give out point into that single constant vector and stay usable while the program
 * runs. Finding a row by op relies on its position, whereas finding it by name scans the rows.
 */
#include "engine/Ops.h"

#include <cassert>

namespace engine {

namespace {

using F = Field;

// A row's place in this list is its key: it must sit at the index equal to its Op's numeric value,
// so a new action goes in at the same position here and in the enum. Each field is paired with
// what it refers to in that action alone: Value is a frame in `step`, an item in `consume` and a
// yes/no choice in `click`. A trailing `true` sets builtInOnly; rows that leave it out keep the
// default, false.
std::vector<OpInfo> table() {
  return {
      {Op::Hold, "hold", {}, "nothing (stays on the frame)"},
      {Op::Pickup, "pickup", {{F::Value, Ref::PickupItem}, {F::Path, Ref::Child}},
       "arms the pickup of item `value` (child `object`+value, or the one at `path`), hidden once taken or spent"},
      {Op::HideTaken, "hideTaken", {{F::Value, Ref::PickupItem}},
       "hides child `object`+value once the item is taken or spent"},
      {Op::UseTarget, "useTarget", {{F::Value, Ref::UseTarget}, {F::Path, Ref::Child}},
       "arms use target `value` (child `hitobj`+value, or the one at `path`)"},
      {Op::Click, "click", {{F::Path, Ref::Child}, {F::Value, Ref::Switch}, {F::Then, Ref::Actions}},
       "a tap on the child at `path` runs `then` (`value` 1: at the press, whatever the room's taps do)"},
      {Op::Step, "step",
       {{F::Value, Ref::Frame}, {F::Number, Ref::Delay}, {F::When, Ref::Tests}, {F::AnyOf, Ref::Switch},
        {F::ElseValue, Ref::ElseFrame}},
       "after `number` ms (0: the room's step delay) go to frame `value`; with `when`, tested then, failing goes to "
       "`elseValue`"},
      {Op::SetFlag, "setFlag", {{F::Name, Ref::Flag}}, "flag `name` is set"},
      {Op::ClearFlag, "clearFlag", {{F::Name, Ref::Flag}}, "flag `name` is cleared"},
      {Op::SetValue, "setValue", {{F::Name, Ref::Value}, {F::Value, Ref::Amount}}, "value `name` becomes `value`"},
      {Op::AddTo, "addTo", {{F::Name, Ref::Value}, {F::Value, Ref::Amount}}, "`value` is added to value `name`"},
      {Op::If, "if", {{F::When, Ref::Tests}, {F::AnyOf, Ref::Switch}, {F::Then, Ref::Actions}, {F::Otherwise, Ref::Actions}},
       "all (or any) tests hold: `then`, else `otherwise`"},
      {Op::Goto, "goto", {{F::Path, Ref::Clip}, {F::Value, Ref::Frame}},
       "the clip at `path` (\"\" = this clip) shows frame `value` and runs its script"},
      {Op::NextFrame, "nextFrame", {{F::Path, Ref::Clip}, {F::Value, Ref::Switch}},
       "one frame on, staying on the last (`value` 1: the last wraps to the first)"},
      {Op::Play, "play", {{F::Path, Ref::Clip}, {F::Value, Ref::Frame}},
       "the clip at `path` plays on from frame `value`, each frame's script running; a `hold` stops it"},
      {Op::GotoEntry, "gotoEntry", {{F::Path, Ref::Clip}, {F::Name, Ref::Record}, {F::Value, Ref::Index}},
       "the clip at `path` shows the frame numbered by entry `value` (from 0) of record `name`; nothing while the "
       "record is shorter"},
      {Op::Show, "show", {{F::Path, Ref::Clip}}, "the object at `path` is shown"},
      {Op::Hide, "hide", {{F::Path, Ref::Clip}}, "the object at `path` is hidden"},
      {Op::Alpha, "alpha", {{F::Path, Ref::Clip}, {F::Number, Ref::Amount}}, "the object at `path` gets alpha `number`"},
      {Op::WriteNumber, "writeNumber", {{F::Path, Ref::Clip}, {F::Name, Ref::Value}},
       "the text field at `path` shows value `name`"},
      {Op::ShowIcon, "showIcon", {{F::Value, Ref::Item}}, "the item's icon in the bar is shown again"},
      {Op::HideIcon, "hideIcon", {{F::Value, Ref::Item}}, "the item's icon in the bar is hidden, its slot kept"},
      {Op::Consume, "consume", {{F::Value, Ref::Item}}, "the item leaves play; the bar closes the gap"},
      {Op::RecordClue, "recordClue", {{F::Name, Ref::Record}, {F::Value, Ref::Index}, {F::Path, Ref::Clip}},
       "record `name` records clue `value`, its order number written at `path`"},
      {Op::ShowView, "showView", {{F::Name, Ref::View}}, "the room shows view `name`"},
      {Op::Shortcut, "shortcut", {{F::Name, Ref::Shortcut}}, "wires the shortcut hotspot `name`"},
      {Op::Call, "call", {{F::Name, Ref::Function}}, "runs the room function `name`"},
      {Op::InterAd, "interAd", {}, "asks the shell for an interstitial ad"},
      {Op::Page, "page", {{F::Name, Ref::Page}}, "sends the shell to `\"escapepage\"` or `\"scorepage\"` (no other page)"},
      {Op::Exit, "exit", {},
       "the escape: the shell's options button hidden, the level scored (room 10: `scoreFunc10`, which records "
       "progress; room 11: `scoreFunc11` and then `incFunc`), and 500 ms later the function `tweeningFunc10` / "
       "`tweeningFunc11`, which should send the shell to `\"escapepage\"`"},
      {Op::HideBackButton, "hideBackButton", {}, "the room's back button is hidden", true},
      {Op::ClearGlows, "clearGlows", {{F::Value, Ref::Switch}},
       "the glow leaves every item icon and slot (`value` 1: the slots only; the selection stays)"},
      {Op::Store, "store", {{F::Value, Ref::Item}},
       "item `value` goes into the first empty slot unless it holds one already (no taken flag, no collect steps)"},
      {Op::Later, "later", {{F::Number, Ref::Delay}, {F::Then, Ref::Actions}}, "after `number` ms, `then` runs"},
      {Op::NextMainView, "nextMainView", {}, "the room shows its other main view"},
      {Op::SensorOn, "sensorOn", {}, "the shake sensor listens", true},
      {Op::SensorOff, "sensorOff", {}, "the shake sensor stops listening", true},
      {Op::OnRelease, "onRelease", {{F::Then, Ref::Actions}},
       "the next release anywhere runs `then` once (empty: this clip stops listening)"},
  };
}

}  // namespace

// The function-local static is built on the first call, whichever lookup makes it, so no other
// static's initialisation order matters. Later calls return the same vector without building or
// checking again.
const std::vector<OpInfo>& opInfos() {
  static const std::vector<OpInfo> infos = [] {
    std::vector<OpInfo> t = table();
    // Row 0 must be Hold, row 1 Pickup, and so on; a row inserted out of place stops the program
    // here on first use. The string after && is always true and only adds text to the failure
    // message. With NDEBUG defined the check is compiled out. The loop walks rows, so an
    // enumerator added at the end of Op without a row passes it.
    for (size_t i = 0; i < t.size(); ++i) assert(static_cast<size_t>(t[i].op) == i && "one row per Op, in its order");
    return t;
  }();
  return infos;
}

// Direct indexing, correct only because of the row order checked above. An op value beyond the
// last row makes at() throw std::out_of_range.
const OpInfo& opInfo(Op op) { return opInfos().at(static_cast<size_t>(op)); }

const OpInfo* opNamed(const std::string& json) {
  // The comparison is by content and case-sensitive. A built-in-only row is passed over, so
  // "sensorOn" gives null just as an unknown name does, while "setFlag" gives its row.
  for (const OpInfo& i : opInfos())
    if (!i.builtInOnly && json == i.json) return &i;
  return nullptr;
}

const char* jsonName(Field field) {
  // There is no default case, so compilers that warn about unhandled enumerators can point here
  // when Field grows.
  switch (field) {
    case Field::Path: return "path";
    case Field::Name: return "name";
    case Field::Value: return "value";
    case Field::Number: return "number";
    case Field::ElseValue: return "elseValue";
    case Field::When: return "when";
    case Field::AnyOf: return "anyOf";
    case Field::Then: return "then";
    case Field::Otherwise: return "otherwise";
  }
  // Reached only for a value outside the cases above; the result is then an empty string, never
  // null.
  return "";
}

}  // namespace engine
