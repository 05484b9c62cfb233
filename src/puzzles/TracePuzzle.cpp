/*
 * Lets the player draw strokes between anchors and judges which checkpoints they passed. The
 * constructor turns the parameters into anchors and sorted checkpoints; armGroup makes a group's
 * anchors start strokes. During a stroke, moveTo sets the passed marks, and endStroke turns them
 * into the per-group results in tn_, which in turn decide what is armed next. Marks are not
 * cleared between strokes.
 */
#include "puzzles/TracePuzzle.h"

#include <algorithm>

#include "engine/Room.h"
#include "puzzles/PuzzleParts.h"
#include "stage/Stage.h"

namespace puzzles {

namespace {

constexpr const char* kStrokeKey = "trace";
constexpr double kReach = 80;

// The glow of a completed group's end anchors.
stage::GlowFilter endGlow() { return {0xFFFFFF, 1.0, 7, 7, 5, 5}; }

// The box is centred on the clip's origin, so x and y give the middle of the dot.
stage::ClipPtr dot(const std::string& name, double x, double y, double size, uint32_t fill,
                   const std::string& caption) {
  auto c = std::make_shared<stage::Clip>(name);
  c->art = stage::Art::box_(-size / 2, -size / 2, size, size, fill, caption);
  c->art.captionSize = 14;
  c->x = x;
  c->y = y;
  return c;
}

}  // namespace

TracePuzzle::TracePuzzle(engine::PuzzleDef def) : stage::Clip(def.className, 1), def_(std::move(def)) {
  art = def_.art;
  groups_ = std::max(0, param("groups"));  // a table's negative count is none
  // One entry more than there are groups, so that a group number is its own index; entry 0 stays
  // false and must be left out of any overall test.
  tn_.assign(groups_ + 1, false);
  mc_ = std::make_shared<stage::Clip>("mc");
  addChild(mc_);
  for (int g = 1; g <= groups_; ++g)
    for (int k = param("group" + std::to_string(g) + ".first"); k >= 1 && k <= param("group" + std::to_string(g) + ".last"); ++k) {
      const std::string n = "a" + std::to_string(k);
      anchors_[k] = dot(n, param(n + ".x"), param(n + ".y"), 40, 0xF0D890, "");  // a dot, read by its place
      // A finger's reach around the dot: unseen, it takes the press for the anchor.
      auto reach = dot("reach", 0, 0, kReach, 0xF0D890, "");
      reach->alpha = 0;
      anchors_[k]->addChild(reach);
      addChild(anchors_[k]);
    }
  for (const auto& [key, value] : def_.params) {
    // The shortest key that fits, "hit1.group", has 10 characters. Dropping the last 6 of
    // "hit12.group" leaves "hit12", whose tail gives checkpoint number 12.
    if (key.rfind("hit", 0) != 0 || key.size() < 10 || key.compare(key.size() - 6, 6, ".group") != 0) continue;
    const std::string n = key.substr(0, key.size() - 6);
    Checkpoint c{std::stoi(n.substr(3)), value, param(n + ".chain", value), param(n + ".needs"),
                 dot(n, param(n + ".x"), param(n + ".y"), 36, 0xB8D8F0, ""), false};
    addChild(c.clip);
    checkpoints_.push_back(c);
  }
  // The parameter names are in text order, where "hit10.group" comes before "hit2.group", so the
  // numbers need their own sort. It also puts each chain's checkpoints side by side, which moveTo
  // relies on.
  std::sort(checkpoints_.begin(), checkpoints_.end(), [](const Checkpoint& a, const Checkpoint& b) {
    return a.chain != b.chain ? a.chain < b.chain : a.number < b.number;
  });
  ball_ = dot("ball", 0, 0, 30, 0xE04040, "");
  ball_->visible = false;
  addChild(ball_);
}

int TracePuzzle::param(const std::string& name, int otherwise) const {
  auto it = def_.params.find(name);
  return it == def_.params.end() ? otherwise : it->second;
}

void TracePuzzle::onFirstAdded() {
  stage::Clip::onFirstAdded();
  engine::Room* room = stage::ancestorOf<engine::Room>(this);
  if (room && (def_.precondition.empty() || room->flag(def_.precondition))) armGroup(1);
}

void TracePuzzle::armGroup(int group) {
  const std::string g = "group" + std::to_string(group);
  for (int k = param(g + ".first"); k >= 1 && k <= param(g + ".last"); ++k) {
    auto it = anchors_.find(k);
    if (it == anchors_.end()) continue;
    it->second->handCursor = true;
    it->second->on(stage::EventType::Press, kStrokeKey,
                   [this](stage::Event& e) { startStroke({e.stageX, e.stageY}); });
  }
}

void TracePuzzle::startStroke(stage::Point p) {
  stage::Stage* st = stage();
  if (!st) return;
  const stage::Point at = stageToLocal(p);
  mc_->graphics.lineStyle(4, 0xFF0000, 1.0);
  mc_->graphics.moveTo(at.x, at.y);
  ball_->visible = true;
  ball_->x = at.x;
  ball_->y = at.y;
  stroking_ = true;
  auto me = shared_from_this();
  // Move and release are heard on the stage, so the stroke goes on after the pointer leaves the
  // anchor.
  st->on(stage::EventType::Move, me, kStrokeKey, [this](stage::Event& e) { moveTo({e.stageX, e.stageY}); });
  st->on(stage::EventType::Release, me, kStrokeKey, [this](stage::Event&) { endStroke(); });
}

void TracePuzzle::moveTo(stage::Point p) {
  if (!stroking_) return;
  const stage::Point at = stageToLocal(p);
  mc_->graphics.lineTo(at.x, at.y);
  ball_->x = at.x;
  ball_->y = at.y;
  // Remembers the last chain marked in this move. It starts at 0, so chain numbers should not be
  // 0. An overlapped checkpoint claims its chain again even if already passed: with 1 and 2 of a
  // chain both under the marker, 2 waits until the marker has left 1.
  int markedChain = 0;
  for (Checkpoint& c : checkpoints_) {
    if (c.chain == markedChain) continue;
    // complete reads results that change only on release, so finishing the needed group in this
    // stroke does not open the checkpoint until the next.
    if (c.needs != 0 && !complete(c.needs)) continue;
    if (!ball_->hitTestObject(*c.clip)) continue;
    c.passed = true;
    markedChain = c.chain;
  }
}

void TracePuzzle::endStroke() {
  stage::Stage* st = stage();
  if (!stroking_ || !st) return;
  stroking_ = false;
  mc_->graphics.clear();
  st->off(stage::EventType::Move, this, kStrokeKey);
  st->off(stage::EventType::Release, this, kStrokeKey);
  for (int g = 1; g <= groups_; ++g) {
    bool all = true, any = false;
    for (const Checkpoint& c : checkpoints_)
      if (c.group == g) {
        any = true;
        all = all && c.passed;
      }
    // The any test keeps a group without checkpoints incomplete, since all would be true for it.
    tn_[g] = any && all;
    if (!tn_[g]) continue;
    const std::string n = "group" + std::to_string(g);
    for (int end : {param(n + ".endA"), param(n + ".endB")})
      if (auto it = anchors_.find(end); it != anchors_.end()) it->second->filters = {endGlow()};
  }
  for (int g = 1; g < groups_; ++g)
    if (tn_[g]) armGroup(g + 1);
  // Skips the unused entry 0. With no groups the range is empty and all_of returns true, hence the
  // extra count test.
  if (std::all_of(tn_.begin() + 1, tn_.end(), [](bool b) { return b; }) && groups_ > 0)
    afterSuccess(*this, def_, def_.successDelayMs);
}

bool TracePuzzle::passed(int checkpoint) const {
  for (const Checkpoint& c : checkpoints_)
    if (c.number == checkpoint) return c.passed;
  return false;
}

std::optional<std::string> TracePuzzle::field(const std::string& name) const {
  auto b = [](bool v) { return std::string(v ? "true" : "false"); };
  // "tn2" asks for group 2 and "t12" for checkpoint 12; an unknown number answers "false".
  if (name.size() > 2 && name.rfind("tn", 0) == 0) return b(complete(std::atoi(name.c_str() + 2)));
  if (name.size() > 1 && name[0] == 't' && isdigit(static_cast<unsigned char>(name[1])))
    return b(passed(std::atoi(name.c_str() + 1)));
  return stage::Clip::field(name);
}

}  // namespace puzzles
