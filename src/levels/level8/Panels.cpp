// Room 8's nine examine panels, what each holds, what its close does to the item's icon, and the
// inventory icons with their changed looks.

#include <algorithm>

#include "engine/Layout.h"
#include "levels/level8/Layout.h"
#include "levels/level8/Parts.h"

namespace levels::level8 {

namespace {

// Measured from the panel's centre, where its art is centred, so the title sits 35 below the top
// edge.
constexpr double kTitleY = -layout::kPanelH / 2 + 35;
constexpr double kIcon = 86;  // an icon nearly fills its slot, so its name wraps less

ChildDef title(std::string caption) { return look.box("title", -90, kTitleY, 560, 50, colour::panel, std::move(caption)); }

// One caption stands for one frame, so adding a state means adding a caption, and a fill wherever
// the caller sets fills.
PropDef content(std::string className, std::string kind, std::vector<std::string> captions) {
  PropDef p = props::prop(std::move(className), std::move(kind), 640, 120, colour::fixture, std::move(captions));
  p.art.captionSize = 24;
  return p;
}

// A clue: a tap on `child` sets `flag` (if any) and shows frame `to`, where the clue reads.
PropDef clue(std::string className, std::string child, std::string flag, std::string before, std::string after,
             int to = 2) {
  // Frame 1 reads `before` and frames 2 to `to` read `after`: with `to` = 3 the list is {before,
  // after, after}, which gives the clip the frame that the tap jumps to.
  std::vector<std::string> captions{std::move(before)};
  while (static_cast<int>(captions.size()) < to) captions.push_back(after);
  PropDef p = content(std::move(className), "ClickStepClip", std::move(captions));
  p.fills = fillRuns({{colour::fixture, 1}, {colour::open, to - 1}});
  // Present on frame 1 alone, so the tap area is gone once the clue reads.
  p.children = {look.tapChild(child, 0, 140, "look closer", 1, 1)};
  // An empty name, as the notebook passes, sets no flag; otherwise the flag set here is what the
  // panel's close tests before it changes the icon.
  Actions onTap;
  if (!flag.empty()) onTap.push_back(set(std::move(flag)));
  onTap.push_back(go(to));
  on(p, 1, {click(std::move(child), std::move(onTap))});
  return on(p, to, {hold()});
}

PanelDef panel(int number, int item, std::vector<ChildDef> contents, Actions closeUpdates) {
  PanelDef p;
  p.number = number;
  p.item = item;
  p.art = centred(layout::kPanelW, layout::kPanelH, colour::panel, "");
  p.children = std::move(contents);
  p.closeUpdates = std::move(closeUpdates);
  return p;
}

// A panel clip with a script of its own: it arms the use targets inside it.
PropDef scripted(std::string className, int frames, std::vector<ChildDef> children, std::vector<int> targets) {
  // The captions are blank because the children carry the text; their count still gives the clip
  // its frames.
  PropDef p = props::prop(std::move(className), "ExaminePanel", layout::kPanelW, layout::kPanelH, colour::panel,
                          std::vector<std::string>(frames, ""));
  p.children = std::move(children);
  // `targets` has to repeat the numbers of the use targets among the children: one left out would
  // be placed but not armed here.
  Actions arm;
  for (int t : targets) arm.push_back(useTarget(t));
  return on(p, 1, std::move(arm));
}

// Item 14 gives "storagedevice.stobj14". Clip scripts put "@" in front of it, while the panels'
// close updates use it bare.
std::string icon(int item) { return "storagedevice.stobj" + std::to_string(item); }

// Wells, use targets, icon dots and close updates are all made from this table by item number: 16
// gives "obj16" and "use16". Its order is the left-to-right order in the box.
const std::vector<std::pair<int, uint32_t>> kPaints = {
    {16, 0x3A6FD8}, {17, 0xD83A3A}, {18, 0x3AA84A}, {19, 0xE8D03A}};  // blue, red, green, yellow
// Any number other than 16, 17 or 18 comes out as yellow, so a further paint needs a case of its
// own.
const char* paintName(int item) {
  switch (item) {
    case 16: return "blue";
    case 17: return "red";
    case 18: return "green";
    default: return "yellow";
  }
}

// Panels find these clips by class name, both the contents placed in a panel and the scripted
// panel clips, so a name changed here must change in addPanels() too.
void addContents(RoomDef& room) {
  PropDef notebook = clue("cv1_1948", "zs1", "", "a notebook, shut",
                          "the notebook: needle up to 2 and on to 8, let go; from the sun round to 8, let go; "
                          "up to 2, back past the top to the sun, down to the key");
  // The rotary dial's condition is icon 14 on frame 2, and opening the notebook is what meets it.
  on(notebook, 2, {goTo("@" + icon(14), 2)});

  PropDef casket = content("Symbol10copy8_1839", "PickupHolder", {"the casket, locked", "the casket open"});
  casket.fills = {colour::fixture, colour::open};
  casket.children = {look.itemCalled(20, 0, 120, "crank", 2, 2)};
  // The icon changes together with the casket, whereas those of the jar, scroll, envelope and tin
  // wait for their panel to close.
  on(casket, 2, {hold(), goTo("@" + icon(5), 2), pickup(20)});

  PropDef jar = content("Symbol1copy29_1957", "UseTargetClip",
                        {"a jar, its lid stuck", "levering the lid, 1 of 3", "levering the lid, 2 of 3",
                         "levering the lid, 3 of 3", "the jar open"});
  jar.fills = fillRuns({{colour::fixture, 1}, {colour::moving, 3}, {colour::open, 1}});
  jar.children = {look.itemCalled(9, 0, 120, "scroll", 5, 5)};
  // The lid's run goes 2 to 3, 3 to 4 and 4 to 5, where it holds. Frame 1 has no script, so the
  // run has to be started from outside the clip.
  for (int f = 2; f <= 4; ++f) on(jar, f, {step(f + 1, 100)});
  // The close of panel 3 reads openvar9 to put icon 6 on frame 5, its open look.
  on(jar, 5, {hold(), set("openvar9"), pickup(9)});

  PropDef scroll = clue("Symbol4copy14_1911", "zs1", "openvar", "a rolled scroll", "the scroll unrolled: a card fell out", 3);
  scroll.children.push_back(look.itemCalled(12, 0, 140, "card", 3, 3));
  // The card is a child of frame 3 alone, so it is offered on that frame.
  on(scroll, 3, {pickup(12)});

  // Its shapes in the rows of the shape lock, large enough to tell apart at a glance.
  PropDef card = clue("pclue_1962", "zs1", "openvar1", "a card, face down", "the card, row by row:\n● ☾ ▲\n■ ♥ ★\n☾ ★ ■");
  // The taller box takes three rows. They spell the shape lock's target: its first row 1, 4, 5 is
  // ● ☾ ▲ in kShapes, so the card and the lock must change together.
  card.art = centred(640, 190, colour::fixture, "");
  card.art.captionSize = 30;
  // Its four lamps lit in their colours, left to right, as the lamp box's dials show them.
  PropDef photo = clue("ghgjh_1966", "zs1", "openvar7", "a photo, face down", "the photo: four lamps, left to right");
  // This order is the answer to the lamp lock, whose target {2, 3, 5, 4} reads red, green, yellow,
  // blue in kColours.
  const int lamps[] = {17, 18, 19, 16};  // the paints' colours: red, green, yellow, blue
  for (int k = 0; k < 4; ++k) {
    // The result is used without a test for the end, so every number in `lamps` must be in
    // kPaints.
    const auto paint = std::find_if(kPaints.begin(), kPaints.end(), [&](const auto& p) { return p.first == lamps[k]; });
    photo.children.push_back(boxAt("lamp" + std::to_string(k + 1), (k - 1.5) * 140, 15, 120, 60, paint->second,
                                   std::string(paintName(lamps[k])) + " lamp", 2, 2));
  }
  PropDef envelope = clue("Symbol33copy4_1981", "zs13", "openvarb", "an envelope, sealed",
                          "the envelope open: a clock hand inside");
  envelope.children.push_back(look.itemCalled(22, 0, 140, "clock hand", 2, 2));
  on(envelope, 2, {pickup(22)});

  PropDef tin = content("bjhnkji_1986", "PickupHolder", {"the tin, locked", "the tin open"});
  tin.fills = {colour::fixture, colour::open};
  tin.children = {look.itemCalled(24, 0, 120, "fuse", 2, 2)};
  // The close of panel 9 reads openvar26 to show the tin's icon open.
  on(tin, 2, {set("openvar26"), pickup(24)});

  // The paint box shows a colour at full strength once its paint is used in it.
  PropDef colours = content("colors1", "StateCopy", {""});
  // Wide enough for four wells of 120 centred at -210, -70, 70 and 210, which reach 270 to either
  // side.
  colours.art = centred(600, 170, colour::fixture, "");
  for (size_t k = 0; k < kPaints.size(); ++k) {
    ChildDef well = look.box("obj" + std::to_string(kPaints[k].first), (static_cast<double>(k) - 1.5) * 140, 0, 120, 120,
                          kPaints[k].second, paintName(kPaints[k].first));
    well.alpha = 0.3;
    colours.children.push_back(well);
  }

  PropDef casketPanel = scripted("dfsdstgre534copy6_1952", 1,
                                 {title("a locked casket"), place("objj", "Symbol10copy8_1839", 0, -40),
                                  look.targetChild(5, 0, 180, "keyhole - use here")},
                                 {5});
  PropDef jarPanel = scripted("dfsdstgre534copy2_1955", 5,
                              {title("a jar"), place("objj1", "Symbol1copy29_1957", 0, -40),
                               look.targetChild(8, 0, 180, "lid - use here")},
                              {8});
  // This moves the panel's own clip, which has five frames for it; the jar inside, objj1, keeps
  // separate frames.
  on(jarPanel, 1, {when({is("use8")}, {go(5)})});
  PropDef paintPanel = scripted("dfsdstgre534copy7_1968", 1, {title("a paint box"), place("colors1", "colors1", 0, -60)},
                                {16, 17, 18, 19});
  for (size_t k = 0; k < kPaints.size(); ++k)
    paintPanel.children.push_back(look.targetChild(kPaints[k].first, (static_cast<double>(k) - 1.5) * 205, 150,
                                              std::string(paintName(kPaints[k].first)) + " well - use here"));
  // Picks out the use targets by the start of their names, leaving the title and the paint box
  // alone. At 190 wide and 205 apart they stand 15 clear of each other, and x = -95 keeps them
  // centred. The comma puts both assignments under the `if`.
  for (auto& c : paintPanel.children)
    if (c.name.rfind("hitstobj", 0) == 0) c.art.box.w = 190, c.art.box.x = -95;
  PropDef tinPanel = scripted("vuhig_1985", 1,
                              {title("a locked tin"), place("objj1", "bjhnkji_1986", 0, -40),
                               look.targetChild(25, 0, 180, "lock - use here")},
                              {25});
  // The list copies the clips, so a change to one of them has to come before this loop.
  for (PropDef p : {notebook, casket, jar, scroll, card, photo, envelope, tin, colours, casketPanel, jarPanel, paintPanel,
                    tinPanel})
    room.props.push_back(std::move(p));
}

// Panels passed through here have no contents of their own, because the named clip brings its
// title and children.
PanelDef framed(PanelDef p, std::string className) {
  p.className = std::move(className);
  return p;
}

PropDef iconClass(int item, std::vector<std::string> captions) {
  PropDef p = props::prop("icon8_" + std::to_string(item), "InventoryItem", kIcon, kIcon, colour::icon, std::move(captions));
  p.art.captionSize = 20;
  return p;
}

// Items whose look changes get a clip with a frame per look; the rest get a plain captioned box.
// Between them the two tables cover items 1 to 24 once each.
void addIcons(RoomDef& room) {
  const std::vector<std::pair<int, std::vector<std::string>>> looks = {
      {3, {"enve- lope", "enve- lope, open"}},
      {5, {"casket", "casket, open"}},
      {6, {"jar", "jar", "jar", "jar", "jar, open"}},
      {9, {"scroll", "scroll", "scroll, open"}},
      {12, {"card", "card, read"}},
      {14, {"note- book", "note- book, read"}},
      {15, {"paint box"}},
      {21, {"photo", "photo, seen"}},
      {23, {"tin", "tin, open"}},
  };
  // The caption counts must reach the frames that the scripts go to: 5 for the jar and 3 for the
  // scroll, hence the repeated captions. The paint box keeps one frame, and the paint lock
  // requires its icon on frame 1.
  for (const auto& [item, captions] : looks) {
    PropDef p = iconClass(item, captions);
    if (item == 15) {
      for (size_t k = 0; k < kPaints.size(); ++k) {
        // The dots stand at -27, -9, 9 and 27, and the close of panel 6 finds them by these names
        // to raise their alpha from 0.3 to 1.
        ChildDef dot = look.box("obj" + std::to_string(kPaints[k].first), (static_cast<double>(k) - 1.5) * 18, 30, 16, 16,
                             kPaints[k].second, "");
        dot.alpha = 0.3;
        p.children.push_back(dot);
      }
    }
    room.props.push_back(p);
    // The clip was copied into the room, not moved, so its class name can still be read here.
    room.items.push_back({item, p.className, {}});
  }
  const std::vector<std::pair<int, std::string>> plain = {
      {1, "gear"},         {2, "screw- driver"}, {4, "small key"},   {7, "oil can"},   {8, "lever"},
      {10, "tin key"},     {11, "brush"},        {13, "door handle"}, {16, "blue paint"}, {17, "red paint"},
      {18, "green paint"}, {19, "yellow paint"}, {20, "crank"},       {22, "clock hand"}, {24, "fuse"}};
  for (const auto& [item, caption] : plain) {
    ItemDef i{item, "", centred(kIcon, kIcon, colour::icon, caption)};
    i.art.captionSize = 20;
    room.items.push_back(i);
  }
}

}  // namespace

// When the jar's panel closes, th9 decides between showing icon 6 and spending the item, and fr2
// limits the spending to one close.
void addPanels(RoomDef& room) {
  addContents(room);
  addIcons(room);
  room.panels = {
      panel(1, 14, {title("a notebook"), place("content", "cv1_1948", 0, -20)}, {showIcon(14)}),
      framed(panel(2, 5, {}, showOrSpend(5, "th20", "fr1")), "dfsdstgre534copy6_1952"),
      framed(panel(3, 6, {},
                   {when({isnt("th9")}, {showIcon(6)}), when({is("openvar9")}, {goTo(icon(6), 5)}),
                    when({is("th9"), isnt("fr2")}, {set("fr2"), consume(6)})}),
             "dfsdstgre534copy2_1955"),
      panel(4, 9, {title("a scroll"), place("content", "Symbol4copy14_1911", 0, -20)},
            concat({when({is("openvar")}, {goTo(icon(9), 3)})}, showOrSpend(9, "th12", "fr12"))),
      panel(5, 12, {title("a card"), place("content", "pclue_1962", 0, -20)},
            {when({is("openvar1")}, {goTo(icon(12), 2)}), showIcon(12)}),
      framed(panel(6, 15, {}, {}), "dfsdstgre534copy7_1968"),
      panel(7, 21, {title("a photo"), place("content", "ghgjh_1966", 0, -20)},
            {when({is("openvar7")}, {goTo(icon(21), 2)}), showIcon(21)}),
      panel(8, 3, {title("an envelope"), place("content", "Symbol33copy4_1981", 0, -20)},
            concat({when({is("openvarb")}, {goTo(icon(3), 2)})}, showOrSpend(3, "th22", "a22"))),
      framed(panel(9, 23, {}, concat({when({is("openvar26")}, {goTo(icon(23), 2)})}, showOrSpend(23, "th24", "fr24"))),
             "vuhig_1985"),
  };
  for (const auto& [item, fill] : kPaints) {
    (void)fill;
    // Index 5 is panel 6, the paint box, so reordering the list above would send these updates to
    // another panel. With use16 set, the close turns "storagedevice.stobj15.obj16" fully opaque.
    room.panels[5].closeUpdates.push_back(
        when({is("use" + std::to_string(item))}, {alpha(icon(15) + ".obj" + std::to_string(item), 1)}));
  }
  // Added last, so the dots are updated before the icon is shown, as the card's and photo's panels
  // also do with their frames.
  room.panels[5].closeUpdates.push_back(showIcon(15));
}

}  // namespace levels::level8
