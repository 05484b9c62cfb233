#pragma once

// A small Panorama room on the storage-bar engine for the engine tests: a lead-in frame that
// plays into the main view "bg1", four zoom views, four hotspots and, in the picture, a dial
// lock and a tile swap that stay solved, a link to "bg4" and a prop with a tap child.
//   hit1  factor 5
//   hit2  factor 7 while "open5" is false, then 3; its settle step enters "bg2" until then
//   hit3  no factor of its own
//   hit4  factor 6, shown only once "open15" is set; its settle step enters "bg3"

#include <memory>

#include "engine/Recipes.h"
#include "engine/Variants.h"
#include "props/Kinds.h"

namespace enginetest {

inline std::shared_ptr<engine::RoomDef> tinyPanorama() {
  using namespace engine;
  auto r = std::make_shared<RoomDef>();
  r->className = "tinypano";
  r->level = 8;
  r->itemCount = 3;
  usePanoramaStorageBar(*r);
  r->flags = {"open5", "open15", "open3", "open4", "tapped", "pressed", "fr1"};

  ViewDef leadIn;
  leadIn.steps = {play("", 1)};

  ViewDef bg1;
  bg1.label = "bg1";
  bg1.main = true;
  bg1.children.push_back(place("baseImage", "picture", 0, 0));
  const double spots[][2] = {{200, 150}, {600, 150}, {900, 450}, {300, 500}};
  for (int n = 1; n <= 4; ++n)
    bg1.children.push_back(piece("hit" + std::to_string(n), spots[n - 1][0], spots[n - 1][1],
                                 centred(90, 90, 0xB8D8F0, "place " + std::to_string(n))));
  bg1.children.push_back(piece("pback_btn", 85, 615, centred(150, 60, 0xFFD27A, "zoom out")));
  auto zoomView = [](std::string label, bool startUp) {
    ViewDef v;
    v.label = std::move(label);
    v.startUp = startUp;
    v.children.push_back(piece("vback_btn", 85, 615, centred(150, 80, 0xFFD27A, "back")));
    v.steps = {viewLink("vback_btn", "", "bg1")};
    return v;
  };
  r->views = {leadIn, bg1, zoomView("bg2", true), zoomView("bg3", true), zoomView("bg4", false)};

  PropDef picture = props::prop("picture", "SceneClip", 0, 0, 0xE9E4D8, {});
  picture.art = box(0, 0, 1147, 659, 0xE9E4D8, "");
  picture.children = {place("dials", "dials", 400, 300), place("tiles", "tiles", 700, 300),
                      piece("link", 1000, 100, centred(100, 80, 0xFFD27A, "to the cupboard")),
                      place("clue", "clue", 1000, 600)};
  props::on(picture, 1, {onPress(viewLink("link", "", "bg4"))});
  PropDef clue = props::prop("clue", "ClickStepClip", 100, 100, 0xDDDDDD, {"clue", "clue - seen"});
  clue.children.push_back(piece("zs1", 0, 0, centred(90, 90, 0xFFFFFF, "look"), 1, 1));
  props::tapStep(clue, 1, "zs1", {"tapped"}, 2);
  r->props = {picture, clue};

  PuzzleDef dials = puzzleOf("DialLock", "dials", "s", 2, 4);
  dials.target = {2, 3};
  dials.armDelayMs = 100;
  dials.staysSolved = true;
  dials.onSuccess = {set("open3")};
  PuzzleDef tiles = puzzleOf("SwapPuzzle", "tiles", "s", 3, 3);
  tiles.target = {3, 2, 1};
  tiles.staysSolved = true;
  tiles.params = {{"randomLo", 1}, {"randomHi", 3}, {"glow", 1}, {"armAtOnce", 1}};
  tiles.onSuccess = {set("open4")};
  r->puzzles = {dials, tiles};

  for (double factor : {5, 7, 0, 6}) {
    PanoramaSpot s;
    s.factor = factor;
    r->panorama.spots.push_back(s);
  }
  r->panorama.spots[1].untilFlag = "open5";
  r->panorama.spots[1].laterFactor = 3;
  r->panorama.spots[1].onSettle = {when({isnt("open5")}, {view("bg2")})};
  r->panorama.spots[3].shownWhile = "open15";
  r->panorama.spots[3].onSettle = {view("bg3")};

  PanelDef panel;
  panel.number = 1;
  panel.item = 1;
  panel.closeUpdates = {showIcon(1)};
  r->panels = {panel};
  r->functions["freefun1"] = cleanup("open3", "fr1", {1});
  r->functions["tweeningFunc8"] = {page("escapepage")};
  return r;
}

}  // namespace enginetest
