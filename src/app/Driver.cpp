/*
 * Carries out parsed driver commands against the stage and turns each outcome into lines of text.
 * runStream reads a line, parses it and hands the command to run, which wraps runCommand so that
 * an exception becomes an error answer; runCommand passes on to the waiting, pointer, query or
 * tree code. Commands that name an object to touch go through tapPoint, which refuses a point the
 * object would not receive. Expect runs the ordinary query, so it compares the very text that
 * query would print.
 */
#include "app/Driver.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <istream>
#include <ostream>
#include <thread>

#include "app/ValueText.h"
#include "stage/Caption.h"
#include "stage/Clip.h"
#include "stage/TextField.h"

namespace app {

namespace {

using Kind = DriverCommand::Kind;
using Status = Driver::Answer::Status;

Driver::Answer ok() { return {Status::Ok, {"ok"}, false}; }
// Every answer keeps to its one line, whatever text it carries.
Driver::Answer value(const std::string& v) { return {Status::Ok, {oneLineText(v)}, false}; }
Driver::Answer error(const std::string& why) { return {Status::Error, {"error: " + why}, false}; }

// An empty path would leave a message such as "is covered by" with nothing after it.
std::string pathOf(const stage::DisplayObject& obj) {
  std::string p = obj.path();
  return p.empty() ? "(root)" : p;
}

// Bounds in the tree are for reading: a tenth of a pixel is enough.
std::string boundsText(const stage::Rect& r) {
  // 12.34 becomes 123.4, rounds to 123 and prints as 12.3.
  auto t = [](double v) { return numberText(std::round(v * 10) / 10); };
  return t(r.x) + "," + t(r.y) + " " + t(r.w) + "x" + t(r.h);
}

// Writes the object before its children, each level two spaces deeper, so indentation alone
// carries the nesting. Hidden objects are marked, not skipped, and their children are listed too.
void treeLines(const stage::DisplayObject& obj, int depth, std::vector<std::string>& out) {
  std::string line(static_cast<size_t>(depth) * 2, ' ');
  line += obj.name.empty() ? "(unnamed)" : obj.name;
  if (auto* clip = dynamic_cast<const stage::Clip*>(&obj)) {
    line += " clip " + std::to_string(clip->currentFrame()) + "/" + std::to_string(clip->totalFrames());
    if (!clip->currentLabel().empty()) line += " \"" + oneLineText(clip->currentLabel()) + "\"";
  } else if (auto* text = dynamic_cast<const stage::TextField*>(&obj)) {
    line += " text \"" + oneLineText(text->text) + "\"";
  }
  if (auto caption = stage::captionOf(obj)) {
    // A text field has printed its text above, so it gets just the size here; other objects get
    // both.
    if (!dynamic_cast<const stage::TextField*>(&obj)) line += " caption \"" + oneLineText(caption->text) + "\"";
    line += " size " + numberText(std::round(caption->size * 10) / 10);
  }
  if (!obj.visible) line += " hidden";
  if (obj.alpha != 1) line += " alpha=" + numberText(obj.alpha);
  line += " at " + boundsText(obj.stageBounds());
  out.push_back(std::move(line));
  for (const auto& child : obj.children()) treeLines(*child, depth + 1, out);
}

// Reads one line of at most `cap` bytes; the rest of a longer line is read past, not kept.
// False at the end of input.
bool readLine(std::istream& in, std::string& line, size_t cap, bool& tooLong) {
  line.clear();
  tooLong = false;
  // The true keeps the sentry from skipping leading whitespace, which would swallow empty lines
  // and put runStream's line numbers off.
  std::istream::sentry ok(in, true);
  if (!ok) return false;
  std::streambuf* buf = in.rdbuf();
  // Tells a last line without a newline, which still counts, from input with nothing left: a final
  // "quit" is returned as a line, and the next call gives false.
  bool any = false;
  for (;;) {
    const int c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      // Reading straight from the buffer sets no stream state, so the end is recorded by hand; the
      // next sentry then fails.
      in.setstate(std::ios::eofbit);
      return any;
    }
    any = true;
    if (c == '\n') return true;
    if (line.size() < cap)
      line.push_back(static_cast<char>(c));
    else
      tooLong = true;
  }
}

// The start of a line, for messages about it.
std::string shortened(const std::string& line) {
  constexpr size_t kShown = 80;
  return line.size() <= kShown ? line : line.substr(0, kShown) + "...";
}

}  // namespace

