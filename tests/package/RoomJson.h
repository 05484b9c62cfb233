/*
 * Turns a RoomDef into the JSON document of a package. packageOf calls roomJson, which hands each
 * nested table to its own writer, down to actions, conditions and colours, and the result then
 * passes through withoutEmptyTexts. The functions share no state and leave their input unchanged.
 * The bindings go by position, not by name: a changed number of fields stops the build, but two
 * fields of like type that change places in a struct would still compile and be written under each
 * other's keys.
 */
#pragma once

// A room's tables written as a package's JSON, field for field: the writing half of the round
// trip through the package reader. Each struct is taken apart by a structured binding, so a
// field added to the vocabulary stops this from compiling until it says what becomes of the
// field: written, or left out as built-in only. Every field is written, even at its default; a
// package leaves out the empty ones (packageOf).

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Ops.h"
#include "engine/Vocabulary.h"

namespace packagetest {

using nlohmann::json;

inline std::string colourJson(uint32_t c) {
  char s[8];
  // The eight bytes hold the hash, six digits and the closing zero. The mask drops what lies above
  // 24 bits: 0xFF806040 and 0x806040 both give #806040, where without it the first would be cut to
  // #ff8060.
  std::snprintf(s, sizeof s, "#%06x", static_cast<unsigned>(c & 0xFFFFFF));
  return s;
}

inline json artJson(const stage::Art& art) {
  const auto& [shape, box, fill, fillAlpha, line, lineWidth, caption, captionSize, captionColor, captionAtTop,
               image] = art;
  (void)image;  // built-in only
  // Indexed by the enumerator's number, so the names must keep the order of stage::Art::Shape, and
  // a new shape needs its name here.
  const char* shapes[] = {"none", "rect", "roundRect", "ellipse"};
  json j = {{"shape", shapes[static_cast<int>(shape)]}, {"fill", colourJson(fill)},   {"fillAlpha", fillAlpha},
            {"line", colourJson(line)},                 {"lineWidth", lineWidth},     {"caption", caption},
            {"captionSize", captionSize},               {"captionColor", colourJson(captionColor)},
            {"captionAtTop", captionAtTop}};
  // Four numbers in braces make a JSON array, [x, y, w, h], while pairs that begin with a string,
  // as above, make an object.
  if (shape != stage::Art::Shape::None) j["box"] = {box.x, box.y, box.w, box.h};
  return j;
}

inline json glowJson(const stage::GlowFilter& glow) {
  const auto& [colour, alpha, blurX, blurY, strength, quality, inner, knockout] = glow;
  return {{"colour", colourJson(colour)}, {"alpha", alpha},     {"blurX", blurX}, {"blurY", blurY},
          {"strength", strength},         {"quality", quality}, {"inner", inner}, {"knockout", knockout}};
}

// A test carries the fields its kind reads.
inline json condJson(const engine::Cond& c) {
  using K = engine::Cond::Kind;
  // The kind decides which fields appear. FrameIn with value 2 and upTo 4 gets test, name, value
  // and upTo; Selected gets test and value; Flag, NotFlag and ViewIs get test and name.
  const auto& [kind, name, value, upTo] = c;
  const char* tests[] = {"flag", "notFlag", "equals", "atLeast", "frameIs", "frameIn", "viewIs", "selected"};
  json j = {{"test", tests[static_cast<int>(kind)]}};
  if (kind != K::Selected) j["name"] = name;
  if (kind != K::Flag && kind != K::NotFlag && kind != K::ViewIs) j["value"] = value;
  if (kind == K::FrameIn) j["upTo"] = upTo;
  return j;
}

inline json condsJson(const std::vector<engine::Cond>& list) {
  // Made an array at once, since a default json is null: an empty list must come out as [].
  json j = json::array();
  for (const auto& c : list) j.push_back(condJson(c));
  return j;
}

// Declared ahead because actions nest: actionJson writes its then and otherwise lists through this
// function, which writes each entry through actionJson.
inline json actionsJson(const engine::Actions& list);

// An action carries the fields its descriptor names.
inline json actionJson(const engine::Action& a) {
  const auto& [op, path, name, value, number, elseValue, when, anyOf, then, otherwise] = a;
  const engine::OpInfo& info = engine::opInfo(op);
  json j = {{"op", info.json}};
  // The descriptor alone decides what is written: a value set in a field it does not name is left
  // out. That matters for the round trip, because the reader refuses a field that means nothing
  // for the action.
  for (const engine::FieldUse& use : info.fields) {
    const char* key = engine::jsonName(use.field);
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when Field grows.
    switch (use.field) {
      case engine::Field::Path: j[key] = path; break;
      case engine::Field::Name: j[key] = name; break;
      case engine::Field::Value: j[key] = value; break;
      case engine::Field::Number: j[key] = number; break;
      case engine::Field::ElseValue: j[key] = elseValue; break;
      case engine::Field::When: j[key] = condsJson(when); break;
      case engine::Field::AnyOf: j[key] = anyOf; break;
      case engine::Field::Then: j[key] = actionsJson(then); break;
      case engine::Field::Otherwise: j[key] = actionsJson(otherwise); break;
    }
  }
  return j;
}

inline json actionsJson(const engine::Actions& list) {
  json j = json::array();
  for (const auto& a : list) j.push_back(actionJson(a));
  return j;
}

inline json childJson(const engine::ChildDef& c) {
  const auto& [name, className, x, y, first, last, art, text, hidden, alpha, scale] = c;
  return {{"name", name},   {"className", className}, {"x", x},           {"y", y},         {"first", first},
          {"last", last},   {"art", artJson(art)},    {"text", text},     {"hidden", hidden}, {"alpha", alpha},
          {"scale", scale}};
}

// Takes the writer of one entry as a parameter, so childJson, viewJson and the others serve for
// lists too. The order of the entries is kept.
template <class T, class Write>
json listJson(const std::vector<T>& list, Write write) {
  json j = json::array();
  for (const auto& e : list) j.push_back(write(e));
  return j;
}

inline json propJson(const engine::PropDef& p) {
  const auto& [className, kind, frameCount, art, captions, fills, children, script] = p;
  json fillList = json::array(), scriptList = json::array();
  for (uint32_t f : fills) fillList.push_back(colourJson(f));
  // The frame number is written as a field of its own, so a script with actions on frame 2 alone
  // still says frame 2 and does not depend on list position.
  for (const auto& [frame, actions] : script) scriptList.push_back({{"frame", frame}, {"actions", actionsJson(actions)}});
  return {{"className", className}, {"kind", kind},   {"frameCount", frameCount},
          {"art", artJson(art)},    {"captions", captions}, {"fills", fillList},
          {"children", listJson(children, childJson)}, {"script", scriptList}};
}

// A map goes out as a list of small objects, not as one object keyed by name: gate4 = 1 becomes an
// entry with name "gate4" and value 1. The one form serves params, whose values are numbers, and
// names, whose values are texts.
template <class Map>
json namedJson(const Map& map) {
  json j = json::array();
  for (const auto& [name, value] : map) j.push_back({{"name", name}, {"value", value}});
  return j;
}

inline json puzzleJson(const engine::PuzzleDef& p) {
  // Each name bound here has its line below. A new field needs both, here at its declared
  // position; bound but not written, its value would be lost from the package.
  const auto& [className, kind, prefix, count, frames, start, target, record, precondition, alsoRequired, openFlag,
               armGuard, armDelayMs, successDelayMs, askAd, roomKeepsSuccess, onSuccess, onSolvedLook, atSolve, art,
               captions, params, names, conditions, staysSolved, pickGlow] = p;
  return {{"className", className},
          {"kind", kind},
          {"prefix", prefix},
          {"count", count},
          {"frames", frames},
          {"start", start},
          {"target", target},
          {"record", record},
          {"precondition", precondition},
          {"alsoRequired", alsoRequired},
          {"openFlag", openFlag},
          {"armGuard", armGuard},
          {"armDelayMs", armDelayMs},
          {"successDelayMs", successDelayMs},
          {"askAd", askAd},
          {"roomKeepsSuccess", roomKeepsSuccess},
          {"onSuccess", actionsJson(onSuccess)},
          {"onSolvedLook", actionsJson(onSolvedLook)},
          {"atSolve", actionsJson(atSolve)},
          {"art", artJson(art)},
          {"captions", captions},
          {"params", namedJson(params)},
          {"names", namedJson(names)},
          {"conditions", condsJson(conditions)},
          {"staysSolved", staysSolved},
          {"pickGlow", glowJson(pickGlow)}};
}

inline json viewJson(const engine::ViewDef& v) {
  const auto& [label, returnLabel, main, startUp, nextLabel, art, children, steps] = v;
  return {{"label", label},   {"returnLabel", returnLabel}, {"main", main},
          {"startUp", startUp}, {"nextLabel", nextLabel},   {"art", artJson(art)},
          {"children", listJson(children, childJson)}, {"steps", actionsJson(steps)}};
}

inline json shortcutJson(const engine::ShortcutDef& s) {
  const auto& [name, target, hideFlag, whenHidden] = s;
  return {{"name", name}, {"target", target}, {"hideFlag", hideFlag}, {"whenHidden", actionsJson(whenHidden)}};
}

inline json itemJson(const engine::ItemDef& i) {
  const auto& [id, iconClass, art] = i;
  return {{"id", id}, {"iconClass", iconClass}, {"art", artJson(art)}};
}

inline json useRuleJson(const engine::UseRuleDef& u) {
  const auto& [item, target, effects, anyTarget, when] = u;
  return {{"item", item}, {"target", target}, {"effects", actionsJson(effects)}, {"anyTarget", anyTarget},
          {"when", condsJson(when)}};
}

inline json panelJson(const engine::PanelDef& p) {
  const auto& [number, item, className, art, children, onOpen, firstClose, closeUpdates] = p;
  (void)className;  // built-in only
  return {{"number", number},
          {"item", item},
          {"art", artJson(art)},
          {"children", listJson(children, childJson)},
          {"onOpen", actionsJson(onOpen)},
          {"firstClose", actionsJson(firstClose)},
          {"closeUpdates", actionsJson(closeUpdates)}};
}

inline json recordJson(const engine::RecordDef& r) {
  const auto& [name, guards, counter, orderNumbers] = r;
  return {{"name", name}, {"guards", guards}, {"counter", counter}, {"orderNumbers", orderNumbers}};
}

inline json roomJson(const engine::RoomDef& r) {
  // The names cast to void below are bound because a binding must cover the whole struct. Whatever
  // a room holds in them does not reach the package.
  const auto& [className, level, itemCount, startDelayMs, stepDelayMs, keepDetachedWork, startsCounter,
               scoreRecordsProgress, engineVariant, tilt, tiltStep, shake, panorama, flags, counters, records, zoomarr,
               views, roomChildren, shortcuts, items, useRules, panels, collectSteps, selectSteps, iconOver, iconOut,
               selectionFlags, functions, props, puzzles, hooks] = r;
  (void)startsCounter;  // the package loader's
  (void)engineVariant, (void)shake, (void)panorama, (void)roomChildren, (void)iconOver, (void)iconOut, (void)hooks;
  // selectionFlags is keyed by item number, which a JSON object key cannot be, so it becomes a
  // list: item 1 with flag "opened" is an entry with those two fields. Functions take the same
  // shape.
  json selection = json::array(), functionList = json::array();
  for (const auto& [item, flag] : selectionFlags) selection.push_back({{"item", item}, {"flag", flag}});
  for (const auto& [name, actions] : functions) functionList.push_back({{"name", name}, {"actions", actionsJson(actions)}});
  return {{"className", className},
          {"level", level},
          {"itemCount", itemCount},
          {"startDelayMs", startDelayMs},
          {"stepDelayMs", stepDelayMs},
          {"keepDetachedWork", keepDetachedWork},
          {"scoreRecordsProgress", scoreRecordsProgress},
          {"tilt", tilt},
          {"tiltStep", actionsJson(tiltStep)},
          {"flags", flags},
          {"counters", counters},
          {"records", listJson(records, recordJson)},
          {"zoomarr", zoomarr},
          {"views", listJson(views, viewJson)},
          {"shortcuts", listJson(shortcuts, shortcutJson)},
          {"items", listJson(items, itemJson)},
          {"useRules", listJson(useRules, useRuleJson)},
          {"panels", listJson(panels, panelJson)},
          {"collectSteps", actionsJson(collectSteps)},
          {"selectSteps", actionsJson(selectSteps)},
          {"selectionFlags", selection},
          {"functions", functionList},
          {"props", listJson(props, propJson)},
          {"puzzles", listJson(puzzles, puzzleJson)}};
}

// What a package writes: the fields above without the empty names and texts, which a package
// leaves out (a name is never empty).
inline json withoutEmptyTexts(json j) {
  // Fields of objects are dropped, at any depth, but an empty text inside an array stays, so the
  // entries keep their positions: captions ["", "open"] still has "open" at index 1. Numbers,
  // false and empty arrays stay as well.
  if (j.is_object()) {
    json out = json::object();
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!(it->is_string() && it->get<std::string>().empty())) out[it.key()] = withoutEmptyTexts(*it);
    return out;
  }
  if (j.is_array())
    for (auto& e : j) e = withoutEmptyTexts(e);
  return j;
}

// The version must move together with the one the reader accepts, which refuses a package of
// another version.
inline json packageOf(const engine::RoomDef& room) {
  return {{"formatVersion", 1}, {"room", withoutEmptyTexts(roomJson(room))}};
}

}  // namespace packagetest
