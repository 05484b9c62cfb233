// Every field of the room vocabulary that a package may carry comes back from the package reader
// as it was written: a room with every action, every test and every field set (none at its
// default), written as JSON, read, and written again. RoomJson.h names the fields that are for
// built-in rooms only.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/Ops.h"
#include "engine/Recipes.h"
#include "engine/package/ReadRoom.h"
#include "package/RoomJson.h"

namespace {

using namespace engine;
using packagetest::json;

// The caller supplies the caption so that art from different places can be told apart: if the
// wall's art came back on the key, the comparison would show it.
stage::Art everyArt(const std::string& caption) {
  stage::Art a;
  a.shape = stage::Art::Shape::RoundRect;
  a.box = {-10, -20, 30, 40};
  a.fill = 0x123456;
  a.fillAlpha = 0.5;
  a.line = 0x654321;
  a.lineWidth = 3;
  a.caption = caption;
  a.captionSize = 31;
  a.captionColor = 0xABCDEF;
  a.captionAtTop = true;
  return a;
}

// One test of each kind, each field it reads set.
std::vector<Cond> everyTest() {
  using K = Cond::Kind;
  // The order matters to everyField, which takes entries 0 and 4, the Flag and the FrameIs test,
  // as an action's conditions.
  return {{K::Flag, "f1"},           {K::NotFlag, "f2"},       {K::Equals, "c1", 4},  {K::AtLeast, "c1", 5},
          {K::FrameIs, "a.b", 6},    {K::FrameIn, "a.c", 2, 9}, {K::ViewIs, "s1"},    {K::Selected, "", 3}};
}

// An action of `info`'s op with every field its descriptor names set.
Action everyField(const OpInfo& info) {
  Action a;
  a.op = info.op;
  for (const FieldUse& use : info.fields) {
    switch (use.field) {
      case Field::Path: a.path = "@panel1_mc.knob"; break;
      case Field::Name: a.name = use.ref == Ref::Page ? "escapepage" : "n1"; break;
      case Field::Value: a.value = 7; break;
      case Field::Number: a.number = 250; break;
      case Field::ElseValue: a.elseValue = 3; break;
      case Field::When: a.when = {everyTest()[0], everyTest()[4]}; break;
      case Field::AnyOf: a.anyOf = true; break;
      // The nested lists hold one plain action each. Filling them from everyAction would lead back
      // to this function for the same op and never end.
      case Field::Then: a.then = {set("f1")}; break;
      case Field::Otherwise: a.otherwise = {clear("f2")}; break;
    }
  }
  return a;
}

Actions everyAction() {
  Actions out;
  // Walking the op table covers a new op as soon as it has a descriptor. Ops marked builtInOnly
  // are left out because a package does not carry them.
  for (const OpInfo& info : opInfos())
    if (!info.builtInOnly) out.push_back(everyField(info));
  return out;
}

ChildDef everyChildField() {
  ChildDef c;
  c.name = "knob";
  c.className = "drawer";
  c.x = 12.5;
  c.y = -7;
  c.first = 2;
  c.last = 3;
  c.art = everyArt("knob");
  c.text = true;
  c.hidden = true;
  c.alpha = 0.25;
  c.scale = 1.5;
  return c;
}

// The tests only write this room as JSON and read it back; they never run it. A new field must be
// set here to something other than its default, since a field left at its default would compare
// equal even if the reader skipped it.
RoomDef everyRoomField() {
  RoomDef r;
  r.className = "level10";
  r.level = 10;
  r.itemCount = 3;
  r.startDelayMs = 250;
  r.stepDelayMs = 450;
  r.keepDetachedWork = true;
  r.scoreRecordsProgress = true;
  r.tilt = true;
  r.tiltStep = {add("c1")};
  r.flags = {"f1", "f2"};
  r.counters = {"c1"};
  r.records = {{"clues", {"g1", "g2"}, "c2", {"o1", "o2"}}};
  r.zoomarr = {"", "s1"};

  ViewDef v;
  v.label = "s1";
  v.returnLabel = "bg1";
  v.main = true;
  v.startUp = true;
  v.nextLabel = "bg2";
  v.art = everyArt("wall");
  v.children = {everyChildField()};
  // These steps are also the list of actions that TheFixtureSetsEveryField compares one by one.
  v.steps = everyAction();
  r.views = {v};

  r.shortcuts = {{"hita1", "s2", "f1", {hide("hita1")}}};
  r.items = {{2, "icon2", everyArt("key")}};
  r.useRules = {{2, 5, {consume(2)}, true, {is("f1")}}};
  PanelDef panel;
  panel.number = 4;
  panel.item = 3;
  panel.art = everyArt("note");
  panel.children = {everyChildField()};
  panel.onOpen = {set("f1")};
  panel.firstClose = {set("f2")};
  panel.closeUpdates = {showIcon(3)};
  r.panels = {panel};
  r.collectSteps = {set("f2")};
  r.selectSteps = {clearGlows()};
  r.selectionFlags = {{1, "f1"}};
  r.functions = {{"freefun1", everyAction()}};

  PropDef p;
  p.className = "drawer";
  p.kind = "ClickStepClip";
  p.frameCount = 3;
  p.art = everyArt("drawer");
  p.captions = {"shut", "open"};
  p.fills = {0x112233, 0x445566};
  p.children = {everyChildField()};
  p.script = {{2, {go(3)}}};
  r.props = {p};

  PuzzleDef z;
  z.className = "dials";
  z.kind = "DialLock";
  z.prefix = "z";
  z.count = 2;
  z.frames = 5;
  z.start = {2, 3};
  z.target = {4, 5};
  z.record = "clues";
  z.precondition = "f1";
  z.alsoRequired = {"f2"};
  z.openFlag = "f2";
  z.armGuard = true;
  z.armDelayMs = 120;
  z.successDelayMs = 80;
  // The one bool set to false here: a field counts as set only when it differs from the same field
  // of a default PuzzleDef.
  z.askAd = false;
  z.roomKeepsSuccess = true;
  z.onSuccess = {view("s1")};
  z.onSolvedLook = {go(2)};
  z.atSolve = {interAd()};
  z.art = everyArt("dials");
  z.captions = {"red", "blue"};
  z.params = {{"perRow", 2}};
  z.names = {{"holder", "box"}};
  z.conditions = everyTest();
  z.staysSolved = true;
  z.pickGlow = {0xEE1EEE, 0.75, 9, 10, 3, 2, true, true};
  r.puzzles = {z};
  return r;
}

// Every field of `set` differs from the same field of `unset` (nested objects field by field).
void expectEveryFieldSet(const json& set, const json& unset, const std::string& where) {
  // The walk follows the keys of `unset`, so a key found only in `set` is not looked at. Objects
  // are entered, but a list is compared as a whole: one element against an empty list already
  // counts as different, whatever that element leaves at its default.
  for (auto it = unset.begin(); it != unset.end(); ++it) {
    const std::string at = where + "." + it.key();
    // This check has to come first, because operator[] on a const json must not be given a missing
    // key.
    if (!set.contains(it.key())) {
      ADD_FAILURE() << at << " is not written";
    } else if (it->is_object() && set[it.key()].is_object()) {
      expectEveryFieldSet(set[it.key()], *it, at);
    } else {
      EXPECT_NE(set[it.key()], *it) << at << " is left at its default";
    }
  }
}

TEST(PackageRoundTrip, TheFixtureSetsEveryField) {
  using namespace packagetest;
  const RoomDef r = everyRoomField();
  expectEveryFieldSet(roomJson(r), roomJson(RoomDef{}), "room");
  // The room's lists were compared only as wholes, so each kind of element now gets its own
  // comparison with a default object of its type.
  expectEveryFieldSet(viewJson(r.views[0]), viewJson(ViewDef{}), "view");
  expectEveryFieldSet(childJson(r.views[0].children[0]), childJson(ChildDef{}), "child");
  expectEveryFieldSet(shortcutJson(r.shortcuts[0]), shortcutJson(ShortcutDef{}), "shortcut");
  expectEveryFieldSet(itemJson(r.items[0]), itemJson(ItemDef{}), "item");
  expectEveryFieldSet(useRuleJson(r.useRules[0]), useRuleJson(UseRuleDef{}), "useRule");
  expectEveryFieldSet(panelJson(r.panels[0]), panelJson(PanelDef{}), "panel");
  expectEveryFieldSet(recordJson(r.records[0]), recordJson(RecordDef{}), "record");
  expectEveryFieldSet(propJson(r.props[0]), propJson(PropDef{}), "prop");
  expectEveryFieldSet(puzzleJson(r.puzzles[0]), puzzleJson(PuzzleDef{}), "puzzle");
  for (const Action& a : r.views[0].steps) {
    json unset = actionJson(act(a.op));
    // The op is the same on both sides on purpose, so its key is removed; left in, it would be
    // reported as a default. The tests below drop their "test" key for the same reason.
    unset.erase("op");
    expectEveryFieldSet(actionJson(a), unset, std::string("action ") + opInfo(a.op).json);
  }
  for (const Cond& c : everyTest()) {
    Cond unsetTest;
    unsetTest.kind = c.kind;
    json unset = condJson(unsetTest);
    unset.erase("test");
    expectEveryFieldSet(condJson(c), unset, "test " + condJson(c)["test"].get<std::string>());
  }
}

TEST(PackageRoundTrip, EveryFieldComesBackAsWritten) {
  using namespace packagetest;
  const RoomDef written = everyRoomField();
  RoomDef read;
  try {
    read = package::readPackage(packageOf(written));
  } catch (const std::exception& e) {
    // FAIL leaves the test, so a rejected package is reported by the reader's message and the
    // still empty `read` is not compared.
    FAIL() << e.what();
  }
  const json before = roomJson(written), after = roomJson(read);
  // EXPECT_TRUE with a diff prints just the differing places, where EXPECT_EQ would print both
  // rooms in full. The comparison sees only what roomJson writes.
  EXPECT_TRUE(after == before) << "read back differently: " << json::diff(before, after).dump(1);
}

void keysOf(const json& j, std::set<std::string>& out) {
  if (j.is_object())
    for (auto it = j.begin(); it != j.end(); ++it) {
      out.insert(it.key());
      keysOf(*it, out);
    }
  if (j.is_array())
    for (const auto& e : j) keysOf(e, out);
}

TEST(PackageRoundTrip, ThePackageFormatNamesEveryField) {
  std::ifstream in(ROOMESCAPE_SOURCE_DIR "/docs/package-format.md");
  std::stringstream doc;
  doc << in.rdbuf();
  std::set<std::string> keys;
  keysOf(packagetest::packageOf(everyRoomField()), keys);
  // A key must stand in the document between double quotes or backticks, so "op" is not satisfied
  // by a word such as "open". If the document cannot be opened, its text is empty and every key
  // fails.
  for (const std::string& key : keys)
    EXPECT_TRUE(doc.str().find('"' + key + '"') != std::string::npos ||
                doc.str().find('`' + key + '`') != std::string::npos)
        << "docs/package-format.md does not name the field " << key;
}

}  // namespace
