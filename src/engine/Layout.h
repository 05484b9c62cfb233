#pragma once

// Where the standard engine's persistent pieces stand. The stage is 1280 x 800; the room area is
// the top-left 1150 x 710 (the ad banner has the strip below y 710); the bar is a column at the
// right with its five shown slots between the two page arrows.

namespace engine::layout {

constexpr double kRoomW = 1150, kRoomH = 710;

constexpr double kBarX = 1215, kBarY = 0;      // the bar's origin on the stage
constexpr double kSlotSize = 90;
constexpr double kSlotTop = 220, kSlotPitch = 96;  // home of slot k (1..5): (0, top + (k-1) pitch)
constexpr double kHiddenHomeX = 400;            // homes of slots 6..30: right of the stage
constexpr double kParkX = 0.45, kParkY = -428.6;  // slots of earlier pages
constexpr double kIconAwayX = 700;               // icons not yet collected
// The page arrows, a finger's size, between the shell's options button (down to y 85), the slots
// and the foot of the stage; the banner ends left of the bar.
constexpr double kArrowW = 100, kArrowH = 80;
constexpr double kPrevArrowY = 130, kNextArrowY = 700;
// An unpaged bar of up to six slots: all shown, wider than tall so that an item's name reads on
// one line; its arrows are pictures that never work, low and just outside the slots.
constexpr double kOpenSlotW = 100, kOpenSlotH = 80, kOpenSlotTop = 178, kOpenSlotPitch = 86;
constexpr double kOpenArrowH = 44;
constexpr double kOpenPrevArrowY = 112, kOpenNextArrowY = 674;

constexpr double kPanelInX = 593.8, kPanelInY = 324.85;
constexpr double kPanelOutX = 633, kPanelOutY = 1265;
constexpr double kPanelSlideMs = 500;
constexpr double kPanelW = 860, kPanelH = 560;

}  // namespace engine::layout
