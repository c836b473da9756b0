/*
 * Runs HTTP GETs through one curl multi handle on a worker thread while callers poll for the
 * outcome. A request and the worker share one HttpState: Submit queues it, Loop takes it over,
 * Begin sets up the transfer, the curl callbacks fill it and Finish chooses the result. Complete
 * publishes that result and sets done last, so the getters test done first and then read under the
 * state's mutex. The functions at the end judge service addresses by their text alone, without any
 * lookup.
 */
#include "engine/net/http.h"

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#ifndef DOODLEWIT_VERSION
#define DOODLEWIT_VERSION "0"
#endif

namespace engine {

namespace fs = std::filesystem;

namespace detail {

// Held by shared_ptr from both the request and the worker, so the buffers and pointers handed to
// curl stay valid even when the caller drops the request in the middle of a transfer.
struct HttpState {
  // Fixed before the worker sees the request.
  std::string url;
  fs::path file;  // empty: to memory
  HttpOptions options;
  std::atomic<bool> abortRequested{false};

  // The worker's, while the transfer runs.
  CURL* easy = nullptr;
  std::FILE* out = nullptr;
  fs::path partFile;
  // Stays private to the worker until Complete moves it into body, so a growing response is never
  // read from another thread.
  std::string buffer;
  int64_t received = 0;
  // A refused write looks the same to curl whatever caused it. These two flags let Finish tell an
  // oversized response from a failing disk.
  bool overCap = false;
  bool writeFailed = false;
  // curl writes here through a raw pointer until the easy handle is closed. An empty text makes
  // Finish fall back to curl's general wording for the code.
  char errorText[CURL_ERROR_SIZE] = {};

  // Read by the game.
  std::atomic<bool> done{false};
  std::atomic<int64_t> bytes{0};
  // Stays -1 until curl knows the length; progress() reports 0 as long as it is not positive.
  std::atomic<int64_t> total{-1};
  mutable std::mutex mutex;
  HttpResult result = HttpResult::InProgress;
  std::string error;
  long status = 0;
  std::string contentType;
  std::vector<std::pair<std::string, std::string>> headers;  // of the last response
  std::string body;
};

}  // namespace detail

using detail::HttpState;

namespace {

// curl takes any return value other than the chunk's size as an error and stops the transfer.
size_t OnWrite(char* data, size_t size, size_t count, void* user) {
  auto* s = static_cast<HttpState*>(user);
  size_t n = size * count;
  // Counts the bytes that really arrive, so the cap also holds when no length was announced. With
  // maxBytes 100 and 90 received, a chunk of 10 is kept, while one of 11 is dropped whole and ends
  // the transfer.
  if (s->received + static_cast<int64_t>(n) > s->options.maxBytes) {
    s->overCap = true;
    return 0;  // ends the transfer
  }
  if (s->out) {
    if (std::fwrite(data, 1, n, s->out) != n) {
      s->writeFailed = true;
      return 0;
    }
  } else {
    s->buffer.append(data, n);
  }
  s->received += static_cast<int64_t>(n);
  // The plain counter belongs to the worker; this atomic copy is what the game reads during the
  // transfer.
  s->bytes.store(s->received);
  return n;
}

int OnProgress(void* user, curl_off_t dlTotal, curl_off_t, curl_off_t, curl_off_t) {
  auto* s = static_cast<HttpState*>(user);
  if (dlTotal > 0) s->total.store(static_cast<int64_t>(dlTotal));
  return s->abortRequested.load() ? 1 : 0;
}

// The worker thread alone touches active_ and runs the transfers. Other threads reach it only
// through incoming_ and stopping_, both under mutex_, and through curl_multi_wakeup, which curl
// allows from any thread.
class HttpWorker {
 public:
  // The thread starts with the first call; the static's destructor stops and joins it at program
  // exit.
  static HttpWorker& Instance() {
    static HttpWorker worker;
    return worker;
  }

