// Room 8's locks: six dial locks, the picture tiles and the rotary dial. The dial locks and the
// tiles ask for an ad at their success; the locks of the zoom views return to "bg1". A lock of
// the picture that is solved is built solved with the picture again.

#include "levels/level8/Layout.h"
#include "levels/level8/Parts.h"

namespace levels::level8 {

namespace {

const std::string kPicture = "@baseImage.";

const std::vector<std::string> kDigits = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
// Shapes show as shapes, on the dials and in their clues alike.
const std::vector<std::string> kSymbols = {"●", "■", "▲", "✚"};
const std::vector<std::string> kColours = {"white", "red", "green", "blue", "yellow"};
const std::vector<std::string> kShapes = {"●", "★", "♥", "☾", "▲", "■"};

PuzzleDef dials(std::string className, int frames, std::vector<int> target, std::vector<std::string> captions,
                Actions onSuccess, double armMs = 100, double successMs = 500) {
  PuzzleDef p = puzzleOf("DialLock", std::move(className), "s", static_cast<int>(target.size()), frames);
  p.target = std::move(target);
  p.captions = std::move(captions);
  p.armDelayMs = armMs;
  p.successDelayMs = successMs;
  p.params = {{"dropCursor", 1}};
  p.onSuccess = std::move(onSuccess);
  p.art = centred(4 * 140.0 + 10, 190, colour::lock, "");
  return p;
}

// A lock of the picture: once solved it is built showing its code and stays inert.
PuzzleDef kept(PuzzleDef p, std::string openFlag) {
  p.openFlag = std::move(openFlag);
  p.staysSolved = true;
  return p;
}

// The picture tiles: nine tiles dealt in a random order; each frame's caption is the piece it
// shows, so the finished picture reads 1 to 9.
PuzzleDef tiles() {
  PuzzleDef p = puzzleOf("SwapPuzzle", "imgpzz2", "s", 9, 9);
  p.target = {6, 9, 2, 5, 3, 7, 4, 1, 8};
  p.captions.assign(9, "");
  for (int k = 1; k <= 9; ++k) p.captions[p.target[k - 1] - 1] = "piece " + std::to_string(k);
  p.precondition = "use1";
  p.openFlag = "open4";
  p.staysSolved = true;
  // The picked tile is lit from inside its outline, its picture knocked out.
  p.pickGlow = {0xEE1EEE, 1.0, 56, 56, 1, 1, true, true};
  p.successDelayMs = 500;
  p.params = {{"randomLo", 1}, {"randomHi", 9}, {"glow", 1}, {"armAtOnce", 1}, {"perRow", 3}};
  p.onSuccess = {set("open4"), goTo(kPicture + "cupimg", 2)};
  p.art = centred(3 * 120.0 + 30, 3 * 120.0 + 30, colour::lock, "");
  return p;
}

// Three drags of the needle past the marks, the last released on the key, open the door.
PuzzleDef rotary() {
  PuzzleDef p;
  p.className = "rotation12";
  p.kind = "RotaryDial";
  p.askAd = false;
  p.staysSolved = true;
  p.params = {{"radius", 160}, {"s1", 30},  {"s2", 60},  {"s4", 90},  {"s5", 120}, {"b3", 150},
              {"b4", 180},     {"b2", 210}, {"s8", 240}, {"b5", 270}, {"b1", 300}};
  // The face as the notebook reads it: numbers, the sun and the key among other pictures.
  p.names = {{"s1", "1"},   {"s2", "2"},   {"s4", "4"},   {"s5", "5"},   {"s8", "8"},
             {"b1", "sun"}, {"b2", "cup"}, {"b3", "hat"}, {"b4", "key"}, {"b5", "owl"}};
  p.conditions = {frameIs("@storagedevice.stobj14", 2)};
  p.onSuccess = {set("open30"), call("freefun14"), goTo(kPicture + "cupdoor", 3)};
  p.art = centred(440, 440, colour::lock, "");
  return p;
}

}  // namespace

void addLocks(RoomDef& room) {
  PuzzleDef symbols = dials("pzz1", 4, {3, 1, 2, 4}, kSymbols, {set("open5"), view("bg1")}, 0, 200);
  symbols.precondition = "use7";
  PuzzleDef numbers = kept(dials("numpzz1", 10, {8, 6, 9, 4}, kDigits, {set("open3"), goTo(kPicture + "cupp1", 2)}), "open3");
  numbers.precondition = "use2";
  PuzzleDef safe = dials("numpzz2", 10, {9, 4, 2, 6}, kDigits, {set("open16"), view("bg1")});
  safe.precondition = "openvartsk";
  PuzzleDef paints = kept(dials("colorpzz", 5, {4, 2, 3, 5}, kColours,
                                {set("open15"), call("freefun15"), goTo(kPicture + "cupcolor", 2)}),
                          "open15");
  paints.precondition = "use16";
  paints.alsoRequired = {"use17", "use18", "use19"};
  paints.conditions = {frameIs("@storagedevice.stobj15", 1)};
  PuzzleDef lamp = dials("colorpzz2", 5, {2, 3, 5, 4}, kColours, {set("open22"), call("freefun21"), view("bg1")});
  lamp.conditions = {frameIs("@storagedevice.stobj21", 2)};
  PuzzleDef shapes = kept(dials("imgpzz4", 6, {1, 4, 5, 6, 3, 2, 4, 2, 6}, kShapes,
                                {set("open12"), call("freefun12"), goTo(kPicture + "cupimg4", 2)}),
                          "open12");
  shapes.conditions = {frameIs("@storagedevice.stobj12", 2)};
  shapes.params["perRow"] = 3;
  shapes.art = centred(3 * 140.0 + 20, 3 * 140.0 + 20, colour::lock, "");
  for (PuzzleDef p : {symbols, numbers, safe, paints, lamp, shapes, tiles(), rotary()}) room.puzzles.push_back(std::move(p));
}

}  // namespace levels::level8
