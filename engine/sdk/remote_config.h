// The remote configuration client's stand-in: defaults registered by the game, a real HTTP GET
// of a JSON object of key -> value from the address in the setting "RemoteConfigUrl" (none by
// default: the fetch fails with reason Error), the fetched set kept until it is activated, and
// each value with its source. Completions run on the main thread. Nothing is kept across runs.
//
//   RemoteConfig::SetDefaultsAsync({{"RewardBoxRate", std::string("0.3")}}, [] { ... });
//   RemoteConfig::FetchAsync([] { if (RemoteConfig::Info().lastFetchStatus == ...) ... });
//   RemoteConfig::ActivateAsync([](bool changed) { ... });
//   ConfigValue v = RemoteConfig::GetValue("storyLevelSort");   // v.source, v.LongValue() ...
#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/clock.h"
#include "engine/net/http.h"

namespace engine::sdk {

// Static: neither the server nor the defaults hold the key.
enum class ValueSource { Static, Default, Remote };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
std::string_view FetchFailureReasonName(FetchFailureReason reason);

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Error;
  DateTime throttledEndTime;  // UTC; meaningful after a Throttled failure
};

// A number as remote texts give it: surrounding spaces and a leading "+" allowed, nothing else,
// read invariantly; none otherwise (also when it does not fit T).
template <class T>
std::optional<T> ReadNumber(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  if (text.front() == '+') text.remove_prefix(1);
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// One value as the client holds it: its text and where it came from. Each conversion gives
// none for a text that does not read as that type.
struct ConfigValue {
  std::string data;
  ValueSource source = ValueSource::Static;

  // "true", "1", "yes", "on", "t", "y" (and their opposites), in any case.
  std::optional<bool> BooleanValue() const;
  // A decimal whole number, surrounding spaces allowed.
  std::optional<int64_t> LongValue() const { return ReadNumber<int64_t>(data); }
  std::optional<double> DoubleValue() const { return ReadNumber<double>(data); }
  const std::string& StringValue() const { return data; }
  std::vector<uint8_t> ByteArrayValue() const { return {data.begin(), data.end()}; }
};

// A default handed to the client; a list of integers is held as its values joined by ",".
using ConfigDefault = std::variant<bool, int64_t, double, std::string, std::vector<int32_t>>;
std::string ConfigDefaultText(const ConfigDefault& value);

// What one fetch ended as.
struct FetchOutcome {
  LastFetchStatus status = LastFetchStatus::Failure;
  FetchFailureReason reason = FetchFailureReason::Error;
  DateTime throttledEndTime;
  std::map<std::string, std::string> values;  // on Success
  std::string why;                            // on Failure, for the log
};

// The body of a 200 answer: a JSON object whose texts are taken as they are, numbers and bools
// as their JSON text, arrays and objects as compact JSON; nulls are dropped (one warning each).
// None (with `why`) for a body that is not a JSON object.
std::optional<std::map<std::string, std::string>> ReadConfigBody(std::string_view body,
                                                                 std::string* why = nullptr);
// The outcome of a finished request at `now` (UTC).
FetchOutcome ClassifyFetch(const HttpRequest& request, DateTime now);

class RemoteConfig {
 public:
  static constexpr int64_t kConnectTimeoutMs = 5'000;
  static constexpr int64_t kTotalTimeoutMs = 15'000;
  static constexpr int64_t kMaxBodyBytes = 1024 * 1024;
  static constexpr int64_t kThrottleDefaultSeconds = 300;
  static constexpr int64_t kThrottleMaxSeconds = 12 * 3600;

  // `done` runs on the main thread once the defaults are stored; they replace earlier ones.
  static void SetDefaultsAsync(std::map<std::string, ConfigDefault> defaults,
                               std::function<void()> done);
  // One fetch from the configured address; `done` runs on the main thread when it has ended,
  // and Info() tells how. The fetched set waits for ActivateAsync.
  static void FetchAsync(std::function<void()> done);
  // Makes the last fetched set the active one; `done(true)` when there was one to activate.
  static void ActivateAsync(std::function<void(bool)> done);
  static ConfigInfo Info();
  static ConfigValue GetValue(std::string_view key);
  // The keys of the active set (those the server sent in the last activated fetch).
  static std::vector<std::string> GetKeys();

  // Fuzzing and tests: makes `values` the active set at once, as a fetch and an activation
  // would.
  static void SetActiveForTesting(std::map<std::string, std::string> values);
  // Test hook: fetches from now on end at once as Pending, without a request.
  static void SetFetchesPending(bool pending);
  // Tests: every default, value and status forgotten.
  static void Reset();
};

}  // namespace engine::sdk
