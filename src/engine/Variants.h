#pragma once

// The engine variants, as settings of the one engine.

#include "engine/Vocabulary.h"

namespace engine {

// The standard engine: the variant's defaults.
inline EngineVariant standardEngine() { return {}; }

// The six-slot engine of room 1: taps on release, pickups "thing"N with taken flags "temp"N, a
// bar of six slots without pages, a selection that only an icon tap changes, panels named after
// their item.
EngineVariant sixSlotEngine();

// The storage-bar engine of rooms 6 to 8: the same bar, pages and compaction under other names
// ("storagedevice", "stobj"N, "objectId", pickups "thing"N taken as "th"N, use targets
// "hitstobj"N), softer glows, panels that slide in over 0.5 s and out over 1 s, and a start that
// hides the panel blocker every time and dims both arrows at the first.
EngineVariant storageBarEngine();

// A room on the storage-bar engine: its variant, its 10 ms start after each showing of the main
// view, its 400 ms steps, and delays of detached props that still run.
void useStorageBarEngine(RoomDef& room);

// A storage-bar room whose main view is a Panorama (room 8): a start a zero delay after each
// showing of a view that runs it, the animation blocker taken down by the first start only,
// zoom views with back buttons of their own (no common one, no back stack), panels dropped in
// from above the room that close 200 ms after the tap, one close button "close1" in every panel,
// props' tap children on click, and the Panorama's zoom-outs that cancel a pending settle step,
// one of them the exit's ("pbackfunf").
void usePanoramaStorageBar(RoomDef& room);

}  // namespace engine