  void Submit(std::shared_ptr<HttpState> s) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!stopping_) {
        incoming_.push_back(std::move(s));
        s = nullptr;
      }
    }
    // Still set only when the queue refused it. Completing it here keeps a caller that polls
    // isDone() from waiting forever.
    if (s) {
      Complete(*s, HttpResult::Aborted, "the app is shutting down", 0);
      return;
    }
    Wake();
  }

  // A wake-up sent while the loop is not polling is remembered and ends the next poll at once, so
  // work queued just before the poll is not left for the time-out.
  void Wake() {
    if (multi_) curl_multi_wakeup(multi_);
  }

  ~HttpWorker() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    // The order matters: flag, wake, join, and only then free the multi handle, because the thread
    // uses it until Loop returns.
    Wake();
    if (thread_.joinable()) thread_.join();
    if (multi_) curl_multi_cleanup(multi_);
  }

 private:
  HttpWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    if (multi_) thread_ = std::thread([this] { Loop(); });
  }

  void Loop() {
    for (;;) {
      std::vector<std::shared_ptr<HttpState>> fresh;
      bool stopping;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        // The queue and the stop flag are read under one lock. What was queued before the flag was
        // set is therefore in this last batch, and Submit refuses what comes later.
        fresh.swap(incoming_);
        stopping = stopping_;
      }
      // Runs even when stopping, so that the sweep below also completes requests that were still
      // queued.
      for (auto& s : fresh) Begin(std::move(s));
      // Finish erases the entry, which moves the next one to index i, so i advances only when
      // nothing was removed.
      for (size_t i = 0; i < active_.size();) {
        if (stopping || active_[i]->abortRequested.load()) {
          Finish(i, CURLE_ABORTED_BY_CALLBACK, true);
        } else {
          ++i;
        }
      }
      if (stopping) return;
      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        for (size_t i = 0; i < active_.size(); ++i)
          if (active_[i]->easy == msg->easy_handle) {
            // The result code is passed by value because the message is no longer valid once
            // Finish removes the handle. The break is needed as the erase has shifted the list.
            Finish(i, msg->data.result, false);
            break;
          }
      }
      // Sleeps until there is socket activity, a curl timer, a wake-up or one second has passed.
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
  }

  // Takes over the reference. Each early return goes through Complete, and those after the
  // temporary file is open call Cleanup first, so no file or handle is left behind.
  void Begin(std::shared_ptr<HttpState> s) {
    if (s->abortRequested.load()) {
      Complete(*s, HttpResult::Aborted, "aborted", 0);
      return;
    }
    if (!s->file.empty()) {
      // A name of its own, so two downloads to one file never write into each other.
      std::string name = s->file.string() + ".part-XXXXXX";
      // mkstemp replaces the X's in name itself, so the string afterwards holds the real path.
      // Being in the target's folder lets the later rename replace the target without copying.
      int fd = ::mkstemp(name.data());
      if (fd >= 0) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        s->partFile = name;
        s->out = ::fdopen(fd, "wb");
        // Once fdopen succeeds, the stream owns the descriptor and fclose closes it; only on
        // failure must it be closed by hand.
        if (!s->out) ::close(fd);
      }
      if (!s->out) {
        std::error_code ec;
        if (!s->partFile.empty()) fs::remove(s->partFile, ec);
        s->partFile.clear();
        Complete(*s, HttpResult::DataProcessingError,
                 "cannot write beside " + s->file.string() + ": " + std::strerror(errno), 0);
        return;
      }
    }
    CURL* e = curl_easy_init();
    if (!e) {
      Cleanup(*s, false);
      Complete(*s, HttpResult::ConnectionError, "no HTTP handle", 0);
      return;
    }
    s->easy = e;
    const HttpOptions& o = s->options;
    curl_easy_setopt(e, CURLOPT_URL, s->url.c_str());
    // Nothing but http(s), also where a redirect points: no file://, no other schemes.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, o.httpsRedirectsOnly ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(o.maxRedirects));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its time-outs, which does not suit a program with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(o.connectTimeoutMs));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(o.totalTimeoutMs));
    // Lets curl give up early when the announced length is already too large. A cap of 0 means no
    // limit to this option, but OnWrite then still refuses the first byte.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBytes));
    // curl switches the stall check off when either value is 0, hence the floor of 1 here and the
    // 30 below.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT,
                     static_cast<long>(std::max<int64_t>(o.lowSpeedBytesPerSecond, 1)));
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME,
                     static_cast<long>(o.lowSpeedSeconds > 0 ? o.lowSpeedSeconds : 30));
    curl_easy_setopt(e, CURLOPT_USERAGENT, "doodlewit/" DOODLEWIT_VERSION);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnWrite);
    // A raw pointer: the reference in active_ keeps the state alive until Finish has closed the
    // handle.
    curl_easy_setopt(e, CURLOPT_WRITEDATA, s.get());
    // curl calls the progress function only when this is turned off.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, s.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, s->errorText);
    if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
      Cleanup(*s, false);
      Complete(*s, HttpResult::ConnectionError, "request not started", 0);
      return;
    }
    // Added only after curl has accepted the handle, so each entry in active_ has a handle that
    // Finish can remove.
    active_.push_back(std::move(s));
  }

  void Finish(size_t index, CURLcode code, bool aborted) {
    // Keeps the state alive past the erase, which may drop the last other reference when the
    // caller has let go of the request.
    std::shared_ptr<HttpState> s = active_[index];
    active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(index));
    long status = 0;
    curl_easy_getinfo(s->easy, CURLINFO_RESPONSE_CODE, &status);
    const char* contentType = nullptr;
    // The returned text belongs to the easy handle, so it is copied before Cleanup closes that
    // handle. The header strings below are copied for the same reason.
    curl_easy_getinfo(s->easy, CURLINFO_CONTENT_TYPE, &contentType);
    // Remains -1 when the response announced no length, and the length comparison below is then
    // skipped.
    curl_off_t announced = -1;
    curl_easy_getinfo(s->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    {
      std::vector<std::pair<std::string, std::string>> headers;
      for (curl_header* h = nullptr;
           (h = curl_easy_nextheader(s->easy, CURLH_HEADER, -1, h)) != nullptr;)
        headers.emplace_back(h->name, h->value);
      std::lock_guard<std::mutex> lock(s->mutex);
      if (contentType) s->contentType = contentType;
      s->headers = std::move(headers);
    }
    // curl wants a handle taken out of the multi handle before it is closed, which Cleanup does.
    curl_multi_remove_handle(multi_, s->easy);

    HttpResult result = HttpResult::Success;
    std::string error;
    // The first match wins. The cap and write flags come before the curl code, because stopping in
    // OnWrite also yields a curl error that would otherwise be reported as a connection failure.
    if (aborted) {
      result = HttpResult::Aborted;
      error = "aborted";
    } else if (s->overCap || code == CURLE_FILESIZE_EXCEEDED) {
      result = HttpResult::DataProcessingError;
      error = "response larger than " + std::to_string(s->options.maxBytes) + " bytes";
    } else if (s->writeFailed) {
      result = HttpResult::DataProcessingError;
      error = "cannot write " + s->partFile.string();
    } else if (code != CURLE_OK) {
      result = HttpResult::ConnectionError;
      error = s->errorText[0] ? s->errorText : curl_easy_strerror(code);
    } else if (status >= 400) {
      result = HttpResult::ProtocolError;
      error = "HTTP " + std::to_string(status);
    } else if (announced >= 0 && s->received != static_cast<int64_t>(announced)) {
      // curl reports a cut body itself; this holds whatever path the transfer took.
      result = HttpResult::DataProcessingError;
      error = "received " + std::to_string(s->received) + " of " + std::to_string(announced) +
              " announced bytes";
    }
    // Cleanup stands first so that it runs for failures too. A success becomes a failure here when
    // the last flush or the rename does not work.
    if (!Cleanup(*s, result == HttpResult::Success) && result == HttpResult::Success) {
      result = HttpResult::DataProcessingError;
      error = "cannot write " + s->file.string();
    }
    if (result != HttpResult::Success && result != HttpResult::Aborted)
      spdlog::warn("GET {} failed: {}", HttpRequest::RedactedUrl(s->url), error);
    // Comes after the rename, so a caller that sees success finds the finished file in place.
    Complete(*s, result, std::move(error), status);
  }

  // Closes the handle and the file; a successful download takes its place, anything else
  // removes only its own temporary file. False when the finished file could not be put in
  // place (a folder in its way, say).
  static bool Cleanup(HttpState& s, bool success) {
    // Closed members are set to null, so this also works for a request that got only part of the
    // way through Begin.
    if (s.easy) {
      curl_easy_cleanup(s.easy);
      s.easy = nullptr;
    }
    bool ok = true;
    if (s.out) {
      // fclose writes out what is still buffered, so a full disk may only show up here; the file
      // is not renamed in that case.
      ok = std::fclose(s.out) == 0;
      s.out = nullptr;
    }
    if (s.partFile.empty()) return ok;
    std::error_code ec;
    if (success && ok) {
      fs::rename(s.partFile, s.file, ec);
      if (!ec) return true;
      ok = false;
    }
    fs::remove(s.partFile, ec);
    return ok;
  }

  static void Complete(HttpState& s, HttpResult result, std::string error, long status) {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.result = result;
    s.error = std::move(error);
    s.status = status;
    // Moved whatever the result is, so an error page can be read through body(). For a file
    // download body stays empty.
    if (s.file.empty()) s.body = std::move(s.buffer);
    // Set last, so whoever sees done and then takes the mutex finds all the fields filled in.
    s.done.store(true);
  }

  std::mutex mutex_;
  std::vector<std::shared_ptr<HttpState>> incoming_;
  bool stopping_ = false;
  CURLM* multi_ = nullptr;
  std::thread thread_;
  std::vector<std::shared_ptr<HttpState>> active_;  // the worker's own
};

}  // namespace

