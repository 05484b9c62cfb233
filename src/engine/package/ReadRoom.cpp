/*
 * Turns the parsed JSON of a package into a RoomDef. readPackage settles the format version, then
 * readRoom goes through the room's fields and hands nested objects to one reader per kind, which
 * returns a plain value. Required fields are read with at(), optional ones with opt() or the forms
 * that take a fallback, and unlisted fields are refused. The first wrong value throws out of the
 * whole read, so the caller gets a complete room or none. Checks made here are local: types,
 * ranges, list lengths, repeats; whether a name refers to something that exists is not looked at.
 */
#include "engine/package/ReadRoom.h"

#include <cstdint>
#include <set>

#include "engine/Ops.h"
#include "engine/Paths.h"
#include "engine/package/JsonNode.h"

namespace engine::package {
namespace {

using L = RoomLimits;

// One test as a package writes it, with the fields that belong to it. A field marked here is
// required as well as allowed, because readCond fetches it with at().
struct TestEntry {
  const char* name;
  Cond::Kind kind;
  bool hasName, hasValue, hasUpTo;
};

// The tests a package may use. By these rows "frameIn" needs name, value and upTo, while
// "selected" takes a value alone and is refused if it carries a name.
const TestEntry kConds[] = {
    {"flag", Cond::Kind::Flag, true, false, false},
    {"notFlag", Cond::Kind::NotFlag, true, false, false},
    {"equals", Cond::Kind::Equals, true, true, false},
    {"atLeast", Cond::Kind::AtLeast, true, true, false},
    {"frameIs", Cond::Kind::FrameIs, true, true, false},
    {"frameIn", Cond::Kind::FrameIn, true, true, true},
    {"viewIs", Cond::Kind::ViewIs, true, false, false},
    {"selected", Cond::Kind::Selected, false, true, false},
};

// Bound on either side for values without a narrower range of their own; the sum of two such
// values still fits an int.
constexpr int kIntMax = 1000000;

// A path of instance names: "cloth.cup", "@inventory.obj3", "..", "" (the clip itself).
std::string readPath(const JsonNode& n) {
  std::string p = n.text();
  if (p.size() > 256) n.fail("path longer than 256 characters");
  // The empty path is accepted here, before p[0] is looked at and before the rule below that asks
  // for at least one segment.
  if (p.empty()) return p;
  // A leading '@' is taken off for the check alone, and the path is returned with it.
  // "@inventory.obj3" is checked as "inventory" and "obj3"; an '@' further in fails the character
  // test.
  const auto segments = pathSegments(p[0] == '@' ? p.substr(1) : p);
  bool ok = segments && !segments->empty();
  for (size_t k = 0; ok && k < segments->size(); ++k) {
    const std::string& seg = (*segments)[k];
    // The step to the parent is no instance name, so it skips the character test.
    if (seg == kParentSegment) continue;
    for (char c : seg)
      ok = ok && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-');
  }
  if (!ok) n.fail("\"" + p + "\" is not a path (instance names joined by '.')");
  return p;
}

// Builds the number digit by digit, red in the highest byte: "#ff8000" goes through 15, 255, 4088,
// 65408 and 1046528 to 16744448, which is 0xff8000.
uint32_t readColour(const JsonNode& n) {
  std::string s = n.text();
  uint32_t v = 0;
  // The length is tested first, so neither s[0] nor the loop reads past the end of a short string.
  bool ok = s.size() == 7 && s[0] == '#';
  for (size_t i = 1; ok && i < 7; ++i) {
    char c = s[i];
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    ok = d >= 0;
    v = v * 16 + static_cast<uint32_t>(d < 0 ? 0 : d);
  }
  if (!ok) n.fail("a colour is written \"#rrggbb\", not \"" + s + "\"");
  return v;
}

stage::Art readArt(const JsonNode& n) {
  n.only({"shape", "box", "fill", "fillAlpha", "line", "lineWidth", "caption", "captionSize", "captionColor",
          "captionAtTop"});
  stage::Art a;
  // An absent shape reads as "rect", which is known. The failing branch below is therefore reached
  // with the field present, and its at("shape") finds it.
  std::string shape = n.textOr("shape", "rect");
  if (shape == "rect") a.shape = stage::Art::Shape::Rect;
  else if (shape == "roundRect") a.shape = stage::Art::Shape::RoundRect;
  else if (shape == "ellipse") a.shape = stage::Art::Shape::Ellipse;
  else if (shape == "none") a.shape = stage::Art::Shape::None;
  else n.at("shape").fail("unknown shape \"" + shape + "\" (rect, roundRect, ellipse, none)");
  if (auto box = n.opt("box")) {
    // items(4) refuses a longer list, the size test a shorter one. The position may be negative,
    // the width and height may not.
    auto v = box->items(4);
    if (v.size() != 4) box->fail("a box is [x, y, width, height]");
    a.box = {v[0].number(-L::kCoordinate, L::kCoordinate), v[1].number(-L::kCoordinate, L::kCoordinate),
             v[2].number(0, L::kCoordinate), v[3].number(0, L::kCoordinate)};
  } else {
    // Without a box the shape has no extent, so it becomes None even if one was named: {"shape":
    // "ellipse"} draws no ellipse. The caption and colours are still read.
    a.shape = stage::Art::Shape::None;
  }
  if (auto c = n.opt("fill")) a.fill = readColour(*c);
  // The fallback is the value the struct starts with, so defaults stay in stage::Art and are not
  // repeated here.
  a.fillAlpha = n.numberOr("fillAlpha", 0, 1, a.fillAlpha);
  if (auto c = n.opt("line")) a.line = readColour(*c);
  a.lineWidth = n.numberOr("lineWidth", 0, 100, a.lineWidth);
  a.caption = n.textOr("caption", "");
  a.captionSize = n.numberOr("captionSize", 1, 200, a.captionSize);
  if (auto c = n.opt("captionColor")) a.captionColor = readColour(*c);
  a.captionAtTop = n.booleanOr("captionAtTop", false);
  return a;
}

// A glow; what it leaves out stays as `glow` has it.
stage::GlowFilter readGlow(const JsonNode& n, stage::GlowFilter glow) {
  n.only({"colour", "alpha", "blurX", "blurY", "strength", "quality", "inner", "knockout"});
  if (auto c = n.opt("colour")) glow.colour = readColour(*c);
  glow.alpha = n.numberOr("alpha", 0, 1, glow.alpha);
  glow.blurX = n.numberOr("blurX", 0, 255, glow.blurX);
  glow.blurY = n.numberOr("blurY", 0, 255, glow.blurY);
  glow.strength = n.numberOr("strength", 0, 255, glow.strength);
  glow.quality = n.integerOr("quality", 1, 15, glow.quality);
  glow.inner = n.booleanOr("inner", glow.inner);
  glow.knockout = n.booleanOr("knockout", glow.knockout);
  return glow;
}

// Finds the row of the test in kConds, refuses known fields the row does not use, then unknown
// ones, and last reads what the row requires. {"test": "flag", "name": "open", "value": 1} fails
// at "value".
Cond readCond(const JsonNode& n) {
  std::string kind = n.at("test").text();
  const TestEntry* entry = nullptr;
  for (const auto& s : kConds)
    if (kind == s.name) entry = &s;
  if (!entry) n.at("test").fail("unknown test \"" + kind + "\"");
  std::vector<const char*> keys{"test"};
  if (entry->hasName) keys.push_back("name");
  if (entry->hasValue) keys.push_back("value");
  if (entry->hasUpTo) keys.push_back("upTo");
  // A field the test does not use is a mistake of the author's, not something to ignore.
  const char* all[] = {"test", "name", "value", "upTo"};
  for (const char* k : all) {
    bool allowed = false;
    // One side is made a std::string so that the text is compared; two const char* would compare
    // addresses.
    for (const char* a : keys) allowed = allowed || std::string(a) == k;
    if (n.has(k) && !allowed) n.at(k).fail(std::string("\"") + k + "\" means nothing for the test \"" + kind + "\"");
  }
  // Comes after the loop, which explains a known field in the wrong place; this one catches keys
  // that belong to no test.
  n.only({"test", "name", "value", "upTo"});
  Cond c;
  c.kind = entry->kind;
  // The frame tests look at a clip, which may lie inside others, so their name is a path; the
  // other tests take a plain name without dots.
  if (entry->hasName) c.name = entry->kind == Cond::Kind::FrameIs || entry->kind == Cond::Kind::FrameIn
                                  ? readPath(n.at("name"))
                                  : n.at("name").name();
  if (entry->hasValue) c.value = n.at("value").integer(-kIntMax, kIntMax);
  if (entry->hasUpTo) c.upTo = n.at("upTo").integer(-kIntMax, kIntMax);
  return c;
}

std::vector<Cond> readConds(const JsonNode& n) {
  std::vector<Cond> out;
  for (auto& c : n.items(32)) out.push_back(readCond(c));
  return out;
}

// Declared ahead because readAction and readActions call each other: "then" and "otherwise" hold
// lists of actions again. The recursion goes as deep as the document nests them.
Actions readActions(const JsonNode& n);

// What an action may carry and how each field reads come from the action's descriptor.
Action readAction(const JsonNode& n) {
  std::string opName = n.at("op").text();
  const OpInfo* info = opNamed(opName);
  if (!info) n.at("op").fail("unknown action \"" + opName + "\"");
  const Field all[] = {Field::Path, Field::Name,  Field::Value, Field::Number,   Field::ElseValue,
                       Field::When, Field::AnyOf, Field::Then,  Field::Otherwise};
  // Gives what the action's descriptor says of a field, or null if the action has no such field.
  // The entries are taken by reference, since the pointer returned leads into the descriptor and
  // must stay valid after the call.
  auto refOf = [info](Field f) -> const Ref* {
    for (const FieldUse& u : info->fields)
      if (u.field == f) return &u.ref;
    return nullptr;
  };
  // Must run before the fields are read: the lines below dereference refOf(Field::Name) and
  // refOf(Field::Number) without a null test, which holds because a present field that the
  // descriptor lacks has failed here.
  for (Field f : all)
    if (n.has(jsonName(f)) && !refOf(f))
      n.at(jsonName(f)).fail(std::string("\"") + jsonName(f) + "\" means nothing for the action \"" + opName + "\"");
  n.only({"op", "path", "name", "value", "number", "elseValue", "when", "anyOf", "then", "otherwise"});

  Action a;
  a.op = info->op;
  // A field left out keeps the default of Action, even if the descriptor lists it; its absence is
  // not an error at this point.
  if (auto p = n.opt("path")) a.path = readPath(*p);
  // A reference to a page is read as free text, so it may be empty or hold characters that name()
  // refuses.
  if (auto p = n.opt("name")) a.name = *refOf(Field::Name) == Ref::Page ? p->text() : p->name();
  if (auto p = n.opt("value")) a.value = p->integer(-kIntMax, kIntMax);
  if (auto p = n.opt("elseValue")) a.elseValue = p->integer(-kIntMax, kIntMax);
  // A delay runs from 0 to the room limit; other numbers may be negative. Both may have a
  // fraction, unlike "value".
  if (auto p = n.opt("number"))
    a.number = *refOf(Field::Number) == Ref::Delay ? p->number(0, L::kDelayMs) : p->number(-kIntMax, kIntMax);
  if (auto p = n.opt("when")) a.when = readConds(*p);
  a.anyOf = n.booleanOr("anyOf", false);
  if (auto p = n.opt("then")) a.then = readActions(*p);
  if (auto p = n.opt("otherwise")) a.otherwise = readActions(*p);
  return a;
}

// Keeps the order of the document. The limit holds for one list, and each nested list is counted
// afresh.
Actions readActions(const JsonNode& n) {
  Actions out;
  for (auto& a : n.items(L::kActions)) out.push_back(readAction(a));
  return out;
}

Actions actionsOr(const JsonNode& n, const char* key) {
  auto p = n.opt(key);
  return p ? readActions(*p) : Actions{};
}

// The set finds repeats while the vector keeps the order given. ["a", "b", "a"] fails at the path
// of its third entry, "[2]".
std::vector<std::string> readNames(const JsonNode& n, size_t max = L::kNames) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  for (auto& e : n.items(max)) {
    std::string s = e.name();
    if (!seen.insert(s).second) e.fail("\"" + s + "\" is listed twice");
    out.push_back(s);
  }
  return out;
}

// Captions are free text and may be empty; comparing their number with the frames is left to the
// caller.
std::vector<std::string> captionsOf(const JsonNode& n, const char* key) {
  std::vector<std::string> out;
  for (auto& e : n.itemsOf(key, L::kFrames)) out.push_back(e.text());
  return out;
}

// An absent list and an empty one both give an empty vector, which readPuzzle takes as "not
// given".
std::vector<int> intsOf(const JsonNode& n, const char* key, int lo, int hi, size_t max) {
  std::vector<int> out;
  for (auto& e : n.itemsOf(key, max)) out.push_back(e.integer(lo, hi));
  return out;
}

ChildDef readChild(const JsonNode& n) {
  n.only({"name", "className", "x", "y", "first", "last", "art", "text", "hidden", "alpha", "scale"});
  ChildDef c;
  c.name = n.at("name").name();
  if (auto p = n.opt("className")) c.className = p->name();
  c.x = n.numberOr("x", -L::kCoordinate, L::kCoordinate, 0);
  c.y = n.numberOr("y", -L::kCoordinate, L::kCoordinate, 0);
  // Limited by what any clip may have, because the frame count of the child's class is not known
  // at this point.
  c.first = n.integerOr("first", 0, L::kFrames, 0);
  c.last = n.integerOr("last", 0, L::kFrames, 0);
  // Refuses a span with one end missing or with its ends reversed: 3 to 0, 0 to 4 and 5 to 2 fail,
  // while 0 to 0 and 2 to 2 pass.
  if ((c.first == 0) != (c.last == 0) || c.first > c.last)
    n.fail("\"first\" and \"last\" give a span of frames (both 0 or absent: all frames)");
  if (auto p = n.opt("art")) c.art = readArt(*p);
  c.text = n.booleanOr("text", false);
  c.hidden = n.booleanOr("hidden", false);
  c.alpha = n.numberOr("alpha", 0, 1, 1);
  // Starts above zero, so a child can be neither scaled away to nothing nor mirrored by a negative
  // scale.
  c.scale = n.numberOr("scale", 0.01, 100, 1);
  return c;
}

std::vector<ChildDef> childrenOf(const JsonNode& n, const char* key) {
  std::vector<ChildDef> out;
  for (auto& c : n.itemsOf(key, L::kChildren)) out.push_back(readChild(c));
  return out;
}

// Frames count from 1 to frameCount, so the caller must have read the frame count before. The
// entries may come in any order, as the map sorts them by frame.
std::map<int, Actions> readScript(const JsonNode& n, int frameCount) {
  std::map<int, Actions> out;
  for (auto& entry : n.items(L::kFrames)) {
    entry.only({"frame", "actions"});
    int f = entry.at("frame").integer(1, frameCount);
    // Without this test a second entry for a frame would silently replace the first one's actions.
    if (out.count(f)) entry.at("frame").fail("frame " + std::to_string(f) + " has a script already");
    out[f] = readActions(entry.at("actions"));
  }
  return out;
}

PropDef readProp(const JsonNode& n) {
  n.only({"className", "kind", "frameCount", "art", "captions", "fills", "children", "script"});
  PropDef p;
  p.className = n.at("className").name();
  p.kind = n.textOr("kind", "");
  // Read ahead of captions, fills and script, which are all measured against it.
  p.frameCount = n.integerOr("frameCount", 1, L::kFrames, 1);
  if (auto a = n.opt("art")) p.art = readArt(*a);
  p.captions = captionsOf(n, "captions");
  // Fewer captions than frames are accepted. Since frameCount is at least 1, too many means the
  // field is present, so at() can point to it.
  if (p.captions.size() > static_cast<size_t>(p.frameCount)) n.at("captions").fail("more captions than frames");
  for (auto& e : n.itemsOf("fills", L::kFrames)) p.fills.push_back(readColour(e));
  if (p.fills.size() > static_cast<size_t>(p.frameCount)) n.at("fills").fail("more fills than frames");
  p.children = childrenOf(n, "children");
  if (auto s = n.opt("script")) p.script = readScript(*s, p.frameCount);
  return p;
}

PuzzleDef readPuzzle(const JsonNode& n) {
  n.only({"className", "kind", "prefix", "count", "frames", "start", "target", "record", "precondition", "openFlag",
          "armGuard", "armDelayMs", "successDelayMs", "askAd", "roomKeepsSuccess", "onSuccess", "onSolvedLook", "art", "captions",
          "params", "names", "conditions", "alsoRequired", "atSolve", "staysSolved", "pickGlow"});
  PuzzleDef p;
  p.className = n.at("className").name();
  p.kind = n.at("kind").name();
  p.prefix = n.at("prefix").name();
  // count and frames come before start and target: frames bounds each of their entries and count
  // fixes their length.
  p.count = n.integerOr("count", 1, 16, p.count);
  p.frames = n.integerOr("frames", 1, L::kFrames, p.frames);
  p.start = intsOf(n, "start", 1, p.frames, 16);
  p.target = intsOf(n, "target", 1, p.frames, 16);
  // An empty list passes as left out; otherwise it needs exactly one entry per piece. With a count
  // of 3, [1, 2] fails.
  if (!p.start.empty() && p.start.size() != static_cast<size_t>(p.count)) n.at("start").fail("one start frame per piece");
  if (!p.target.empty() && p.target.size() != static_cast<size_t>(p.count)) n.at("target").fail("one target frame per piece");
  if (auto r = n.opt("record")) p.record = r->name();
  if (auto r = n.opt("precondition")) p.precondition = r->name();
  if (auto r = n.opt("alsoRequired")) p.alsoRequired = readNames(*r, 16);
  if (auto r = n.opt("openFlag")) p.openFlag = r->name();
  p.armGuard = n.booleanOr("armGuard", false);
  p.armDelayMs = n.numberOr("armDelayMs", 0, L::kDelayMs, p.armDelayMs);
  p.successDelayMs = n.numberOr("successDelayMs", 0, L::kDelayMs, p.successDelayMs);
  // On unless the package turns it off, unlike the other switches of a puzzle, which are off by
  // default.
  p.askAd = n.booleanOr("askAd", true);
  p.roomKeepsSuccess = n.booleanOr("roomKeepsSuccess", false);
  p.staysSolved = n.booleanOr("staysSolved", false);
  // The current glow goes in as the base, so a package that gives just a colour keeps the default
  // blur and strength.
  if (auto g = n.opt("pickGlow")) p.pickGlow = readGlow(*g, p.pickGlow);
  p.onSuccess = actionsOr(n, "onSuccess");
  p.onSolvedLook = actionsOr(n, "onSolvedLook");
  p.atSolve = actionsOr(n, "atSolve");
  if (auto c = n.opt("conditions")) p.conditions = readConds(*c);
  if (auto a = n.opt("art")) p.art = readArt(*a);
  p.captions = captionsOf(n, "captions");
  // Written as a list of name and value pairs. A repeated name is refused, because the map would
  // otherwise keep the later value without a word.
  if (auto params = n.opt("params")) {
    for (auto& e : params->items(32)) {
      e.only({"name", "value"});
      std::string key = e.at("name").name();
      if (p.params.count(key)) e.fail("parameter \"" + key + "\" is given twice");
      p.params[key] = e.at("value").integer(-kIntMax, kIntMax);
    }
  }
  // Same form as the parameters, but each value is a name rather than a number.
  if (auto names = n.opt("names")) {
    for (auto& e : names->items(32)) {
      e.only({"name", "value"});
      std::string key = e.at("name").name();
      if (p.names.count(key)) e.fail("name \"" + key + "\" is given twice");
      p.names[key] = e.at("value").name();
    }
  }
  return p;
}

ViewDef readView(const JsonNode& n) {
  n.only({"label", "returnLabel", "nextLabel", "main", "startUp", "art", "children", "steps"});
  ViewDef v;
  // The label is required. The labels of other views are read without looking them up, so a view
  // may name one that comes later in the list.
  v.label = n.at("label").name();
  if (auto r = n.opt("returnLabel")) v.returnLabel = r->name();
  if (auto r = n.opt("nextLabel")) v.nextLabel = r->name();
  v.main = n.booleanOr("main", false);
  v.startUp = n.booleanOr("startUp", false);
  if (auto a = n.opt("art")) v.art = readArt(*a);
  v.children = childrenOf(n, "children");
  v.steps = actionsOr(n, "steps");
  return v;
}

ShortcutDef readShortcut(const JsonNode& n) {
  n.only({"name", "target", "hideFlag", "whenHidden"});
  ShortcutDef s;
  s.name = n.at("name").name();
  s.target = n.at("target").name();
  if (auto f = n.opt("hideFlag")) s.hideFlag = f->name();
  s.whenHidden = actionsOr(n, "whenHidden");
  return s;
}

ItemDef readItem(const JsonNode& n) {
  n.only({"id", "iconClass", "art"});
  ItemDef i;
  // Ids start at 1. The upper end is the limit for any room; the room's own itemCount is not
  // compared here.
  i.id = n.at("id").integer(1, static_cast<int>(L::kItems));
  if (auto c = n.opt("iconClass")) i.iconClass = c->name();
  if (auto a = n.opt("art")) i.art = readArt(*a);
  return i;
}

UseRuleDef readUseRule(const JsonNode& n) {
  n.only({"item", "target", "anyTarget", "when", "effects"});
  UseRuleDef u;
  u.item = n.at("item").integer(1, static_cast<int>(L::kItems));
  u.anyTarget = n.booleanOr("anyTarget", false);
  // A rule must give its target unless anyTarget is true. If it gives both, the target is still
  // checked and stored.
  if (!u.anyTarget || n.has("target")) u.target = n.at("target").integer(1, 999);
  if (auto w = n.opt("when")) u.when = readConds(*w);
  u.effects = actionsOr(n, "effects");
  return u;
}

PanelDef readPanel(const JsonNode& n) {
  n.only({"number", "item", "art", "children", "onOpen", "firstClose", "closeUpdates"});
  PanelDef p;
  p.number = n.at("number").integer(1, 99);
  p.item = n.at("item").integer(1, static_cast<int>(L::kItems));
  if (auto a = n.opt("art")) p.art = readArt(*a);
  // The children and the three action lists may all be left out and then read as empty, so a panel
  // needs no more than its number and item.
  p.children = childrenOf(n, "children");
  p.onOpen = actionsOr(n, "onOpen");
  p.firstClose = actionsOr(n, "firstClose");
  p.closeUpdates = actionsOr(n, "closeUpdates");
  return p;
}

RecordDef readRecord(const JsonNode& n) {
  n.only({"name", "guards", "counter", "orderNumbers"});
  RecordDef r;
  r.name = n.at("name").name();
  // Repeats are refused within guards and within orderNumbers, each on its own; a name may stand
  // in both lists.
  if (auto g = n.opt("guards")) r.guards = readNames(*g, 8);
  if (auto c = n.opt("counter")) r.counter = c->name();
  if (auto o = n.opt("orderNumbers")) r.orderNumbers = readNames(*o, 8);
  return r;
}

// Reads an optional list with one reader per entry, in document order. T cannot be deduced from
// the arguments, so callers write it out. An entry's error carries its index, as in
// "room.views[2].label".
template <class T, class F>
std::vector<T> listOf(const JsonNode& n, const char* key, size_t max, F read) {
  std::vector<T> out;
  for (auto& e : n.itemsOf(key, max)) out.push_back(read(e));
  return out;
}

RoomDef readRoom(const JsonNode& n) {
  n.only({"className", "level", "itemCount", "startDelayMs", "stepDelayMs", "keepDetachedWork", "scoreRecordsProgress",
          "tilt", "tiltStep",
          "flags", "counters", "records", "zoomarr", "views", "shortcuts", "items", "useRules", "panels",
          "collectSteps", "selectSteps", "selectionFlags", "functions", "props", "puzzles"});
  RoomDef r;
  r.className = n.at("className").name();
  r.level = n.at("level").integer(1, 99);
  // Required, but may be 0 for a room without items.
  r.itemCount = n.at("itemCount").integer(0, static_cast<int>(L::kItems));
  r.startDelayMs = n.numberOr("startDelayMs", 0, L::kDelayMs, r.startDelayMs);
  r.stepDelayMs = n.numberOr("stepDelayMs", 0, L::kDelayMs, r.stepDelayMs);
  r.keepDetachedWork = n.booleanOr("keepDetachedWork", false);
  r.scoreRecordsProgress = n.booleanOr("scoreRecordsProgress", false);
  r.tilt = n.booleanOr("tilt", false);
  r.tiltStep = actionsOr(n, "tiltStep");
  if (auto f = n.opt("flags")) r.flags = readNames(*f);
  if (auto f = n.opt("counters")) r.counters = readNames(*f);
  r.records = listOf<RecordDef>(n, "records", 16, readRecord);
  // An empty entry is kept, so that the entries after it hold their positions. Others go through
  // name(), which would refuse the empty string; hence the test in between.
  for (auto& z : n.itemsOf("zoomarr", 256)) {
    std::string label = z.text();
    if (!label.empty()) label = z.name();
    r.zoomarr.push_back(label);
  }
  r.views = listOf<ViewDef>(n, "views", L::kViews, readView);
  r.shortcuts = listOf<ShortcutDef>(n, "shortcuts", 64, readShortcut);
  r.items = listOf<ItemDef>(n, "items", L::kItems, readItem);
  r.useRules = listOf<UseRuleDef>(n, "useRules", 256, readUseRule);
  r.panels = listOf<PanelDef>(n, "panels", 32, readPanel);
  r.collectSteps = actionsOr(n, "collectSteps");
  r.selectSteps = actionsOr(n, "selectSteps");
  for (auto& s : n.itemsOf("selectionFlags", 64)) {
    s.only({"item", "flag"});
    r.selectionFlags[s.at("item").integer(1, static_cast<int>(L::kItems))] = s.at("flag").name();
  }
  // Bodies are read without looking up the functions they call, so the order of definitions does
  // not matter. A second definition of a name is refused rather than replacing the first.
  for (auto& f : n.itemsOf("functions", 128)) {
    f.only({"name", "actions"});
    std::string name = f.at("name").name();
    if (r.functions.count(name)) f.at("name").fail("function \"" + name + "\" is defined twice");
    r.functions[name] = readActions(f.at("actions"));
  }
  // Props and puzzles are limited separately, each to kClasses entries.
  r.props = listOf<PropDef>(n, "props", L::kClasses, readProp);
  r.puzzles = listOf<PuzzleDef>(n, "puzzles", L::kClasses, readPuzzle);
  return r;
}

}  // namespace

RoomDef readPackage(const nlohmann::json& doc) {
  // The top has an empty path, so locations begin with the field itself, as in "room.level".
  JsonNode top(doc, "");
  top.only({"formatVersion", "room"});
  // The wide range lets another version number through to the comparison below, which explains it
  // better than an out of range error would.
  int version = top.at("formatVersion").integer(0, kIntMax);
  // Compared before the room is read, so a package of another version is reported as that and not
  // by the first room field that differs.
  if (version != kFormatVersion)
    top.at("formatVersion").fail("this game reads format version " + std::to_string(kFormatVersion) + ", not " +
                                 std::to_string(version));
  return readRoom(top.at("room"));
}

}  // namespace engine::package