Driver::Driver(stage::Stage& stage, device::Device& device, ShotWriter shot, RealWait realWait)
    : stage_(stage), device_(device), shot_(std::move(shot)), realWait_(std::move(realWait)) {}

// Whatever a command reaches in the game, a failure inside it is an answer, not the end of the run.
Driver::Answer Driver::run(const DriverCommand& c) {
  try {
    return runCommand(c);
  } catch (const std::exception& e) {
    return error(std::string("the command failed inside the game: ") + e.what());
  }
}

// Reads numbers by index without checking, because the parser gives each kind its count. A command
// built by other means must keep to the same counts.
Driver::Answer Driver::runCommand(const DriverCommand& c) {
  const bool acts = c.kind == Kind::Tap || c.kind == Kind::Press || c.kind == Kind::TapXY || c.kind == Kind::Drag ||
                    c.kind == Kind::Key || c.kind == Kind::Tilt;
  // Release and move are not acts, so a press and its release call the hook once. It runs before
  // the command is tried: a tap that is then refused has called it too.
  if (acts && beforeAct_) beforeAct_();
  switch (c.kind) {
    case Kind::Wait:
      return wait(c.numbers[0]);
    case Kind::Tap:
    case Kind::Press:
    case Kind::Release:
    case Kind::Move:
    case Kind::TapXY:
      return pointerAt(c);
    case Kind::Drag:
      return drag(c);
    case Kind::Key:
      // The parser accepts no key but back, so the name in path is not looked at.
      stage_.keyDown(stage::Key::Back);
      stage_.keyUp(stage::Key::Back);
      return ok();
    case Kind::Tilt:
      stage_.accelerometer(c.numbers[0], c.numbers[1], c.numbers[2]);
      return ok();
    case Kind::Background:
      stage_.deactivate();
      return ok();
    case Kind::Foreground:
      stage_.activate();
      return ok();
    case Kind::Get:
    case Kind::Flag:
    case Kind::Shell:
    case Kind::Page:
    case Kind::Device:
      return query(c);
    case Kind::Expect:
      return expect(c);
    case Kind::Shot: {
      // Stands as the reason when no shot writer was given.
      std::string why = "screenshots are not available";
      if (shot_ && shot_(c.path, why)) return ok();
      return error("cannot write " + c.path + ": " + why);
    }
    case Kind::Tree:
      return tree(c.path);
    case Kind::Quit: {
      Answer a = ok();
      a.quit = true;
      return a;
    }
  }
  return error("unhandled command");
}

// Frame by frame, so that HTTP completions reach the game between frames. While a request is in
// flight the virtual clock runs no faster than real time, so a local server's answer arrives at
// a plausible moment rather than after the whole wait.
Driver::Answer Driver::wait(double ms) {
  if (realWait_) {
    // The game runs inside this call, so the virtual clock is not stepped as well. A game that
    // ended sets quit besides the error, which makes runStream stop reading.
    if (realWait_(ms)) return ok();
    Answer closed = error("the game ended during the wait");
    closed.quit = true;
    return closed;
  }
  const double end = stage_.now() + ms;
  device::HttpClient* http = device_.http.get();
  while (stage_.now() < end) {
    // The last step is cut to fit: at 60 frames a second, wait 40 takes two steps of about 16.7 ms
    // and one of about 6.7, ending on the time asked for.
    const double step = std::min(stage::Stage::kFrameMs, end - stage_.now());
    // Asked anew on each pass, so once no request is in flight the remaining frames run without
    // sleeping.
    if (http && http->busy()) {
      std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>(step * 1000)));
      http->pump();
    }
    const double before = stage_.now();
    stage_.advance(step);
    // Adding a tiny step to a large time can leave it unchanged, and the loop would then never
    // end.
    if (stage_.now() <= before) break;  // a step below the clock's resolution
  }
  // Wait 0 skips the loop but still pumps once.
  if (http) http->pump();
  return ok();
}

