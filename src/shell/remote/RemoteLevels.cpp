/*
 * Fetches a level's package, compares its SHA-256 with the digest held for that level, and on a
 * match hands the bytes to the loader and puts the resulting room on display. start() issues the
 * request; onBytesComplete() takes the answer through the checks in order and leaves by refuse()
 * when the download, digest or loading fails. choice_ ties an answer to the request that asked for
 * it, so both start() and abandon() turn earlier answers stale.
 */
#include "shell/remote/RemoteLevels.h"

#include <iostream>

#include "device/Digest.h"

namespace shell {

std::string packagePath(int level) { return "games/brelloquin/level" + std::to_string(level); }

RemoteLevels::RemoteLevels(Host& host, device::HttpClient& http, PackageLoader& loader,
                           device::Counters& counters, RemoteLevelSettings settings)
    : host_(host), http_(http), loader_(loader), counters_(counters), settings_(std::move(settings)) {
  // packagePath() has no leading slash, so the server part has to end in one; an empty setting
  // stays empty.
  if (!settings_.contentServer.empty() && settings_.contentServer.back() != '/') settings_.contentServer += '/';
}

RemoteLevels::~RemoteLevels() { abandon(); }

std::string RemoteLevels::url(int level) const {
  return isRemote(level) ? settings_.contentServer + packagePath(level) : std::string();
}

void RemoteLevels::start(int level) {
  if (!isRemote(level)) return;
  abandon();
  host_.loaderIndicator().visible = true;
  // Read after abandon() has raised choice_: from 4 it becomes 5 and this request carries 5. A
  // later start or abandon makes it 6, and the answer carrying 5 is then ignored.
  int choice = choice_;
  counters_.add("remote.requests");
  requestId_ = http_.fetch(url(level), settings_.maxPackageBytes,
                           [this, level, choice](const device::HttpResult& r) { onBytesComplete(level, choice, r); });
}

void RemoteLevels::abandon() {
  // Raised before the cancel, so an answer arriving during it is already stale.
  ++choice_;
  if (requestId_ != 0) http_.cancel(requestId_);
  requestId_ = 0;
}

void RemoteLevels::refuse(int level, const std::string& counter, const std::string& why) {
  counters_.add("remote." + counter);
  counters_.setText("remote.last_error", why);
  std::cerr << "level " << level << " not loaded: " << why << "\n";
}

void RemoteLevels::onBytesComplete(int level, int choice, const device::HttpResult& result) {
  if (choice != choice_) return;  // superseded; the client should not even have delivered it
  requestId_ = 0;
  // The player may have gone elsewhere since the request; only the level still being played
  // on the playing page may be shown.
  if (!host_.onPlayingPage() || host_.lev() != level) {
    counters_.add("remote.dropped");
    return;
  }
  if (!result.ok) {
    std::string why = result.error.empty() ? "download failed" : result.error;
    if (result.status != 0) why += " (HTTP " + std::to_string(result.status) + ")";
    refuse(level, "failed", why);
    return;
  }
  // The digest is that of the level requested, whatever has happened since.
  auto expected = settings_.digests.find(level);
  std::string actual = device::sha256Hex(result.body);
  // The end() test must come first, since only a found entry can be dereferenced; a level with no
  // digest is refused as well.
  if (expected == settings_.digests.end() || expected->second != actual) {
    refuse(level, "mismatched", "package digest " + actual + " does not match the one shipped");
    return;
  }
  PackageLoader::Result loaded = loader_.load(level, result.body);
  if (!loaded.room) {
    refuse(level, "refused", loaded.error);
    return;
  }
  onChildComplete(level, loaded.room);
}

void RemoteLevels::onChildComplete(int level, const stage::ClipPtr& room) {
  host_.loaderIndicator().visible = false;
  room->name = "ldr";
  host_.roomContainer().addChild(room);
  host_.startCounter(level);
  counters_.add("remote.shown");
}

}  // namespace shell
