// HTTP GET on libcurl, run on one worker thread and polled for completion by the game each
// frame. Only http and https are spoken (also on redirects), TLS peers are verified, an HTTP
// error status (>= 400) is a failure, and a response larger than the size cap is cut off as a
// failure, and so is a body shorter than the length the response announced; a transfer slower
// than the low-speed limit for its time ends as a failure. A
// download goes to a temporary file of its own beside <file> and is renamed over <file> only
// when it has succeeded; a failed or aborted one removes its temporary file and leaves
// whatever was at <file> as it was.
//
//   auto request = engine::HttpRequest::Get(url);
//   co_await engine::WaitUntil{[request] { return request->isDone(); }};
//   if (request->succeeded()) Use(request->body());
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

struct HttpOptions {
  int64_t connectTimeoutMs = 10'000;
  int64_t totalTimeoutMs = 60'000;  // the whole transfer; 0: none
  int64_t maxBytes = 64ll * 1024 * 1024;
  int maxRedirects = 5;
  // Redirects may lead to https addresses only (a downgrade to plain http fails the request).
  bool httpsRedirectsOnly = false;
  // A transfer below this many bytes a second for this many seconds has stalled; always on
  // (a time of 0 or less counts as the default), so a stalled body never hangs.
  int64_t lowSpeedBytesPerSecond = 1;
  int64_t lowSpeedSeconds = 30;
};

enum class HttpResult {
  InProgress,
  Success,
  ConnectionError,      // no connection, time-out, TLS failure, refused address
  ProtocolError,        // an HTTP error status
  DataProcessingError,  // over the size cap, or the file could not be written
  Aborted,
};

namespace detail {
struct HttpState;
}

class HttpRequest {
 public:
  static std::shared_ptr<HttpRequest> Get(const std::string& url, HttpOptions options = {});
  // An empty `file` downloads to memory, as Get does.
  static std::shared_ptr<HttpRequest> Download(const std::string& url,
                                               const std::filesystem::path& file,
                                               HttpOptions options = {});
  // Dropping a request that is still running aborts it.
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  bool isDone() const;
  bool succeeded() const { return result() == HttpResult::Success; }
  HttpResult result() const;
  // Empty while running and on success; otherwise a short reason ("HTTP 404", "timed out...").
  std::string error() const;
  // The HTTP status (0 when no response came).
  long status() const;
  // The response's Content-Type header as sent ("text/csv; charset=utf-8"); "" when none.
  std::string contentType() const;
  // A header of the last response by name, in any case ("Retry-After"); "" when it sent none.
  std::string header(std::string_view name) const;
  // The response text of a GET to memory (also kept for error statuses).
  std::string body() const;
  int64_t bytesReceived() const;
  // 0..1 when the size is known, 0 until then; 1 when done.
  float progress() const;
  const std::string& url() const { return url_; }
  const std::filesystem::path& file() const { return file_; }

  void Abort();

  // The address without its query and fragment, for logs (queries may carry keys).
  static std::string RedactedUrl(const std::string& url);

 private:
  HttpRequest(std::string url, std::filesystem::path file, HttpOptions options);
  void FailAtOnce(HttpResult result, std::string error);
  std::string url_;
  std::filesystem::path file_;
  std::shared_ptr<detail::HttpState> state_;
};

}  // namespace engine

namespace engine {

// Whether `url` may be used to reach an outside service: an absolute https address, or plain
// http to this machine's loopback address (where tests serve). Credentials in the address are
// refused. "" when it may, else why not (one short clause).
std::string CheckServiceUrl(std::string_view url);

}  // namespace engine
