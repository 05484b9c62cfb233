#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "device/Counters.h"
#include "device/Http.h"
#include "shell/remote/PackageLoader.h"
#include "stage/DisplayObject.h"

namespace shell {

// Where the packages lie and what they must match.
struct RemoteLevelSettings {
  std::string contentServer = "http://127.0.0.1:8765/";
  std::map<int, std::string> digests;  // level -> SHA-256, lowercase hex; shipped with the game
  size_t maxPackageBytes = 16u << 20;
};

// The path of a level's package on the content server.
std::string packagePath(int level);

// Levels 10 and 11: each choice fetches the level's package afresh, checks it against the digest
// shipped for the level that was requested, loads it and shows it in the room container while the
// shell counts its seconds. Failures are not shown to the player: the indicator stays up and the
// options panel leads out. They are counted for tests ("remote.<what>") and printed for debugging.
class RemoteLevels {
 public:
  // What this part uses of the shell.
  class Host {
   public:
    virtual ~Host() = default;
    virtual int lev() const = 0;
    virtual bool onPlayingPage() const = 0;
    virtual stage::DisplayObject& loaderIndicator() = 0;  // loader_mc
    virtual stage::DisplayObject& roomContainer() = 0;    // cont_mc
    virtual void startCounter(int level) = 0;             // tIdN = interval(timerFuncN, 1000)
  };

  RemoteLevels(Host& host, device::HttpClient& http, PackageLoader& loader, device::Counters& counters,
               RemoteLevelSettings settings);
  ~RemoteLevels();  // cancels a running download; never waits for it
  RemoteLevels(const RemoteLevels&) = delete;
  RemoteLevels& operator=(const RemoteLevels&) = delete;

  static bool isRemote(int level) { return level == 10 || level == 11; }

  // URLArray: the address of each remote level's package, "" for the others.
  std::string url(int level) const;

  // startFunc with lev 10 or 11: shows loader_mc and fetches the package, cancelling a download
  // still running for an earlier choice.
  void start(int level);
  // The player left the playing page: a download still running is of no use any more.
  void abandon();
  bool downloading() const { return requestId_ != 0; }

 private:
  void onBytesComplete(int level, int choice, const device::HttpResult& result);
  void onChildComplete(int level, const stage::ClipPtr& room);
  void refuse(int level, const std::string& counter, const std::string& why);

  Host& host_;
  device::HttpClient& http_;
  PackageLoader& loader_;
  device::Counters& counters_;
  RemoteLevelSettings settings_;
  int requestId_ = 0;
  int choice_ = 0;  // rises with every start and abandon; a completion of an older one is stale
};

}  // namespace shell
