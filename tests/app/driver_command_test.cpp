/*
 * Checks the parser for driver lines and the text form of values. A parsed line has one of three
 * outcomes, and the tests cover each: a command, a blank, or an error saying why. Most cases sit
 * in tables, with SCOPED_TRACE naming the line that failed. Expect is the nested case, a command
 * that carries another one as its query.
 */
#include <gtest/gtest.h>

#include "app/DriverCommand.h"
#include "app/ValueText.h"

using app::DriverCommand;
using app::parseDriverLine;
using Kind = DriverCommand::Kind;

namespace {

// What a line should parse to. The path also holds plain arguments such as a key, a flag name or a
// file, and the prop is filled only for get.
struct Good {
  const char* line;
  Kind kind;
  const char* path;
  const char* prop;
  std::vector<double> numbers;
};

}  // namespace

TEST(DriverCommand, ParsesEveryCommand) {
  // For get, the last dot parts path from property: "bgClip.inventory.obj4.free" gives
  // "bgClip.inventory.obj4" and "free". Other commands keep their dots in the path, as "tap
  // bgClip.hit3" does. Blanks around a line and a trailing "# the room" are dropped.
  const Good cases[] = {
      {"wait 250", Kind::Wait, "", "", {250}},
      {"  wait 0.5  ", Kind::Wait, "", "", {0.5}},
      {"tap bgClip.hit3", Kind::Tap, "bgClip.hit3", "", {}},
      {"press bgClip.panel3_mc.**.object11", Kind::Press, "bgClip.panel3_mc.**.object11", "", {}},
      {"release ads.close", Kind::Release, "ads.close", "", {}},
      {"move 10 -20.5", Kind::Move, "", "", {10, -20.5}},
      {"tapxy 594 325", Kind::TapXY, "", "", {594, 325}},
      {"drag 1 2 3 4", Kind::Drag, "", "", {1, 2, 3, 4}},
      {"key back", Kind::Key, "back", "", {}},
      {"tilt -0.5 0 1", Kind::Tilt, "", "", {-0.5, 0, 1}},
      {"background", Kind::Background, "", "", {}},
      {"foreground", Kind::Foreground, "", "", {}},
      {"get bgClip.inventory.obj4.free", Kind::Get, "bgClip.inventory.obj4", "free", {}},
      {"get play_btn.x", Kind::Get, "play_btn", "x", {}},
      {"flag n23", Kind::Flag, "n23", "", {}},
      {"shell timeCount3", Kind::Shell, "timeCount3", "", {}},
      {"page", Kind::Page, "", "", {}},
      {"device ads.interstitial.shown", Kind::Device, "ads.interstitial.shown", "", {}},
      {"shot out/title.png", Kind::Shot, "out/title.png", "", {}},
      {"tree", Kind::Tree, "", "", {}},
      {"tree bgClip # the room", Kind::Tree, "bgClip", "", {}},
      {"quit", Kind::Quit, "", "", {}},
  };
  for (const Good& g : cases) {
    SCOPED_TRACE(g.line);
    const auto p = parseDriverLine(g.line);
    // Must be an ASSERT, as the lines below read through p.command. It ends the whole test, so
    // later cases do not run after a failure here.
    ASSERT_TRUE(p.command) << p.error;
    EXPECT_EQ(p.command->kind, g.kind);
    EXPECT_EQ(p.command->path, g.path);
    EXPECT_EQ(p.command->prop, g.prop);
    EXPECT_EQ(p.command->numbers, g.numbers);
  }
}

TEST(DriverCommand, DragStepsAndExpect) {
  // The optional fifth number goes to steps and is not kept among the coordinates, hence four
  // numbers below.
  auto drag = parseDriverLine("drag 0 0 100 50 7");
  ASSERT_TRUE(drag.command);
  EXPECT_EQ(drag.command->steps, 7);
  EXPECT_EQ(drag.command->numbers.size(), 4u);

  // The first " = " ends the query. What follows is taken as it stands, with its double blank and
  // its second equals sign.
  auto e = parseDriverLine("expect get bgClip.msg.text = it is  locked = shut");
  ASSERT_TRUE(e.command) << e.error;
  EXPECT_EQ(e.command->kind, Kind::Expect);
  ASSERT_TRUE(e.command->query);
  EXPECT_EQ(e.command->query->kind, Kind::Get);
  EXPECT_EQ(e.command->query->path, "bgClip.msg");
  EXPECT_EQ(e.command->expected, "it is  locked = shut");

  auto page = parseDriverLine("expect page = levelpage");
  ASSERT_TRUE(page.command);
  EXPECT_EQ(page.command->query->kind, Kind::Page);
  EXPECT_EQ(page.command->expected, "levelpage");

  // Nothing after the equals sign is a valid expectation, namely that the text is empty.
  auto empty = parseDriverLine("expect get a.text =");
  ASSERT_TRUE(empty.command);
  EXPECT_EQ(empty.command->expected, "");
}

