#include "puzzles/PressCountLock.h"

#include "engine/Recipes.h"
#include "engine/Room.h"

namespace puzzles {

namespace {

stage::ClipPtr button(const std::string& name, double x, const std::string& caption) {
  auto b = std::make_shared<stage::Clip>(name);
  b->art = stage::Art::box_(-90, -45, 180, 90, 0xFFD27A, caption);
  b->x = x;
  b->y = 130;
  return b;
}

}  // namespace

PressCountLock::PressCountLock(engine::PuzzleDef def) : stage::Clip(def.className, 1), def_(std::move(def)) {
  art = def_.art;
  for (int k = 1; k <= 3; ++k) {
    auto g = std::make_shared<stage::Clip>("g" + std::to_string(k), 4);
    for (int f = 1; f <= 4; ++f) {
      const std::string look = f == end(k) ? "done" : f == 1 ? "empty" : "frame " + std::to_string(f);
      // A gauge only shows the count: drawn as a picture, full or not by fill, so that only the
      // buttons look tappable.
      g->setFrameArt(f, engine::seenLook(stage::Art::box_(-70, -45, 140, 90, f == end(k) ? 0xBFE3B4 : 0xECECEC,
                                                          "gauge " + std::to_string(k) + ": " + look)));
      if (f > 1) g->setFrameScript(f, [this, f] { gaugeFrame(f); });
    }
    g->x = (k - 2) * 180;
    g->y = -40;
    addChild(g);
    gauges_.push_back(g);
  }
  // The room may name the buttons as its player sees them (first a1, then a2).
  const auto& names = def_.captions;
  a1_ = button("a1", -120, names.size() > 0 ? names[0] : "button a1");
  a2_ = button("a2", 120, names.size() > 1 ? names[1] : "button a2");
  addChild(a1_);
  addChild(a2_);
}

int PressCountLock::param(const std::string& name, int otherwise) const {
  auto it = def_.params.find(name);
  return it == def_.params.end() ? otherwise : it->second;
}

int PressCountLock::end(int gauge) const {
  static const int kEnds[] = {4, 2, 3};
  return param("g" + std::to_string(gauge) + ".end", kEnds[gauge - 1]);
}

void PressCountLock::onFirstAdded() {
  stage::Clip::onFirstAdded();
  for (auto* b : {a1_.get(), a2_.get()}) b->handCursor = true;
  a1_->on(stage::EventType::Press, "press", [this](stage::Event&) { pressA1(); });
  a2_->on(stage::EventType::Press, "press", [this](stage::Event&) { pressA2(); });
}

void PressCountLock::gaugeFrame(int frame) {
  auto it = def_.names.find("frame" + std::to_string(frame));
  if (it == def_.names.end()) return;
  if (engine::Room* room = stage::ancestorOf<engine::Room>(this)) room->setFlag(it->second);
}

// A send to the frame a gauge already shows runs its script again, so its flag is set again.
void PressCountLock::sendTo(stage::Clip& gauge, int frame) {
  if (gauge.currentFrame() == frame) gaugeFrame(frame);
  else gauge.gotoAndStop(frame);
}

void PressCountLock::pressA2() {
  ++count;
  if (count == param("a2.first", 2)) sendTo(gauge(1), end(1));
  if (count >= param("a2.last", 6) && gauge(2).currentFrame() == end(2) && gauge(1).currentFrame() == end(1))
    sendTo(gauge(3), end(3));
}

void PressCountLock::pressA1() {
  if (gauge(1).currentFrame() != end(1)) return;
  ++count1;
  if (count1 == param("a1.count", 4)) sendTo(gauge(2), end(2));
}

std::optional<std::string> PressCountLock::field(const std::string& name) const {
  if (name == "count") return std::to_string(count);
  if (name == "count1") return std::to_string(count1);
  return stage::Clip::field(name);
}

}  // namespace puzzles
