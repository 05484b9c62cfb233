/*
 * Builds a two-page scene from plain boxes, labels and handlers to exercise clicks, frames,
 * tweens, dragging, drawing, tilt and keys. The root clip has one frame per page and places the
 * room and buttons through factories. Handlers change counters and flags in the room or the root,
 * and field turns these into text under fixed names, so a test can read the state without looking
 * at the picture. Handlers on the stage are registered only once the clip is on one.
 */
#include "support/DemoScene.h"

#include "app/ValueText.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

namespace app {

namespace {

using stage::Art;
using stage::EventType;

// Makes the look and the hand cursor only; the caller hangs the click handler on it and adds it to
// a parent.
std::shared_ptr<stage::DisplayObject> button(const std::string& name, double x, double y, double w, double h,
                                             uint32_t fill, const std::string& caption) {
  auto b = std::make_shared<stage::DisplayObject>(name);
  b->x = x;
  b->y = y;
  b->art = Art::box_(0, 0, w, h, fill, caption);
  b->art.shape = Art::Shape::RoundRect;
  b->art.captionSize = 20;
  b->handCursor = true;
  return b;
}

// Takes no mouse input, so a label lying over something else does not catch its clicks.
std::shared_ptr<stage::TextField> label(const std::string& name, double x, double y, const std::string& text,
                                        double size = 22) {
  auto t = std::make_shared<stage::TextField>(name, text);
  t->x = x;
  t->y = y;
  t->size = size;
  t->colour = 0xF0F0F0;
  t->mouseEnabled = false;
  return t;
}

// One page's worth of things to tap and drag. The closures below hold plain pointers to children,
// which the room keeps alive by owning them; a shared pointer to an object inside its own handler
// would keep that object alive for good.
class DemoRoom : public stage::Clip {
 public:
  DemoRoom(device::Device& device) : stage::Clip("bgClip", 1), device_(device) {}

