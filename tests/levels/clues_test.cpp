// Every lock's code as a player finds it: play to where its clue shows, read the clue off the
// captions on the screen, turn it into the lock's input by the row's rule and enter it, dial by
// dial, through normal taps. A row fails when no shown caption holds the code.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "engine/RoomFixture.h"
#include "levels/BuiltInLevels.h"
#include "levels/Packaged.h"
#include "levels/level1/Level1.h"
#include "levels/level2/Level2.h"
#include "levels/level3/Level3.h"
#include "levels/level4/Level4.h"
#include "levels/level5/Level5.h"
#include "levels/level6/Level6.h"
#include "levels/level7/Level7.h"
#include "levels/level8/Level8.h"
#include "levels/level9/Level9.h"
#include "stage/Caption.h"

namespace {

using Shown = std::vector<stage::Caption>;
using Code = std::vector<std::string>;           // what each dial must read, dial by dial
using Rule = std::function<Code(const Shown&)>;  // empty: no shown caption holds the code

struct Play : enginetest::RoomFixture {
  // Past every room's first start.
  explicit Play(std::shared_ptr<const engine::RoomDef> def) : RoomFixture(std::move(def)) { wait(200); }

  void ok(const std::string& path) { EXPECT_EQ(tap(path), "") << path; }
  void show(const std::string& view) {
    room->showView(view);
    wait(50);
  }
  void set(std::initializer_list<const char*> flags) {
    for (const char* f : flags) room->setFlag(f);
  }

  // What the screen says now, in drawing order: every caption and text drawn on the stage.
  Shown shown() const {
    Shown out;
    std::function<void(const stage::DisplayObject&, double)> walk = [&](const stage::DisplayObject& o, double alpha) {
      if (!o.visible) return;
      alpha *= o.alpha;
      if (auto c = stage::captionOf(o); c && alpha > 0 && c->area.intersects({0, 0, 1280, 800})) out.push_back(*c);
      for (const auto& child : o.children()) walk(*child, alpha);
    };
    walk(*stage.root(), 1);
    return out;
  }
};

struct Lock {
  const char* name;
  std::function<std::shared_ptr<const engine::RoomDef>()> room;
  std::function<void(Play&)> toClue;  // the least play that brings the clue on screen
  Rule read;
  std::function<void(Play&)> toLock;  // then on to the lock, its precondition met
  std::string dials;                  // dial (or button) k is dials + k
  const char* opened;                 // the flag the lock sets
  // Dials each turned to its own symbol, buttons pressed in the order the symbols give, or tiles
  // swapped until each shows its own.
  enum Entry { kDials, kPresses, kSwaps } entry = kDials;
};

// --- reading --------------------------------------------------------------------------------

std::vector<std::string> numbersIn(const std::string& text) {
  static const std::regex number(R"(\d+)");
  std::vector<std::string> out;
  for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) out.push_back(it->str());
  return out;
}

// The first shown caption holding `label` whose rest, read by `rest`, gives `count` symbols; drawn
// at `least` px or more, where the symbols need it.
Rule after(std::string label, size_t count, std::function<Code(const std::string&)> rest, double least = 0) {
  return [=](const Shown& shown) {
    for (const stage::Caption& c : shown) {
      const size_t at = c.text.find(label);
      if (at == std::string::npos || c.size < least) continue;
      Code code = rest(c.text.substr(at + label.size()));
      if (code.size() == count) return code;
    }
    return Code{};
  };
}

Rule numbersAfter(std::string label, size_t count) { return after(std::move(label), count, numbersIn); }

// Symbols written apart by two spaces, a comma or a line: "red, blue", "1  4".
Rule wordsAfter(std::string label, size_t count, double least = 0) {
  return after(std::move(label), count, [](const std::string& rest) {
    static const std::regex gap(R"(\s{2,}|,\s*|\n)");
    Code out;
    for (std::sregex_token_iterator it(rest.begin(), rest.end(), gap, -1), end; it != end; ++it) {
      std::string word = std::regex_replace(it->str(), std::regex(R"(^\s+|\s+$)"), "");
      if (!word.empty()) out.push_back(word);
    }
    return out;
  }, least);
}

int fromNumeral(const std::string& numeral) {
  auto value = [](char c) { return c == 'I' ? 1 : c == 'V' ? 5 : c == 'X' ? 10 : 0; };
  int total = 0;
  for (size_t i = 0; i < numeral.size(); ++i) {
    const int v = value(numeral[i]);
    total += i + 1 < numeral.size() && v < value(numeral[i + 1]) ? -v : v;
  }
  return total;
}

Rule numeralsAfter(std::string label, size_t count) {
  return after(std::move(label), count, [](const std::string& rest) {
    static const std::regex numeral(R"([IVX]+)");
    Code out;
    for (std::sregex_iterator it(rest.begin(), rest.end(), numeral), end; it != end; ++it)
      out.push_back(std::to_string(fromNumeral(it->str())));
    return out;
  });
}