// The checks run from the plainest obstacle to the most specific, and `why` names the first that
// applies. After a false result `at` may hold a refused point, so callers must not use it.
bool Driver::tapPoint(const std::string& path, stage::Point& at, std::string& why) const {
  stage::DisplayObject* obj = stage_.find(path);
  if (!obj) {
    why = "no object at " + path;
    return false;
  }
  if (!obj->effectivelyVisible()) {
    why = path + " is hidden";
    return false;
  }
  const stage::Rect bounds = obj->stageBounds();
  if (bounds.empty()) {
    why = path + " has no visible area";
    return false;
  }
  at = bounds.centre();
  // The far edges are exclusive: a centre at x = 0 is on the stage, one at x = kWidth is off it.
  if (at.x < 0 || at.y < 0 || at.x >= stage::Stage::kWidth || at.y >= stage::Stage::kHeight) {
    why = path + " is off the stage at " + numberText(at.x) + "," + numberText(at.y);
    return false;
  }
  if (const stage::DisplayObject* clipper = stage::Stage::clipLeavingOut(*obj, at)) {
    why = path + " lies outside the clip of " + pathOf(*clipper) + " at " + numberText(at.x) + "," + numberText(at.y);
    return false;
  }
  stage::DisplayObject* hit = stage_.hitTarget(at);
  if (!hit) {
    why = path + " takes no taps at " + numberText(at.x) + "," + numberText(at.y);
    return false;
  }
  // The target found need not be the object itself: contains decides whether it belongs to the
  // object, and otherwise it is reported as the cover.
  if (!obj->contains(hit)) {
    why = path + " is covered by " + pathOf(*hit);
    return false;
  }
  return true;
}

// Move and TapXY use their coordinates as given, with no check. The others ask tapPoint, so a
// release goes to where the object is now, not to where the press landed, and is refused if the
// object can no longer be tapped.
Driver::Answer Driver::pointerAt(const DriverCommand& c) {
  stage::Point at;
  if (c.kind == Kind::Move || c.kind == Kind::TapXY) {
    at = {c.numbers[0], c.numbers[1]};
  } else {
    std::string why;
    if (!tapPoint(c.path, at, why)) return error(why);
  }
  switch (c.kind) {
    case Kind::Press: stage_.pointerDown(at); break;
    case Kind::Release: stage_.pointerUp(at); break;
    case Kind::Move: stage_.pointerMove(at); break;
    // Tap and TapXY: down and up at one point, with no clock time between them.
    default:
      stage_.pointerDown(at);
      stage_.pointerUp(at);
      break;
  }
  return ok();
}

