#include "puzzles/RotaryDial.h"

#include <cmath>

#include "engine/Room.h"
#include "puzzles/PuzzleParts.h"
#include "shell/GameShell.h"
#include "stage/Stage.h"

namespace puzzles {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSpringBackMs = 500;
constexpr double kMarkSize = 44;  // apart from its neighbours at 30 degrees and a radius of 120
constexpr double kTipSize = 18;
constexpr double kGrip = 80;      // the width a finger takes the needle by
constexpr double kShaft = 12;
constexpr uint32_t kNeedleRed = 0xC0392B;

// One step of the combination: from `before`, a tip touching `mark` (and, where `unless` is
// named, not touching it) moves the counter to `after`.
struct StepRule {
  int before;
  const char* mark;
  const char* unless;
  int after;
  bool glows;
};

// Applied in this order on every move, each to the step the ones before it left.
constexpr StepRule kSteps[] = {
    {0, "s2", nullptr, 1, false}, {1, "s8", nullptr, 2, true}, {3, "b1", nullptr, 4, false},
    {3, "s2", "b1", 0, false},    {4, "s8", nullptr, 5, true}, {6, "s2", nullptr, 7, false},
    {7, "b1", nullptr, 8, true},  {8, "s1", nullptr, 0, false},
};
constexpr int kFinalStep = 8;
constexpr const char* kFinalMark = "b4";

}  // namespace

RotaryDial::RotaryDial(engine::PuzzleDef def) : stage::Clip(def.className, 1), def_(std::move(def)) {
  art = def_.art;
  const double radius = def_.params.count("radius") ? def_.params.at("radius") : 120;
  for (const auto& [name, angle] : def_.params) {
    if (name == "radius") continue;
    const double a = angle * kPi / 180;
    auto mark = std::make_shared<stage::Clip>(name);
    // A mark reads as what the room's clues call it; one the room does not name is a plain mark.
    const auto said = def_.names.find(name);
    mark->art = stage::Art::box_(-kMarkSize / 2, -kMarkSize / 2, kMarkSize, kMarkSize, 0xF2E6C8,
                                 said != def_.names.end() ? said->second : "");
    mark->x = radius * std::sin(a);
    mark->y = -radius * std::cos(a);
    mark->mouseEnabled = false;
    addChild(mark);
  }
  // A solid shaft from the pivot to the tip, broken where its caption stands, inside a faint band
  // a finger can take hold of.
  needle_ = std::make_shared<stage::Clip>("bigneedle");
  needle_->art = stage::Art::box_(-kGrip / 2, -radius, kGrip, radius + kGrip / 2, kNeedleRed, "needle");
  needle_->art.fillAlpha = 0.2;
  needle_->art.lineWidth = 0;
  const double captionY = needle_->art.box.centre().y, gap = needle_->art.captionSize * 0.8;
  needle_->graphics.lineStyle(kShaft, kNeedleRed);
  needle_->graphics.moveTo(0, kGrip / 4);
  needle_->graphics.lineTo(0, captionY + gap);
  needle_->graphics.moveTo(0, captionY - gap);
  needle_->graphics.lineTo(0, -radius);
  auto tip = std::make_shared<stage::Clip>("hit");
  tip->art = stage::Art::box_(-kTipSize / 2, -kTipSize / 2, kTipSize, kTipSize, 0x7B241C, "");
  tip->y = -radius;
  tip->mouseEnabled = false;
  needle_->addChild(tip);
  tip_ = tip;
  addChild(needle_);
}

void RotaryDial::onFirstAdded() {
  stage::Clip::onFirstAdded();
  if (engine::Room* room = stage::ancestorOf<engine::Room>(this);
      def_.staysSolved && room && room->solvedBefore(def_.className)) {
    solved_ = true;  // built again once solved: inert and glowing, as it was left
    glow(true);
    return;
  }
  needle_->handCursor = true;
  needle_->on(stage::EventType::Press, "drag", [this](stage::Event&) { startDrag(); });
}

void RotaryDial::startDrag() {
  if (solved_) return;
  stage::Stage* st = stage();
  if (!st) return;
  dragging_ = true;
  st->tweens().cancelAllOf(*needle_);  // a spring-back still running gives way to the finger
  // Owned by the dial: they end with it when its view is left or the room replaced.
  auto me = shared_from_this();
  st->on(stage::EventType::Move, me, "rotaryMove", [this](stage::Event& e) { follow({e.stageX, e.stageY}); });
  st->on(stage::EventType::Release, me, "rotaryRelease", [this](stage::Event&) { release(); });
}

void RotaryDial::follow(stage::Point stagePoint) {
  if (!dragging_) return;
  const stage::Point p = stageToLocal(stagePoint);
  const double degrees = std::floor(std::atan2(p.y, p.x) * 180 / kPi + 0.5);
  needle_->rotation = degrees + 90;
  applySteps();
}

void RotaryDial::applySteps() {
  for (const StepRule& r : kSteps) {
    if (cnt_ != r.before || !touches(r.mark)) continue;
    if (r.unless && touches(r.unless)) continue;
    cnt_ = r.after;
    if (r.glows) glow(true);
  }
}

void RotaryDial::release() {
  if (!dragging_) return;
  dragging_ = false;
  if (stage::Stage* st = stage()) {
    st->off(stage::EventType::Move, this, "rotaryMove");
    st->off(stage::EventType::Release, this, "rotaryRelease");
  }
  if (touches(kFinalMark) && cnt_ == kFinalStep && conditionsHold()) {
    cnt_ = 0;
    glow(true);
    disarm();
    if (def_.staysSolved)
      if (engine::Room* room = stage::ancestorOf<engine::Room>(this)) room->noteSolved(def_.className);
    if (def_.askAd)
      if (auto* sh = shell::GameShell::of(*this)) sh->interAdFun();
    if (engine::Room* room = stage::ancestorOf<engine::Room>(this)) room->run(def_.onSuccess, *this);
    return;
  }
  if (cnt_ == 2 || cnt_ == 5) ++cnt_;
  if (stage::Stage* st = stage()) st->tween(needle_, stage::TweenProp::Rotation, 0, kSpringBackMs);
  else needle_->rotation = 0;
  glow(false);
}

bool RotaryDial::touches(const std::string& mark) const {
  auto m = childByName(mark);
  return m && tip_->stageBounds().intersects(m->stageBounds());
}

bool RotaryDial::conditionsHold() const {
  engine::Room* room = stage::ancestorOf<engine::Room>(const_cast<RotaryDial*>(this));
  if (!room) return false;
  if (!def_.precondition.empty() && !room->flag(def_.precondition)) return false;
  return room->test(def_.conditions, false, *const_cast<RotaryDial*>(this));
}

void RotaryDial::glow(bool on) {
  if (on) needle_->filters = {whiteGlow()};
  else needle_->filters.clear();
}

void RotaryDial::disarm() {
  solved_ = true;
  needle_->handCursor = false;
  needle_->off(stage::EventType::Press, "drag");
}

std::optional<std::string> RotaryDial::field(const std::string& name) const {
  if (name == "cnt") return std::to_string(cnt_);
  return stage::Clip::field(name);
}

}  // namespace puzzles