// Written back to front, as in a mirror: read from the last character to the first.
Rule backToFrontAfter(std::string label, size_t count) {
  return after(std::move(label), count,
               [](const std::string& rest) { return numbersIn(std::string(rest.rbegin(), rest.rend())); });
}

// The first group of every shown caption matching `pattern`, in drawing order.
Rule each(std::string pattern, size_t count) {
  return [=](const Shown& shown) {
    const std::regex re(pattern);
    Code out;
    std::smatch m;
    for (const stage::Caption& c : shown)
      if (std::regex_match(c.text, m, re)) out.push_back(m[1]);
    return out.size() == count ? out : Code{};
  };
}

// The first group of every shown caption matching `pattern`, from left to right on the screen.
Rule leftToRight(std::string pattern, size_t count) {
  return [=](const Shown& shown) {
    Shown sorted = shown;
    std::stable_sort(sorted.begin(), sorted.end(), [](const stage::Caption& a, const stage::Caption& b) {
      return a.area.centre().x < b.area.centre().x;
    });
    return each(pattern, count)(sorted);
  };
}

// Shapes drawn as shapes, one character each, apart by spaces, commas or lines: "▲ ●, ■"; drawn
// large enough to tell a circle from a ring. A word ("circle") is no shape.
constexpr double kShapePx = 28;
Rule shapesAfter(std::string label, size_t count) {
  return after(
      std::move(label), count,
      [](const std::string& rest) {
        static const std::regex token(R"([^\s,]+)");
        Code out;
        for (std::sregex_iterator it(rest.begin(), rest.end(), token), end; it != end; ++it) {
          const std::string t = it->str();
          const auto lead = [](unsigned char c) { return (c & 0xC0) != 0x80; };
          if (static_cast<unsigned char>(t[0]) < 0x80 || std::count_if(t.begin(), t.end(), lead) != 1) return Code{};
          out.push_back(t);
        }
        return out;
      },
      kShapePx);
}

// Presses told in words, clause by clause: "right twice, left four times, right four more" is the
// right button twice, the left one four times, then the right one four times.
Rule pressesAfter(std::string label, size_t count) {
  return after(std::move(label), count, [](const std::string& rest) {
    static const std::regex clause(R"((\w+) (once|twice|(\w+) (?:times|more)))");
    static const std::vector<std::string> counts = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    Code out;
    for (std::sregex_iterator it(rest.begin(), rest.end(), clause), end; it != end; ++it) {
      const std::smatch& m = *it;
      size_t times = m[2] == "once" ? 1 : m[2] == "twice" ? 2 : 0;
      for (size_t n = 0; n < counts.size() && times == 0; ++n)
        if (m[3] == counts[n]) times = n + 1;
      out.insert(out.end(), times, m[1].str() + " button");
    }
    return out;
  });
}

// The words after `label` up to " / ", apart by commas: "red, yellow, blue / star".
Rule listAfter(std::string label, size_t count) {
  return after(std::move(label), count, [](const std::string& rest) {
    static const std::regex item(R"([^,/]+)");
    const std::string list = rest.substr(0, rest.find(" /"));
    Code out;
    for (std::sregex_iterator it(list.begin(), list.end(), item), end; it != end; ++it)
      out.push_back(std::regex_replace(it->str(), std::regex(R"(^\s+|\s+$)"), ""));
    return out;
  });
}

// The first `count` captions matching `pattern` (its first group) drawn after the caption that
// holds `label`: pictures laid out in a row on what they are part of, "the disc: eight shapes".
Rule picturesOn(std::string label, std::string pattern, size_t count) {
  return [=](const Shown& shown) {
    const std::regex re(pattern);
    Code out;
    std::smatch m;
    auto it = std::find_if(shown.begin(), shown.end(),
                           [&](const stage::Caption& c) { return c.text.find(label) != std::string::npos; });
    for (; it != shown.end() && out.size() < count; ++it)
      if (std::regex_match(it->text, m, re)) out.push_back(m[1]);
    return out.size() == count ? out : Code{};
  };
}

