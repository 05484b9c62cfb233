/*
 * Runs HTTP downloads on one worker thread and hands the results to the thread that calls pump().
 * fetch() queues a Transfer in the inbox and wakes the worker, which starts it on libcurl's multi
 * handle, gathers its bytes through callbacks and posts the outcome to the outbox. pump() empties
 * the outbox and runs the completions still held in pending_. That map belongs to the calling
 * thread and needs no lock, while the inbox, the cancelled ids, the outbox and the stop flag are
 * shared under mutex_.
 */
#include <curl/curl.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "device/Factories.h"

namespace device {
namespace {

constexpr long kMaxRedirects = 5;

using Clock = std::chrono::steady_clock;

// One request as the worker thread sees it.
struct Transfer {
  int id = 0;
  std::string url;
  size_t maxBytes = 0;
  HttpSettings settings;
  CURL* easy = nullptr;
  HttpResult result;
  bool tooLarge = false;
  bool stalled = false;
  Clock::time_point lastByte;  // the start, then the arrival of the latest byte
  char error[CURL_ERROR_SIZE] = {};

  // run() takes the handle out of the multi handle before a Transfer dies. A request dropped
  // before configure() still has a null handle, which libcurl ignores.
  ~Transfer() { curl_easy_cleanup(easy); }
};

size_t receiveHeader(char*, size_t size, size_t count, void* user) {
  // Headers count as progress too, so a chain of redirects without body bytes keeps the stall
  // timer fresh.
  static_cast<Transfer*>(user)->lastByte = Clock::now();
  return size * count;
}

size_t receive(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  t->lastByte = Clock::now();
  // Tested before appending, so the body never grows past the cap: with maxBytes 10 and 8 bytes
  // held, a block of 3 would make 11 and is refused whole.
  if (t->result.body.size() + bytes > t->maxBytes) {
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  t->result.body.append(data, bytes);
  return bytes;
}

// A slow link may take as long as it needs; only a transfer that stops moving is ended.
int checkStall(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  const auto quiet = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t->lastByte);
  // With the default of 60000 ms, 59999 ms of silence goes on and 60000 ms ends the transfer.
  if (quiet.count() < t->settings.stallTimeoutMs) return 0;
  t->stalled = true;
  return 1;  // aborts the transfer
}

// The handle keeps raw pointers to t, so t must stay at one address while the handle lives; run()
// therefore moves the unique_ptr, not the Transfer.
bool configure(Transfer& t) {
  t.easy = curl_easy_init();
  if (!t.easy) return false;
  CURL* e = t.easy;
  curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &receive);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
  // Keeps libcurl from using signals for timeouts, which do not mix with a worker thread.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, t.settings.connectTimeoutMs);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &receiveHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &checkStall);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
  // Progress callbacks are off by default; without this line checkStall() would not run.
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  t.lastByte = Clock::now();
  // Refuses an announced oversize body before any of it arrives; receive() caps the rest.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBytes));
  curl_easy_setopt(e, CURLOPT_USERAGENT, "roomescape");
  return true;
}

void describeOutcome(Transfer& t, CURLcode code) {
  HttpResult& r = t.result;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  r.status = static_cast<int>(status);
  // The flags come before the code because an abort from our own callbacks reaches here as a
  // general libcurl error that hides the reason.
  if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    r.ok = false;
    r.body.clear();
    r.error = "response too large (over " + std::to_string(t.maxBytes) + " bytes)";
  } else if (t.stalled) {
    r.ok = false;
    r.body.clear();
    r.error = "the transfer stalled: no byte for " + std::to_string(t.settings.stallTimeoutMs) + " ms";
  } else if (code != CURLE_OK) {
    r.ok = false;
    r.body.clear();
    r.error = t.error[0] ? t.error : curl_easy_strerror(code);
  } else if (status < 200 || status > 299) {
    // A complete answer with a status such as 404 fails but keeps its body, unlike the failures
    // above.
    r.ok = false;
    r.error = "HTTP status " + std::to_string(status);
  } else {
    r.ok = true;
  }
}

