/*
 * Takes a remote level from the player's choice to a room on the page. A start cancels the
 * download before it and fetches the package; the completion goes on only if the choice, the visit
 * and the level still match, the transfer succeeded and the digest agrees. The loader then builds
 * the room, which is put in the container before the host is told to start the counter. The shell
 * is reached only through the host interface, which an adapter at the end implements.
 */
#include "shell/remote/DownloadedLevels.h"

#include <iostream>

#include "device/Digest.h"
#include "shell/Mainclass.h"
#include "stage/Stage.h"

namespace shell {

DownloadedLevels::DownloadedLevels(std::unique_ptr<Host> host, device::HttpClient& http,
                                   std::unique_ptr<PackageLoader> loader, device::Counters& counters, Settings settings)
    : host_(std::move(host)), http_(http), loader_(std::move(loader)), counters_(counters), settings_(std::move(settings)) {}

// Cancelling goes through http_, so the client must outlive this object.
DownloadedLevels::~DownloadedLevels() { cancelDownload(); }

void DownloadedLevels::start(int level) {
  if (!isRemote(level)) return;
  // Must run before choice_ is read, because it raises the number. If choice_ was 4, the new
  // callback carries 5, and a later cancel makes it 6, which turns that callback stale.
  cancelDownload();
  if (auto* indicator = host_->loaderIndicator()) indicator->visible = true;
  const int choice = choice_;
  const int session = host_->playingSession();
  counters_.add("remote.requests");
  requestId_ = http_.fetch(host_->url(level), settings_.maxPackageBytes,
                           [this, level, choice, session](const device::HttpResult& r) {
                             onBytesComplete(level, choice, session, r);
                           });
}

void DownloadedLevels::cancelDownload() {
  ++choice_;
  if (requestId_ != 0) http_.cancel(requestId_);
  requestId_ = 0;
}

void DownloadedLevels::abandon() {
  cancelDownload();
  if (shown_) {
    // The room's pending work is dropped while shown_ still holds the room; nothing may use it
    // after the reset.
    if (auto* s = host_->stage()) s->dropWorkOf(*shown_);
    shown_->removeFromParent();
    shown_.reset();
  }
}

void DownloadedLevels::refuse(int level, const std::string& counter, const std::string& why) {
  counters_.add("remote." + counter);
  counters_.setText("remote.last_error", why);
  std::cerr << "level " << level << " not loaded: " << why << "\n";
}

void DownloadedLevels::onBytesComplete(int level, int choice, int session, const device::HttpResult& result) {
  // Tested before requestId_ is cleared: a late completion of an old choice would otherwise wipe
  // the id of the newer download, which could then no longer be cancelled.
  if (choice != choice_) return;  // superseded; the client should not even have delivered it
  requestId_ = 0;
  // Only the level still being played, on the same visit of the playing page, may be shown.
  if (!host_->onPlayingPage(session) || host_->lev() != level) {
    counters_.add("remote.dropped");
    return;
  }
  if (!result.ok) {
    // The client's own text is preferred, then the status, as in "HTTP status 404", then a fixed
    // phrase.
    std::string why = !result.error.empty() ? result.error
                      : result.status != 0 ? "HTTP status " + std::to_string(result.status)
                                           : "download failed";
    refuse(level, "failed", why);
    return;
  }
  // The digest is that of the level requested, whatever has happened since.
  auto expected = settings_.digests.find(level);
  const std::string actual = device::sha256Hex(result.body);
  // A level without a shipped digest is refused just like a wrong one, and the loader is not given
  // the bytes in either case.
  if (expected == settings_.digests.end() || expected->second != actual) {
    refuse(level, "mismatched", "package digest " + actual + " does not match the one shipped");
    return;
  }
  PackageLoader::Result loaded = loader_->load(level, result.body);
  if (!loaded.room) {
    refuse(level, "refused", loaded.error);
    return;
  }
  onChildComplete(level, loaded.room);
}

void DownloadedLevels::onChildComplete(int level, const stage::ClipPtr& room) {
  auto* container = host_->roomContainer();
  if (!container) return;
  if (auto* indicator = host_->loaderIndicator()) indicator->visible = false;
  room->name = "ldr";
  // Kept so that abandon can find the room again and drop its work.
  shown_ = room;
  container->addChild(room);
  host_->roomShown(level);
  counters_.add("remote.shown");
}

namespace {

class MainclassHost : public DownloadedLevels::Host {
 public:
  explicit MainclassHost(Mainclass& shell) : shell_(shell) {}
  int lev() const override { return shell_.lev(); }
  std::string url(int level) const override { return shell_.URLArray(level); }
  int playingSession() const override { return shell_.playingSession(); }
  bool onPlayingPage(int session) const override { return shell_.onPlayingPage(session); }
  stage::DisplayObject* loaderIndicator() override { return shell_.loaderMc(); }
  stage::DisplayObject* roomContainer() override { return shell_.contMc(); }
  void roomShown(int level) override { shell_.downloadedRoomShown(level); }
  stage::Stage* stage() override { return shell_.stage(); }

 private:
  // Held by reference, so the shell must outlive this host and the DownloadedLevels that owns it.
  Mainclass& shell_;
};

}  // namespace

std::unique_ptr<DownloadedLevels::Host> hostOf(Mainclass& shell) { return std::make_unique<MainclassHost>(shell); }

}  // namespace shell
