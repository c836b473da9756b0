/*
 * Answers questions about the device and keeps two of the answers, the device id and the
 * reachability, in static fields. GetUDID fills the first on demand, DelayHasInternet renews the
 * second through HasInternet, and ResetCaches puts both back to their starting state. The numeric
 * time getters go through GetCurrentTime, so they share one clock.
 */
#include "framework/utility/utility.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/platform/platform.h"

namespace ZelkFramework {

engine::DateTime Utility::GetCurrentTime() { return engine::Clock::UtcNow(); }

double Utility::GetCurrentTimeSecond() {
  return static_cast<double>(GetCurrentTime().ticks()) / engine::DateTime::kTicksPerSecond;
}

double Utility::GetCurrentTimeMillisecond() {
  return static_cast<double>(GetCurrentTime().ticks()) / (engine::DateTime::kTicksPerSecond / 1000);
}

std::string Utility::TimeFormat(float time) {
  // Rounding up keeps a countdown at "00:00:01" until it truly ends; 3599.2 gives 3600 and so
  // "01:00:00".
  double up = std::ceil(static_cast<double>(time));
  // A countdown past its end (or a broken value) shows zero rather than garbage.
  if (!(up > 0)) up = 0;
  // Far beyond any countdown; keeps the conversion defined.
  constexpr double kMaxSeconds = 1e15;
  if (up > kMaxSeconds) up = kMaxSeconds;
  auto total = static_cast<int64_t>(up);
  return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

std::string Utility::GetSavePath() { return engine::Platform::DataFolder().string() + "/"; }

std::string Utility::GetUDID() {
  // An empty id is not remembered as an answer, so the next call asks the platform again.
  if (sDeviceUDID.empty()) sDeviceUDID = engine::Platform::DeviceId();
  return sDeviceUDID;
}

bool Utility::HasInternet() {
  return engine::Platform::InternetReachability() != engine::NetworkReachability::NotReachable;
}

bool Utility::DelayHasInternet() {
  double now = engine::UsToSeconds(engine::Time::unscaledTimeUs());
  // A clock that went back (a new app in the same process) also reads again.
  if (now - sLastInternetCheckTime >= 3.0 || now < sLastInternetCheckTime) {
    // A read at 10 s serves calls up to just before 13 s.
    sLastInternetState = HasInternet();
    sLastInternetCheckTime = now;
  }
  return sLastInternetState;
}

std::optional<std::string> Utility::GetUrlFilename(std::string_view url) {
  // The query goes first because it may hold slashes: "a/b.png?p=1/2" gives "b.png". An address
  // ending in "/" gives an empty name, not nullopt.
  url = url.substr(0, url.find('?'));
  size_t slash = url.rfind('/');
  if (slash == std::string_view::npos) return std::nullopt;
  return std::string(url.substr(slash + 1));
}

std::string Utility::GetLocalIPAddress() {
  char host[HOST_NAME_MAX + 1] = {};
  // The last byte is held back, so the zeroed buffer stays terminated even if the name is cut.
  if (gethostname(host, sizeof host - 1) != 0) return "";
  addrinfo hints{};
  hints.ai_family = AF_INET;
  addrinfo* list = nullptr;
  if (getaddrinfo(host, nullptr, &hints, &list) != 0 || !list) return "";
  std::string result;
  for (addrinfo* a = list; a; a = a->ai_next) {
    if (a->ai_family != AF_INET) continue;
    char text[INET_ADDRSTRLEN] = {};
    auto* in = reinterpret_cast<sockaddr_in*>(a->ai_addr);
    if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) {
      result = text;
      // Leaves by break, not return, so that the list is still freed below.
      break;
    }
  }
  freeaddrinfo(list);
  return result;
}

void Utility::ResetCaches() {
  sDeviceUDID.clear();
  sLastInternetState = true;
  // Far enough back that the next DelayHasInternet reads the platform even at time 0.
  sLastInternetCheckTime = -999;
}

}  // namespace ZelkFramework
