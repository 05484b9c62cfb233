#pragma once

// Plays the room part of a walkthrough script (tests/walkthroughs/*.script) on a RoomFixture:
// taps, presses and reads inside bgClip, drags, waits and tilts. Lines about the shell's own
// pages are left to the real game's run of the same script.

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "RoomFixture.h"
#include "stage/Caption.h"
#include "stage/TextField.h"

namespace enginetest {

inline std::string number(double v) {
  if (std::floor(v) == v && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  std::ostringstream out;
  out << v;
  return out.str();
}

// The driver's `get PATH.PROP`, for the properties the room scripts read.
inline std::string getProperty(const RoomFixture& f, const std::string& pathProp) {
  const size_t dot = pathProp.rfind('.');
  const std::string path = pathProp.substr(0, dot), prop = pathProp.substr(dot + 1);
  stage::DisplayObject* obj = f.find(path);
  if (!obj) return "missing " + path;
  auto* clip = dynamic_cast<stage::Clip*>(obj);
  if (prop == "frame" && clip) return std::to_string(clip->currentFrame());
  if (prop == "label" && clip) return clip->currentLabel();
  if (prop == "visible") return obj->visible ? "true" : "false";
  if (prop == "alpha") return number(obj->alpha);
  if (prop == "x") return number(obj->x);
  if (prop == "y") return number(obj->y);
  if (prop == "scaleX") return number(obj->scaleX);
  if (prop == "scaleY") return number(obj->scaleY);
  if (prop == "rotation") return number(obj->rotation);
  if (prop == "width") return number(obj->width());
  if (prop == "height") return number(obj->height());
  if (prop == "text")
    if (auto* t = dynamic_cast<stage::TextField*>(obj)) return t->text;
  if (prop == "caption") {
    auto caption = stage::captionOf(*obj);
    return caption ? caption->text : "no caption";
  }
  auto v = obj->field(prop);
  return v ? *v : "no field " + prop;
}

// A downloaded room answers to "ldr" in the game, where a built-in one answers to "bgClip"; the
// fixture holds either as bgClip. Returns whether the path is the room's.
inline bool roomPath(std::string& path) {
  if (path.rfind("ldr", 0) == 0 && (path.size() == 3 || path[3] == '.')) path = "bgClip" + path.substr(3);
  return path.rfind("bgClip", 0) == 0;
}

// Returns "" when every room line of the script held, else the first line that did not.
// `beforeAct`, when given, looks at the room as the player acts on it: before each tap, press,
// drag or tilt the script makes, once the waits before it have run, with that act's line.
inline std::string playScript(RoomFixture& f, const std::string& file,
                              const std::function<void(const std::string& where)>& beforeAct = {}) {
  std::ifstream in(file);
  if (!in) return "cannot read " + file;
  std::string line;
  int lineNo = 0;
  bool pressedInRoom = false;  // a press the room took: the moves and the release after it are the room's
  while (std::getline(in, line)) {
    ++lineNo;
    const std::string where = file + ":" + std::to_string(lineNo) + ": " + line + ": ";
    if (auto hash = line.find('#'); hash != std::string::npos) line = line.substr(0, hash);
    std::istringstream words(line);
    std::string cmd;
    if (!(words >> cmd)) continue;
    if (cmd == "wait") {
      double ms = 0;
      words >> ms;
      f.wait(ms);
    } else if (cmd == "tap" || cmd == "press" || cmd == "release") {
      std::string path;
      words >> path;
      if (!roomPath(path)) continue;
      if (cmd != "release" && beforeAct) beforeAct(where);
      stage::Point at;
      if (std::string error = f.aim(path, at); !error.empty()) return where + error;
      if (cmd != "release") f.stage.pointerDown(at);
      if (cmd != "press") f.stage.pointerUp(at);
      pressedInRoom = cmd == "press";
    } else if (cmd == "move") {
      double x = 0, y = 0;
      words >> x >> y;
      if (pressedInRoom) f.stage.pointerMove({x, y});
    } else if (cmd == "drag") {
      double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      int steps = 10;  // as the driver moves when the line gives no count
      words >> x1 >> y1 >> x2 >> y2 >> steps;
      if (beforeAct) beforeAct(where);
      f.stage.pointerDown({x1, y1});
      for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        f.stage.pointerMove({x1 + (x2 - x1) * t, y1 + (y2 - y1) * t});
      }
      f.stage.pointerUp({x2, y2});
    } else if (cmd == "tilt") {
      double x = 0, y = 0, z = 0;
      words >> x >> y >> z;
      if (beforeAct) beforeAct(where);
      f.stage.accelerometer(x, y, z);
    } else if (cmd == "expect") {
      std::string what, arg, eq, want;
      words >> what;
      if (what == "page") {
        words >> eq >> want;
        if (want == "escapepage" && (f.shell->pages.empty() || f.shell->pages.back() != want))
          return where + "no escapepage";
        continue;
      }
      words >> arg >> eq;
      std::getline(words, want);  // the whole rest of the line, as the driver compares it
      want.erase(0, want.find_first_not_of(" \t"));
      want.erase(want.find_last_not_of(" \t\r") + 1);
      std::string got;
      if (what == "flag") got = f.flag(arg);
      else if (what == "get" && roomPath(arg)) got = getProperty(f, arg);
      else continue;
      if (got != want) return where + "got " + got;
    }
  }
  return "";
}

}  // namespace enginetest
