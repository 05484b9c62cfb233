/*
 * Exercises an HttpClient against a local server the fixture starts afresh for each test. Results
 * reach their callbacks only while the test calls pump(), so the tests drive delivery themselves.
 * Counters kept by the server tell when a request has started or ended, which lets the cancel,
 * destroy and stall tests act at a known point and then see that the client hung up.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "device/Factories.h"
#include "device/LocalHttpServer.h"

namespace device {
namespace {

using testing_support::LocalHttpServer;

// Pumps the client until `done` holds (or a generous deadline passes); true if it held.
bool pumpUntil(HttpClient& http, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  // The condition is tested before the first pump, so one that already holds returns true with
  // nothing delivered.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    http.pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// Polls without pumping, so a result that arrives meanwhile stays undelivered; the cancel tests
// rely on this, and it still works once the client is gone.
bool waitFor(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // libcurl takes proxies from these variables, and one set on the machine could divert requests
    // meant for the local server. The client member already exists here, but no fetch has been
    // made yet.
    for (const char* v : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
      unsetenv(v);
  }
  // Declared before the client so that it is destroyed after it: members go in reverse order.
  LocalHttpServer server;
  std::unique_ptr<HttpClient> http = makeCurlHttpClient();
};

TEST_F(HttpTest, OutcomesArriveOnThePumpingThread) {
  const struct {
    std::string url;
    size_t maxBytes;
    bool ok;
    int status;
    std::string body;
    // Matched as a substring, so an empty one fits whatever the result says. "onnect" fits both
    // "Connect" and "connect".
    std::string error;
  } cases[] = {
      {server.url("/ok"), 1000, true, 200, "hello, room", ""},
      {server.url("/ok"), 11, true, 200, "hello, room", ""},  // exactly at the cap
      {server.url("/ok"), 10, false, 200, "", "too large"},      // one past it
      {server.url("/missing"), 1000, false, 404, "not here", "HTTP status 404"},
      {server.url("/cut"), 5000, false, 200, "", "transfer closed"},
      {server.url("/big"), 1000, false, 200, "", "too large"},
      {server.url("/stream"), 1000, false, 200, "", "too large"},
      {server.url("/to-file"), 1000, false, 302, "", "file"},
      {"file:///etc/hostname", 1000, false, 0, "", "file"},
      {"http://127.0.0.1:1/refused", 1000, false, 0, "", "onnect"},
  };
  std::vector<std::optional<HttpResult>> results(std::size(cases));
  const auto game = std::this_thread::get_id();
  // Stays true through the whole loop, so a callback run from inside fetch() fails the test.
  bool inFetch = true;
  for (size_t i = 0; i < std::size(cases); ++i) {
    // The index is captured by value because the loop has moved on by the time the callback runs.
    http->fetch(cases[i].url, cases[i].maxBytes, [&, i](const HttpResult& r) {
      EXPECT_FALSE(inFetch);
      EXPECT_EQ(std::this_thread::get_id(), game);
      results[i] = r;
    });
  }
  inFetch = false;
  EXPECT_TRUE(http->busy());
  // busy() must hold until the last callback has run, otherwise a slot in results would still be
  // empty below.
  ASSERT_TRUE(pumpUntil(*http, [&] { return !http->busy(); }));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].url);
    ASSERT_TRUE(results[i]);
    EXPECT_EQ(results[i]->ok, cases[i].ok);
    EXPECT_EQ(results[i]->status, cases[i].status);
    EXPECT_EQ(results[i]->body, cases[i].body);
    EXPECT_NE(results[i]->error.find(cases[i].error), std::string::npos) << results[i]->error;
  }
  EXPECT_EQ(http->pump(), 0);
}

TEST_F(HttpTest, CancelledDownloadIsAbortedAndNeverCompletes) {
  bool called = false;
  int id = http->fetch(server.url("/slow"), 1000, [&](const HttpResult&) { called = true; });
  // Cancelling only after the server has the request makes this an abort of a running transfer.
  ASSERT_TRUE(waitFor([&] { return server.slowStarted == 1; }));
  http->cancel(id);
  EXPECT_FALSE(http->busy());
  ASSERT_TRUE(waitFor([&] { return server.slowFinished == 1; }));
  // Tells a hang-up from a handler that ended by sending its body.
  EXPECT_EQ(server.slowClientHungUp, 1);
  http->cancel(id);      // again: nothing
  http->cancel(12345);   // unknown: nothing
  http->fetch(server.url("/ok"), 1000, nullptr);  // the client still works
  // Pumping here also gives the cancelled fetch its chance to be delivered wrongly, which gives
  // the last check its force.
  ASSERT_TRUE(pumpUntil(*http, [&] { return !http->busy(); }));
  EXPECT_FALSE(called);
}

TEST_F(HttpTest, CancelAfterTheResponseArrivedStillDropsIt) {
  bool called = false;
  int id = http->fetch(server.url("/ok"), 1000, [&](const HttpResult&) { called = true; });
  ASSERT_TRUE(waitFor([&] { return server.okServed == 1; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // likely posted by now; either way
  http->cancel(id);
  // A cancelled result is neither delivered nor counted by pump().
  EXPECT_EQ(http->pump(), 0);
  EXPECT_FALSE(called);
}

TEST_F(HttpTest, DestroyingTheClientDoesNotWaitForADownload) {
  http->fetch(server.url("/slow"), 1000, [](const HttpResult&) { ADD_FAILURE() << "delivered after destruction"; });
  ASSERT_TRUE(waitFor([&] { return server.slowStarted == 1; }));
  http.reset();  // the server never releases the body before the client hangs up
  ASSERT_TRUE(waitFor([&] { return server.slowFinished == 1; }));
  EXPECT_EQ(server.slowClientHungUp, 1);
}

// A transfer that stops moving (here: headers, then nothing) ends once no byte has come for the
// stall limit, and the client hangs up; a steady slow one is never cut (tests/net).
TEST_F(HttpTest, AStalledTransferEndsAfterTheStallLimit) {
  HttpSettings quick;
  quick.stallTimeoutMs = 600;
  auto client = makeCurlHttpClient(quick);
  std::optional<HttpResult> got;
  // Taken before the fetch, so the measured time covers the full 600 ms wait.
  const auto started = std::chrono::steady_clock::now();
  client->fetch(server.url("/slow"), 1000, [&](const HttpResult& r) { got = r; });
  ASSERT_TRUE(pumpUntil(*client, [&] { return got.has_value(); }));
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_GE(took, std::chrono::milliseconds(600));
  EXPECT_LT(took, std::chrono::seconds(5));  // the server would send its body after 10 s
  EXPECT_FALSE(got->ok);
  EXPECT_NE(got->error.find("stalled"), std::string::npos) << got->error;
  ASSERT_TRUE(waitFor([&] { return server.slowFinished == 1; }));
  EXPECT_EQ(server.slowClientHungUp, 1);
}

}  // namespace
}  // namespace device