// Clues found in turn, each showing the order it was found in as a lone number beside or below it
// (on the clue or on its item's icon): the symbols `pattern` picks out of them (its first group),
// the first found first.
Rule inOrderFound(std::string pattern, size_t count) {
  return [=](const Shown& shown) {
    const std::regex symbol(pattern), order(R"([1-9])");
    std::vector<std::pair<int, std::string>> found;  // order, symbol
    std::smatch m;
    for (const stage::Caption& clue : shown) {
      if (!std::regex_search(clue.text, m, symbol)) continue;
      const stage::Caption* nearest = nullptr;
      double best = 320;  // its order number stands beside or below it, never across the screen
      for (const stage::Caption& o : shown) {
        const double dx = o.area.centre().x - clue.area.centre().x, dy = o.area.centre().y - clue.area.centre().y;
        if (&o != &clue && std::regex_match(o.text, order) && dy > -5 && std::hypot(dx, dy) < best)
          best = std::hypot(dx, dy), nearest = &o;
      }
      if (nearest) found.push_back({std::stoi(nearest->text), m[1]});
    }
    std::sort(found.begin(), found.end());
    Code out;
    for (size_t k = 0; k < found.size(); ++k)
      if (found[k].first == static_cast<int>(k + 1)) out.push_back(found[k].second);
    return out.size() == count ? out : Code{};
  };
}

// A dial reads its symbol alone ("4") or before what it counts ("2 bottles").
bool reads(const std::string& caption, const std::string& symbol) {
  return caption == symbol || caption.rfind(symbol + " ", 0) == 0;
}

std::string all(const Shown& shown) {
  std::string out;
  for (const stage::Caption& c : shown) out += "\"" + c.text + "\" ";
  return out;
}

// --- the rooms ------------------------------------------------------------------------------

auto showing(std::string view) {
  return [view](Play& p) { p.show(view); };
}
auto flagsThen(std::initializer_list<const char*> flags, std::string view) {
  std::vector<const char*> f(flags);
  return [f, view](Play& p) {
    for (const char* flag : f) p.room->setFlag(flag);
    p.show(view);
  };
}
// Item `item` taken and tapped in the bar, its examine panel opened.
void openPanel(Play& p, const std::string& bar, int item) {
  p.room->addfun(item);
  p.ok("bgClip." + bar + std::to_string(item));
  p.wait(600);
}
void closePanel(Play& p, const std::string& close) {
  p.ok(close);
  p.wait(1100);
}