// Fills the state without a lock, as no other thread has it before Submit.
HttpRequest::HttpRequest(std::string url, fs::path file, HttpOptions options)
    : url_(std::move(url)), file_(std::move(file)), state_(std::make_shared<HttpState>()) {
  state_->url = url_;
  state_->file = file_;
  state_->options = options;
}

// Only asks for the abort and does not wait; the worker's own reference lets it clean up
// afterwards.
HttpRequest::~HttpRequest() {
  if (!isDone()) Abort();
}

namespace {
// Lower-cases the address only, so the scheme passed in must be lower case already. Capitals in
// the address are accepted.
bool HasHttpScheme(const std::string& url) {
  auto starts = [&](std::string_view scheme) {
    if (url.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
  };
  return starts("http://") || starts("https://");
}
}  // namespace

// Runs on the caller's thread in place of Submit, so the request is already done when the caller
// gets it.
void HttpRequest::FailAtOnce(HttpResult result, std::string error) {
  spdlog::warn("GET {} refused: {}", RedactedUrl(url_), error);
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->result = result;
  state_->error = std::move(error);
  state_->done.store(true);
}

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, HttpOptions options) {
  return Download(url, {}, options);
}

std::shared_ptr<HttpRequest> HttpRequest::Download(const std::string& url, const fs::path& file,
                                                   HttpOptions options) {
  // The constructor is private, which rules out make_shared.
  std::shared_ptr<HttpRequest> r(new HttpRequest(url, file, options));
  // Checked here as well as by curl, so that nothing guesses a scheme for a bare host name.
  if (!HasHttpScheme(url)) {
    r->FailAtOnce(HttpResult::ConnectionError, "only http and https addresses are fetched");
    return r;
  }
  spdlog::debug("GET {}{}", RedactedUrl(url), file.empty() ? "" : " -> " + file.string());
  HttpWorker::Instance().Submit(r->state_);
  return r;
}

