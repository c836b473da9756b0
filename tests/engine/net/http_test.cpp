/*
 * Drives HttpRequest against a small HTTP server that runs in the same process on its own thread.
 * The fixture's tests start transfers with Get or Download, poll until they are done and then
 * check the result kind, the body or the file on disk. The routes cover plain answers, error
 * statuses, redirects, oversized bodies and answers that come late or stall. The waiting routes
 * watch one shared atomic flag, which is set before the server stops, so teardown need not sit out
 * their delays.
 */
#include "engine/net/http.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/testing/harness.h"

namespace {

namespace fs = std::filesystem;
using engine::HttpOptions;
using engine::HttpRequest;
using engine::HttpResult;
using engine::testing::TempDir;

// A loopback server with the answers the client must handle.
class HttpTest : public ::testing::Test {
 protected:
  HttpTest() {
    server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello", "text/plain");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such thing", "text/plain");
    });
    server_.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("oops", "text/plain");
    });
    // Holds the answer back for up to 5 s, in 10 ms naps so that it notices stopping_ soon. Not
    // even the status goes out before the handler returns.
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (!stopping_ && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      res.set_content("late", "text/plain");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(300'000, 'x'), "application/octet-stream");
    });
    // No length up front: the cap has to be enforced while the data arrives.
    server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      // The provider is called again and again with the number of bytes sent so far: 30 chunks of
      // 10,000 bring offset to 300,000, and then done() ends the body.
      res.set_chunked_content_provider("application/octet-stream",
                                       [](size_t offset, httplib::DataSink& sink) {
                                         if (offset >= 300'000) {
                                           sink.done();
                                           return true;
                                         }
                                         std::string chunk(10'000, 'y');
                                         return sink.write(chunk.data(), chunk.size());
                                       });
    });
    // A few bytes, then nothing until the test ends: only the low-speed limit ends it.
    server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      // The first call sends 3 bytes; the next one comes with offset 3 and blocks until stopping_
      // is set, then returns false to cancel the answer.
      res.set_chunked_content_provider(
          "text/plain", [this](size_t offset, httplib::DataSink& sink) {
            if (offset == 0) return sink.write("abc", 3);
            while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return false;
          });
    });
    server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/hostname");
    });
    server_.Get("/to-ok",
                [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
    server_.set_keep_alive_max_count(1);  // no idle connections to wait for at the end
    // Binding before the thread starts means that port_ is already known when a test calls Url().
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The flag must go up first: join() returns only when the listening thread has ended, and that
  // waits for handlers still asleep in /slow or /stall. Without the join, destroying a joinable
  // std::thread would end the process.
  ~HttpTest() override {
    stopping_ = true;
    server_.stop();
    thread_.join();
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  // Polls every 5 ms for at most 10 s, longer than /slow takes, so a hung request fails the test
  // instead of blocking it. ASSERT_TRUE needs a function that returns void; a failure leaves this
  // helper only, and the caller goes on.
  static void WaitDone(const std::shared_ptr<HttpRequest>& r) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!r->isDone() && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(r->isDone()) << r->url();
  }

  static HttpOptions Quick() {
    HttpOptions o;
    o.totalTimeoutMs = 300;  // well before /slow answers
    return o;
  }
  static HttpOptions Capped() {
    HttpOptions o;
    o.maxBytes = 100'000;  // below what /big sends
    return o;
  }

  httplib::Server server_;
  std::atomic<bool> stopping_{false};
  int port_ = 0;
  std::thread thread_;
};

TEST_F(HttpTest, GetToMemory) {
  struct Case {
    std::string path;
    HttpOptions options;
    HttpResult result;
    long status;
    std::string body;
    std::string error;  // a part of it
  } cases[] = {
      {"/ok", {}, HttpResult::Success, 200, "hello", ""},
      {"/to-ok", {}, HttpResult::Success, 200, "hello", ""},
      {"/missing", {}, HttpResult::ProtocolError, 404, "no such thing", "HTTP 404"},
      {"/fail", {}, HttpResult::ProtocolError, 500, "oops", "HTTP 500"},
      {"/slow", Quick(), HttpResult::ConnectionError, 0, "", "timed out"},
      {"/big", Capped(), HttpResult::DataProcessingError, 200, "", "larger than 100000 bytes"},
      {"/big-chunked", Capped(), HttpResult::DataProcessingError, 200, "",
       "larger than 100000 bytes"},
      {"/to-file", {}, HttpResult::ConnectionError, 302, "", ""},
  };
  // An error status still delivers its body, so /missing and /fail expect both a text and an
  // error. /slow has status 0 since no header came in time, while the capped rows have 200 because
  // the headers arrived before the body passed the limit. /to-file keeps the 302 of the redirect
  // that was not followed.
  for (const auto& c : cases) {
    auto r = HttpRequest::Get(Url(c.path), c.options);
    WaitDone(r);
    EXPECT_EQ(r->result(), c.result) << c.path << ": " << r->error();
    EXPECT_EQ(r->succeeded(), c.result == HttpResult::Success) << c.path;
    EXPECT_EQ(r->status(), c.status) << c.path;
    if (c.result != HttpResult::DataProcessingError) {
      EXPECT_EQ(r->body(), c.body) << c.path;
    }
    // An empty c.error is found at position 0 of any string, so such rows pass here; the next
    // check still demands some text from every failure, /to-file included.
    EXPECT_NE(r->error().find(c.error), std::string::npos) << c.path << ": " << r->error();
    EXPECT_EQ(r->error().empty(), c.result == HttpResult::Success) << c.path;
    EXPECT_FLOAT_EQ(r->progress(), 1.0f);
  }
}

TEST_F(HttpTest, OnlyHttpSchemesAreSpoken) {
  for (const char* url :
       {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "not a url"}) {
    auto r = HttpRequest::Get(url);
    WaitDone(r);
    EXPECT_EQ(r->result(), HttpResult::ConnectionError) << url;
    EXPECT_EQ(r->body(), "") << url;
  }
  // Nothing listens on a port that was just given back.
  int sock = socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 from the zeroed struct asks the system for a free port; getsockname() then tells which
  // one, in network byte order, hence ntohs() below.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);
  close(sock);
  auto r = HttpRequest::Get("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/");
  WaitDone(r);
  EXPECT_EQ(r->result(), HttpResult::ConnectionError);
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names in a folder, so a test sees every temporary file left behind.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
  // Directory order is unspecified; sorting lets tests compare with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(HttpTest, ADownloadReplacesTheFileOnlyOnSuccess) {
  TempDir tmp;
  // With totalTimeoutMs at 0, the one-second low-speed limit is left to end /stall.
  HttpOptions stalls;
  stalls.totalTimeoutMs = 0;
  stalls.lowSpeedSeconds = 1;
  struct Case {
    std::string path;
    HttpOptions options;
    bool succeeds;
  } cases[] = {
      {"/ok", {}, true},         {"/big", {}, true},        {"/missing", {}, false},
      {"/fail", {}, false},      {"/slow", Quick(), false}, {"/big-chunked", Capped(), false},
      {"/stall", stalls, false},
  };
  for (const auto& c : cases) {
    // Every round writes the same path anew, so content left by one case cannot pass for the next.
    // The temporary stream closes at the end of its statement, so the text is in the file before
    // the download begins.
    fs::path file = tmp.path() / "promodownload.temp";
    std::ofstream(file) << "earlier";  // a good file from before
    auto r = HttpRequest::Download(Url(c.path), file, c.options);
    WaitDone(r);
    EXPECT_EQ(r->succeeded(), c.succeeds) << c.path << ": " << r->error();
    EXPECT_EQ(Names(tmp.path()), std::vector<std::string>{"promodownload.temp"}) << c.path;
    const std::string want = !c.succeeds        ? "earlier"
                             : c.path == "/big" ? std::string(300'000, 'x')
                                                : "hello";
    // Compares inside EXPECT_TRUE so that a mismatch prints a size and not 300,000 characters.
    EXPECT_TRUE(ReadText(file) == want) << c.path << ": " << ReadText(file).size() << " bytes";
  }

  auto noFolder = HttpRequest::Download(Url("/ok"), tmp.path() / "no" / "such" / "folder");
  WaitDone(noFolder);
  EXPECT_EQ(noFolder->result(), HttpResult::DataProcessingError);
}

TEST_F(HttpTest, DownloadsNeverRemoveWhatWasThere) {
  TempDir tmp;
  // Two downloads to one file: both succeed and the file is one whole answer.
  fs::path file = tmp.path() / "cache.json";
  auto a = HttpRequest::Download(Url("/big"), file);
  auto b = HttpRequest::Download(Url("/big"), file);
  WaitDone(a);
  WaitDone(b);
  EXPECT_TRUE(a->succeeded() && b->succeeded()) << a->error() << b->error();
  EXPECT_TRUE(ReadText(file) == std::string(300'000, 'x'));
  EXPECT_EQ(Names(tmp.path()), std::vector<std::string>{"cache.json"});

  // A folder where the file would go: the download fails and the folder stays.
  fs::path folder = tmp.path() / "images";
  fs::create_directory(folder);
  auto c = HttpRequest::Download(Url("/ok"), folder);
  WaitDone(c);
  EXPECT_EQ(c->result(), HttpResult::DataProcessingError);
  EXPECT_TRUE(fs::is_directory(folder));
  // The extra parentheses keep the macro from splitting the braced list at its comma.
  EXPECT_EQ(Names(tmp.path()), (std::vector<std::string>{"cache.json", "images"}));
}

TEST_F(HttpTest, AbortStopsATransferAndKeepsTheEarlierFile) {
  TempDir tmp;
  fs::path file = tmp.path() / "video.mp4";
  std::ofstream(file) << "earlier";
  auto r = HttpRequest::Download(Url("/slow"), file);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(r->isDone());
  // Without the abort /slow would go on for almost 5 s, so ending within 2 s shows that Abort()
  // cut it short.
  auto start = std::chrono::steady_clock::now();
  r->Abort();
  WaitDone(r);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(r->result(), HttpResult::Aborted);
  EXPECT_EQ(ReadText(file), "earlier");
  EXPECT_EQ(Names(tmp.path()), std::vector<std::string>{"video.mp4"});

  // Dropping a running request aborts it too; the worker goes on serving others.
  HttpRequest::Download(Url("/slow"), tmp.path() / "dropped");
  auto next = HttpRequest::Get(Url("/ok"));
  WaitDone(next);
  EXPECT_TRUE(next->succeeded());
}

TEST(HttpUrl, LogsKeepNoQueriesOrPasswords) {
  EXPECT_EQ(HttpRequest::RedactedUrl("https://api.example.com/v1/config?key=SECRET"),
            "https://api.example.com/v1/config?...");
  // The user name goes as well as the password. In the next URL the @ comes after the slash that
  // starts the path, so it marks no login and stays.
  EXPECT_EQ(HttpRequest::RedactedUrl("https://user:pw@example.com/a"), "https://...@example.com/a");
  EXPECT_EQ(HttpRequest::RedactedUrl("http://example.com/a@b"), "http://example.com/a@b");
}

}  // namespace
