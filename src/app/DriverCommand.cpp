/*
 * Turns one line of text into a command, a blank mark or an error message. The comment is cut and
 * the ends trimmed first; a plain command then goes to parseWords, which checks the word count
 * against a table and then the arguments its kind needs. An expect line is split at its equals
 * sign, and the left part goes through the same parseWords but is accepted only if it is a query.
 */
#include "app/DriverCommand.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

namespace app {

namespace {

using Kind = DriverCommand::Kind;

constexpr int kMaxWaitMs = 3600000;

// A # inside a word stays: "tap a#b" is kept whole, "tap a #b" is cut after a. This runs before an
// expect line is split, so expected values are cut the same way.
std::string withoutComment(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
  return line;
}

// Counting the carriage return as blank lets scripts with CRLF line ends parse like others.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string trimmed(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && isBlank(s[i])) ++i;
    size_t j = i;
    while (j < s.size() && !isBlank(s[j])) ++j;
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// Decimal only: strtod alone would also read hex ("0x10"), "inf" and "nan".
bool toNumber(const std::string& word, double& out) {
  if (word.empty() || word.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  errno = 0;
  char* end = nullptr;
  out = std::strtod(word.c_str(), &end);
  // The whole word must be used up: strtod stops after the 1 in "1-2", so that is refused. errno
  // catches values out of range, such as 1e999.
  return errno == 0 && end == word.c_str() + word.size() && std::isfinite(out);
}

struct Shape {
  Kind kind;
  size_t minArgs;
  size_t maxArgs;
  const char* usage;
};

// Expect has no entry, because parseDriverLine splits it itself; an expect nested in another fails
// as an unknown command.
const std::map<std::string, Shape>& shapes() {
  static const std::map<std::string, Shape> table = {
      {"wait", {Kind::Wait, 1, 1, "wait MS"}},
      {"tap", {Kind::Tap, 1, 1, "tap PATH"}},
      {"press", {Kind::Press, 1, 1, "press PATH"}},
      {"release", {Kind::Release, 1, 1, "release PATH"}},
      {"move", {Kind::Move, 2, 2, "move X Y"}},
      {"tapxy", {Kind::TapXY, 2, 2, "tapxy X Y"}},
      {"drag", {Kind::Drag, 4, 5, "drag X1 Y1 X2 Y2 [STEPS]"}},
      {"key", {Kind::Key, 1, 1, "key back"}},
      {"tilt", {Kind::Tilt, 3, 3, "tilt X Y Z"}},
      {"background", {Kind::Background, 0, 0, "background"}},
      {"foreground", {Kind::Foreground, 0, 0, "foreground"}},
      {"get", {Kind::Get, 1, 1, "get PATH.PROP"}},
      {"flag", {Kind::Flag, 1, 1, "flag NAME"}},
      {"shell", {Kind::Shell, 1, 1, "shell NAME"}},
      {"page", {Kind::Page, 0, 0, "page"}},
      {"device", {Kind::Device, 1, 1, "device NAME"}},
      {"shot", {Kind::Shot, 1, 1, "shot FILE.png"}},
      {"tree", {Kind::Tree, 0, 1, "tree [PATH]"}},
      {"quit", {Kind::Quit, 0, 0, "quit"}},
  };
  return table;
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Parses a command without comments; expect lines are split before this.
ParsedLine parseWords(const std::vector<std::string>& w) {
  ParsedLine out;
  auto fail = [&](std::string why) {
    out.error = std::move(why);
    return out;
  };
  // w must hold at least one word; both callers see to that.
  auto it = shapes().find(w[0]);
  if (it == shapes().end()) return fail("unknown command '" + w[0] + "'");
  const Shape& shape = it->second;
  const size_t args = w.size() - 1;
  // The code below indexes w and numbers without further checks and depends on this one.
  if (args < shape.minArgs || args > shape.maxArgs) return fail("usage: " + std::string(shape.usage));

  DriverCommand c;
  c.kind = shape.kind;
  switch (shape.kind) {
    case Kind::Wait:
    case Kind::Move:
    case Kind::TapXY:
    case Kind::Drag:
    case Kind::Tilt:
      for (size_t i = 1; i < w.size(); ++i) {
        double v = 0;
        if (!toNumber(w[i], v)) return fail("bad number '" + w[i] + "' (usage: " + shape.usage + ")");
        c.numbers.push_back(v);
      }
      // The virtual clock runs every frame of a wait: an hour is already 216000 of them.
      if (shape.kind == Kind::Wait && (c.numbers[0] < 0 || c.numbers[0] > kMaxWaitMs))
        return fail("wait needs a time of 0 ms or more, at most " + std::to_string(kMaxWaitMs) + " ms");
      // The optional fifth number is taken off, so numbers holds just the four coordinates for the
      // driver. Without it, steps keeps its default of 10.
      if (shape.kind == Kind::Drag && c.numbers.size() == 5) {
        const double steps = c.numbers.back();
        c.numbers.pop_back();
        // Tested while still a double, so 2.5 is refused, not cut to 2 by the cast.
        if (steps < 1 || steps > 10000 || std::floor(steps) != steps)
          return fail("drag needs a whole number of steps from 1 to 10000, not '" + w[5] + "'");
        c.steps = static_cast<int>(steps);
      }
      break;
    case Kind::Key:
      if (w[1] != "back") return fail("unknown key '" + w[1] + "' (usage: key back)");
      c.path = w[1];
      break;
    case Kind::Get: {
      // Splits at the last dot because a path may hold dots itself: "room.door.frame" gives path
      // "room.door" and property "frame".
      const size_t dot = w[1].rfind('.');
      if (dot == std::string::npos || dot == 0 || dot + 1 == w[1].size())
        return fail("usage: get PATH.PROP, not '" + w[1] + "'");
      c.path = w[1].substr(0, dot);
      c.prop = w[1].substr(dot + 1);
      break;
    }
    case Kind::Shot:
      // A length of 4 means the name is nothing but the extension.
      if (!endsWith(w[1], ".png") || w[1].size() == 4) return fail("usage: shot FILE.png, not '" + w[1] + "'");
      // The file is opened by its C name, which would end at the NUL.
      if (w[1].find('\0') != std::string::npos) return fail("a file name cannot hold a NUL byte");
      c.path = w[1];
      break;
    default:
      // A tree without a path leaves this empty, which the driver takes as the whole stage.
      if (args == 1) c.path = w[1];
      break;
  }
  out.command = std::move(c);
  return out;
}

bool isQuery(Kind k) {
  return k == Kind::Get || k == Kind::Flag || k == Kind::Shell || k == Kind::Page || k == Kind::Device;
}

}  // namespace

ParsedLine parseDriverLine(const std::string& line) {
  const std::string text = trimmed(withoutComment(line));
  ParsedLine out;
  if (text.empty()) {
    out.blank = true;
    return out;
  }
  const std::vector<std::string> w = words(text);
  if (w[0] != "expect") return parseWords(w);

  // expect CMD... = VALUE: the value is everything after the first " = ", spaces kept.
  const size_t eq = text.find(" =");
  // The first " =" must be followed by a blank or the end of the line: "expect flag a =b" is
  // refused, while "expect flag a =" expects an empty value.
  const bool eqAtEnd = eq != std::string::npos && (eq + 2 == text.size() || isBlank(text[eq + 2]));
  if (!eqAtEnd) {
    out.error = "usage: expect COMMAND = VALUE";
    return out;
  }
  // Skips the 6 letters of "expect". In "expect get door.frame = 3" eq is 21, so the 15 characters
  // from 6 give "get" and "door.frame", and the text from 23 gives "3".
  const std::vector<std::string> query = words(text.substr(6, eq - 6));
  if (query.empty()) {
    out.error = "usage: expect COMMAND = VALUE";
    return out;
  }
  ParsedLine inner = parseWords(query);
  if (!inner.command) {
    out.error = "expect: " + inner.error;
    return out;
  }
  // Only queries answer with a value to compare; taps, waits and the like are refused here, before
  // anything runs.
  if (!isQuery(inner.command->kind)) {
    out.error = "expect can check get, flag, shell, page or device, not '" + query[0] + "'";
    return out;
  }
  DriverCommand c;
  c.kind = Kind::Expect;
  c.query = std::make_shared<DriverCommand>(std::move(*inner.command));
  c.expected = trimmed(text.substr(eq + 2));
  out.command = std::move(c);
  return out;
}

}  // namespace app