class CurlHttpClient : public HttpClient {
 public:
  explicit CurlHttpClient(HttpSettings settings) : settings_(settings) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    // Started last, because run() uses multi_ at once.
    worker_ = std::thread([this] { run(); });
  }

  // Never waits for a download: the worker drops its transfers as soon as it wakes.
  ~CurlHttpClient() override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    // The worker must be gone before multi_ is cleaned up. Completions still pending are destroyed
    // without being run.
    worker_.join();
    curl_multi_cleanup(multi_);
  }

  int fetch(const std::string& url, size_t maxBytes, Done done) override {
    auto t = std::make_unique<Transfer>();
    t->id = nextId_++;
    t->url = url;
    t->maxBytes = maxBytes;
    t->settings = settings_;
    const int id = t->id;
    // Recorded before the worker can see the request, so pump() finds the completion however fast
    // the result arrives.
    pending_[id] = std::move(done);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      inbox_.push_back(std::move(t));
    }
    curl_multi_wakeup(multi_);
    return id;
  }

  void cancel(int requestId) override {
    // Dropping the completion here is what guarantees it will not run; telling the worker only
    // saves the rest of the download. Unknown or finished ids do nothing.
    if (!pending_.erase(requestId)) return;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      cancelled_.insert(requestId);
    }
    curl_multi_wakeup(multi_);
  }

  int pump() override {
    std::vector<std::pair<int, HttpResult>> arrived;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      arrived.swap(outbox_);
    }
    int ran = 0;
    for (auto& [id, result] : arrived) {
      auto it = pending_.find(id);
      if (it == pending_.end()) continue;  // cancelled after it finished
      // Moved out and erased before the call, since the completion may itself call fetch() or
      // cancel() and change pending_. No lock is held here, so those calls cannot deadlock.
      Done done = std::move(it->second);
      pending_.erase(it);
      if (done) done(result);
      ++ran;
    }
    return ran;
  }

  bool busy() const override { return !pending_.empty(); }

 private:
  void run() {
    std::map<int, std::unique_ptr<Transfer>> active;
    for (;;) {
      std::vector<std::unique_ptr<Transfer>> incoming;
      std::set<int> cancels;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) break;
        // Both lists are taken under one lock, so a cancel is seen together with its request or
        // after it, not before it.
        incoming.swap(inbox_);
        cancels.swap(cancelled_);
      }
      for (auto& t : incoming) {
        if (cancels.count(t->id)) continue;
        if (!configure(*t)) {
          t->result.error = "could not start the request";
          post(*t);
          continue;
        }
        curl_multi_add_handle(multi_, t->easy);
        active[t->id] = std::move(t);
      }
      for (int id : cancels) {
        auto it = active.find(id);
        if (it == active.end()) continue;
        curl_multi_remove_handle(multi_, it->second->easy);
        active.erase(it);
      }

      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        const CURLcode code = msg->data.result;
        // The message belongs to libcurl and is lost once the handle is removed, so t and code are
        // read first.
        curl_multi_remove_handle(multi_, msg->easy_handle);
        describeOutcome(*t, code);
        post(*t);
        active.erase(t->id);
      }
      // Sleeps until there is network activity, a wakeup or one second has passed. A wakeup sent
      // before this call is remembered and ends the wait at once.
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    for (auto& [id, t] : active) curl_multi_remove_handle(multi_, t->easy);
  }

  void post(Transfer& t) {
    std::lock_guard<std::mutex> lock(mutex_);
    outbox_.emplace_back(t.id, std::move(t.result));
  }

  const HttpSettings settings_;

  // Game thread only.
  int nextId_ = 1;
  std::map<int, Done> pending_;

  // Shared with the worker, under mutex_.
  std::mutex mutex_;
  bool stopping_ = false;
  std::vector<std::unique_ptr<Transfer>> inbox_;
  std::set<int> cancelled_;
  std::vector<std::pair<int, HttpResult>> outbox_;

  CURLM* multi_ = nullptr;
  std::thread worker_;
};

}  // namespace

std::unique_ptr<HttpClient> makeCurlHttpClient(HttpSettings settings) {
  return std::make_unique<CurlHttpClient>(settings);
}

}  // namespace device