bool HttpRequest::isDone() const { return state_->done.load(); }

HttpResult HttpRequest::result() const {
  if (!isDone()) return HttpResult::InProgress;
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->result;
}

std::string HttpRequest::error() const {
  if (!isDone()) return {};
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->error;
}

long HttpRequest::status() const {
  if (!isDone()) return 0;
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->status;
}

std::string HttpRequest::contentType() const {
  if (!isDone()) return {};
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->contentType;
}

// Header names ignore case. The first match is returned when a name occurs twice, and the size
// test must come first because std::equal does not check the end of name.
std::string HttpRequest::header(std::string_view name) const {
  if (!isDone()) return {};
  std::lock_guard<std::mutex> lock(state_->mutex);
  for (const auto& [key, value] : state_->headers)
    if (key.size() == name.size() &&
        std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) ==
                 std::tolower(static_cast<unsigned char>(b));
        }))
      return value;
  return {};
}

std::string HttpRequest::body() const {
  if (!isDone()) return {};
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->body;
}

int64_t HttpRequest::bytesReceived() const { return state_->bytes.load(); }

// With 25 of 100 bytes received this gives 0.25.
float HttpRequest::progress() const {
  if (isDone()) return 1.0f;
  int64_t total = state_->total.load();
  if (total <= 0) return 0.0f;
  return static_cast<float>(static_cast<double>(state_->bytes.load()) / static_cast<double>(total));
}

