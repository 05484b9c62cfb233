/*
 * Checks the package reader, its checker, the bound on built size and the room loader against
 * variants of one small valid room. Most tests take that room as JSON, change a place or two
 * through edited, and pass the text to refusal, which gives back the reason or an empty string.
 * Limits are tested in pairs: a value at the edge that must pass and one just past it that must be
 * refused in the expected words. The edits address the room by position, such as props[0] or
 * views[1], so the order of entries in minimal_room.json is part of what the tests rely on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/package/ExpansionBound.h"
#include "engine/package/Package.h"
#include "engine/package/ReadRoom.h"

namespace {

using engine::package::PackageError;
using nlohmann::json;

// Read anew on each call, so no test sees another's edit. If the file cannot be opened the text is
// empty, and json::parse in edited throws.
std::string minimalRoom() {
  std::ifstream in(std::string(ROOMESCAPE_SOURCE_DIR) + "/tests/package/minimal_room.json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Packages with a DialLock pass below although its maker yields a null clip: for reading and
// checking, the kind matters by its name. Another kind, such as "Chess", is refused as unknown.
const engine::PuzzleKinds& kinds() {
  static const engine::PuzzleKinds k{{"DialLock", [](const engine::PuzzleDef&) { return stage::ClipPtr(); }}};
  return k;
}

// The reason a package is refused, or "" when it passes.
std::string refusal(const std::string& bytes, int level = 10) {
  // A PackageError is turned into its reason. Any other exception goes on to the test and fails
  // it, which the corpus replay depends on.
  try {
    engine::package::readAndCheck(bytes, level, kinds());
    return "";
  } catch (const PackageError& e) {
    return e.what();
  }
}

// Parses a fresh copy, lets the edit change it and writes it back as text. operator[] on a mutable
// json adds a key that is missing, so an edit can set a field the room leaves out; a mistyped key
// would be added just the same.
std::string edited(const std::function<void(json&)>& edit) {
  json doc = json::parse(minimalRoom());
  edit(doc);
  return doc.dump();
}

TEST(PackageReader, MinimalRoomPasses) {
  EXPECT_EQ(refusal(minimalRoom()), "");
  auto room = engine::package::readAndCheck(minimalRoom(), 10, kinds());
  EXPECT_EQ(room->className, "level10");
  ASSERT_EQ(room->views.size(), 2u);
  EXPECT_EQ(room->views[1].returnLabel, "bg1");
  EXPECT_EQ(room->items[0].art.fill, 0xE0C040u);
  EXPECT_EQ(room->props[0].fills, (std::vector<uint32_t>{0x806040, 0xF0E0C0}));  // the door shut, then open
  // The script is keyed by frame number, counted from 1, while the JSON list counts from 0:
  // script[1] in the edits below is frame 2, read back with at(2).
  const auto& frame1 = room->props[0].script.at(1);
  ASSERT_EQ(frame1.size(), 1u);
  EXPECT_EQ(frame1[0].op, engine::Op::If);
  EXPECT_EQ(frame1[0].when[0].kind, engine::Cond::Kind::Flag);
  EXPECT_EQ(frame1[0].otherwise[0].op, engine::Op::UseTarget);
}

// A path may climb to its clip's parent; what lies beyond the parent is placed by the room, so it
// is not checked. A path with an empty segment is refused.
TEST(PackageReader, APathMayNameTheParent) {
  // Replaces the path of the first action on the door's second frame. There a plain name that is
  // not among the door's children is refused, so the two paths that pass show that the climb is
  // understood.
  auto withPath = [](const std::string& path) {
    return edited([&](json& d) { d["room"]["props"][0]["script"][1]["actions"][0]["path"] = path; });
  };
  EXPECT_EQ(refusal(withPath("..")), "");
  EXPECT_EQ(refusal(withPath("...exit_btn")), "");
  EXPECT_NE(refusal(withPath("exit..btn")).find("is not a path"), std::string::npos);
}

// Press and hold (a release anywhere runs actions), clearing glows and selection flags read from
// JSON as they are written in C++; a selection flag must name a declared flag and an item.
TEST(PackageReader, ReadsPressAndHoldAndSelectionFlags) {
  const std::string bytes = edited([](json& d) {
    d["room"]["selectionFlags"] = json::array({{{"item", 1}, {"flag", "opened"}}});
    d["room"]["props"][0]["script"][1]["actions"].push_back(
        {{"op", "onRelease"}, {"then", json::array({{{"op", "clearGlows"}}})}});
  });
  ASSERT_EQ(refusal(bytes), "");
  auto room = engine::package::readAndCheck(bytes, 10, kinds());
  EXPECT_EQ(room->selectionFlags.at(1), "opened");
  const engine::Action& hold = room->props[0].script.at(2).back();
  EXPECT_EQ(hold.op, engine::Op::OnRelease);
  ASSERT_EQ(hold.then.size(), 1u);
  EXPECT_EQ(hold.then[0].op, engine::Op::ClearGlows);
  // The item is the same as in the version that passed, so the undeclared flag is what causes the
  // refusal.
  EXPECT_NE(refusal(edited([](json& d) {
              d["room"]["selectionFlags"] = json::array({{{"item", 1}, {"flag", "nosuch"}}});
            })),
            "");
}

// An order display's digits and a lock whose outcome the room keeps, read as written in C++; the
// entry action must name a declared record.
TEST(PackageReader, ReadsRecordEntriesAndRoomKeptOutcomes) {
  // The record name is the one thing that varies: "order" passes and "nosuch" does not, so the
  // refusal comes from looking the name up among the records.
  auto withEntry = [](const char* record) {
    return edited([record](json& d) {
      d["room"]["records"] = json::array({{{"name", "order"}, {"guards", json::array({"g1", "g2", "g3"})},
                                           {"counter", "count"}, {"orderNumbers", json::array()}}});
      d["room"]["props"][0]["script"][1]["actions"].push_back(
          {{"op", "gotoEntry"}, {"path", "exit_btn"}, {"name", record}, {"value", 2}});
      d["room"]["puzzles"] = json::array({{{"className", "lock"}, {"kind", "DialLock"}, {"prefix", "z"},
                                           {"target", json::array({1, 2, 3})}, {"roomKeepsSuccess", true}}});
    });
  };
  const std::string bytes = withEntry("order");
  ASSERT_EQ(refusal(bytes), "");
  auto room = engine::package::readAndCheck(bytes, 10, kinds());
  const engine::Action& entry = room->props[0].script.at(2).back();
  EXPECT_EQ(entry.op, engine::Op::GotoEntry);
  EXPECT_EQ(entry.name, "order");
  EXPECT_EQ(entry.value, 2);
  EXPECT_TRUE(room->puzzles.at(0).roomKeepsSuccess);
  EXPECT_NE(refusal(withEntry("nosuch")), "");
}

// A kind's own parameters and names (a tapping-order lock's order, gates and tile holder).
TEST(PackageReader, ReadsAPuzzleKindsParametersAndNames) {
  auto withLock = [](json names) {
    return edited([names](json& d) {
      d["room"]["puzzles"] = json::array({{{"className", "lock"}, {"kind", "DialLock"}, {"prefix", "s"},
                                           {"count", 4}, {"frames", 2}, {"target", json::array({1, 2, 1, 2})}, {"names", names},
                                           {"params", json::array({{{"name", "gate4"}, {"value", 1}}})}}});
    });
  };
  const std::string bytes = withLock(json::array({{{"name", "holder"}, {"value", "puy"}}}));
  ASSERT_EQ(refusal(bytes), "");
  auto room = engine::package::readAndCheck(bytes, 10, kinds());
  EXPECT_EQ(room->puzzles.at(0).names.at("holder"), "puy");
  EXPECT_EQ(room->puzzles.at(0).params.at("gate4"), 1);
  // As names are written as a list, one name can be given twice. The reader must refuse that,
  // since a map would silently keep one of the two. The case after it gives a number where a text
  // belongs.
  EXPECT_NE(refusal(withLock(json::array({{{"name", "holder"}, {"value", "a"}}, {{"name", "holder"}, {"value", "b"}}}))), "");
  EXPECT_NE(refusal(withLock(json::array({{{"name", "holder"}, {"value", 3}}}))), "");
}

// Fields a built-in room writes in C++ are read from JSON too, and checked: a puzzle's further
// required flags and its steps at the solving press, a main view's partner.
TEST(PackageReader, ReadsRequiredFlagsSolvingStepsAndPartnerViews) {
  // One flag name and one view label vary. "opened" and "s1" exist in the minimal room, "nosuch"
  // and "s9" do not, and the reason must contain the name of the field concerned.
  auto with = [](const char* required, const char* partner) {
    return edited([=](json& d) {
      d["room"]["puzzles"] = json::array({{{"className", "lock"}, {"kind", "DialLock"}, {"prefix", "z"},
                                           {"alsoRequired", json::array({required})},
                                           {"atSolve", json::array({{{"op", "setFlag"}, {"name", "opened"}}})}}});
      d["room"]["views"][0]["nextLabel"] = partner;
    });
  };
  const std::string bytes = with("opened", "s1");
  ASSERT_EQ(refusal(bytes), "");
  auto room = engine::package::readAndCheck(bytes, 10, kinds());
  const engine::PuzzleDef& lock = room->puzzles.at(0);
  EXPECT_EQ(lock.alsoRequired, std::vector<std::string>{"opened"});
  ASSERT_EQ(lock.atSolve.size(), 1u);
  EXPECT_EQ(lock.atSolve[0].op, engine::Op::SetFlag);
  EXPECT_EQ(room->views[0].nextLabel, "s1");
  EXPECT_NE(refusal(with("nosuch", "s1")).find("alsoRequired"), std::string::npos);
  EXPECT_NE(refusal(with("opened", "s9")).find("nextLabel"), std::string::npos);
}

// bytes is a function, so an input such as the two-megabyte one is built when its case runs, not
// while the table is set up.
struct Hostile {
  const char* what;
  std::function<std::string()> bytes;
  const char* reason;  // a part of the message
};

TEST(PackageReader, RefusesHostileInputsWithAClearReason) {
  const std::string good = minimalRoom();
  // Inputs that a json value cannot hold or dump would not write are given as raw text: a repeated
  // key, bytes that are not UTF-8, 1e400. The expected words also fix the order of the checks:
  // 100000 open brackets are refused for their depth, not for the missing ends, and two megabytes
  // of spaces for their size, not as empty JSON. Reasons name script entries by frame, so
  // script[1] reads as script[frame 2].
  const Hostile cases[] = {
      {"empty", [] { return std::string(); }, "JSON refused"},
      {"truncated", [&] { return good.substr(0, good.size() / 2); }, "JSON refused"},
      {"not JSON", [] { return std::string("<html>404</html>"); }, "JSON refused"},
      {"deep nesting", [] { return std::string(100000, '['); }, "nested deeper than 24"},
      {"deep nesting in a field", [] { return "{\"formatVersion\":1,\"room\":" + std::string(30, '[') + std::string(30, ']') + "}"; },
       "nested deeper"},
      {"too large", [] { return std::string(2 << 20, ' '); }, "more than the limit"},
      {"huge number", [] { return std::string("{\"formatVersion\": 1e400}"); }, "JSON refused"},
      {"big number", [&] { return edited([](json& d) { d["room"]["views"][0]["children"][0]["x"] = 1e12; }); },
       "number out of range"},
      {"long integer", [] { return std::string("{\"formatVersion\": 123456789012345678901234567890}"); }, "number out of range"},
      {"fraction for a count", [&] { return edited([](json& d) { d["room"]["itemCount"] = 1.5; }); },
       "room.itemCount: expected a whole number"},
      {"count out of range", [&] { return edited([](json& d) { d["room"]["itemCount"] = 31; }); }, "room.itemCount"},
      {"more fills than frames", [&] { return edited([](json& d) { d["room"]["props"][0]["fills"].push_back("#000000"); }); },
       "more fills than frames"},
      {"too many entries", [&] { return edited([](json& d) { d["room"]["flags"] = json::array(); for (int i = 0; i < 5000; ++i) d["room"]["flags"].push_back("f" + std::to_string(i)); }); },
       "more than 4096 entries"},
      {"long string", [&] { return edited([](json& d) { d["room"]["views"][0]["art"]["caption"] = std::string(5000, 'a'); }); },
       "string longer than 4096"},
      {"bad UTF-8", [] { return std::string("{\"formatVersion\": 1, \"room\": \"\xff\"}"); }, "JSON refused"},
      {"duplicate key", [] { return std::string("{\"formatVersion\": 1, \"formatVersion\": 1}"); }, "duplicate key"},
      {"other format version", [&] { return edited([](json& d) { d["formatVersion"] = 2; }); }, "format version 1, not 2"},
      {"unknown field", [&] { return edited([](json& d) { d["room"]["views"][0]["colour"] = "red"; }); },
       "room.views[0]: unknown field \"colour\""},
      {"wrong type", [&] { return edited([](json& d) { d["room"]["flags"] = "n1"; }); },
       "room.flags: expected an array, found string"},
      {"unknown action", [&] { return edited([](json& d) { d["room"]["views"][1]["steps"][0] = {{"op", "runScript"}}; }); },
       "room.views[1].steps[0].op: unknown action \"runScript\""},
      {"field an action does not use", [&] { return edited([](json& d) { d["room"]["views"][1]["steps"][0]["then"] = json::array(); }); },
       "\"then\" means nothing for the action \"pickup\""},
      {"unknown test", [&] { return edited([](json& d) { d["room"]["props"][0]["script"][0]["actions"][0]["when"][0]["test"] = "eval"; }); },
       "unknown test \"eval\""},
      {"child path naming nothing", [&] { return edited([](json& d) { d["room"]["props"][0]["script"][1]["actions"][0]["path"] = "exit_button"; }); },
       "room.props.Door.script[frame 2][0].path: \"exit_button\": prop class \"Door\" has no child \"exit_button\""},
      {"room path naming nothing", [&] { return edited([](json& d) { d["room"]["useRules"][0]["effects"][2]["path"] = "@cupboard.door"; }); },
       "the room has no child \"cupboard\""},
      {"pickup with no pickup child", [&] { return edited([](json& d) { d["room"]["views"][0]["steps"] = json::array({{{"op", "pickup"}, {"value", 1}}}); }); },
       "has no child \"object1\""},
      {"unknown item", [&] { return edited([](json& d) { d["room"]["useRules"][0]["effects"][1]["value"] = 7; }); },
       "useRules[0].effects[1].value: no item 7"},
      {"rule for an unknown item", [&] { return edited([](json& d) { d["room"]["useRules"][0]["item"] = 2; }); }, "no item 2"},
      {"unknown flag", [&] { return edited([](json& d) { d["room"]["useRules"][0]["effects"][0]["name"] = "open"; }); },
       "no flag \"open\""},
      {"unknown view", [&] { return edited([](json& d) { d["room"]["zoomarr"][1] = "s9"; }); }, "room.zoomarr[1]: no view \"s9\""},
      {"frame beyond the clip", [&] { return edited([](json& d) { d["room"]["useRules"][0]["effects"][2]["value"] = 3; }); },
       "frame 3 is not a frame of prop class \"Door\""},
      {"unknown class", [&] { return edited([](json& d) { d["room"]["views"][0]["children"][1]["className"] = "Window"; }); },
       "no prop or puzzle class \"Window\""},
      {"class inside itself", [&] { return edited([](json& d) { d["room"]["props"][0]["children"].push_back({{"name", "inner"}, {"className", "Door"}}); }); },
       "contains itself"},
      {"unknown puzzle kind", [&] { return edited([](json& d) { d["room"]["puzzles"] = json::array({{{"className", "P"}, {"kind", "Chess"}, {"prefix", "z"}}}); }); },
       "unknown puzzle kind \"Chess\""},
      {"function calling itself", [&] { return edited([](json& d) { d["room"]["functions"][0]["actions"].push_back({{"op", "call"}, {"name", "tweeningFunc10"}}); }); },
       "calls itself"},
      {"frames in a circle", [&] { return edited([](json& d) { d["room"]["props"][0]["script"][1]["actions"].push_back({{"op", "goto"}, {"path", ""}, {"value", 1}}); }); },
       "leads back to itself"},
      {"page outside the game's", [&] { return edited([](json& d) { d["room"]["functions"][0]["actions"][0]["name"] = "playPage"; }); },
       "not \"playPage\""},
      {"no exit", [&] { return edited([](json& d) { d["room"]["props"][0]["script"][1]["actions"][0]["then"] = json::array(); }); },
       "no exit action"},
      {"other level's package", [&] { return edited([](json& d) { d["room"]["level"] = 11; d["room"]["className"] = "level11"; }); },
       "the package is level 11, but level 10 was asked for"},
      {"bad colour", [&] { return edited([](json& d) { d["room"]["items"][0]["art"]["fill"] = "yellow"; }); },
       "a colour is written \"#rrggbb\""},
      {"name with a slash", [&] { return edited([](json& d) { d["room"]["views"][0]["children"][0]["name"] = "../hit"; }); },
       "is not a name"},
  };
  // An accepted input gives an empty reason and fails both checks; one refused for something else
  // fails the second.
  for (const auto& c : cases) {
    std::string why = refusal(c.bytes());
    EXPECT_NE(why, "") << c.what << " was accepted";
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
  }
}

// Each limit of the JSON reader holds at exactly its value and refuses one past it.
TEST(PackageReader, EveryJsonLimitHoldsAtItsEdgeAndRefusesOnePast) {
  const engine::package::JsonLimits limits;
  // A document of exactly `bytes` bytes: a string padded with spaces after it.
  auto ofSize = [](size_t bytes) { return "[\"a\"" + std::string(bytes - 5, ' ') + "]"; };
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  // `count` values in all: an outer array of arrays of at most 4000 numbers.
  auto values = [](size_t count) {
    // The outer array and the 51 inner ones are values too, so 200000 leaves 199948 numbers: 49
    // arrays take 4000, the fiftieth 3948 and the last none. For 200001 the fiftieth takes 3949.
    // Stopping at 4000 keeps each array below the 4096 entries allowed, a limit that would
    // otherwise be met first.
    size_t arrays = 51, numbers = count - 1 - arrays;
    std::string s = "[";
    for (size_t a = 0; a < arrays; ++a) {
      const size_t here = a + 1 < arrays ? std::min<size_t>(numbers, 4000) : numbers;
      numbers -= here;
      s += a ? ",[" : "[";
      for (size_t i = 0; i < here; ++i) s += i ? ",0" : "0";
      s += "]";
    }
    return s + "]";
  };
  auto entries = [](size_t n) {
    std::string s = "[";
    for (size_t i = 0; i < n; ++i) s += i ? ",0" : "0";
    return s + "]";
  };
  // The keys are numbered, k0, k1 and so on, since a repeated key would be refused for being a
  // duplicate and not for the count.
  auto keys = [](size_t n) {
    std::string s = "{";
    for (size_t i = 0; i < n; ++i) s += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    return s + "}";
  };
  auto text = [](size_t n) { return "[\"" + std::string(n, 's') + "\"]"; };
  auto key = [](size_t n) { return "{\"" + std::string(n, 'k') + "\":0}"; };
  auto number = [](const char* n) { return std::string("[") + n + "]"; };
  // The pairs lie one unit apart, except the negative number, which goes half a unit past and so
  // shows that fractions are compared without rounding.
  const struct {
    const char* what;
    std::string atEdge, pastEdge;
    const char* reason;
  } cases[] = {
      {"bytes", ofSize(limits.maxBytes), ofSize(limits.maxBytes + 1), "more than the limit"},
      {"depth", nested(limits.maxDepth), nested(limits.maxDepth + 1), "nested deeper than 24"},
      {"values", values(limits.maxValues), values(limits.maxValues + 1), "more than 200000 values"},
      {"array entries", entries(limits.maxContainerSize), entries(limits.maxContainerSize + 1), "more than 4096 entries"},
      {"object keys", keys(limits.maxContainerSize), keys(limits.maxContainerSize + 1), "more than 4096 keys"},
      {"string bytes", text(limits.maxStringBytes), text(limits.maxStringBytes + 1), "string longer than 4096"},
      {"key bytes", key(limits.maxStringBytes), key(limits.maxStringBytes + 1), "string longer than 4096"},
      {"number", number("1000000000"), number("1000000001"), "number out of range"},
      {"negative number", number("-1000000000"), number("-1000000000.5"), "number out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (std::string(c.what) == "bytes") {
      // Guards the arithmetic of ofSize: four bytes before the padding and one after it make up
      // the 5 it subtracts. A slip there would test a document short of the limit.
      EXPECT_EQ(c.atEdge.size(), limits.maxBytes);
    }
    EXPECT_NO_THROW(engine::package::parseBounded(c.atEdge));
    try {
      engine::package::parseBounded(c.pastEdge);
      // Reached when nothing was thrown. ADD_FAILURE records the failure without throwing, so the
      // catch below does not see it.
      ADD_FAILURE() << "one past the limit was accepted";
    } catch (const PackageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

// Each limit of the room format holds at exactly its value and refuses one past it, as the
// reader reads the fields (references are the checker's, later).
TEST(PackageReader, EveryRoomLimitHoldsAtItsEdgeAndRefusesOnePast) {
  using L = engine::package::RoomLimits;
  // Runs the reader alone, without the checks on references that readAndCheck adds, so an edit may
  // leave the room inconsistent, such as 30 items counted but not defined.
  auto read = [](const std::function<void(json&)>& edit) -> std::string {
    try {
      engine::package::readPackage(json::parse(edited(edit)));
      return "";
    } catch (const PackageError& e) {
      return e.what();
    }
  };
  auto repeat = [](size_t n, const std::function<json(size_t)>& one) {
    json list = json::array();
    for (size_t i = 0; i < n; ++i) list.push_back(one(i));
    return list;
  };
  using Edit = std::function<void(json&, size_t)>;
  // set writes n entries, or the number n itself, into the field under test. It is called with
  // edge and with edge + 1: 64 views pass, 65 give "more than 64 entries".
  const struct {
    const char* what;
    size_t edge;
    Edit set;
    const char* reason;
  } cases[] = {
      {"children of a view", L::kChildren,
       [&](json& d, size_t n) { d["room"]["views"][0]["children"] = repeat(n, [](size_t i) { return json{{"name", "c" + std::to_string(i)}}; }); },
       "more than 256 entries"},
      {"actions of a list", L::kActions,
       [&](json& d, size_t n) { d["room"]["views"][1]["steps"] = repeat(n, [](size_t) { return json{{"op", "hold"}}; }); },
       "more than 256 entries"},
      {"names of flags", L::kNames,
       [&](json& d, size_t n) { d["room"]["flags"] = repeat(n, [](size_t i) { return json("f" + std::to_string(i)); }); },
       "more than 1024 entries"},
      {"views", L::kViews,
       [&](json& d, size_t n) {
         // Copied first, as the pattern for the further views. Entry 0 stays as it is and the
         // others are labelled s1 to s63 at the edge, so no label repeats. repeat finishes its
         // list before the assignment replaces the old views, so the lambda can still read
         // views[0].
         const json zoom = d["room"]["views"][1];
         d["room"]["views"] = repeat(n, [&](size_t i) {
           if (i == 0) return d["room"]["views"][0];
           json v = zoom;
           v["label"] = "s" + std::to_string(i);
           return v;
         });
       },
       "more than 64 entries"},
      {"frames of a prop", L::kFrames, [](json& d, size_t n) { d["room"]["props"][0]["frameCount"] = n; }, "out of range 1 to 64"},
      {"items", L::kItems, [](json& d, size_t n) { d["room"]["itemCount"] = n; }, "out of range 0 to 30"},
      {"a coordinate", static_cast<size_t>(L::kCoordinate),
       [](json& d, size_t n) { d["room"]["views"][0]["children"][0]["x"] = n; }, "out of range"},
      {"a delay", static_cast<size_t>(L::kDelayMs), [](json& d, size_t n) { d["room"]["startDelayMs"] = n; }, "out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(read([&](json& d) { c.set(d, c.edge); }), "");
    const std::string past = read([&](json& d) { c.set(d, c.edge + 1); });
    EXPECT_NE(past.find(c.reason), std::string::npos) << past;
  }
}

// Names are 1 to 64 characters.
TEST(PackageReader, FieldLimitsHoldAtTheirEdge) {
  auto named = [](size_t length) {
    return edited([length](json& d) {
      const std::string name(length, 'f');
      d["room"]["flags"].push_back(name);
    });
  };
  EXPECT_EQ(refusal(named(64)), "");
  EXPECT_NE(refusal(named(65)).find("a name must have 1 to 64 characters"), std::string::npos) << refusal(named(65));
}

// Eight prop classes, each holding `copies` of the next: a small file that names copies^8
// objects. It passes every other check; only its built size refuses it.
std::string nestedCopies(int copies) {
  // C1 is placed once in the first view; it holds copies of C2, and so on to C8, whose children
  // have no class and end the chain. With 2 copies there are 2 + 4 + ... + 256 = 510 objects below
  // the pile.
  return edited([copies](json& d) {
    auto& props = d["room"]["props"];
    for (int k = 1; k <= 8; ++k) {
      json children = json::array();
      for (int i = 0; i < copies; ++i) {
        json child = {{"name", "p" + std::to_string(i)}};
        if (k < 8) child["className"] = "C" + std::to_string(k + 1);
        children.push_back(child);
      }
      props.push_back({{"className", "C" + std::to_string(k)}, {"frameCount", 1}, {"children", children}});
    }
    d["room"]["views"][0]["children"].push_back({{"name", "pile"}, {"className", "C1"}, {"x", 10}, {"y", 10}});
  });
}

TEST(PackageReader, ARoomThatWouldBuildWithoutEndIsRefusedWithThePlace) {
  // 200 children stay within the 256 a list may hold, and the file has 1600 such entries, yet the
  // innermost layer alone would come to 200^8, or 2.56e18 objects. The size must therefore be
  // worked out without building the room.
  const std::string bomb = nestedCopies(200);
  EXPECT_LT(bomb.size(), 100000u);
  const std::string why = refusal(bomb);
  EXPECT_NE(why.find("more than 20000 objects"), std::string::npos) << why;
  // rfind at position 0 asks whether the text begins so. C8 holds 200 objects; in C7 each child
  // brings 201, so 99 of them make 19899 and the hundredth goes past 20000.
  EXPECT_EQ(why.rfind("room.props.C7.children[", 0), 0u) << why;  // 200 x 201 objects passes there
  EXPECT_EQ(refusal(nestedCopies(2)), "");                          // 2^8 is a fine room
}

// Puzzle parameters that size what the puzzle makes (a random start's range, a line puzzle's
// anchors and groups) count toward the bound too.
TEST(PackageReader, PuzzleParametersThatSizeItsPartsCountTowardTheBound) {
  // The rooms are put together as a RoomDef and given straight to checkExpansion, because kinds()
  // knows just DialLock: readAndCheck would refuse SwapPuzzle and TracePuzzle as unknown kinds.
  const engine::RoomDef minimal = *engine::package::readAndCheck(minimalRoom(), 10, kinds());
  auto withPuzzle = [&](const char* kind, std::map<std::string, int> params) {
    engine::RoomDef r = minimal;
    engine::PuzzleDef p;
    p.className = "board";
    p.kind = kind;
    p.params = std::move(params);
    r.puzzles.push_back(p);
    engine::ChildDef child;
    child.name = "board";
    // Must equal the puzzle's className, which ties the placed child to the puzzle; the reason
    // then names this child as the place.
    child.className = "board";
    r.views[0].children.push_back(child);
    return r;
  };
  // 1 to 4 is four values; -1000000 to 1000000 is 2000001, far over the 20000 objects allowed. A
  // negative count of groups has to pass and must not be taken for a huge one.
  const struct {
    const char* what;
    engine::RoomDef room;
    bool refused;
  } cases[] = {
      {"a random start over a few frames", withPuzzle("SwapPuzzle", {{"randomLo", 1}, {"randomHi", 4}}), false},
      {"a random start over two million", withPuzzle("SwapPuzzle", {{"randomLo", -1000000}, {"randomHi", 1000000}}), true},
      {"a million anchors", withPuzzle("TracePuzzle", {{"groups", 1}, {"group1.first", 1}, {"group1.last", 1000000}}), true},
      {"a million groups", withPuzzle("TracePuzzle", {{"groups", 1000000}}), true},
      {"a negative count of groups", withPuzzle("TracePuzzle", {{"groups", -5}}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      engine::package::checkExpansion(c.room);
      EXPECT_FALSE(c.refused);
    } catch (const PackageError& e) {
      EXPECT_TRUE(c.refused) << e.what();
      // The new child has index 2, after the two that the minimal room has in its first view;
      // another child added there would move it.
      EXPECT_NE(std::string(e.what()).find("room.views[0].children[2]"), std::string::npos) << e.what();
    }
  }
}

// The bound is exact: a room of exactly the limit passes, one object or one level more does not.
TEST(PackageReader, TheBuiltSizeLimitHoldsAtItsEdge) {
  auto room = engine::package::readAndCheck(nestedCopies(2), 10, kinds());
  const engine::package::Expansion size = engine::package::checkExpansion(*room);
  // The copies give 510 objects and the pile one more, so the rest of the room has to bring the
  // total over 512. The pile, the seven classes inside it and the plain children make 9 levels, so
  // a depth of 10 counts at least one level above them.
  EXPECT_GT(size.objects, 2u * 256);
  EXPECT_GE(size.depth, 10);
  // The measured size serves as the limit, so equality must pass. Then one limit at a time is
  // lowered by one while the other stays exact, which shows that each refuses by itself.
  EXPECT_NO_THROW(engine::package::checkExpansion(*room, {size.objects, size.depth}));
  EXPECT_THROW(engine::package::checkExpansion(*room, {size.objects - 1, size.depth}), PackageError);
  EXPECT_THROW(engine::package::checkExpansion(*room, {size.objects, size.depth - 1}), PackageError);
}

}  // namespace

namespace {

// Every input the fuzzer kept (seeds and any crash it ever found) is read again here, in the
// normal build: each is refused with a reason or passes, and nothing else happens.
TEST(PackageReader, ReplaysTheFuzzCorpus) {
  namespace fs = std::filesystem;
  // Counted so that an empty folder fails the test; otherwise the loop would pass having read
  // nothing.
  int replayed = 0;
  for (const auto& entry : fs::directory_iterator(std::string(ROOMESCAPE_SOURCE_DIR) + "/tests/package/corpus")) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    // refusal turns a PackageError into text, so whatever still comes out is some other exception.
    // The inputs are read as level 10, its default.
    EXPECT_NO_THROW(refusal(s.str())) << entry.path();
    ++replayed;
  }
  EXPECT_GT(replayed, 0);
}

}  // namespace

#include "engine/package/RoomLoader.h"

namespace {

// The game's loader builds a whole room from a package that passes, and nothing from one that
// does not. A downloaded room leaves its counter to the shell.
TEST(RoomLoader, BuildsARoomOrNothing) {
  engine::package::RoomLoader loader(kinds());
  auto ok = loader.load(10, minimalRoom());
  ASSERT_TRUE(ok.room) << ok.error;
  // The cast gives null for a clip that is not an engine::Room, hence the ASSERT before the
  // pointer is used.
  auto* room = dynamic_cast<engine::Room*>(ok.room.get());
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->def().className, "level10");
  EXPECT_FALSE(room->def().startsCounter);
  EXPECT_EQ(room->totalFrames(), 2);

  // The same bytes, asked for as level 11: the loader reports the refusal in error and leaves room
  // null, and no exception reaches the caller.
  auto refused = loader.load(11, minimalRoom());
  EXPECT_FALSE(refused.room);
  EXPECT_NE(refused.error.find("level 11 was asked for"), std::string::npos) << refused.error;
}

}  // namespace