Driver::Answer Driver::drag(const DriverCommand& c) {
  const stage::Point from{c.numbers[0], c.numbers[1]}, to{c.numbers[2], c.numbers[3]};
  stage_.pointerDown(from);
  for (int i = 1; i <= c.steps; ++i) {
    // With 4 steps, a drag from 0,0 to 100,50 moves through 25,12.5, then 50,25, then 75,37.5 and
    // 100,50, so the pointer has reached the end before it is released. Working each point out
    // from i keeps rounding errors from adding up.
    const double t = static_cast<double>(i) / c.steps;
    stage_.pointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  stage_.pointerUp(to);
  return ok();
}

// The names listed here are tried before the object's own fields, so a field called "x" or "alpha"
// cannot be read through this command.
Driver::Answer Driver::get(const std::string& path, const std::string& prop) {
  stage::DisplayObject* obj = stage_.find(path);
  if (!obj) return error("no object at " + path);
  auto* clip = dynamic_cast<stage::Clip*>(obj);
  // Keeps the refusal for objects that are not clips in one place; `read` runs only on a real
  // clip.
  auto clipOnly = [&](auto read) -> Answer {
    if (!clip) return error(path + " is not a clip, it has no " + prop);
    return value(read(*clip));
  };
  if (prop == "frame") return clipOnly([](stage::Clip& k) { return std::to_string(k.currentFrame()); });
  if (prop == "label") return clipOnly([](stage::Clip& k) { return k.currentLabel(); });
  if (prop == "totalFrames") return clipOnly([](stage::Clip& k) { return std::to_string(k.totalFrames()); });
  if (prop == "visible") return value(boolText(obj->visible));
  if (prop == "alpha") return value(numberText(obj->alpha));
  if (prop == "x") return value(numberText(obj->x));
  if (prop == "y") return value(numberText(obj->y));
  if (prop == "scaleX") return value(numberText(obj->scaleX));
  if (prop == "scaleY") return value(numberText(obj->scaleY));
  if (prop == "rotation") return value(numberText(obj->rotation));
  if (prop == "width") return value(numberText(obj->width()));
  if (prop == "height") return value(numberText(obj->height()));
  // On an object that is not a text field, "text" falls through to the field look-up below.
  if (auto* text = dynamic_cast<stage::TextField*>(obj); text && prop == "text") return value(text->text);
  if (prop == "caption" || prop == "captionSize") {
    auto caption = stage::captionOf(*obj);
    if (!caption) return error(path + " shows no caption");
    return value(prop == "caption" ? caption->text : numberText(caption->size));
  }
  if (auto field = obj->field(prop)) return value(*field);
  return error(path + " has no " + prop);
}

// Each branch answers with exactly one line, which expect relies on when it reads lines[0].
Driver::Answer Driver::query(const DriverCommand& c) {
  switch (c.kind) {
    case Kind::Get:
      return get(c.path, c.prop);
    case Kind::Flag: {
      stage::DisplayObject* room = stage_.find("bgClip");
      if (!room) return error("no current room (bgClip)");
      if (auto v = room->field(c.path)) return value(*v);
      return error("the room has no flag " + c.path);
    }
    case Kind::Shell: {
      if (!stage_.root()) return error("no shell on the stage");
      if (auto v = stage_.root()->field(c.path)) return value(*v);
      return error("the shell has no member " + c.path);
    }
    case Kind::Page: {
      // Without a root the cast gets a null pointer and yields null, so that case ends in the same
      // error.
      auto* clip = dynamic_cast<stage::Clip*>(stage_.root().get());
      if (!clip) return error("the shell is not a clip");
      return value(clip->currentLabel());
    }
    case Kind::Device:
      return value(device_.counters.value(c.path));
    default:
      return error("not a query");
  }
}

// A query that fails makes the expect fail instead of passing on as an error. The comparison is of
// text, not numbers: a printed 1 does not match an expected 1.0.
Driver::Answer Driver::expect(const DriverCommand& c) {
  Answer got = query(*c.query);
  if (got.status != Status::Ok) return {Status::ExpectFailed, {"expect failed: " + got.lines[0]}, false};
  if (got.lines[0] == c.expected) return ok();
  return {Status::ExpectFailed, {"expect failed: got " + got.lines[0] + ", expected " + c.expected}, false};
}

Driver::Answer Driver::tree(const std::string& path) {
  Answer a;
  if (!path.empty()) {
    stage::DisplayObject* obj = stage_.find(path);
    if (!obj) return error("no object at " + path);
    treeLines(*obj, 0, a.lines);
  } else {
    if (stage_.root()) treeLines(*stage_.root(), 0, a.lines);
    // The overlay is not reached through the root, so its children follow as further top-level
    // entries.
    for (const auto& child : stage_.overlay()->children()) treeLines(*child, 0, a.lines);
  }
  // The number of lines varies, so a reader needs this mark to know the answer is complete.
  a.lines.push_back("end");
  return a;
}

int Driver::runStream(std::istream& in, std::ostream& out, std::ostream& err, Mode mode, const std::string& name) {
  std::string line;
  int lineNo = 0;
  bool tooLong = false;
  while (readLine(in, line, kMaxLineBytes, tooLong)) {
    ++lineNo;
    ParsedLine parsed;
    // A cut line is never parsed, since its first part could pass for a different valid command.
    // It leaves command unset and so takes the malformed route below.
    if (tooLong)
      parsed.error = "line " + std::to_string(lineNo) + " is longer than " + std::to_string(kMaxLineBytes) +
                     " bytes; it starts: " + shortened(line);
    else
      parsed = parseDriverLine(line);
    // Blank lines get no answer, yet they were counted above, so reported numbers match the
    // script.
    if (parsed.blank) continue;
    if (!parsed.command) {
      out << "error: " << parsed.error << std::endl;
      if (mode == Mode::Script) {
        err << name << ":" << lineNo << ": malformed command: " << shortened(line) << std::endl;
        return 2;
      }
      continue;
    }
    Answer a = run(*parsed.command);
    for (const std::string& l : a.lines) out << l << '\n';
    // A program at the other end may wait for this answer before it sends its next command.
    out.flush();
    // The game itself may quit (the back-key dialog's yes): the run ends there, as the window's does.
    if (a.quit || device_.counters.value("app.quit") == "1") return 0;
    // Comes after the quit check, so a wait cut short by the window closing ends the run with 0
    // although its answer is an error.
    if (mode == Mode::Script && a.status != Status::Ok) {
      err << name << ":" << lineNo << ": " << line << std::endl;
      return 1;
    }
  }
  return 0;
}

}  // namespace app
