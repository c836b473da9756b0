// A loopback HTTP server for the tests of the online services: each path answers with a status,
// a body and optional headers that the test may change at any time; "stall" answers keep the
// body open until the server stops; requests are counted per path.
//
//   testsupport::LoopbackServer server;
//   server.Answer("/config", 200, R"({"storyLevelSort":"1,0"})");
//   server.Url("/config");            // "http://127.0.0.1:PORT/config"
//   server.Count("/config");          // requests served there
#pragma once

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

class LoopbackServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    bool stall = false;  // send the first byte, then nothing until the server stops
  };

  LoopbackServer() {
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      Reply reply;
      {
        std::lock_guard lock(mutex_);
        ++counts_[req.path];
        auto it = replies_.find(req.path);
        if (it == replies_.end()) {
          res.status = 404;
          return;
        }
        reply = it->second;
      }
      res.status = reply.status;
      for (const auto& [name, value] : reply.headers) res.set_header(name, value);
      if (reply.stall) {
        res.set_chunked_content_provider(
            "application/json", [this](size_t offset, httplib::DataSink& sink) {
              if (offset == 0) return sink.write("{", 1);
              while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
              return false;
            });
      } else {
        res.set_content(reply.body, "application/json");
      }
    });
    server_.set_keep_alive_max_count(1);  // no idle connections to wait for at the end
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    stopping_ = true;
    server_.stop();
    thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  void Answer(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
  }
  void Answer(const std::string& path, int status, std::string body) {
    Answer(path, Reply{status, std::move(body), {}, false});
  }
  int Count(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
  }
  int port() const { return port_; }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  // A loopback port nothing listens on: bound, then closed.
  static int RefusedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::map<std::string, int> counts_;
};

}  // namespace testsupport
