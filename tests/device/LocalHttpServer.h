/*
 * Answers HTTP requests over plain loopback sockets, so a client can be tried against whole, cut,
 * unbounded and stalled replies. One thread accepts connections and gives each its own thread,
 * which reads a single request, picks the reply by path and closes the socket. Tests follow
 * progress through the public atomic counters and hold back the slow body with a flag. Destruction
 * stops the accepting thread first and then waits for the connection threads.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A tiny HTTP server on 127.0.0.1 (an ephemeral port) with fixed routes for client tests:
//   /ok        200 "hello, room"            /missing   404
//   /cut       announces 1000 bytes, sends 100, closes
//   /big       5000 bytes with their length  /stream    5000 bytes, no length, then closes
//   /slow      headers at once; the body only after releaseSlow() (or 10 s); notes whether the
//              client hung up first
//   /to-file   redirects to a file: URL
class LocalHttpServer {
 public:
  // The socket is already listening when the constructor returns, so a client may connect at once,
  // even before the accepting thread first runs.
  LocalHttpServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname then reads back for url().
    addr.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(listener_, 16);
    socklen_t len = sizeof addr;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
  }

  // The order matters: connections_ can still grow until the acceptor is joined, and a waiting
  // slow reply would hold up its join for up to 10 s if it were not released first.
  ~LocalHttpServer() {
    stopping_ = true;
    slowReleased = true;
    acceptor_.join();
    close(listener_);
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& t : connections_) t.join();
  }

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // The release is lasting: later slow requests get their body without waiting too.
  void releaseSlow() { slowReleased = true; }

  std::atomic<int> okServed{0};
  std::atomic<int> slowStarted{0};
  std::atomic<int> slowClientHungUp{0};
  std::atomic<int> slowFinished{0};
  std::atomic<bool> slowReleased{false};

 private:
  void acceptLoop() {
    while (!stopping_) {
      pollfd p{listener_, POLLIN, 0};
      // The 20 ms timeout brings the loop back to check stopping_ even when no client connects.
      if (poll(&p, 1, 20) <= 0) continue;
      int fd = accept(listener_, nullptr, nullptr);
      if (fd < 0) continue;
      std::lock_guard<std::mutex> lock(mutex_);
      // The socket is closed here whichever way serve() returns; for a reply without a length,
      // that close is what ends the body.
      connections_.emplace_back([this, fd] {
        serve(fd);
        close(fd);
      });
    }
  }

  // send() may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that hung
  // up into an error return instead of a SIGPIPE that would end the test process.
  static void sendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
      ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }

  // Each header line in extra must bring its own CRLF, because the last one added here is the
  // blank line that ends the headers.
  static std::string head(const std::string& status, const std::string& extra) {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + extra + "\r\n";
  }
  static std::string response(const std::string& status, const std::string& body) {
    return head(status, "Content-Length: " + std::to_string(body.size()) + "\r\n") + body;
  }

  void serve(int fd) {
    std::string request;
    char buf[1024];
    // A request may arrive in several pieces, so reading goes on until the blank line after its
    // headers.
    while (request.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = recv(fd, buf, sizeof buf, 0);
      if (n <= 0) return;
      request.append(buf, static_cast<size_t>(n));
    }
    // For "GET /ok HTTP/1.1" start is 4 and the next space is at 7, which gives the three
    // characters "/ok".
    const size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    if (path == "/ok") {
      sendAll(fd, response("200 OK", "hello, room"));
      ++okServed;
    } else if (path == "/cut") {
      sendAll(fd, head("200 OK", "Content-Length: 1000\r\n") + std::string(100, 'c'));
    } else if (path == "/big") {
      sendAll(fd, response("200 OK", std::string(5000, 'b')));
    } else if (path == "/stream") {
      sendAll(fd, head("200 OK", ""));
      for (int i = 0; i < 10; ++i) sendAll(fd, std::string(500, 's'));
    } else if (path == "/slow") {
      serveSlow(fd);
    } else if (path == "/to-file") {
      sendAll(fd, head("302 Found", "Location: file:///etc/hostname\r\nContent-Length: 0\r\n"));
    } else {
      sendAll(fd, response("404 Not Found", "not here"));
    }
  }

  void serveSlow(int fd) {
    sendAll(fd, head("200 OK", "Content-Length: 10\r\n"));
    ++slowStarted;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!slowReleased && std::chrono::steady_clock::now() < deadline) {
      pollfd p{fd, POLLIN, 0};
      char c;
      // Readable with nothing to receive means that the client hung up; a stray byte is read and
      // dropped. The hang-up is counted before the finish, so a test that waits for slowFinished
      // sees the final figure.
      if (poll(&p, 1, 10) > 0 && recv(fd, &c, 1, 0) <= 0) {
        ++slowClientHungUp;
        ++slowFinished;
        return;
      }
    }
    sendAll(fd, "0123456789");
    ++slowFinished;
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<std::thread> connections_;
};

}  // namespace testing_support
