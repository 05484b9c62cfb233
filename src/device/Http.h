#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace device {

struct HttpResult {
  bool ok = false;      // a complete 2xx response within the size cap
  int status = 0;       // HTTP status, 0 when none was received
  std::string body;     // raw bytes
  std::string error;    // why it failed, for debug output
};

// A download has no time limit as a whole: on a slow link it takes as long as it needs.
struct HttpSettings {
  long connectTimeoutMs = 5000;
  long stallTimeoutMs = 60000;  // no byte for this long ends the transfer
};

// Fetches raw bytes. Completion is delivered on the game thread (by pump()), never inside
// fetch(). A cancelled request never completes; the caller cancels one it has superseded.
class HttpClient {
 public:
  using Done = std::function<void(const HttpResult&)>;
  virtual ~HttpClient() = default;
  virtual int fetch(const std::string& url, size_t maxBytes, Done done) = 0;  // request id
  virtual void cancel(int requestId) = 0;
  virtual int pump() = 0;  // runs completions that arrived; returns how many
  virtual bool busy() const = 0;
};

}  // namespace device
