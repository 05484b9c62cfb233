/*
 * Defines the room's prop classes as runs of numbered frames, each with a caption, a fill,
 * children shown for part of the run and actions attached to a frame. Many things have one class
 * that is operated close up and others that show or offer the result elsewhere; they share the
 * frame numbers the restore groups use, so one flag can set them all. Taps and item uses move the
 * operated prop on, and timed runs carry it through its moving frames. The containers at the end
 * give the props the child names that paths such as "cloth.cup" rely on.
 */
#include "levels/level2/Layout.h"
#include "levels/level2/Parts.h"

namespace levels::level2 {

namespace {

constexpr uint32_t kBody = 0xE8D8C0;
// Opened, a thing shows its darker inside; water is grey-blue, unlike the room's blue buttons and
// green use targets.
constexpr uint32_t kOpen = 0xCDB793, kMoving = common::colour::moving, kWater = 0xC9DCE6;

constexpr double kBand = 55;  // children sit in the lower band of a 150 x 190 prop

// "cup, pouring 2 of 5": captions for a run of frames.
std::vector<std::string> runCaptions(const std::string& what, int frames, std::vector<std::pair<int, std::string>> named,
                                     const std::string& moving) {
  // Frames count from 1 and the vector from 0, hence f - 1. The numbered captions are written
  // first and the named ones replace them, so a named frame must lie between 1 and the frame
  // count. For the cup, frames 1 and 6 are named and 2 to 5 read "cup, filling 2" to "cup, filling
  // 5".
  std::vector<std::string> out(frames);
  for (int f = 1; f <= frames; ++f) out[f - 1] = what + ", " + moving + " " + std::to_string(f);
  for (auto& [f, text] : named) out[f - 1] = what + " — " + text;
  return out;
}

// On `frame` only, the pickup of `item`, w wide at (0, y), shown and armed.
PropDef& offers(PropDef& p, int frame, int item, double y = kBand, double w = 130) {
  // Two things must agree on the frame: the child's range, which shows the pickup, and the holds
  // entry, which ties the item to that frame. Going through this helper keeps them equal.
  ChildDef c = pickupAt(item, 0, y, w);
  c.first = c.last = frame;
  p.children.push_back(c);
  return holds(p, frame, {item});
}

void bucket(RoomDef& r) {
  const std::vector<std::string> looks = {"bucket, full", "bucket, 1 of 4 taps", "bucket, 2 of 4 taps",
                                          "bucket, 3 of 4 taps", "bucket — emptied"};
  // Both bucket classes use the same five looks, but this one carries the tap buttons and the
  // other just offers what is left at the end.
  PropDef operated = prop("Symbol24_768", "ClickStepClip", 150, 190, kBody, looks);
  for (int k = 1; k <= 4; ++k) {
    const std::string child = "bucket" + std::to_string(k);
    operated.children.push_back(buttonAt(child, "tap bucket (" + std::to_string(k) + "/4)", 0, kBand, 130, 80, k, k));
    // Tap k leads from frame k to k + 1 and sets its own flag: tap 3 sets ph3 and goes to frame 4,
    // the same pair the bucket restore group holds. If one changes and the other does not, the
    // bucket comes back at the wrong stage.
    tapStep(operated, k, child, {"ph" + std::to_string(k)}, k + 1);
  }
  offers(operated, 5, 8);
  r.props.push_back(operated);

  PropDef copy = prop("gfhfjfgyurt_652", "PickupHolder", 150, 190, kBody, looks);
  offers(copy, 5, 8);
  r.props.push_back(copy);
}

void shampoo(RoomDef& r) {
  PropDef tile = prop("swapTileCopy", "StateCopy", 60, 40, 0xFFFFFF, {"moon", "sun", "star"});
  r.props.push_back(tile);

  // Here w is the distance of each light from the middle, not a width. The lights start dim at
  // 0.3, and the shampoo restore group raises a1 or a2 to 1 by these names once its bead is used.
  auto lights = [](PropDef& p, double y, double w) {
    ChildDef a1 = piece("a1", -w, y, centred(84, 50, 0xFF8080, "red light"), 1, 1);
    ChildDef a2 = piece("a2", w, y, centred(84, 50, 0x8080FF, "blue light"), 1, 1);
    a1.alpha = a2.alpha = 0.3;
    p.children.push_back(a1);
    p.children.push_back(a2);
  };
  // The bottle in "s5": lit by items 4 and 5, then opened onto its tile swap; once the tiles are
  // in place it no longer asks for a swap.
  PropDef operated = prop("Symbol3_770", "UseTargetClip", 420, 300, kBody,
                          {"shampoo, closed (lights show the beads used)", "shampoo — open: swap the tiles",
                           "shampoo — open, its tiles in place"});
  operated.fills = {kBody, kOpen, kOpen};
  lights(operated, -40, 60);
  operated.children.push_back(targetAt(1, "shampoo", 0, 90, 200, 80, 1, 1));
  // The tiles stay through frame 3 so that the solved order remains visible after the swap is
  // done.
  operated.children.push_back(place("ui", "swap", 0, 80, 2, 3));
  on(operated, 1, {useTarget(1)});
  // The restore group brings the bottle no further than frame 2, so this step finishes the job
  // when the swap was solved earlier. It puts the tiles at 3, 1, 2, the swap's target, then moves
  // on to frame 3.
  on(operated, 2, {when({is("openShampoo")}, {goTo("ui.r1", 3), goTo("ui.r2", 1), goTo("ui.r3", 2), go(3)})});
  r.props.push_back(operated);

  PropDef copy = prop("dfsghjkshdfjas_607", "UseTargetClip", 180, 190, kBody, {"shampoo, closed", "shampoo — open"});
  copy.fills = {kBody, kOpen};
  lights(copy, -25, 45);
  copy.children.push_back(targetAt(1, "shampoo", 0, kBand, 150, 80, 1, 1));
  // The three tiles land at x = -60, 0 and 60, edge to edge at 60 wide.
  for (int k = 1; k <= 3; ++k)
    copy.children.push_back(place("r" + std::to_string(k), "swapTileCopy", (k - 2) * 60, kBand, 2, 2));
  // The copy has no third frame. Frame 2 serves both stages, and its tiles alone tell whether the
  // swap is solved.
  on(copy, 1, {useTarget(1)});
  // Both branches set all three tiles, so the copy shows the right order whatever its tiles showed
  // before: 3, 1, 2 when solved, otherwise the starting 1, 2, 3.
  on(copy, 2, {when({is("openShampoo")}, {goTo("r1", 3), goTo("r2", 1), goTo("r3", 2)},
                    {goTo("r1", 1), goTo("r2", 2), goTo("r3", 3)})});
  r.props.push_back(copy);
}

// A holder opened from outside: frame 2 offers its items side by side.
PropDef opened(const std::string& className, const std::string& what, std::vector<int> items) {
  PropDef p = prop(className, "PickupHolder", 180, 190, kBody, {what + ", locked", what + " — open"});
  p.fills = {kBody, kOpen};
  // Two items get 84 wide pickups at -44 and 44, covering -86 to -2 and 2 to 86, so they fit the
  // 180 wide prop without touching. The layout holds one or two items; a third would land on top
  // of the second.
  const double w = items.size() > 1 ? 84 : 150;
  for (size_t i = 0; i < items.size(); ++i) {
    ChildDef c = pickupAt(items[i], items.size() > 1 ? (i == 0 ? -44 : 44) : 0, kBand, w);
    c.first = c.last = 2;
    p.children.push_back(c);
  }
  holds(p, 2, items);
  return p;
}

void holders(RoomDef& r) {
  // None of these has a tap of its own. The lock flags move them to frame 2 through the restore
  // groups, the shortcuts doing the same for the cupboard doors and the drawer.
  r.props.push_back(opened("Symbol5_776", "cupboard, left door", {9, 10}));
  r.props.push_back(opened("Symbol6_620", "cupboard, right door", {14}));
  r.props.push_back(opened("gfeswyudfsw_624", "cloth drawer", {21}));
  r.props.push_back(opened("Symbol20copy3_82", "machine hole", {16}));
}

void cup(RoomDef& r) {
  const auto looks = runCaptions("cup", 6, {{1, "empty"}, {6, "full"}}, "filling");
  // Close up the cup is only filled; the brush in it is taken from the wall's view into the cup.
  std::vector<std::string> filled = looks;
  filled.back() = "cup — full: look in from the wall";
  PropDef operated = prop("Symbol13_787", "UseTargetClip", 150, 190, kBody, filled);
  // The run lengths add up to the frame count: 1 empty, 4 filling and 1 full make 6. A frame added
  // to the cup needs a place here too.
  operated.fills = common::fillRuns({{kBody, 1}, {kMoving, 4}, {kWater, 1}});
  operated.children.push_back(targetAt(5, "cup", 0, kBand, 130, 80, 1, 1));
  on(operated, 1, {useTarget(5)});
  // Using the item starts the run at frame 2; the blocker is lifted on frame 6, when the filling
  // is over. Frame 6 is also where use6 restores the cup, so a restored cup skips the filling.
  timedRun(operated, 2, 6);
  on(operated, 6, {blockerOff()});
  r.props.push_back(operated);

  PropDef copyLink = prop("dfywtsfy_627", "StateCopy", 150, 190, kBody, looks);
  copyLink.fills = operated.fills;
  // From the wall the brush is a picture and not a pickup. It is hidden once item 15 is taken,
  // while the area below it leads to s14.
  copyLink.children.push_back(seen(piece("object15", 0, -22, centred(120, 30, 0xDDDDDD, itemName(15)), 6, 6)));
  copyLink.children.push_back(piece("hole2", 0, kBand, centred(130, 80, 0xD9B3FF, "look into the cup"), 6, 6));
  on(copyLink, 6, {hideTaken(15), viewLink("hole2", "ph16", "s14")});
  r.props.push_back(copyLink);

  PropDef copyPickup = prop("ireteg_793", "PickupHolder", 150, 190, kBody, looks);
  copyPickup.fills = operated.fills;
  // This is the one cup class that gives item 15 away; the other two end on a full cup without a
  // pickup.
  offers(copyPickup, 6, 15);
  r.props.push_back(copyPickup);
}

void dust(RoomDef& r) {
  PropDef p = prop("Symbol21_800", "UseTargetClip", 150, 190, kBody,
                   runCaptions("machine dust", 6, {{1, "dusty"}, {6, "clean: a dial lock"}}, "brushing"));
  p.fills = common::fillRuns({{kBody, 1}, {kMoving, 4}, {kOpen, 1}});
  p.children.push_back(targetAt(6, "dust", 0, kBand, 130, 80, 1, 1));
  // The way to the lock appears on the last frame, so the dust has to be brushed off before the
  // dials can be reached from here.
  p.children.push_back(piece("puzzz", 0, kBand, centred(130, 80, 0xD9B3FF, "to the dial lock"), 6, 6));
  on(p, 1, {useTarget(6)});
  timedRun(p, 2, 6);
  on(p, 6, {blockerOff(), viewLink("puzzz", "", "s18")});
  r.props.push_back(p);
}

// The sink tap: a handle, then a tap, then one soap leg for each of items 1, 3 and 2.
std::vector<std::string> tapLooks() {
  // Fifteen frames: three for the tap itself, then four for each soap.
  std::vector<std::string> looks(15);
  looks[0] = "sink tap, no handle";
  looks[1] = "sink tap, handle on: turn it";
  looks[2] = "sink tap — running";
  const char* soaps[] = {"rose soap", "lemon soap", "mint soap"};
  for (int leg = 0; leg < 3; ++leg) {
    // Each leg has three making frames and one finished frame. For leg 1, first is 8: frames 8 to
    // 10 read 1/3 to 3/3, and looks[10], which is frame 11, says the lemon soap is made.
    const int first = 4 + leg * 4;
    for (int f = first; f < first + 3; ++f)
      looks[f - 1] = std::string("sink tap, making ") + soaps[leg] + " " + std::to_string(f - first + 1) + "/3";
    looks[first + 2] = std::string("sink tap — ") + soaps[leg] + " made";
  }
  return looks;
}

void sinkTap(RoomDef& r) {
  PropDef p = prop("grfugdsu_805", "OrderClue", 300, 240, kBody, tapLooks());
  p.children.push_back(targetAt(7, "tap", 0, 75, 200, 80, 1, 1));
  p.children.push_back(buttonAt("tap1", "turn the tap", 0, 75, 200, 80, 2, 2));
  // All three soaps start from this one target on frame 3, which is why the tap has to return
  // there after each of them.
  p.children.push_back(targetAt(8, "water", 0, 75, 200, 80, 3, 3));
  on(p, 1, {useTarget(7)});
  tapStep(p, 2, "tap1", {"ph12"}, 3);
  on(p, 3, {useTarget(8)});
  struct Leg { int first; int soap; const char* field; };
  // The first frames 4, 8 and 12 must match the legs laid out in tapLooks, and the field names
  // must match the text fields on the soap icons.
  for (Leg leg : {Leg{4, 18, "txt_mcc1"}, Leg{8, 19, "txt_mcc2"}, Leg{12, 20, "txt_mcc3"}}) {
    const int last = leg.first + 3;
    timedRun(p, leg.first, last);
    ChildDef soap = boxAt("object" + std::to_string(leg.soap), -20, 75, 200, 80, soapFill(leg.soap),
                          itemName(leg.soap) + ": take");
    soap.first = soap.last = last;
    p.children.push_back(soap);
    ChildDef stamp = boxAt("stamp" + std::to_string(leg.soap), 115, 75, 50, 40, soapFill(leg.soap), soapStamp(leg.soap),
                           last, last);
    stamp.art.captionSize = 20;
    p.children.push_back(stamp);
    const std::string n = std::to_string(leg.soap);
    // The finished frame records the soap's number, writing to the text field on its inventory
    // icon, and arms the pickup. If the soap is already held, the tap goes back to frame 3. That
    // matters on restore: with use9 set the tap is sent to frame 7, and once item 18 has been
    // taken it must not stay there, or the water could not be used again.
    on(p, last, {recordClue("pusharr1", soapNumber(leg.soap), "@inventory.obj" + n + "." + leg.field), pickup(leg.soap),
                 when({is("n" + n)}, {go(3)})});
  }
  r.props.push_back(p);

  for (const char* copyClass : {"hrfudres_824", "Symbol15_635"}) {
    PropDef copy = prop(copyClass, "StateCopy", 200, 190, kBody, tapLooks());
    for (int soap = 18; soap <= 20; ++soap) {
      // Picks the finished frame of each soap's leg: 7 for item 18, 11 for 19 and 15 for 20.
      const int frame = 7 + (soap - 18) * 4;
      copy.children.push_back(
          piece("object" + std::to_string(soap), 0, kBand,
                centred(150, 40, soapFill(soap), itemName(soap) + " " + soapStamp(soap)), frame, frame));
      copiesTaken(copy, frame, {soap});
    }
    r.props.push_back(copy);
  }
}

void path(RoomDef& r) {
  std::vector<std::string> looks = {"path, crank missing", "path, turning 1", "path, turning 2",
                                    "path open: 3 buttons, none pressed", "path: 1 of 3 buttons",
                                    "path: 2 of 3 buttons", "path — shoe box out"};
  // One closed, two turning and four open frames make the seven looks. All three path classes
  // share this list and the looks, so a frame number means the same stage in each.
  const std::vector<uint32_t> fills = common::fillRuns({{kBody, 1}, {kMoving, 2}, {kOpen, 4}});
  PropDef s27 = prop("Symbol16_812", "UseTargetClip", 300, 240, kBody, looks);
  s27.fills = fills;
  s27.children.push_back(targetAt(9, "path", 0, 75, 200, 80, 1, 1));
  on(s27, 1, {useTarget(9)});
  // The crank carries the path from frame 2 to 4, where the buttons come within reach.
  timedRun(s27, 2, 4);
  const char* links[] = {"dub1", "dub2", "dub3"};
  for (int k = 0; k < 3; ++k) {
    // Frames 4 to 6 differ in how many buttons are pressed, yet this class can press none of them:
    // each has a link to s28. Just the first link passes a flag, ph15.
    s27.children.push_back(piece(links[k], 0, 75, centred(200, 80, 0xD9B3FF, "to the buttons"), 4 + k, 4 + k));
    on(s27, 4 + k, {viewLink(links[k], k == 0 ? "ph15" : "", "s28")});
  }
  offers(s27, 7, 22, 75, 200);
  r.props.push_back(s27);

  PropDef s28 = prop("Symbol30_817", "ClickStepClip", 300, 240, kBody, looks);
  s28.fills = fills;
  const char* buttons[] = {"dubb", "dubb1", "dubb2"};
  for (int k = 0; k < 3; ++k) {
    s28.children.push_back(buttonAt(buttons[k], "press button " + std::to_string(k + 1), 0, 75, 200, 80, 4 + k, 4 + k));
    // Button k + 1 works on frame 4 + k, so the buttons go in a fixed order. The second one, for
    // example, sets phvar2 on frame 5 and leads to 6, as in the path restore group.
    tapStep(s28, 4 + k, buttons[k], {"phvar" + std::to_string(k + 1)}, 5 + k);
  }
  offers(s28, 7, 22, 75, 200);
  r.props.push_back(s28);

  PropDef copy = prop("fdgidashfjoas_639", "PickupHolder", 150, 190, kBody, looks);
  copy.fills = fills;
  offers(copy, 7, 22);
  r.props.push_back(copy);
}

void door(RoomDef& r) {
  PropDef p = prop("Symbol23_797", "ExitClip", 200, 210, 0xC89B6D,
                   {"door, locked", "door, key turning 1", "door, key turning 2", "door unlocked: 2 handles",
                    "door: 1 of 2 handles", "door — open"});
  p.fills = common::fillRuns({{0xC89B6D, 1}, {kMoving, 2}, {kBody, 3}});  // unlocked, it turns from dark wood to light
  p.children.push_back(targetAt(10, "door lock", 0, 55, 160, 80, 1, 1));
  p.children.push_back(buttonAt("handle1", "pull handle 1", 0, 55, 160, 80, 4, 4));
  p.children.push_back(buttonAt("handle2", "pull handle 2", 0, 55, 160, 80, 5, 5));
  on(p, 1, {useTarget(10)});
  // The back button goes as the key starts to turn, so the view cannot be left that way during the
  // run.
  on(p, 2, {hideBackButton()});
  timedRun(p, 2, 4);
  tapStep(p, 4, "handle1", {"ph14"}, 5);
  // The second handle sets no flag, because the frame it leads to ends the level.
  tapStep(p, 5, "handle2", {}, 6);
  // The panel blocker goes up before the exit is started.
  on(p, 6, {panelBlockerOn(), exitLevel()});
  r.props.push_back(p);
}

// The props inside the examine panels keep their frames for the room's life.
void panelProps(RoomDef& r) {
  PropDef shirt = prop("dfasfgyu_722", "ClickStepClip", 420, 300, kBody,
                       {"shirt, folded", "shirt unfolded: red, yellow, blue / star, moon, sun", "shirt, hung up"});
  shirt.children.push_back(buttonAt("shirt1", "unfold the shirt", 0, 100, 200, 80, 1, 1));
  shirt.children.push_back(buttonAt("shirt2", "hang it up", 0, 100, 200, 80, 2, 2));
  tapStep(shirt, 1, "shirt1", {"ph5"}, 2);
  // Reaching the unfolded frame sets opencolor, the precondition of the tile swap, so the shirt's
  // clue has to be seen before the tiles can be solved. It also shows the colours for puzzle1.
  on(shirt, 2, {set("opencolor")});
  // Hanging the shirt up needs no flag, since the prop keeps its frame for as long as the room
  // lives.
  tapStep(shirt, 2, "shirt2", {}, 3);
  r.props.push_back(shirt);

  PropDef paper = prop("Symbol2copy2_727", "ClickStepClip", 320, 220, 0xFFFFFF,
                       {"roll paper, rolled", "roll paper: 2", "roll paper: 2 5", "roll paper: 2 5 8",
                        "roll paper unrolled: 2 5 8 6", "roll paper, torn off"});
  for (int k = 1; k <= 4; ++k) {
    const std::string child = "paper" + std::to_string(k);
    paper.children.push_back(buttonAt(child, "unroll (" + std::to_string(k) + "/4)", 0, 70, 200, 80, k, k));
    // The flags go on from the shirt's ph5: the four steps set ph6 to ph9. Each step uncovers one
    // more digit, so step 2 leads to frame 3, which reads 2 5.
    tapStep(paper, k, child, {"ph" + std::to_string(5 + k)}, k + 1);
  }
  paper.children.push_back(buttonAt("paper5", "tear it off", 0, 70, 200, 80, 5, 5));
  // Set when all four digits are in sight, this is the precondition of puzzle3, the lock those
  // digits open.
  on(paper, 5, {set("opendust")});
  tapStep(paper, 5, "paper5", {}, 6);
  r.props.push_back(paper);
  PropDef roll = prop("rollpaperHolder", "", 400, 320, 0xF0E0C8, {"paper holder"});
  roll.children.push_back(place("paper", "Symbol2copy2_727", 0, 30));
  r.props.push_back(roll);

  PropDef bag = prop("ghasudgfjhas_734", "PickupHolder", 420, 260, kBody, {"inside the bag"});
  bag.script.clear();
  bag.children.push_back(pickupAt(11, -100, 70, 180));
  bag.children.push_back(pickupAt(12, 100, 70, 180));
  holds(bag, 1, {11, 12});
  r.props.push_back(bag);

  PropDef paste = prop("rewrgewugu_738", "ClickStepClip", 420, 260, kBody,
                       {"paste box, closed", "", "", "paste box — open"});
  paste.fills = common::fillRuns({{kBody, 1}, {kMoving, 2}, {kOpen, 1}});
  paste.children.push_back(buttonAt("paste1", "open the box", 0, 80, 200, 80, 1, 1));
  offers(paste, 4, 13, 80, 200);
  // The box goes from frame 1 to 4 in a single step, which is why the captions of frames 2 and 3
  // are blank.
  tapStep(paste, 1, "paste1", {"ph10"}, 4);
  r.props.push_back(paste);

  struct Tube { const char* className; const char* colour; int target; const char* field; int item; };
  // The colour and field name are parts of a path into the inventory icon, so they must match the
  // child and text field that addItems gives the same item.
  for (Tube t : {Tube{"sgadfyuksuhs_743", "green", 3, "txt_mc2", 7}, Tube{"ewhfjejkjw_747", "blue", 2, "txt_mc1", 6},
                 Tube{"dkjshfkfk_751", "rose", 4, "txt_mc", 11}}) {
    const std::string what = std::string(t.colour) + " tube";
    std::vector<std::string> looks(12);
    looks[0] = what + ", capped: use the paste";
    for (int f = 2; f <= 12; ++f) looks[f - 1] = what + ", pasting " + std::to_string(f);
    struct Leg { int first, last; const char* flag; };
    // A leg belongs to the turn and not to the tube. Every tube has all three, because each may be
    // pasted first, second or third, and the turn decides which number it shows.
    const Leg legs[] = {{2, 4, "symbolc1"}, {5, 8, "symbolc2"}, {9, 12, "symbolc3"}};
    // The last frame of a leg names its number: leg 1 ends on frame 4, where looks[3] shows a star
    // and 3, since tubeNumber(1) is 3.
    for (int k = 1; k <= 3; ++k) looks[legs[k - 1].last - 1] = what + " — shows " + tubeStamp(k);
    PropDef p = prop(t.className, "OrderClue", 320, 220, 0xFFFFFF, looks);
    p.children.push_back(targetAt(t.target, what, 0, 70, 200, 80, 1, 1));
    on(p, 1, {useTarget(t.target)});
    // For the blue tube this gives "@inventory.obj6.blue.txt_mc1".
    const std::string field = "@inventory.obj" + std::to_string(t.item) + "." + t.colour + "." + t.field;
    const std::string stamp = "@inventory.obj" + std::to_string(t.item) + ".stamp";
    for (int k = 1; k <= 3; ++k) {
      const Leg& leg = legs[k - 1];
      timedRun(p, leg.first, leg.last);
      // The end of a run records the number for puzzle2 and turns the icon's stamp to frame k + 1,
      // because frame 1 is the blank one. The paste must serve all three tubes, so its icon is
      // hidden once use3, use4 and use5 are all set and shown again otherwise. The blocker is
      // lifted after that, and the leg's flag marks the turn as done.
      on(p, leg.last, {recordClue("pusharr", tubeNumber(k), field), goTo(stamp, k + 1),
                       when({is("use3"), is("use4"), is("use5")}, {hideIcon(13)}, {showIcon(13)}), blockerOff(),
                       set(leg.flag)});
    }
    r.props.push_back(p);
    PropDef holder = prop(std::string("tubeHolder_") + t.colour, "", 400, 320, 0xF0E0C8, {what + " holder"});
    // The digit at the end is part of the child's name, as in "green1", and does not count
    // anything.
    holder.children.push_back(place(std::string(t.colour) + "1", t.className, 0, 30));
    r.props.push_back(holder);
  }

  PropDef pant = prop("dasuyfgufghd_754", "ClickStepClip", 420, 260, kBody,
                      {"jeans, folded", "jeans — pocket open"});
  pant.fills = {kBody, kOpen};
  pant.children.push_back(buttonAt("pant1", "search the pocket", 0, 80, 200, 80, 1, 1));
  offers(pant, 2, 17, 80, 200);
  // Searching the pocket leads to frame 2, the one frame that offers item 17.
  tapStep(pant, 1, "pant1", {"ph11"}, 2);
  r.props.push_back(pant);

  PropDef shoe = prop("fhdeh_758", "ShakeClip", 420, 260, kBody,
                      {"shoes in the box", "shoes lifted: tap or tilt", "shoes shaking 1", "shoes shaking 2",
                       "shoes shaking 3", "shoes shaken — a key fell out"});
  shoe.fills = common::fillRuns({{kBody, 1}, {kMoving, 4}, {kOpen, 1}});
  shoe.children.push_back(buttonAt("shoe1", "lift the shoes", 0, 80, 200, 80, 1, 1));
  shoe.children.push_back(buttonAt("shoe2", "shake the shoes", 0, 80, 200, 80, 2, 2));
  ChildDef key = pickupAt(23, 0, 80, 200);
  key.first = key.last = 6;
  shoe.children.push_back(key);
  tapStep(shoe, 1, "shoe1", {"ph13"}, 2);
  tapStep(shoe, 2, "shoe2", {}, 3);
  // There are two ways to the end: a tap on frame 2 starts this timed run, while the room's tilt
  // step moves the shoe on one frame at a time from 2 to 5. Both arrive at frame 6, so the key and
  // the closing flags belong there and not to the tap.
  timedRun(shoe, 3, 6);
  on(shoe, 6, {pickup(23), set("moble"), set("shake")});
  r.props.push_back(shoe);
}

// Container clips of the room: they only hold the props the tables address through them.
void containers(RoomDef& r) {
  // Children are 180 wide at most and sit at -90 and 90, so a pair fills the 360 wide container
  // without overlapping. The names given to left and right are the ones that restore groups and
  // shortcuts address, such as "cupboard.symbol1".
  auto pair = [&r](const std::string& className, const std::string& left,
                   const std::string& leftClass, const std::string& right, const std::string& rightClass) {
    PropDef c = prop(className, "", 360, 210, 0xB8A080, {""});
    c.script.clear();
    c.children.push_back(place(left, leftClass, -90, 0));
    c.children.push_back(place(right, rightClass, 90, 0));
    r.props.push_back(c);
  };
  pair("cupboard", "symbol1", "Symbol5_776", "symbol2", "Symbol6_620");
  pair("machine", "dust", "Symbol21_800", "hole", "Symbol20copy3_82");
  // The three cloth containers name their children alike, so the paths "cloth.cup" and
  // "cloth.draw" work for each. They differ in the cup: one to fill, one to take the brush from
  // and one to look at. The drawer is the same class in all of them.
  pair("cloth_s13", "cup", "Symbol13_787", "draw", "gfeswyudfsw_624");
  pair("cloth_s14", "cup", "ireteg_793", "draw", "gfeswyudfsw_624");
  pair("cloth_wall", "cup", "dfywtsfy_627", "draw", "gfeswyudfsw_624");
  for (auto [className, tapClass] : {std::pair{"sink_s24", "grfugdsu_805"}, std::pair{"sink_wall", "hrfudres_824"},
                                     std::pair{"sink_s14", "Symbol15_635"}}) {
    // The operated tap is 300 x 240 and needs the larger container; the two copies are 200 x 190
    // and fit in 220 x 210. All three call their child "tap", so "sink.tap" reaches any of them.
    const bool big = std::string(className) == "sink_s24";
    PropDef c = prop(className, "", big ? 340 : 220, big ? 280 : 210, 0xB8A080, {""});
    c.script.clear();
    c.children.push_back(place("tap", tapClass, 0, 0));
    r.props.push_back(c);
  }
}

}  // namespace

void addProps(RoomDef& r) {
  bucket(r);
  shampoo(r);
  holders(r);
  cup(r);
  dust(r);
  sinkTap(r);
  path(r);
  door(r);
  panelProps(r);
  containers(r);
}

}  // namespace levels::level2
