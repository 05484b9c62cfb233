#include "puzzles/PuzzleParts.h"

#include <algorithm>
#include <map>

#include "engine/Recipes.h"
#include "engine/Room.h"
#include "stage/Stage.h"

namespace puzzles {

stage::GlowFilter whiteGlow() { return {0xFFFFFF, 1.0, 7, 7, 7, 7}; }

namespace {

// A caption of one character beyond plain letters and digits is a shape (a star, a heart), which a
// part draws to fill its face.
bool oneShape(const std::string& caption) {
  const auto lead = [](unsigned char c) { return (c & 0xC0) != 0x80; };
  return !caption.empty() && static_cast<unsigned char>(caption[0]) >= 0x80 &&
         std::count_if(caption.begin(), caption.end(), lead) == 1;
}

// A part whose look names a colour shows that colour: a colour lock reads as colours.
stage::Art partLook(double size, const std::string& caption) {
  static const std::map<std::string, std::pair<uint32_t, uint32_t>> colours = {  // fill, caption colour
      {"red", {0xE04848, 0xFFFFFF}},   {"green", {0x4CAF50, 0xFFFFFF}}, {"blue", {0x3F6FD8, 0xFFFFFF}},
      {"yellow", {0xF2D230, 0x101010}}, {"orange", {0xF09030, 0x101010}}, {"purple", {0x9050B0, 0xFFFFFF}},
      {"pink", {0xF4A0C0, 0x101010}},  {"rose", {0xF08CA8, 0x101010}},  {"brown", {0x8B5A2B, 0xFFFFFF}},
      {"black", {0x303030, 0xFFFFFF}}, {"white", {0xFFFFFF, 0x101010}}, {"grey", {0x909090, 0x101010}}};
  stage::Art look = stage::Art::box_(-size / 2, -size / 2, size, size, 0xFFFFFF, caption);
  if (oneShape(caption)) look.captionSize = size * 0.6;
  if (auto c = colours.find(caption); c != colours.end()) {
    look.fill = c->second.first;
    look.captionColor = c->second.second;
  }
  return look;
}

std::string partCaption(const engine::PuzzleDef& def, int frame) {
  return frame - 1 < static_cast<int>(def.captions.size()) ? def.captions[frame - 1] : std::to_string(frame);
}

}  // namespace

void drawPartsAsSeen(const std::vector<stage::ClipPtr>& parts, const engine::PuzzleDef& def, double size) {
  for (const stage::ClipPtr& part : parts)
    for (int f = 1; f <= def.frames; ++f) part->setFrameArt(f, engine::seenLook(partLook(size, partCaption(def, f))));
}

std::vector<stage::ClipPtr> buildParts(stage::Clip& puzzle, const engine::PuzzleDef& def, double size) {
  std::vector<stage::ClipPtr> parts;
  const double pitch = size + 30;
  auto wanted = def.params.find("perRow");
  const int perRow = std::max(1, wanted != def.params.end() && wanted->second > 0 ? wanted->second : def.count);
  const int rows = (def.count + perRow - 1) / perRow;
  for (int k = 1; k <= def.count; ++k) {
    auto part = std::make_shared<stage::Clip>(def.prefix + std::to_string(k), def.frames);
    for (int f = 1; f <= def.frames; ++f) part->setFrameArt(f, partLook(size, partCaption(def, f)));
    // In rows of `perRow` (one row unless the def says), each row centred on the puzzle.
    const int col = (k - 1) % perRow, row = (k - 1) / perRow;
    const int inRow = std::min(perRow, def.count - row * perRow);
    part->x = (col - (inRow - 1) / 2.0) * pitch;
    part->y = (row - (rows - 1) / 2.0) * pitch;
    puzzle.addChild(part);
    if (k - 1 < static_cast<int>(def.start.size())) part->gotoAndStop(def.start[k - 1]);
    parts.push_back(part);
  }
  return parts;
}

void afterSuccess(stage::Clip& puzzle, const engine::PuzzleDef& def, double ms) {
  stage::Stage* st = puzzle.stage();
  engine::Room* room = stage::ancestorOf<engine::Room>(&puzzle);
  if (!st || !room) return;
  auto me = std::static_pointer_cast<stage::Clip>(puzzle.shared_from_this());
  const engine::Actions* outcome = &def.onSuccess;  // the def lives in the puzzle itself
  // In a room that keeps detached work the outcome comes even when the player has left the
  // puzzle's view meanwhile; it then acts on the room the puzzle was solved in. So does the
  // outcome of a lock built into the room itself.
  const bool keep = room->def().keepDetachedWork || def.roomKeepsSuccess;
  std::weak_ptr<stage::DisplayObject> solvedIn = room->weak_from_this();
  st->delay(
      ms,
      [me, outcome, solvedIn] {
        engine::Room* at = stage::ancestorOf<engine::Room>(me.get());
        auto kept = solvedIn.lock();
        if (!at) at = static_cast<engine::Room*>(kept.get());
        if (at) at->run(*outcome, *me);
      },
      me, keep ? stage::IfDetached::Run : stage::IfDetached::Drop);
}

}  // namespace puzzles
