/*
 * Keeps three sets of texts under one mutex: the defaults, the fetched set and the active set. A
 * fetch starts an HTTP request, polls it through the task executor, classifies how it ended and
 * stores the outcome. Activation then moves the fetched set into the active one, which reads
 * consult before the defaults. The asynchronous calls note the generation when they start and give
 * up, without calling `done`, when a reset has moved it on. Log calls and callbacks stay outside
 * the lock.
 */
#include "engine/sdk/remote_config.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>
#include <mutex>

#include "engine/core/json.h"
#include "engine/sdk/main_thread.h"
#include "engine/sdk/service_settings.h"
#include "engine/sdk/task_executor.h"

namespace engine::sdk {

namespace {

// The pause between two looks at a running request, so a finished one is noticed up to about this
// much later, plus the wait for the executor's next tick.
constexpr double kPollSeconds = 0.02;

std::string_view Trim(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n";
  size_t first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  // A text of spaces only has returned above, so both searches find a character here. For " on "
  // they give 1 and 2, hence a length of 2.
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The unsigned char matters: std::tolower is undefined for the negative values a plain char can
  // hold.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

struct State {
  std::mutex mutex;
  std::map<std::string, std::string, std::less<>> defaults;
  std::map<std::string, std::string, std::less<>> active;
  // Absent and empty differ: a server that answers {} leaves an empty map here, and activating it
  // clears the active set and reports true.
  std::optional<std::map<std::string, std::string>> fetched;
  ConfigInfo info;
  bool fetchesPending = false;
  bool noAddressLogged = false;
  uint64_t generation = 0;  // moves on at each reset, so late results of a reset run are dropped
};

State& S() {
  static State state;
  return state;
}

// The configured address, or "" when none may be used.
std::string FetchAddress() {
  std::string url = ServiceSettings::Get(kRemoteConfigUrl);
  if (url.empty()) return url;
  // Values from flags and from ServiceSettings::Set are stored there without a check, so the
  // address is checked here before use. The log gets only its redacted form.
  if (std::string why = CheckServiceUrl(url); !why.empty()) {
    spdlog::warn("remote config: the address {} {}; no address is used",
                 HttpRequest::RedactedUrl(url), why);
    return "";
  }
  return url;
}

// Records how a fetch ended, then hands `done` to the main thread. A Pending outcome changes only
// the status. A failure leaves an earlier fetched set in place, so that set can still be
// activated, and a success leaves the last failure reason as it was.
void Finish(uint64_t generation, FetchOutcome outcome, std::function<void()> done) {
  {
    std::lock_guard lock(S().mutex);
    if (generation != S().generation) return;
    S().info.lastFetchStatus = outcome.status;
    if (outcome.status == LastFetchStatus::Failure) {
      S().info.lastFetchFailureReason = outcome.reason;
      if (outcome.reason == FetchFailureReason::Throttled)
        S().info.throttledEndTime = outcome.throttledEndTime;
    }
    if (outcome.status == LastFetchStatus::Success) S().fetched = std::move(outcome.values);
  }
  if (!outcome.why.empty()) spdlog::info("remote config client: {}", outcome.why);
  PostToMainThread([done = std::move(done)] {
    if (done) done();
  });
}

// Looks once and posts itself again, so the executor is free for other tasks between looks. A
// reset does not stop the polling; Finish drops the result instead.
void Poll(std::shared_ptr<HttpRequest> request, uint64_t generation, std::function<void()> done) {
  if (!request->isDone()) {
    PostTask(kPollSeconds, [request, generation, done = std::move(done)]() mutable {
      Poll(std::move(request), generation, std::move(done));
    });
    return;
  }
  Finish(generation, ClassifyFetch(*request, Clock::UtcNow()), std::move(done));
}

}  // namespace

std::string_view FetchFailureReasonName(FetchFailureReason reason) {
  switch (reason) {
    case FetchFailureReason::Invalid:
      return "Invalid";
    case FetchFailureReason::Throttled:
      return "Throttled";
    case FetchFailureReason::Error:
      return "Error";
  }
  // Reached only by a value outside the enumerators.
  return "Error";
}

// The whole trimmed text must match: " YES " is true, while "2" and an empty text give none.
std::optional<bool> ConfigValue::BooleanValue() const {
  std::string t = Lower(Trim(data));
  if (t == "true" || t == "1" || t == "yes" || t == "on" || t == "t" || t == "y") return true;
  if (t == "false" || t == "0" || t == "no" || t == "off" || t == "f" || t == "n") return false;
  return std::nullopt;
}

std::string ConfigDefaultText(const ConfigDefault& value) {
  struct Visitor {
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(int64_t v) const { return std::to_string(v); }
    std::string operator()(double v) const {
      char buf[32];
      // Writes the shortest text that reads back as the same double, whatever the locale: 0.3
      // gives "0.3". That is at most 24 characters, so the buffer is large enough.
      auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
      return ec == std::errc() ? std::string(buf, end) : "0";
    }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(const std::vector<int32_t>& v) const {
      std::string out;
      // {1, 2, 3} gives "1,2,3", and an empty list gives an empty text.
      for (size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + std::to_string(v[i]);
      return out;
    }
  };
  return std::visit(Visitor{}, value);
}

std::optional<std::map<std::string, std::string>> ReadConfigBody(std::string_view body,
                                                                 std::string* why) {
  // The last argument turns exceptions off, so malformed text comes back as a discarded value that
  // the next test catches.
  json::Json doc = json::Json::parse(body.begin(), body.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    if (why) *why = doc.is_discarded() ? "the body is not JSON" : "the body is not a JSON object";
    return std::nullopt;
  }
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : doc.items()) {
    if (value.is_null()) {
      spdlog::warn("remote config: the value of \"{}\" is null and is dropped", key);
    } else if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else {
      // An indent of -1 selects the compact form: 1.5 gives "1.5" and [1, 2] gives "[1,2]". With
      // `replace`, invalid UTF-8 is substituted where dump would otherwise throw.
      values[key] = value.dump(-1, ' ', false, json::Json::error_handler_t::replace);
    }
  }
  return values;
}

// Reads the transfer's result before the status: a successful transfer can still end as Invalid
// through its body, and 429 is looked at only when neither of the first two results applies.
FetchOutcome ClassifyFetch(const HttpRequest& request, DateTime now) {
  FetchOutcome out;
  std::string where = HttpRequest::RedactedUrl(request.url());
  long status = request.status();
  if (request.result() == HttpResult::Success) {
    std::string why;
    if (auto values = ReadConfigBody(request.body(), &why)) {
      out.status = LastFetchStatus::Success;
      out.values = std::move(*values);
    } else {
      out.reason = FetchFailureReason::Invalid;
      out.why = "GET " + where + ": " + why;
    }
  } else if (request.result() == HttpResult::DataProcessingError) {
    out.reason = FetchFailureReason::Invalid;
    out.why = "GET " + where + ": " + request.error();
  } else if (status == 429) {
    out.reason = FetchFailureReason::Throttled;
    // Whole seconds; the date form and anything else unreadable take the default.
    std::optional<int64_t> given = ReadNumber<int64_t>(request.header("Retry-After"));
    // "120" waits 120 s, "0" waits none, "-5" or a missing header falls back to 300 s, and
    // "100000" is cut to 43200 s by the next line.
    int64_t seconds = given && *given >= 0 ? *given : RemoteConfig::kThrottleDefaultSeconds;
    seconds = std::min(seconds, RemoteConfig::kThrottleMaxSeconds);
    out.throttledEndTime = now.AddSeconds(static_cast<double>(seconds));
    out.why = "GET " + where + ": throttled for " + std::to_string(seconds) + " s";
  } else {
    out.reason = FetchFailureReason::Error;
    out.why = "GET " + where + ": " + request.error();
  }
  return out;
}

void RemoteConfig::SetDefaultsAsync(std::map<std::string, ConfigDefault> defaults,
                                    std::function<void()> done) {
  std::map<std::string, std::string, std::less<>> texts;
  for (const auto& [key, value] : defaults) texts[key] = ConfigDefaultText(value);
  uint64_t generation;
  {
    std::lock_guard lock(S().mutex);
    // Read at the call and compared inside the task; read only in the task, it would match even
    // after a reset in between.
    generation = S().generation;
  }
  PostTask(0, [texts = std::move(texts), generation, done = std::move(done)]() mutable {
    {
      std::lock_guard lock(S().mutex);
      if (generation != S().generation) return;
      S().defaults = std::move(texts);
    }
    PostToMainThread([done = std::move(done)] {
      if (done) done();
    });
  });
}

void RemoteConfig::FetchAsync(std::function<void()> done) {
  uint64_t generation;
  bool pending;
  {
    std::lock_guard lock(S().mutex);
    generation = S().generation;
    // Copied out so that the lock is free again before the settings are read and the request is
    // started.
    pending = S().fetchesPending;
  }
  if (pending) {
    PostTask(0, [generation, done = std::move(done)]() mutable {
      FetchOutcome outcome;
      outcome.status = LastFetchStatus::Pending;
      Finish(generation, std::move(outcome), std::move(done));
    });
    return;
  }
  std::string url = FetchAddress();
  if (url.empty()) {
    bool first;
    {
      std::lock_guard lock(S().mutex);
      first = !S().noAddressLogged;
      S().noAddressLogged = true;
    }
    if (first)
      spdlog::info(
          "remote config: no address is set (--remote-config-url, RemoteConfigUrl); "
          "the built-in values apply");
    PostTask(0, [generation, done = std::move(done)]() mutable {
      FetchOutcome outcome;
      // The status is already Failure by default, and with `why` left empty Finish logs nothing,
      // so repeated fetches without an address stay quiet after the first message.
      outcome.reason = FetchFailureReason::Error;
      Finish(generation, std::move(outcome), std::move(done));
    });
    return;
  }
  HttpOptions options;
  options.connectTimeoutMs = kConnectTimeoutMs;
  options.totalTimeoutMs = kTotalTimeoutMs;
  options.maxBytes = kMaxBodyBytes;
  auto request = HttpRequest::Get(url, options);
  // The task holds the request, and Poll passes it on from task to task, so it lives until Finish
  // has its outcome.
  PostTask(kPollSeconds, [request, generation, done = std::move(done)]() mutable {
    Poll(std::move(request), generation, std::move(done));
  });
}

void RemoteConfig::ActivateAsync(std::function<void(bool)> done) {
  uint64_t generation;
  {
    std::lock_guard lock(S().mutex);
    generation = S().generation;
  }
  PostTask(0, [generation, done = std::move(done)] {
    bool activated = false;
    {
      std::lock_guard lock(S().mutex);
      if (generation != S().generation) return;
      if (S().fetched) {
        // The set is replaced, not merged: a key missing from the new one falls back to its
        // default. Emptying `fetched` afterwards makes a second activation without a new fetch
        // report false.
        S().active.clear();
        for (auto& [key, value] : *S().fetched) S().active[key] = std::move(value);
        S().fetched.reset();
        activated = true;
      }
    }
    PostToMainThread([done, activated] {
      if (done) done(activated);
    });
  });
}

ConfigInfo RemoteConfig::Info() {
  std::lock_guard lock(S().mutex);
  return S().info;
}

// An active value hides a default of the same key, even when its text is empty. A key in neither
// set gives an empty text with source Static. The result is a copy, so a later activation does not
// change it.
ConfigValue RemoteConfig::GetValue(std::string_view key) {
  std::lock_guard lock(S().mutex);
  if (auto it = S().active.find(key); it != S().active.end())
    return {it->second, ValueSource::Remote};
  if (auto it = S().defaults.find(key); it != S().defaults.end())
    return {it->second, ValueSource::Default};
  return {};
}

std::vector<std::string> RemoteConfig::GetKeys() {
  std::lock_guard lock(S().mutex);
  std::vector<std::string> keys;
  for (const auto& [key, value] : S().active) keys.push_back(key);
  return keys;
}

// Leaves a waiting fetched set and the fetch status alone, so a later ActivateAsync can still
// replace these values.
void RemoteConfig::SetActiveForTesting(std::map<std::string, std::string> values) {
  std::lock_guard lock(S().mutex);
  S().active.clear();
  for (auto& [key, value] : values) S().active[key] = std::move(value);
}

void RemoteConfig::SetFetchesPending(bool pending) {
  std::lock_guard lock(S().mutex);
  S().fetchesPending = pending;
}

void RemoteConfig::Reset() {
  std::lock_guard lock(S().mutex);
  State& s = S();
  s.defaults.clear();
  s.active.clear();
  s.fetched.reset();
  s.info = {};
  s.fetchesPending = false;
  s.noAddressLogged = false;
  // Counted up and never set back to 0, because a repeated number would let a task from before the
  // reset pass the generation test.
  ++s.generation;
}

}  // namespace engine::sdk
