// Ads and outgoing links.
#include "shell/Mainclass.h"

namespace shell {

// Shows an interstitial only if one is already loaded; otherwise this call just requests one.
void Mainclass::interAdFun() {
  if (device_.ads->interstitialReady())
    device_.ads->showInterstitial();
  else
    device_.ads->loadInterstitial(settings_.interstitialUnit);
}

void Mainclass::videoAdFun() {
  if (device_.ads->videoReady())
    device_.ads->showVideo();
  else
    device_.ads->loadVideo(settings_.videoUnit);
}

void Mainclass::rateFun() { device_.platform->openLink(settings_.ownStorePage); }

void Mainclass::decorefun() { device_.platform->openLink(settings_.makerStorePage); }

// The check keeps 0 and tile 12 from being used as an index, since the link array ends at index
// 11.
void Mainclass::walkFun() {
  if (lev_ >= 1 && lev_ <= kLevels) device_.platform->openLink(settings_.walkthroughLinks[lev_]);
}

}  // namespace shell