  // Must run before the room is added to the stage: onFirstAdded registers tiltHandler_, which is
  // set here.
  void build() {
    art = Art::box_(40, 90, 1200, 640, 0x3A4450, "");
    art.line = 0x8090A0;
    mouseEnabled = false;

    counter_ = label("counter", 80, 210, "taps: 0");
    addChild(counter_);
    auto count = button("count_btn", 80, 130, 220, 64, 0x6FB36F, "count +1");
    count->on(EventType::Click, "count", [this](stage::Event&) {
      ++taps_;
      counter_->text = "taps: " + std::to_string(taps_);
    });
    addChild(count);

    auto lamp = std::make_shared<stage::Clip>("lamp", 3);
    const char* states[] = {"lamp — off", "lamp — dim", "lamp — bright"};
    const uint32_t fills[] = {0x505050, 0xB0A040, 0xFFF080};
    for (int f = 1; f <= 3; ++f) {
      // Frames count from 1 and the arrays from 0, hence f - 1.
      Art a = Art::box_(0, 0, 180, 180, fills[f - 1], states[f - 1]);
      a.shape = Art::Shape::Ellipse;
      a.captionSize = 18;
      lamp->setFrameArt(f, a);
    }
    lamp->addLabel("off", 1);
    lamp->addLabel("dim", 2);
    lamp->addLabel("bright", 3);
    stage::Clip* lampRaw = lamp.get();
    // Only frames 1 and 3 touch the glow. A click reaches frame 2 from frame 1, where the filters
    // were just cleared, so dim shows none; going from 3 to 1 takes the glow away again.
    lamp->setFrameScript(1, [lampRaw] { lampRaw->filters.clear(); });
    lamp->setFrameScript(3, [lampRaw] {
      stage::GlowFilter glow;
      glow.colour = 0xFFFF66;
      glow.blurX = glow.blurY = 24;
      lampRaw->filters = {glow};
    });
    lamp->x = 380;
    lamp->y = 130;
    lamp->handCursor = true;
    lamp->on(EventType::Click, "step", [lampRaw](stage::Event&) {
      // Steps through the frames in a ring: 1 % 3 + 1 is 2, 2 % 3 + 1 is 3, and 3 % 3 + 1 is 1
      // again.
      lampRaw->gotoAndStop(lampRaw->currentFrame() % lampRaw->totalFrames() + 1);
    });
    addChild(lamp);

    // The lid lies over the secret button until tapped, then slides down out of its way.
    auto secret = button("secret_btn", 640, 140, 220, 90, 0xC06060, "secret");
    secret->on(EventType::Click, "find", [this](stage::Event&) {
      found_ = true;
      secretText_->text = "found the secret";
    });
    addChild(secret);
    // Added after the secret button and so above it. It spans y 120 to 250 over the button's 140
    // to 230; at its end position of 300 it is clear of the button.
    auto lid = button("lid", 620, 120, 260, 130, 0x907050, "lid — closed");
    lid->art.shape = Art::Shape::Rect;
    stage::DisplayObject* lidRaw = lid.get();
    lid->on(EventType::Click, "slide", [this, lidRaw](stage::Event&) {
      // The lid opens once. Further clicks, during the slide or after it, must not start another
      // tween.
      if (lidOpen_ || sliding_) return;
      sliding_ = true;
      lidRaw->art.caption = "lid — sliding";
      stage::TweenOptions o;
      o.ease = stage::Ease::QuadOut;
      // The slide holds the room: finishing the demo mid-slide takes the room off the scene.
      o.onComplete = [room = std::static_pointer_cast<DemoRoom>(self()), lidRaw] {
        room->sliding_ = false;
        room->lidOpen_ = true;
        lidRaw->art.caption = "lid — open";
      };
      lidRaw->stage()->tween(lidRaw->self(), stage::TweenProp::Y, 300, 500, o);
    });
    addChild(lid);
    secretText_ = label("secret_txt", 640, 250, "", 20);
    addChild(secretText_);

    auto box = button("drag_box", 960, 130, 140, 100, 0x5080C0, "drag me");
    box->art.shape = Art::Shape::Rect;
    stage::DisplayObject* boxRaw = box.get();
    box->on(EventType::Press, "grab", [this, boxRaw](stage::Event&) {
      stage::Stage* s = boxRaw->stage();
      // Adding a child that is already here moves it to the top of the order.
      addChild(boxRaw->self());  // carried above everything else in the room
      s->startDrag(boxRaw->self());
      // Listens on the stage rather than on the box, so the drop does not depend on the pointer
      // being over the box when it is let go.
      s->on(EventType::Release, self(), "drop", [this](stage::Event& e) {
        stage::Stage* st = e.currentTarget ? e.currentTarget->stage() : nullptr;
        // The listener stays after a drop and so also hears the release of ordinary taps; only one
        // that ends a drag may count.
        if (!st || !st->dragging()) return;
        st->stopDrag();
        ++drops_;
      });
    });
    addChild(box);

    // Run-time vector drawing: a filled triangle and a zigzag.
    auto sketch = std::make_shared<stage::DisplayObject>("sketch");
    sketch->x = 80;
    sketch->y = 420;
    sketch->graphics.beginFill(0x70C0C0, 0.8);
    sketch->graphics.moveTo(0, 120);
    sketch->graphics.lineTo(80, 0);
    sketch->graphics.lineTo(160, 120);
    sketch->graphics.endFill();
    // Set after the fill has ended, so the triangle has no outline and only the zigzag is stroked.
    sketch->graphics.lineStyle(4, 0xFFFFFF);
    sketch->graphics.moveTo(190, 120);
    // Odd points go up to y 20 and even ones down to 120: the first is (220, 20), the last (370,
    // 120).
    for (int i = 1; i <= 6; ++i) sketch->graphics.lineTo(190 + i * 30, i % 2 ? 20 : 120);
    sketch->mouseEnabled = false;
    addChild(sketch);

    auto tiltText = label("tilt_txt", 480, 480, "tilt: none", 20);
    addChild(tiltText);
    stage::TextField* tiltRaw = tiltText.get();
    // Kept in a field because the room has no stage yet while it is being built. The text shows
    // three axes, but only the first is stored for field.
    tiltHandler_ = [this, tiltRaw](stage::Event& e) {
      tiltX_ = e.accelX;
      tiltRaw->text = "tilt: " + numberText(e.accelX) + " " + numberText(e.accelY) + " " + numberText(e.accelZ);
    };

    auto link = button("link_btn", 480, 560, 260, 64, 0x8070B0, "open a link");
    link->on(EventType::Click, "open", [this](stage::Event&) {
      // Without a platform the click does nothing.
      if (device_.platform) device_.platform->openLink("https://example.org/roomescape");
    });
    addChild(link);

    auto tilted = std::make_shared<stage::DisplayObject>("tilted");
    tilted->x = 900;
    tilted->y = 520;
    tilted->rotation = 20;
    tilted->art = Art::box_(-90, -40, 180, 80, 0xD0D0D0, "rotated placeholder");
    tilted->mouseEnabled = false;
    addChild(tilted);
  }