TEST(DriverCommand, BlankLinesAndComments) {
  // Blank lines give neither a command nor an error, so a script can hold them without failing.
  // The lone "\r" is what std::getline leaves of an empty line that ends in CR LF.
  for (const char* line : {"", "   ", "\t", "# a comment", "   # indented comment", "\r"}) {
    SCOPED_TRACE(line);
    const auto p = parseDriverLine(line);
    EXPECT_TRUE(p.blank);
    EXPECT_FALSE(p.command);
    EXPECT_TRUE(p.error.empty());
  }
  // A '#' inside a word is part of it.
  auto p = parseDriverLine("get a#1.x");
  ASSERT_TRUE(p.command);
  EXPECT_EQ(p.command->path, "a#1");
}

TEST(DriverCommand, MalformedLinesSayWhy) {
  // The lines are std::string rather than const char* for the case with a zero byte inside: the
  // explicit length 13 keeps the ".png" after it, where a C string would stop at "shot out".
  // Several numbers sit just past a limit, such as 3600001 ms and 0 steps. Errors in the query of
  // an expect come back with "expect: " in front.
  const std::pair<std::string, const char*> cases[] = {
      {"tapp play_btn", "unknown command 'tapp'"},
      {"wait", "usage: wait MS"},
      {"wait 1 2", "usage: wait MS"},
      {"wait soon", "bad number 'soon'"},
      {"wait -5", "0 ms or more"},
      {"wait nan", "bad number"},
      {"wait 1e999", "bad number"},
      {"wait 3600001", "at most 3600000 ms"},
      {"wait 0x10", "bad number '0x10'"},  // decimal only
      {"wait inf", "bad number 'inf'"},
      {"tapxy 0X1p4 2", "bad number '0X1p4'"},
      {"move 1", "usage: move X Y"},
      {"tapxy 1 2x", "bad number '2x'"},
      {"drag 1 2 3", "usage: drag"},
      {"drag 1 2 3 4 2.5", "whole number of steps"},
      {"drag 1 2 3 4 0", "whole number of steps"},
      {"key home", "unknown key 'home'"},
      {"tilt 1 2", "usage: tilt X Y Z"},
      {"background now", "usage: background"},
      {"get play_btn", "usage: get PATH.PROP"},
      {"get .x", "usage: get PATH.PROP"},
      {"get a.", "usage: get PATH.PROP"},
      {"flag", "usage: flag NAME"},
      {"page 2", "usage: page"},
      {"shot title.jpg", "usage: shot FILE.png"},
      {std::string("shot out\0.png", 13), "NUL"},  // the file would be "out"
      {"tree a b", "usage: tree"},
      {"expect page levelpage", "usage: expect COMMAND = VALUE"},
      {"expect = 3", "usage: expect COMMAND = VALUE"},
      {"expect tap a = ok", "expect can check"},
      {"expect get a = 1", "expect: usage: get PATH.PROP"},
      {"expect pagee = x", "expect: unknown command 'pagee'"},
  };
  for (const auto& [line, why] : cases) {
    SCOPED_TRACE(line);
    const auto p = parseDriverLine(line);
    EXPECT_FALSE(p.command);
    // A malformed line must not pass for a blank one, or a script would skip it silently.
    EXPECT_FALSE(p.blank);
    EXPECT_NE(p.error.find(why), std::string::npos) << p.error;
  }
}

TEST(ValueText, NumbersAsTheGameHoldsThem) {
  // Negative zero loses its sign. 0.1 + 0.2 keeps all seventeen digits because it is a different
  // double from 0.3, while 593.8 comes out short, with no tail of digits.
  const std::pair<double, const char*> cases[] = {
      {0, "0"}, {-0.0, "0"}, {3, "3"}, {-12, "-12"}, {0.5, "0.5"}, {593.8, "593.8"},
      {0.1 + 0.2, "0.30000000000000004"}, {1e20, "1e+20"}, {1.0 / 3, "0.3333333333333333"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(app::numberText(v), text);
  EXPECT_EQ(app::boolText(true), "true");
  EXPECT_EQ(app::boolText(false), "false");
}
