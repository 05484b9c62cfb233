#pragma once

#include <string>

namespace device {

// The ad network client. The desktop and headless stand-in shows placeholder ads on the stage's
// overlay (named "ads"): a load is ready 1000 ms later; a shown interstitial or video covers the
// stage until "ads.close" is tapped or 3000 ms pass.
class AdClient {
 public:
  virtual ~AdClient() = default;
  virtual void setAppId(const std::string& appId) = 0;
  virtual void showBanner(const std::string& unitId, int width, int height) = 0;  // bottom centre
  virtual void loadInterstitial(const std::string& unitId) = 0;
  virtual bool interstitialReady() const = 0;
  virtual void showInterstitial() = 0;
  virtual void loadVideo(const std::string& unitId) = 0;
  virtual bool videoReady() const = 0;
  virtual void showVideo() = 0;
};

}  // namespace device
