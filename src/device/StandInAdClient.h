#pragma once

#include <memory>
#include <string>

#include "device/Ads.h"
#include "device/Counters.h"

namespace stage {
class Stage;
class Clip;
class DisplayObject;
}  // namespace stage

namespace device {

// Placeholder ads on the stage's overlay, in one child named "ads":
//   "banner"  728 x 90 at the bottom centre; takes no taps, so the game below keeps them
//   "cover"   the whole stage while an interstitial or video shows; swallows taps
//   "close"   on the cover; tapping it ends the ad
// A load is ready 1000 ms later; a shown ad ends when closed or after 3000 ms; showing uses up
// the ready ad. Counters: ads.appId, ads.banner.unit, ads.banner.shown, and per kind
// (interstitial, video) .unit, .requested, .ready, .shown.
// The stage must outlive the client.
class StandInAdClient : public AdClient {
 public:
  static constexpr double kLoadMs = 1000;
  static constexpr double kShowMs = 3000;

  StandInAdClient(stage::Stage& stage, Counters& counters);
  ~StandInAdClient() override;
  StandInAdClient(const StandInAdClient&) = delete;
  StandInAdClient& operator=(const StandInAdClient&) = delete;

  void setAppId(const std::string& appId) override;
  void showBanner(const std::string& unitId, int width, int height) override;
  void loadInterstitial(const std::string& unitId) override { load(interstitial_, unitId); }
  bool interstitialReady() const override { return interstitial_.ready; }
  void showInterstitial() override { show(interstitial_); }
  void loadVideo(const std::string& unitId) override { load(video_, unitId); }
  bool videoReady() const override { return video_.ready; }
  void showVideo() override { show(video_); }

  bool covering() const;  // an interstitial or video is on screen

 private:
  struct Kind {
    std::string name;     // counter prefix: "ads.interstitial"
    std::string caption;  // on the cover
    bool ready = false;
    int loadHandle = 0;   // pending load, 0 when none
  };
  void load(Kind& kind, const std::string& unitId);
  void show(Kind& kind);
  void endCover();

  stage::Stage& stage_;
  Counters& counters_;
  std::shared_ptr<stage::Clip> layer_;
  std::shared_ptr<stage::DisplayObject> banner_;
  std::shared_ptr<stage::DisplayObject> cover_;
  std::shared_ptr<stage::DisplayObject> close_;
  Kind interstitial_{"ads.interstitial", "Advertisement (stand-in)"};
  Kind video_{"ads.video", "Video advertisement (stand-in)"};
  int coverHandle_ = 0;
};

}  // namespace device