// One row a lock: add a room's lock with the least play that shows its clue, the rule a player
// would read it by (a new rule beside the ones above when the clue takes one), and the way on to
// the lock.
const std::vector<Lock>& locks() {
  static const std::vector<Lock> all = {
      // Room 1: four locks built into the room, their dials counting things.
      {"room 1 scissors", levels::level1::roomDef, showing("zs6"), numbersAfter("under the tub:", 3),
       flagsThen({"d6"}, "zs9"), "bgClip.scissor", "d7"},
      {"room 1 blades", levels::level1::roomDef,
       [](Play& p) {
         openPanel(p, "inventory.obj", 10);
         p.ok("bgClip.panelMc10.clueCloth");
       },
       numbersAfter("clue cloth -", 3),
       [](Play& p) {
         closePanel(p, "bgClip.panelMc10.closeMc10");
         p.show("zs11");
       },
       "bgClip.blade", "d9"},
      {"room 1 bottles", levels::level1::roomDef,
       [](Play& p) {
         openPanel(p, "inventory.obj", 12);
         p.room->addfun(13);
         p.set({"dummyVar3"});
         p.ok("bgClip.inventory.obj13");
         p.ok("bgClip.panelMc12.footMat");
         p.wait(1500);
       },
       numbersAfter("the code", 3),
       [](Play& p) {
         closePanel(p, "bgClip.panelMc12.closeMc12");
         p.show("zs14");
       },
       "bgClip.bottle", "d12"},
      {"room 1 first aid", levels::level1::roomDef, showing("zs16"), numbersAfter("in the steam:", 3),
       flagsThen({"dummyVar8"}, "zs19"), "bgClip.firstAidObj", "d13"},

      // Room 2: the shirt's colours, the roll paper's numbers, the tubes' and the soaps' stamps in
      // the order made.
      {"room 2 colour lock", levels::level2::roomDef,
       [](Play& p) {
         openPanel(p, "inventory.obj", 8);
         p.ok("bgClip.panel1_mc.shirt.shirt1");
       },
       listAfter("shirt unfolded: ", 3),
       [](Play& p) {
         closePanel(p, "bgClip.panel1_mc.close1");
         p.set({"openShampoo"});
         p.show("s6");
       },
       "bgClip.puzz.z", "openSymbol"},
      {"room 2 shampoo's tiles", levels::level2::roomDef,
       [](Play& p) {
         openPanel(p, "inventory.obj", 8);
         p.ok("bgClip.panel1_mc.shirt.shirt1");
       },
       wordsAfter(" / ", 3),
       [](Play& p) {
         closePanel(p, "bgClip.panel1_mc.close1");
         p.set({"use1", "use2"});  // both lights on: the tiles show
         p.show("s5");
       },
       "bgClip.shampoo.ui.r", "openShampoo", Lock::kSwaps},
      {"room 2 dust lock", levels::level2::roomDef,
       [](Play& p) {
         openPanel(p, "inventory.obj", 9);
         for (int k = 1; k <= 4; ++k) p.ok("bgClip.panel2_mc.rollpaper.paper.paper" + std::to_string(k));
       },
       numbersAfter("roll paper unrolled:", 4),
       [](Play& p) {
         closePanel(p, "bgClip.panel2_mc.close2");
         p.show("s18");
       },
       "bgClip.arrow.z", "openmachine"},
      {"room 2 number lock", levels::level2::roomDef,
       [](Play& p) {
         for (int item : {6, 7, 11, 13}) p.room->addfun(item);
         struct Tube { int item, panel; const char* name; int target; };
         for (Tube t : {Tube{11, 7, "rose", 4}, Tube{6, 6, "blue", 2}, Tube{7, 5, "green", 3}}) {
           const std::string panel = "bgClip.panel" + std::to_string(t.panel) + "_mc";
           openPanel(p, "inventory.obj", t.item);
           p.ok("bgClip.inventory.obj13");
           p.ok(panel + "." + t.name + "." + t.name + "1.hitobj" + std::to_string(t.target));
           p.wait(1000);
           closePanel(p, panel + ".close" + std::to_string(t.panel));
         }
       },
       inOrderFound("^\u2605(\\d)$", 3), showing("s11"), "bgClip.puz.z", "openpaste"},
      {"room 2 soap lock", levels::level2::roomDef,
       [](Play& p) {
         for (int item : {17, 1, 2, 3}) p.room->addfun(item);
         p.show("s24");
         p.ok("bgClip.inventory.obj17");
         p.ok("bgClip.sink.tap.hitobj7");
         p.ok("bgClip.sink.tap.tap1");
         for (int item : {1, 3, 2}) {  // rose, lemon, mint: made 1, 2, 3, stamped 2, 3, 1
           p.ok("bgClip.inventory.obj" + std::to_string(item));
           p.ok("bgClip.sink.tap.hitobj8");
           p.wait(1000);
           p.ok("bgClip.sink.tap.object" + std::to_string(item == 1 ? 18 : item == 3 ? 19 : 20));
         }
       },
       inOrderFound("^\u2605(\\d)$", 3), showing("s25"), "bgClip.puzzle4.z", "opensoap"},

      // Room 3: the three symbols in the order found, and the robe's stripes.
      {"room 3 order lock", levels::level3::roomDef,
       [](Play& p) {
         p.room->addfun(4);  // the photo records its clue as it is collected
         openPanel(p, "inventory.obj", 5);
         p.ok("bgClip.panel2_mc.clue.clue1");
         closePanel(p, "bgClip.panel2_mc.close2");
         openPanel(p, "inventory.obj", 7);
         p.ok("bgClip.panel4_mc.clue.clues1");
         closePanel(p, "bgClip.panel4_mc.close4");
       },
       inOrderFound("(symbol \\d)", 3), showing("s10"), "bgClip.puzz.z", "opensymbol"},
      {"room 3 star drawer", levels::level3::roomDef,
       [](Play& p) {
         openPanel(p, "inventory.obj", 8);
         p.ok("bgClip.panel5_mc.robe.robe1");
       },
       numbersAfter("stripes", 3),
       [](Play& p) {
         closePanel(p, "bgClip.panel5_mc.close5");
         p.show("s13");
       },
       "bgClip.**.z", "opendress"},

      // Room 4: the clues in the order found, the towel's hem, and the note's colours for the
      // toolbox's buttons.
      {"room 4 symbol lock", levels::level4::roomDef,
       [](Play& p) {
         for (int item : {2, 3, 4, 7, 8}) p.room->addfun(item);
         openPanel(p, "inventory.obj", 3);  // the paper first
         p.ok("bgClip.inventory.obj8");
         p.ok("bgClip.panel3_mc.paper.hitobj3");
         p.wait(1500);
         p.ok("bgClip.panel3_mc.paper.sicer");
         closePanel(p, "bgClip.panel3_mc.close3");
         p.ok("bgClip.hit4");  // then the dust
         p.ok("bgClip.inventory.obj7");
         p.ok("bgClip.dust.hitobj2");
         p.wait(2000);
         p.ok("bgClip.backbtn");
         openPanel(p, "inventory.obj", 2);  // the soap last
         p.ok("bgClip.inventory.obj4");
         p.ok("bgClip.panel2_mc.soap.hitobj1");
         p.wait(2700);
         p.ok("bgClip.panel2_mc.soap.ssoap");
         closePanel(p, "bgClip.panel2_mc.close2");
         p.ok("bgClip.hit4");  // where the dust's number shows beside the bar
       },
       inOrderFound("^(dust|soap|paper)\\b", 3), showing("s8"), "bgClip.puzz.z", "opensymbol"},
      {"room 4 drawer", levels::level4::roomDef,
       [](Play& p) {
         openPanel(p, "inventory.obj", 5);
         p.room->addfun(9);
         p.ok("bgClip.inventory.obj9");
         p.ok("bgClip.panel4_mc.towel.hitobj4");
         p.wait(1800);
       },
       numbersAfter("in the hem:", 3),
       [](Play& p) {
         closePanel(p, "bgClip.panel4_mc.close4");
         p.show("s12");
       },
       "bgClip.puss.z", "opentowel"},
      {"room 4 toolbox", levels::level4::roomDef,
       [](Play& p) {
         openPanel(p, "inventory.obj", 11);
         p.ok("bgClip.panel5_mc.note.numclue1");
       },
       listAfter("the note: ", 4),
       [](Play& p) {
         closePanel(p, "bgClip.panel5_mc.close5");
         openPanel(p, "inventory.obj", 6);
         p.ok("bgClip.panel6_mc.toolbox.tool1");
       },
       "bgClip.panel6_mc.toolbox.puz.puy.s", "openpuz", Lock::kPresses},

      // Room 5: the creams on the brushes, stars and soaps in the order found, the leaflet's
      // wheels, the water's numbers, the card's arrows, the bucket's note.
      {"room 5 aid box", levels::level5::roomDef,
       [](Play& p) {
         for (int item : {11, 9, 10}) p.room->addfun(item);  // the sun, the star, the moon
         p.show("bg1");  // where they lay, gone
       },
       inOrderFound("^(star|moon|sun)\\b", 3), showing("s17"), "bgClip.puzz.z", "openbondage"},
      {"room 5 bottle lock", levels::level5::roomDef,
       [](Play& p) {
         struct Brush { int item, cream; const char* name; const char* tap; };
         for (Brush b : {Brush{1, 6, "blueb", "gcream"}, Brush{2, 5, "yellowb", "rcream"},
                         Brush{3, 4, "blackb", "bccream"}}) {  // green, pink, blue: clues 1, 3, 2
           const std::string panel = "bgClip.panel" + std::to_string(b.item) + "_mc";
           p.room->addfun(b.cream);
           openPanel(p, "inventory.obj", b.item);
           p.ok("bgClip.inventory.obj" + std::to_string(b.cream));
           p.ok(panel + "." + b.name + ".hitobj" + std::to_string(b.item));
           p.wait(1000);
           p.ok(panel + "." + b.name + "." + b.tap);
           closePanel(p, panel + ".close" + std::to_string(b.item));
         }
       },
       inOrderFound("^brush - (green|blue|pink)$", 3), showing("s8"), "bgClip.puz.z", "opensymbol"},
      {"room 5 soap lock", levels::level5::roomDef,
       [](Play& p) {
         struct Soap { int item, panel; const char* name; };
         for (Soap s : {Soap{13, 7, "shamblue"}, Soap{12, 6, "shamred"}, Soap{15, 8, "shamgreen"}}) {
           const std::string panel = "bgClip.panel" + std::to_string(s.panel) + "_mc";
           openPanel(p, "inventory.obj", s.item);
           p.ok(panel + "." + s.name + "." + s.name + "1");
           closePanel(p, panel + ".close" + std::to_string(s.panel));
         }
       },
       inOrderFound("^(red soap|green soap|blue soap)", 3), showing("s25"), "bgClip.**.z", "openshamboo"},
      {"room 5 wheels", levels::level5::roomDef,
       [](Play& p) {
         openPanel(p, "inventory.obj", 14);
         p.ok("bgClip.panel5_mc.clue.wheelc");
       },
       numbersAfter("the wheels", 3),
       [](Play& p) {
         closePanel(p, "bgClip.panel5_mc.close5");
         p.show("s20");
       },
       "bgClip.wheels.z", "openwheel"},
      {"room 5 number lock", levels::level5::roomDef,
       [](Play& p) {
         p.set({"openwheel"});
         p.show("s19");
         p.wait(500);  // the water runs
       },
       numbersAfter("it shows", 3), showing("s22"), "bgClip.pux.z", "opennumber"},
      {"room 5 arrow lock", levels::level5::roomDef, [](Play& p) { openPanel(p, "inventory.obj", 17); },
       numbersAfter("arrows:", 4),
       [](Play& p) {
         closePanel(p, "bgClip.panel9_mc.close9");
         p.show("s28");
       },
       "bgClip.**.z", "openarrow"},
      {"room 5 drawer lock", levels::level5::roomDef, showing("s33"), numbersAfter("the note:", 3),
       flagsThen({"ph9"}, "s39"), "bgClip.**.z", "openpuzzle"},

      // Room 6: five dial locks and the circle's tiles, each clue where the room's story puts it.
      {"room 6 drawer", levels::level6::roomDef, showing("zoom1"), numbersAfter("marks:", 4), showing("zoom3"),
       "bgClip.lock.g", "open12"},
      {"room 6 box", levels::level6::roomDef, showing("zoom20"), numeralsAfter("four sides marked:", 4),
       flagsThen({"open3"}, "zoom6"), "bgClip.lock.g", "open4"},
      {"room 6 second drawer", levels::level6::roomDef, flagsThen({"use3"}, "zoom7"),
       backToFrontAfter("back to front:", 4),
       showing("zoom9"), "bgClip.lock.g", "open6"},
      {"room 6 red case, first lock", levels::level6::roomDef, showing("zoom13"), each(R"(filled to (\d+))", 4),
       flagsThen({"open9"}, "zoom15"), "bgClip.lock.g", "open10"},
      {"room 6 circle's tiles", levels::level6::roomDef,
       [](Play& p) {
         openPanel(p, "storagedevice.stobj", 8);
         p.ok("bgClip.panel2.content.ca");
       },
       picturesOn("eight shapes", "^(\\S+)$", 8),
       [](Play& p) {
         closePanel(p, "bgClip.panel2.close2");
         p.show("zoom21");
       },
       "bgClip.lock.g", "open14", Lock::kSwaps},
      {"room 6 red case, second lock", levels::level6::roomDef,
       [](Play& p) {
         p.set({"open14"});
         p.show("zoom16");
         p.wait(1000);  // the circle turns round
       },
       numbersAfter("under the circle, in rows of four:", 16), showing("zoom22"), "bgClip.lock.g", "open17"},

      // Room 7: notes, paint and prints spelled as the dials spell them.
      {"room 7 white drawer", levels::level7::roomDef, showing("zoom1"), wordsAfter(": ", 4),
       flagsThen({"open1"}, "zoom3"), "bgClip.lock.g", "open2"},
      {"room 7 colour drawer", levels::level7::roomDef, showing("zoom5"), each("(red|green|blue)", 3),
       flagsThen({"open18"}, "zoom10"), "bgClip.lock.g", "open3"},
      {"room 7 the note's lock", levels::level7::roomDef,
       [](Play& p) {
         openPanel(p, "storagedevice.stobj", 2);
         p.ok("bgClip.panel1.note.aa2");
       },
       wordsAfter("", 18, kShapePx),
       [](Play& p) {
         closePanel(p, "bgClip.panel1.close1");
         p.set({"open4"});
         p.show("zoom12");
       },
       "bgClip.lock.g", "open5"},
      {"room 7 locker's buttons", levels::level7::roomDef, showing("zoom8"),
       pressesAfter("scratched on the door:", 10), [](Play&) {}, "bgClip.locker.a", "open18", Lock::kPresses},
      {"room 7 red box", levels::level7::roomDef,
       [](Play& p) {
         openPanel(p, "storagedevice.stobj", 5);
         p.ok("bgClip.panel2.letter.ad");
       },
       wordsAfter("", 9),
       [](Play& p) {
         closePanel(p, "bgClip.panel2.close2");
         p.show("zoom19");
       },
       "bgClip.lock.g", "open11", Lock::kSwaps},
      {"room 7 cat box", levels::level7::roomDef, showing("zoom15"), wordsAfter("paw prints: ", 4),
       flagsThen({"open7"}, "zoom17"), "bgClip.lock.g", "open9"},

      // Room 8: the plate's numbers, the hatch's symbols, the plaster's numbers, the photo's lamps,
      // the card's shapes.
      {"room 8 number lock", levels::level8::roomDef,
       [](Play& p) {
         p.room->addfun(2);
         p.ok("bgClip.hit6");
         p.wait(1100);  // the picture zooms onto the plate
         p.ok("bgClip.storagedevice.stobj2");
         p.ok("bgClip.baseImage.cups.hitstobj2");
         p.wait(500);
       },
       numbersAfter("the plate off:", 4),
       [](Play& p) {
         p.ok("bgClip.pback_btn");
         p.wait(600);
         p.ok("bgClip.hit7");
         p.wait(1100);
       },
       "bgClip.baseImage.numpzz1.s", "open3"},
      {"room 8 box of symbols", levels::level8::roomDef,
       [](Play& p) {
         p.room->addfun(7);
         p.ok("bgClip.hit11");
         p.wait(1100);
         p.ok("bgClip.storagedevice.stobj7");
         p.ok("bgClip.baseImage.cupf.hitstobj7");
         p.wait(3100);  // the oil frees the hatch
       },
       shapesAfter("the hatch open:", 4),
       [](Play& p) {
         p.ok("bgClip.pback_btn");
         p.wait(600);
         p.ok("bgClip.hit4");
         p.wait(1100);
       },
       "bgClip.pzz1.s", "open5"},
      {"room 8 safe", levels::level8::roomDef,
       [](Play& p) {
         p.ok("bgClip.hit18");
         p.wait(1100);  // the picture zooms onto the wall
       },
       numbersAfter("scratched into the plaster:", 4), showing("bg5"), "bgClip.numpzz2.s", "open16"},
      {"room 8 lamp box", levels::level8::roomDef,
       [](Play& p) {
         openPanel(p, "storagedevice.stobj", 21);
         p.ok("bgClip.panel7.content.zs1");
       },
       each("(red|green|yellow|blue) lamp", 4),
       [](Play& p) {
         closePanel(p, "bgClip.panel7.close1");
         p.show("bg3");
       },
       "bgClip.colorpzz2.s", "open22"},
      {"room 8 shapes", levels::level8::roomDef,
       [](Play& p) {
         openPanel(p, "storagedevice.stobj", 12);
         p.ok("bgClip.panel5.content.zs1");
       },
       shapesAfter("the card, row by row:", 9),
       [](Play& p) {
         closePanel(p, "bgClip.panel5.close1");
         p.ok("bgClip.hit12");
         p.wait(1100);
       },
       "bgClip.baseImage.imgpzz4.s", "open12"},
      {"room 8 colour lock", levels::level8::roomDef,
       [](Play& p) {
         for (int item = 16; item <= 19; ++item) p.room->addfun(item);
         openPanel(p, "storagedevice.stobj", 15);
         for (int item = 16; item <= 19; ++item) {  // each paint shows its colour in the box
           p.ok("bgClip.storagedevice.stobj" + std::to_string(item));
           p.ok("bgClip.panel6.hitstobj" + std::to_string(item));
         }
       },
       each("(white|red|green|blue|yellow)", 4),
       [](Play& p) {
         closePanel(p, "bgClip.panel6.close1");
         p.ok("bgClip.hit15");
         p.wait(1100);
       },
       "bgClip.baseImage.colorpzz.s", "open15"},

      // Room 9: the dust's, the cards', the note's and the pipe's numbers, and the heater's,
      // read on the home view the heater zooms out to.
      {"room 9 wash cup", levels::level9::roomDef,
       [](Play& p) {
         p.room->addfun(2);
         p.ok("bgClip.hit1");
         p.wait(1100);
         p.ok("bgClip.inventory.obj2");
         p.ok("bgClip.baseImage.hitobj1");
         p.wait(1300);  // swept
       },
       numbersAfter("swept:", 4),
       [](Play& p) {
         p.ok("bgClip.pback_btn");
         p.wait(600);
         p.ok("bgClip.hit10");
         p.wait(1100);
       },
       "bgClip.baseImage.Vorlapuz2.s", "openNumb"},
      {"room 9 paste box", levels::level9::roomDef,
       [](Play& p) {
         openPanel(p, "inventory.obj", 8);
         p.ok("bgClip.panel4_mc.clue.cluesk");
       },
       numbersAfter("the colour card:", 4),
       [](Play& p) {
         closePanel(p, "bgClip.panel4_mc.close4");
         p.ok("bgClip.hit9");
         p.wait(1100);
       },
       "bgClip.baseImage.Vorlapuz4.s", "opencolors"},
      {"room 9 photo frame", levels::level9::roomDef,
       [](Play& p) {
         openPanel(p, "inventory.obj", 12);
         p.ok("bgClip.panel3_mc.object12.clueG");
       },
       numbersAfter("the card:", 4),
       [](Play& p) {
         closePanel(p, "bgClip.panel3_mc.close3");
         p.ok("bgClip.hit5");
         p.wait(1100);
       },
       "bgClip.baseImage.Vorlapuz3.s", "openBrush"},
      {"room 9 note", levels::level9::roomDef,
       [](Play& p) {
         openPanel(p, "inventory.obj", 10);
         p.ok("bgClip.panel2_mc.clue.clues");
       },
       numbersAfter("the note:", 4),
       [](Play& p) {
         closePanel(p, "bgClip.panel2_mc.close2");
         p.ok("bgClip.hit4");
         p.wait(1100);  // the picture zooms onto the box
       },
       "bgClip.baseImage.Vorlapuz1.s", "openNumber"},
      {"room 9 pipe", levels::level9::roomDef,
       [](Play& p) {
         openPanel(p, "inventory.obj", 7);
         p.ok("bgClip.panel6_mc.clue.pipee");
       },
       numbersAfter("inside the pipe:", 8),
       [](Play& p) {
         closePanel(p, "bgClip.panel6_mc.close6");
         p.ok("bgClip.hit13");
         p.wait(1100);
       },
       "bgClip.baseImage.Vorlapuz5.s", "openTapp"},
      {"room 9 mirror", levels::level9::roomDef,
       [](Play& p) {
         p.wait(400);
         p.ok("bgClip.hit3");
         p.wait(1100);
         p.set({"use5", "use6", "use7"});  // its three pieces in place
         dynamic_cast<stage::Clip&>(*p.find("bgClip.baseImage.heater")).gotoAndStop(2);
         p.wait(2500);  // warmed, and the view zoomed out
       },
       numbersAfter("the heater:", 4),
       [](Play& p) {
         p.ok("bgClip.hit2");
         p.wait(1100);
       },
       "bgClip.baseImage.Vorlapuz6.s", "openFlower"},

      // Room 10, a package: the note's numbers open the glass cabinet.
      {"room 10 glass cabinet", leveltest::packaged<10>,
       [](Play& p) { openPanel(p, "inventory.obj", 1); }, numbersAfter("scrawled on the note:", 3),
       [](Play& p) {
         closePanel(p, "bgClip.panel1_mc.close1");
         p.show("s2");
       },
       "bgClip.cabinet.lock.z", "cabinetOpen"},

      // Room 11, a package: the flowers in bloom, left to right, for the gate's tiles.
      {"room 11 garden gate", leveltest::packaged<11>, flagsThen({"watered"}, "s3"),
       leftToRight(R"((\w+) flower)", 3), showing("bg1"), "bgClip.gate.lock.r", "gateOpen", Lock::kSwaps},
  };
  return all;
}

