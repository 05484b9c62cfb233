// Room 9's puzzles: six dial locks and two tile swaps in the picture, and the chase board in the
// cup. Each opens a container of the picture and asks for an ad at its success.

#include "levels/level9/Layout.h"
#include "levels/level9/Parts.h"

namespace levels::level9 {

namespace {

const std::string kPicture = "@baseImage.";

// A solved lock lets go of its dials, hand cursor and all; built again with its flag set it takes no
// turn either (at the wider zoom its place shows the dials under a finger's size).
PuzzleDef dials(std::string className, int count, int frames, std::vector<int> target, std::string precondition,
                std::string openFlag, Actions onSuccess) {
  PuzzleDef p = puzzleOf("DialLock", std::move(className), "s", count, frames);
  p.target = std::move(target);
  p.precondition = std::move(precondition);
  p.openFlag = std::move(openFlag);
  p.armGuard = true;
  p.armDelayMs = 100;
  p.params["dropCursor"] = 1;
  p.successDelayMs = 300;
  p.onSuccess = std::move(onSuccess);
  p.art = centred(count * 140.0 + 40, 190, colour::lock, "");
  return p;
}

// Tiles s1..s8 start on the frames lo..hi in random order; each frame's caption is the number it
// stands for, so the solved row reads 1 to 8.
PuzzleDef tiles(std::string className, int lo, std::vector<int> target, std::vector<std::string> captions,
                std::string precondition, Actions onSuccess) {
  PuzzleDef p = puzzleOf("SwapPuzzle", std::move(className), "s", 8, lo + 7);
  p.target = std::move(target);
  p.captions = std::move(captions);
  p.precondition = std::move(precondition);
  p.successDelayMs = 300;
  p.params = {{"randomLo", lo}, {"randomHi", lo + 7}, {"glow", 1}};
  p.onSuccess = std::move(onSuccess);
  p.art = centred(8 * 120.0 + 40, 150, colour::lock, "");
  return p;
}

// swapPuz opens once both of its locks are solved.
Action openTapBox() {
  return when({is("openSwapPS"), is("openTapp")}, {set("openTwo"), call("freefun3"), goTo(kPicture + "swapPuz", 2)});
}

}  // namespace

void addLocks(RoomDef& room) {
  room.puzzles.push_back(dials("Vorlapuz1", 4, 10, {7, 3, 2, 6}, "ph3", "openNumber",
                               {set("openNumber"), call("freefun4"), goTo(kPicture + "boxCup", 2)}));
  room.puzzles.push_back(dials("Vorlapuz2", 4, 5, {4, 2, 5, 3}, "use1", "openNumb",
                               {set("openNumb"), call("aackfuc2"), goTo(kPicture + "washcup", 2)}));
  room.puzzles.push_back(dials("Vorlapuz3", 4, 10, {2, 8, 3, 6}, "n12", "openBrush",
                               {set("openBrush"), call("freefun1"), goTo(kPicture + "photoframe", 2)}));
  room.puzzles.push_back(dials("Vorlapuz4", 4, 5, {2, 4, 5, 3}, "ph6", "opencolors",
                               {set("opencolors"), call("freefun2"), goTo(kPicture + "pastebox", 2)}));
  PuzzleDef eight = dials("Vorlapuz5", 8, 9, {2, 3, 4, 5, 6, 7, 8, 9}, "ph7", "openTapp", {openTapBox()});
  eight.atSolve = {set("openTapp"), when({isnt("openSwapPS")}, {goTo(kPicture + "swapPuz", 3)})};
  room.puzzles.push_back(eight);
  PuzzleDef mirror = dials("Vorlapuz6", 4, 5, {3, 2, 4, 5}, "use5", "openFlower", {set("openFlower"), goTo(kPicture + "mirrorfr", 2)});
  mirror.alsoRequired = {"use6", "use7"};
  mirror.atSolve = {call("aackfuc3")};
  room.puzzles.push_back(mirror);

  room.puzzles.push_back(tiles("VorlaSwap", 1, {2, 3, 1, 4, 5, 6, 7, 8}, {"3", "1", "2", "4", "5", "6", "7", "8"}, "",
                               {set("openSwap"), goTo(kPicture + "cupboard", 2)}));
  room.puzzles.push_back(tiles("VorlaSwaP1", 2, {2, 3, 4, 5, 6, 7, 8, 9}, {"-", "1", "2", "3", "4", "5", "6", "7", "8"},
                               "openTapp", {set("openSwapPS"), openTapBox()}));

  PuzzleDef chase = puzzleOf("ChasePuzzle", "VorlaRan", "s", 9);
  chase.successDelayMs = 300;
  chase.onSuccess = {set("openGlow"), goTo(kPicture + "glowCup", 3)};
  room.puzzles.push_back(chase);
}

}  // namespace levels::level9
