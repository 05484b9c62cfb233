#pragma once

#include <array>
#include <string>

namespace shell {

// Everything the shell is configured with: ad identifiers, outgoing links and the content
// server. The defaults are the ad network's public test units and placeholder pages; a release
// build replaces them here and nowhere else.
struct Settings {
  std::string adAppId = "ca-app-pub-3940256099942544~3347511713";
  std::string bannerUnit = "ca-app-pub-3940256099942544/6300978111";
  std::string interstitialUnit = "ca-app-pub-3940256099942544/1033173712";
  std::string videoUnit = "ca-app-pub-3940256099942544/5224354917";

  std::string ownStorePage = "https://play.google.com/store/apps/details?id=org.roomescape.game";
  std::string makerStorePage = "https://play.google.com/store/apps/dev?id=roomescape.example";

  // Walkthrough video of level N at index N (1 to 11); index 0 unused.
  std::array<std::string, 12> walkthroughLinks = walkthroughs();

  // Store pages of the maker's other games: entry N at index N (1 to 17); index 0 stays empty.
  std::array<std::string, 18> otherGames = otherGameLinks();

  // Where the packages of levels 10 and 11 lie, and their paths on that server. The default is
  // the local server of `make serve`; --content-server replaces it.
  std::string contentServer = "http://127.0.0.1:8765/";
  std::array<std::string, 2> packagePaths = {"games/brelloquin/level10", "games/brelloquin/level11"};

 private:
  static std::array<std::string, 12> walkthroughs() {
    std::array<std::string, 12> links;
    for (int n = 1; n <= 11; ++n) links[n] = "https://video.roomescape.example/walkthrough/level" + std::to_string(n);
    return links;
  }
  static std::array<std::string, 18> otherGameLinks() {
    std::array<std::string, 18> links;
    for (int n = 1; n <= 17; ++n)
      links[n] = "https://play.google.com/store/apps/details?id=org.roomescape.other" + std::to_string(n);
    return links;
  }
};

}  // namespace shell
