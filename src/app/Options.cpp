/*
 * Turns the argument list into an Options struct, or into the reason for the first argument it
 * cannot accept, and holds the usage text. parseOptions() walks the list once from left to right,
 * and an option that takes a value also consumes the argument after it. On failure the struct
 * still holds what was read before the error, so a caller has to look at the error first.
 */
#include "app/Options.h"

#include <cerrno>
#include <cstdlib>

namespace app {

ParsedOptions parseOptions(const std::vector<std::string>& args) {
  ParsedOptions out;
  Options& o = out.options;
  auto fail = [&](std::string why) {
    out.error = std::move(why);
    return out;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps i onto the following argument, so the loop does not read it again as an option. A
    // missing or empty one is refused and leaves i and the target as they were.
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size() || args[i + 1].empty()) return false;
      into = args[++i];
      return true;
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--script") {
      if (!value(o.script)) return fail("--script needs a file");
    } else if (a == "--data") {
      if (!value(o.dataFolder)) return fail("--data needs a folder");
    } else if (a == "--sheets") {
      if (!value(o.sheets)) return fail("--sheets needs a file prefix");
    } else if (a == "--content-server") {
      if (!value(o.contentServer)) return fail("--content-server needs a URL");
      if (o.contentServer.rfind("http://", 0) != 0 && o.contentServer.rfind("https://", 0) != 0)
        return fail("--content-server needs an http:// or https:// URL, not '" + o.contentServer + "'");
    } else if (a == "--seed") {
      std::string n;
      if (!value(n)) return fail("--seed needs a number");
      errno = 0;
      char* end = nullptr;
      const unsigned long long v = std::strtoull(n.c_str(), &end, 10);
      // strtoull() parses what it can: for 12ab it stops at the a, and end falls short of the
      // string's end. It sets errno on overflow, and would wrap -1 round to a huge number, hence
      // the look for a minus sign.
      if (errno != 0 || end != n.c_str() + n.size() || n[0] == '-') return fail("--seed needs a whole number, not '" + n + "'");
      o.seed = v;
    } else {
      return fail("unknown argument '" + a + "'");
    }
  }
  // Checked after the loop, so that --sheets and --headless may come in either order.
  if (!o.sheets.empty() && !o.headless) return fail("--sheets runs headless only; add --headless");
  return out;
}

std::string usageText() {
  return "usage: roomescape [--headless] [--script FILE] [--data DIR] [--seed N] [--content-server URL]\n"
         "                  [--sheets PREFIX]\n"
         "  (no --headless)   play in a window: mouse = touch, Esc = back, F11 or Alt+Enter = full screen,\n"
         "                    arrow keys tilt and S shakes where there is no tilt sensor, F12 = screenshot\n"
         "  --headless        no window, no sound, virtual clock; driver commands from --script FILE or\n"
         "                    standard input, one a line, each answered with one line\n"
         "  --script FILE     driver commands from FILE; in the window they run on the real clock\n"
         "                    (wait MS waits MS real milliseconds) and the game ends with the script\n"
         "  --data DIR        folder of the progress store (default: the user's data folder)\n"
         "  --seed N          fixes every random draw\n"
         "  --content-server URL  where the downloadable rooms come from\n"
         "  --sheets PREFIX   headless: every screen a player acts on, small, on pages PREFIX-1.png, ...\n";
}

}  // namespace app
