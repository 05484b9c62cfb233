/*
 * Simulates an ad network with plain boxes on the stage overlay and stage timers. An interstitial
 * or video goes from load to ready to shown; each has its own ready flag and load timer, but both
 * share one cover, one Close button and one cover timer. Close and that timer both end in
 * endCover. The callbacks capture this object, so the destructor cancels the timers and removes
 * the click handler before the members go.
 */
#include "device/StandInAdClient.h"

#include "device/Factories.h"
#include "stage/Clip.h"
#include "stage/Stage.h"

namespace device {
namespace {

constexpr double kCloseWidth = 160;
constexpr double kCloseHeight = 80;
constexpr double kCaptionSize = 24;
constexpr double kCloseMargin = 24;

stage::Ptr placeholder(const std::string& name, stage::Art art) {
  auto obj = std::make_shared<stage::DisplayObject>(name);
  obj->art = std::move(art);
  obj->visible = false;
  return obj;
}

}  // namespace

StandInAdClient::StandInAdClient(stage::Stage& stage, Counters& counters)
    : stage_(stage), counters_(counters), layer_(std::make_shared<stage::Clip>("ads")) {
  layer_->mouseEnabled = false;

  stage::Art bannerArt = stage::Art::box_(0, 0, 728, 90, 0xE9E4D4, "Banner ad (stand-in)");
  bannerArt.captionSize = kCaptionSize;
  banner_ = placeholder("banner", bannerArt);
  banner_->mouseEnabled = false;  // taps fall through to the game below

  stage::Art coverArt = stage::Art::box_(0, 0, stage::Stage::kWidth, stage::Stage::kHeight, 0x1E2630, "");
  coverArt.captionColor = 0xFFFFFF;
  coverArt.captionSize = 40;
  cover_ = placeholder("cover", coverArt);

  stage::Art closeArt = stage::Art::box_(0, 0, kCloseWidth, kCloseHeight, 0xF2F2F2, "Close");
  closeArt.captionSize = kCaptionSize;
  close_ = placeholder("close", closeArt);
  close_->x = stage::Stage::kWidth - kCloseWidth - kCloseMargin;
  close_->y = kCloseMargin;
  close_->handCursor = true;
  close_->on(stage::EventType::Click, "standInAds.close", [this](stage::Event&) { endCover(); });

  layer_->addChild(banner_);
  layer_->addChild(cover_);
  // Added after the cover so that it lies on top of it and can be tapped.
  layer_->addChild(close_);
  stage_.overlay()->addChild(layer_);
  counters_.setNumber("ads.showing", 0);
}

StandInAdClient::~StandInAdClient() {
  stage_.cancel(interstitial_.loadHandle);
  stage_.cancel(video_.loadHandle);
  stage_.cancel(coverHandle_);
  close_->offAll();
  layer_->removeFromParent();
}

void StandInAdClient::setAppId(const std::string& appId) { counters_.setText("ads.appId", appId); }

void StandInAdClient::showBanner(const std::string& unitId, int width, int height) {
  banner_->art.box = {0, 0, static_cast<double>(width), static_cast<double>(height)};
  banner_->x = (stage::Stage::kWidth - width) / 2;
  banner_->y = stage::Stage::kHeight - height;
  banner_->visible = true;
  counters_.setText("ads.banner.unit", unitId);
  counters_.add("ads.banner.shown");
}

void StandInAdClient::load(Kind& kind, const std::string& unitId) {
  // Counted even when the load is then ignored, so requested can exceed ready.
  counters_.add(kind.name + ".requested");
  counters_.setText(kind.name + ".unit", unitId);
  if (kind.ready || kind.loadHandle) return;  // one load at a time, as an ad network does
  kind.loadHandle = stage_.delay(kLoadMs, [this, &kind] {
    // Cleared so that a new load can start once the ready ad has been shown.
    kind.loadHandle = 0;
    kind.ready = true;
    counters_.add(kind.name + ".ready");
  });
}

void StandInAdClient::show(Kind& kind) {
  if (!kind.ready) return;
  // Used up here, so a load for the next ad may start while this one is on screen.
  kind.ready = false;
  counters_.add(kind.name + ".shown");
  cover_->art.caption = kind.caption;
  cover_->visible = true;
  close_->visible = true;
  counters_.setNumber("ads.showing", 1);
  // Without this, an ad shown 2000 ms into another would inherit the old timer and close after
  // 1000 ms instead of 3000.
  stage_.cancel(coverHandle_);
  coverHandle_ = stage_.delay(kShowMs, [this] {
    // The timer has fired, so its handle is dropped before endCover would cancel it.
    coverHandle_ = 0;
    endCover();
  });
}

void StandInAdClient::endCover() {
  stage_.cancel(coverHandle_);
  coverHandle_ = 0;
  cover_->visible = false;
  close_->visible = false;
  counters_.setNumber("ads.showing", 0);
}

bool StandInAdClient::covering() const { return cover_->visible; }

std::unique_ptr<AdClient> makeStandInAds(stage::Stage& stage, Counters& counters) {
  return std::make_unique<StandInAdClient>(stage, counters);
}

}  // namespace device
