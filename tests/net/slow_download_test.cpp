// The HTTP client on a slow link, against nginx with a rate limit (content/content_server.sh): a
// download that keeps moving is never cut, however long it takes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "device/Factories.h"
#include "device/TempFolder.h"

namespace {

using testing_support::TempFolder;

const std::string kServer = ROOMESCAPE_SOURCE_DIR "/content/content_server.sh";

// nginx serving ROOT at RATE bytes a second while it lives.
class RateLimitedServer {
 public:
  RateLimitedServer(const std::string& root, const std::string& state, const std::string& rate) : state_(state) {
    const std::string command = kServer + " start '" + root + "' '" + state + "' slow:" + rate;
    if (FILE* out = popen(command.c_str(), "r")) {
      char line[256] = {};
      if (fgets(line, sizeof line, out)) url_ = line;
      if (pclose(out) != 0) url_.clear();
    }
    while (!url_.empty() && (url_.back() == '\n' || url_.back() == '/')) url_.pop_back();
  }
  ~RateLimitedServer() {
    [[maybe_unused]] const int stopped = std::system((kServer + " stop '" + state_ + "'").c_str());
  }
  RateLimitedServer(const RateLimitedServer&) = delete;
  RateLimitedServer& operator=(const RateLimitedServer&) = delete;

  const std::string& url() const { return url_; }

 private:
  std::string state_;
  std::string url_;
};

TEST(SlowDownload, ASteadyTransferLongerThanTheStallLimitCompletes) {
  if (access("/usr/sbin/nginx", X_OK) != 0) GTEST_SKIP() << "no nginx";
  for (const char* v : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"}) unsetenv(v);
  TempFolder root, state;
  const std::string body(10000, 'r');
  testing_support::writeFile(root.file("package"), body);
  RateLimitedServer server(root.path(), state.path(), "2k");
  ASSERT_FALSE(server.url().empty()) << "nginx did not start";

  device::HttpSettings quick;
  quick.stallTimeoutMs = 1500;  // a total limit this short would cut the transfer at 1.5 s
  auto http = device::makeCurlHttpClient(quick);
  std::optional<device::HttpResult> got;
  const auto started = std::chrono::steady_clock::now();
  http->fetch(server.url() + "/package", 1 << 20, [&](const device::HttpResult& r) { got = r; });
  while (!got && std::chrono::steady_clock::now() - started < std::chrono::seconds(30)) {
    http->pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  const auto took = std::chrono::steady_clock::now() - started;
  ASSERT_TRUE(got) << "no answer within 30 s";
  EXPECT_TRUE(got->ok) << got->error;
  EXPECT_EQ(got->body, body);
  EXPECT_GT(took, std::chrono::milliseconds(3 * quick.stallTimeoutMs)) << "the rate limit did not hold";
}

}  // namespace
