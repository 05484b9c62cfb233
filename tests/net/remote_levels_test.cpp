/*
 * Drives shell::DownloadedLevels through fakes for its HTTP client, package loader and host, with
 * no network and no real page. A test sets HostState, starts a level through the fixture, answers
 * the recorded request by hand, then looks at what reached the loader, the room container and the
 * counters. The fake host holds a reference to that state, so a test can change the page between
 * start and answer. Request ids count up from 1 within a test, also across a second
 * DownloadedLevels on the same client.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "device/Digest.h"
#include "shell/remote/DownloadedLevels.h"

namespace {

// Requests are completed by the test; a cancelled one can still be completed, as if its answer
// had been on its way, to show that it changes nothing.
class FakeHttp : public device::HttpClient {
 public:
  struct Request {
    std::string url;
    size_t maxBytes;
    Done done;
    bool cancelled = false;
  };
  std::map<int, Request> requests;
  int fetch(const std::string& url, size_t maxBytes, Done done) override {
    // The callback is kept, not run, so the download stays open until the test calls answer. Ids
    // follow the order of fetching: the first is 1, the next 2.
    requests[next] = {url, maxBytes, std::move(done)};
    return next++;
  }
  // Marks the request but keeps its callback, so answer(1, ...) still works after a cancel.
  void cancel(int id) override { requests.at(id).cancelled = true; }
  int pump() override { return 0; }
  bool busy() const override { return false; }
  void answer(int id, const std::string& body, bool ok = true, int status = 200) {
    device::HttpResult r;
    r.ok = ok;
    r.status = status;
    r.body = body;
    requests.at(id).done(r);
  }
  int last() const { return next - 1; }
  int next = 1;
};

class FakeLoader : public shell::PackageLoader {
 public:
  std::vector<std::pair<int, std::string>> loaded;
  bool refuse = false;
  Result load(int level, const std::string& bytes) override {
    // Recorded before the refusal, so a package that is refused here still appears in loaded.
    loaded.emplace_back(level, bytes);
    if (refuse) return {nullptr, "room.views: a room needs at least one view"};
    return {std::make_shared<stage::Clip>("room"), ""};
  }
};

// Kept outside FakeHost because the host is handed over to DownloadedLevels; the test goes on
// changing the state from here.
struct HostState {
  int level = 10;
  int session = 1;
  bool playing = true;
  std::vector<int> countersStarted;
  stage::Ptr loader = std::make_shared<stage::DisplayObject>("loader_mc");
  stage::Ptr container = std::make_shared<stage::DisplayObject>("cont_mc");
};

class FakeHost : public shell::DownloadedLevels::Host {
 public:
  explicit FakeHost(HostState& s) : s_(s) {}
  int lev() const override { return s_.level; }
  std::string url(int level) const override { return "http://127.0.0.1:9/games/brelloquin/level" + std::to_string(level); }
  int playingSession() const override { return s_.session; }
  // False when the page was left and also when it was entered again: after ++session, a download
  // begun under session 1 no longer matches.
  bool onPlayingPage(int session) const override { return s_.playing && session == s_.session; }
  stage::DisplayObject* loaderIndicator() override { return s_.loader.get(); }
  stage::DisplayObject* roomContainer() override { return s_.container.get(); }
  void roomShown(int n) override { s_.countersStarted.push_back(n); }
  stage::Stage* stage() override { return nullptr; }

 private:
  HostState& s_;
};

const std::string kPackage10 = "{\"room\": \"ten\"}";
const std::string kPackage11 = "{\"room\": \"eleven\"}";

// Members are destroyed in reverse order, so remote must stay last: it goes first, while the http,
// host and counters it works with still exist.
struct DownloadedLevelsTest : ::testing::Test {
  FakeHttp http;
  // remote takes ownership through the unique_ptr below. This pointer and the reference after it
  // are for looking in, and hold as long as remote lives.
  FakeLoader* loaderOwned = new FakeLoader;
  FakeLoader& loader = *loaderOwned;
  HostState host;
  device::Counters counters;
  static shell::DownloadedLevels::Settings settings() {
    shell::DownloadedLevels::Settings s;
    s.digests = {{10, device::sha256Hex(kPackage10)}, {11, device::sha256Hex(kPackage11)}};
    return s;
  }
  shell::DownloadedLevels remote{std::make_unique<FakeHost>(host), http, std::unique_ptr<FakeLoader>(loaderOwned), counters, settings()};

  bool shown() const { return host.container->childByName("ldr") != nullptr; }
  void playing(int level) {
    host.level = level;
    // Hidden first, so that a visible indicator afterwards shows that it was turned on again.
    host.loader->visible = false;
    remote.start(level);
  }
};

TEST_F(DownloadedLevelsTest, FetchesVerifiesAndShowsTheRequestedLevel) {
  playing(10);
  EXPECT_TRUE(host.loader->visible);
  ASSERT_EQ(http.requests.size(), 1u);
  EXPECT_EQ(http.requests[1].url, "http://127.0.0.1:9/games/brelloquin/level10");
  EXPECT_EQ(http.requests[1].maxBytes, 16u << 20);
  http.answer(1, kPackage10);
  EXPECT_FALSE(host.loader->visible);
  EXPECT_TRUE(shown());
  EXPECT_EQ(host.countersStarted, std::vector<int>{10});
  EXPECT_FALSE(remote.downloading());
}

TEST_F(DownloadedLevelsTest, RefusedDownloadsLeaveTheIndicatorAndStartNothing) {
  struct Case {
    const char* what;
    int level;
    std::string body;
    bool ok;
    int status;
    bool refuseLoad;
    const char* counter;
  };
  std::string oneByteOff = kPackage10;
  // Flipping the lowest bit turns the 'o' at index 3 into an 'n': same length, one byte different.
  oneByteOff[3] ^= 1;
  const Case cases[] = {
      {"one byte changed", 10, oneByteOff, true, 200, false, "remote.mismatched"},
      {"the other level's package", 11, kPackage10, true, 200, false, "remote.mismatched"},
      {"not found", 10, "", false, 404, false, "remote.failed"},
      {"connection closed", 10, "", false, 0, false, "remote.failed"},
      {"a package the loader refuses", 10, kPackage10, true, 200, true, "remote.refused"},
  };
  for (const auto& c : cases) {
    loader.refuse = c.refuseLoad;
    // The counters run on through the loop, so each case is checked as a step of one: the second
    // mismatch goes from 1 to 2. stol also needs a counter that has not counted yet to read as a
    // number.
    long before = std::stol(counters.value(c.counter));
    playing(c.level);
    http.answer(http.last(), c.body, c.ok, c.status);
    EXPECT_TRUE(host.loader->visible) << c.what;
    EXPECT_FALSE(shown()) << c.what;
    EXPECT_TRUE(host.countersStarted.empty()) << c.what;
    EXPECT_EQ(std::stol(counters.value(c.counter)), before + 1) << c.what;
  }
  EXPECT_EQ(loader.loaded.size(), 1u);  // only the one whose digest matched reached the loader
}

TEST_F(DownloadedLevelsTest, TheDigestIsThatOfTheLevelRequested) {
  playing(11);
  http.answer(1, kPackage11);
  ASSERT_EQ(loader.loaded.size(), 1u);
  EXPECT_EQ(loader.loaded[0].first, 11);
  EXPECT_EQ(host.countersStarted, std::vector<int>{11});
}

TEST_F(DownloadedLevelsTest, ALateCompletionIsDropped) {
  // Left the playing page while the download ran.
  playing(10);
  host.playing = false;
  http.answer(1, kPackage10);
  // Left, and chose a built-in level meanwhile.
  host.playing = true;
  playing(10);
  host.level = 3;
  http.answer(2, kPackage10);
  // Left and came back to the same level, before the new start came due.
  host.level = 10;
  playing(10);
  ++host.session;
  http.answer(3, kPackage10);
  EXPECT_FALSE(shown());
  EXPECT_TRUE(host.countersStarted.empty());
  EXPECT_TRUE(loader.loaded.empty());
  EXPECT_EQ(counters.value("remote.dropped"), "3");
}

TEST_F(DownloadedLevelsTest, ANewChoiceCancelsTheRunningDownloadAndFetchesAgain) {
  playing(10);
  playing(10);
  EXPECT_EQ(http.requests.size(), 2u);
  EXPECT_TRUE(http.requests[1].cancelled);
  http.answer(1, kPackage10);  // already on its way when cancelled
  EXPECT_FALSE(shown());
  http.answer(2, kPackage10);
  EXPECT_TRUE(shown());
  // A single entry shows that the late answer to request 1 did not start the counter as well.
  EXPECT_EQ(host.countersStarted, std::vector<int>{10});
  EXPECT_EQ(counters.value("remote.requests"), "2");
}

TEST_F(DownloadedLevelsTest, LeavingCancelsTheDownloadAndTakesTheShownRoomOut) {
  playing(11);
  remote.abandon();
  EXPECT_TRUE(http.requests[1].cancelled);
  EXPECT_FALSE(remote.downloading());
  playing(11);
  http.answer(2, kPackage11);
  ASSERT_TRUE(shown());
  remote.abandon();
  EXPECT_FALSE(shown());
  {
    // Leaving the scope runs the destructor while request 3 is still unanswered, and that must
    // cancel it.
    shell::DownloadedLevels other{std::make_unique<FakeHost>(host), http, std::make_unique<FakeLoader>(), counters, settings()};
    other.start(11);
  }
  EXPECT_TRUE(http.requests[3].cancelled);
}

// The whole digest is compared: the shipped one with any single hex character changed, in
// either half, refuses the right package before the loader sees it.
TEST_F(DownloadedLevelsTest, TheShippedDigestWithOneHexCharacterChangedRefusesThePackage) {
  const std::string shipped = device::sha256Hex(kPackage10);
  ASSERT_EQ(shipped.size(), 64u);
  // The first and last characters of each half, so a comparison that stopped after 32 would miss
  // positions 32 and 63.
  for (size_t at : {size_t{0}, size_t{31}, size_t{32}, size_t{63}}) {
    SCOPED_TRACE("hex character " + std::to_string(at));
    std::string changed = shipped;
    // Differs from whatever was there and stays valid hex: '0' becomes '1', the rest become '0'.
    changed[at] = changed[at] == '0' ? '1' : '0';
    auto s = settings();
    s.digests[10] = changed;
    auto* ownLoader = new FakeLoader;
    // Declared before other, so it outlives the host that refers to it; a fresh one for each pass
    // keeps the checks independent.
    HostState state;
    shell::DownloadedLevels other{std::make_unique<FakeHost>(state), http, std::unique_ptr<FakeLoader>(ownLoader), counters, s};
    state.loader->visible = false;
    other.start(10);
    http.answer(http.last(), kPackage10);
    EXPECT_TRUE(ownLoader->loaded.empty());
    EXPECT_TRUE(state.loader->visible);
    EXPECT_TRUE(state.countersStarted.empty());
    EXPECT_EQ(state.container->childByName("ldr"), nullptr);
  }
  EXPECT_EQ(counters.value("remote.mismatched"), "4");
}

}  // namespace
