#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "device/Counters.h"
#include "device/Http.h"
#include "shell/RemoteLevels.h"
#include "shell/remote/PackageLoader.h"
#include "stage/Clip.h"

namespace stage { class Stage; }

namespace shell {

class Mainclass;

// Levels 10 and 11: each choice fetches the level's package afresh, checks it against the digest
// shipped for the level that was requested, loads it and shows it in the room container while the
// shell counts its seconds. Failures are not shown to the player: the indicator stays up and the
// options panel leads out. They are counted for tests ("remote.<what>") and printed for debugging.
class DownloadedLevels : public RemoteLevels {
 public:
  // What this part uses of the shell.
  class Host {
   public:
    virtual ~Host() = default;
    virtual int lev() const = 0;
    virtual std::string url(int level) const = 0;  // URLArray
    virtual int playingSession() const = 0;
    virtual bool onPlayingPage(int session) const = 0;  // still the same entry of the playing page
    virtual stage::DisplayObject* loaderIndicator() = 0;  // loader_mc, null when not placed
    virtual stage::DisplayObject* roomContainer() = 0;    // cont_mc, null when not placed
    virtual void roomShown(int level) = 0;  // the package is in the container: its counter starts
    virtual stage::Stage* stage() = 0;
  };

  struct Settings {
    std::map<int, std::string> digests;  // level -> SHA-256 in lowercase hex, shipped with the game
    size_t maxPackageBytes = 16u << 20;
  };

  DownloadedLevels(std::unique_ptr<Host> host, device::HttpClient& http, std::unique_ptr<PackageLoader> loader,
                   device::Counters& counters, Settings settings);
  ~DownloadedLevels() override;  // cancels a running download; never waits for it
  DownloadedLevels(const DownloadedLevels&) = delete;
  DownloadedLevels& operator=(const DownloadedLevels&) = delete;

  static bool isRemote(int level) { return level == 10 || level == 11; }

  // startFunc with lev 10 or 11: shows loader_mc and fetches the package, cancelling a download
  // still running for an earlier choice.
  void start(int level) override;
  // The player left the playing page: a running download is cancelled, and the room shown
  // (already off the stage with its page) has all its pending work dropped.
  void abandon() override;
  bool downloading() const { return requestId_ != 0; }

 private:
  void cancelDownload();
  void onBytesComplete(int level, int choice, int session, const device::HttpResult& result);
  void onChildComplete(int level, const stage::ClipPtr& room);
  void refuse(int level, const std::string& counter, const std::string& why);

  std::unique_ptr<Host> host_;
  device::HttpClient& http_;
  std::unique_ptr<PackageLoader> loader_;
  device::Counters& counters_;
  Settings settings_;
  int requestId_ = 0;
  int choice_ = 0;  // rises with every start and cancel; a completion of an older one is stale
  stage::ClipPtr shown_;
};

// The host over the game's shell.
std::unique_ptr<DownloadedLevels::Host> hostOf(Mainclass& shell);

}  // namespace shell