  void onFirstAdded() override {
    stage::Clip::onFirstAdded();
    if (stage::Stage* s = stage()) s->on(EventType::Accelerometer, self(), "tilt", tiltHandler_);
  }

  // Names not known here go on to the base class, so its own fields stay readable.
  std::optional<std::string> field(const std::string& n) const override {
    if (n == "taps") return std::to_string(taps_);
    if (n == "lidOpen") return boolText(lidOpen_);
    if (n == "found") return boolText(found_);
    if (n == "drops") return std::to_string(drops_);
    if (n == "tiltX") return numberText(tiltX_);
    return stage::Clip::field(n);
  }

 private:
  device::Device& device_;
  std::shared_ptr<stage::TextField> counter_;
  std::shared_ptr<stage::TextField> secretText_;
  stage::Handler tiltHandler_;
  int taps_ = 0;
  int drops_ = 0;
  bool lidOpen_ = false;
  // True only between the click and the end of the tween, when lidOpen_ takes over; nothing sets
  // either back within the same room.
  bool sliding_ = false;
  bool found_ = false;
  double tiltX_ = 0;
};

// Frame 1 is the page "demo" and frame 2 the page "done". Children placed with 1, 1 belong to the
// first and those with 2, 2 to the second, so changing page is just a gotoAndStop to a label.
class DemoRoot : public stage::Clip {
 public:
  DemoRoot(device::Device& device) : stage::Clip("", 2), device_(device) {
    addLabel("demo", 1);
    addLabel("done", 2);
    art = Art::box_(0, 0, stage::Stage::kWidth, stage::Stage::kHeight, 0x262B31, "");
    art.lineWidth = 0;
    mouseEnabled = false;
    addChild(label("title", 40, 30, "roomescape — stage demo", 30));

    placeChild("bgClip", 1, 1, [this] {
      auto room = std::make_shared<DemoRoom>(device_);
      room->build();
      return room;
    });
    placeChild("finish_btn", 1, 1, [this] {
      auto b = button("finish_btn", 1000, 640, 200, 64, 0xD08040, "finish");
      b->on(EventType::Click, "finish", [this](stage::Event&) { gotoAndStop("done"); });
      return b;
    });
    placeChild("done_txt", 2, 2, [] { return label("done_txt", 440, 360, "done — press back to return", 30); });
    placeChild("again_btn", 2, 2, [this] {
      auto b = button("again_btn", 540, 440, 200, 64, 0x6FB36F, "again");
      b->on(EventType::Click, "again", [this](stage::Event&) { gotoAndStop("demo"); });
      return b;
    });

    // Left to the frame script since the clip is on no stage while its constructor runs.
    setFrameScript(1, [this] { listen(); });
  }

  std::optional<std::string> field(const std::string& n) const override {
    if (n == "backPresses") return std::to_string(backPresses_);
    if (n == "activations") return std::to_string(activations_);
    if (n == "deactivations") return std::to_string(deactivations_);
    return stage::Clip::field(n);
  }

 private:
  void listen() {
    stage::Stage* s = stage();
    if (!s) return;
    s->on(EventType::KeyDown, self(), "back", [this](stage::Event& e) {
      if (e.key != stage::Key::Back) return;
      // Counted on both pages, though only "done" has a page to go back to.
      ++backPresses_;
      if (currentLabel() == "done") gotoAndStop("demo");
    });
    s->on(EventType::Activate, self(), "activate", [this](stage::Event&) { ++activations_; });
    s->on(EventType::Deactivate, self(), "deactivate", [this](stage::Event&) { ++deactivations_; });
  }

  device::Device& device_;
  int backPresses_ = 0;
  int activations_ = 0;
  int deactivations_ = 0;
};

}  // namespace

// The root and its room keep a reference to device, which must therefore outlive the scene.
std::shared_ptr<stage::Clip> makeDemoScene(device::Device& device) { return std::make_shared<DemoRoot>(device); }

}  // namespace app