// Returns at once; isDone() turns true later, when the worker has dealt with the request.
void HttpRequest::Abort() {
  if (isDone()) return;
  state_->abortRequested.store(true);
  HttpWorker::Instance().Wake();
}

// The query goes first, so an @ inside it cannot be taken for the end of the credentials. After
// the scheme, u:p@h/a?k=1 becomes ...@h/a?... in the log.
std::string HttpRequest::RedactedUrl(const std::string& url) {
  std::string out = url;
  size_t cut = out.find_first_of("?#");
  if (cut != std::string::npos) out = out.substr(0, cut) + "?...";
  // user:password@ before the host
  size_t start = out.find("://");
  if (start != std::string::npos) {
    start += 3;
    size_t hostEnd = out.find('/', start);
    size_t at = out.rfind('@', hostEnd == std::string::npos ? std::string::npos : hostEnd);
    if (at != std::string::npos && at >= start && (hostEnd == std::string::npos || at < hostEnd))
      out.replace(start, at + 1 - start, "...@");
  }
  return out;
}

}  // namespace engine

namespace engine {

namespace {

bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "[::1]") return true;
  // 127.0.0.0/8 as four decimal parts.
  if (host.substr(0, 4) != "127.") return false;
  int parts = 0;
  for (size_t start = 0; start <= host.size(); ++parts) {
    size_t end = std::min(host.find('.', start), host.size());
    std::string_view part = host.substr(start, end - start);
    // The limit of three digits also keeps std::stoi within range.
    if (part.empty() || part.size() > 3 ||
        !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        std::stoi(std::string(part)) > 255)
      return false;
    start = end + 1;
  }
  return parts == 4;
}

}  // namespace

// Returns the first objection found. The scheme must be in lower case here, unlike in
// HasHttpScheme.
std::string CheckServiceUrl(std::string_view url) {
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return "must not hold spaces";
  bool https = url.substr(0, 8) == "https://";
  bool http = url.substr(0, 7) == "http://";
  if (!https && !http) return "must be an https address";
  std::string_view rest = url.substr(https ? 8 : 7);
  // The authority ends at the first slash, question mark or hash, so an @ further on in the path
  // is not taken for credentials.
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos) return "must not hold credentials";
  std::string_view host = authority;
  // An IPv6 host contains colons itself, so it is cut after the bracket: [::1]:8080 gives [::1],
  // and localhost:8080 gives localhost.
  if (!host.empty() && host.front() == '[') {
    host =
        host.substr(0, host.find(']') == std::string_view::npos ? host.size() : host.find(']') + 1);
  } else {
    host = host.substr(0, host.find(':'));
  }
  if (host.empty()) return "must name a host";
  if (http && !IsLoopbackHost(host)) return "must be https (plain http only to 127.0.0.1)";
  return "";
}

}  // namespace engine