// One row: play to the clue, read it, open the lock with what it reads.
void opensWithItsClue(const Lock& lock) {
  Play p(lock.room());
  lock.toClue(p);
  const Shown shown = p.shown();
  const Code code = lock.read(shown);
  ASSERT_FALSE(code.empty()) << "no shown caption holds the code; shown: " << all(shown);
  lock.toLock(p);
  p.wait(450);  // the dials arm
  if (lock.entry == Lock::kPresses) {
    for (const std::string& symbol : code) {
      int button = 1;
      while (p.find(lock.dials + std::to_string(button)) &&
             p.find(lock.dials + std::to_string(button))->currentArt().caption != symbol)
        ++button;
      ASSERT_EQ(p.tap(lock.dials + std::to_string(button)), "") << "no button reads " << symbol;
    }
    p.wait(700);
    EXPECT_EQ(p.flag(lock.opened), "true") << "the lock stays shut";
    return;
  }
  if (lock.entry == Lock::kSwaps) {
    auto shows = [&](size_t k) { return p.find(lock.dials + std::to_string(k))->currentArt().caption; };
    for (size_t k = 1; k <= code.size(); ++k) {
      ASSERT_NE(p.find(lock.dials + std::to_string(k)), nullptr) << lock.dials << k;
      size_t other = k;
      while (shows(k) != code[k - 1] && ++other <= code.size())
        if (shows(other) == code[k - 1]) {
          ASSERT_EQ(p.tap(lock.dials + std::to_string(k)), "");
          ASSERT_EQ(p.tap(lock.dials + std::to_string(other)), "");
        }
      ASSERT_EQ(shows(k), code[k - 1]) << "no tile shows " << code[k - 1];
    }
    p.wait(700);
    EXPECT_EQ(p.flag(lock.opened), "true") << "the lock stays shut";
    return;
  }
  for (size_t k = 1; k <= code.size(); ++k) {
    const std::string dial = lock.dials + std::to_string(k);
    ASSERT_NE(p.find(dial), nullptr) << dial;
    for (int taps = 0; taps < 20 && !reads(p.find(dial)->currentArt().caption, code[k - 1]); ++taps)
      ASSERT_EQ(p.tap(dial), "");
    ASSERT_TRUE(reads(p.find(dial)->currentArt().caption, code[k - 1])) << dial << " never reads " << code[k - 1];
  }
  p.wait(700);
  EXPECT_EQ(p.flag(lock.opened), "true") << "the lock stays shut";
}

TEST(Clues, EveryLocksCodeReadOffTheScreenOpensIt) {
  for (const Lock& lock : locks()) {
    SCOPED_TRACE(lock.name);
    opensWithItsClue(lock);
  }
}

// A lock whose code is the order its clues were found in says so where it stands: its view tells
// that the first found goes first, as the order numbers on the clues count from 1.
TEST(Clues, EveryOrderLockSaysTheFirstFoundGoesFirst) {
  for (const auto& def : levels::builtInRooms())
    for (const engine::PuzzleDef& lock : def->puzzles) {
      if (lock.record.empty()) continue;
      for (const engine::ViewDef& v : def->views) {
        if (std::none_of(v.children.begin(), v.children.end(),
                         [&](const engine::ChildDef& c) { return c.className == lock.className; }))
          continue;
        Play p(def);
        p.show(v.label);
        const Shown shown = p.shown();
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                [](const stage::Caption& c) { return c.text.find(" first") != std::string::npos; }))
            << def->className << " " << v.label << " (" << lock.className << ") shows: " << all(shown);
      }
    }
}

}  // namespace
