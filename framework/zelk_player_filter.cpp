/*
 * Start runs CRCheck as a coroutine that tests the language, then the device region, then the
 * looked-up country. The first match goes through Block and ends the coroutine before the game
 * scene is requested. The verdict stays Checking while the lookup is pending, and a country that
 * cannot be learned falls through to Play.
 */
#include "framework/zelk_player_filter.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/app.h"
#include "engine/core/json.h"
#include "engine/core/scene.h"
#include "engine/net/http.h"

namespace ZelkFramework {

namespace {

std::string Lower(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // bytes above 127 can be as plain char.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Finds entries as substrings, so "cn" also matches "zh-cn". Callers pass lower-case text but the
// entries are compared as given, so an entry with capitals never matches, and an empty one matches
// everything.
bool ContainsAny(const std::string& text, const std::vector<std::string>& entries) {
  return std::any_of(entries.begin(), entries.end(), [&](const std::string& entry) {
    return text.find(entry) != std::string::npos;
  });
}

}  // namespace

std::optional<std::string> ZelkPlayerFilter::CountryOf(std::string_view reply) {
  if (reply.empty()) return std::nullopt;
  // The last argument turns exceptions off, so malformed text comes back as a discarded value,
  // tested below.
  auto doc = engine::json::Json::parse(reply.begin(), reply.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  auto it = doc.find("country_code");
  if (it == doc.end()) return std::nullopt;
  // A code that is not a string is turned into its JSON text, so 86 gives "86" and null gives
  // "null". The replace handler keeps dump from throwing on invalid UTF-8.
  return Lower(it->is_string()
                   ? it->get<std::string>()
                   : it->dump(-1, ' ', false, engine::json::Json::error_handler_t::replace));
}

void ZelkPlayerFilter::Start() { StartCoroutine(CRCheck()); }

void ZelkPlayerFilter::Block(const std::string& what) {
  verdict_ = Verdict::Blocked;
  spdlog::info("start-up gate: this device may not play ({})", what);
}

engine::Routine ZelkPlayerFilter::CRCheck() {
  engine::SystemLanguage language = engine::Platform::GetSystemLanguage();
  if (std::find(RestrictLanguages.begin(), RestrictLanguages.end(), language) !=
      RestrictLanguages.end()) {
    Block("system language " + engine::Platform::LanguageName(language));
    co_return;
  }
  if (!RestrictRegions.empty()) {
    std::string region = Lower(engine::Platform::RegionCode());
    if (ContainsAny(region, RestrictRegions)) {
      Block("region " + region);
      co_return;
    }
  }
  if (!RestrictRegionsByIP.empty()) {
    // An empty result means the address is accepted; otherwise it holds the reason, which the
    // warning below prints.
    std::string why = IPSite.empty() ? "" : engine::CheckServiceUrl(IPSite);
    if (IPSite.empty()) {
      spdlog::info(
          "start-up gate: no geo-IP address is set (--geoip-url, GeoIpUrl); the "
          "country is not checked");
    } else if (!why.empty()) {
      spdlog::warn("start-up gate: the geo-IP address {} {}; the country is not checked",
                   engine::HttpRequest::RedactedUrl(IPSite), why);
    } else if (engine::Platform::InternetReachability() ==
               engine::NetworkReachability::NotReachable) {
      spdlog::info("start-up gate: no network; the country is not checked");
    } else {
      engine::HttpOptions options;
      options.connectTimeoutMs = kConnectTimeoutMs;
      options.totalTimeoutMs = kTotalTimeoutMs;
      options.maxBytes = kMaxReplyBytes;
      std::shared_ptr<engine::HttpRequest> request = engine::HttpRequest::Get(IPSite, options);
      // A named awaitable: g++ 12 destroys a temporary one that owns captures twice.
      engine::WaitUntil untilDone{[request] { return request->isDone(); }};
      co_await untilDone;
      std::optional<std::string> country;
      // The body is read only after success, so a failed request leaves country empty and is
      // logged with its error.
      if (request->succeeded()) country = CountryOf(request->body());
      if (!country) {
        spdlog::info(
            "start-up gate: the geo-IP lookup gave no country ({}); the country is not "
            "checked",
            request->succeeded() ? "no \"country_code\" in the reply" : request->error());
      } else if (ContainsAny(*country, RestrictRegionsByIP)) {
        // A reply of {"country_code": "CN"} arrives here as "cn" and matches the default list.
        Block("country " + *country);
        co_return;
      }
    }
  }
  // Set only here, after the checks have passed or been skipped; a blocked device has already left
  // through co_return.
  verdict_ = Verdict::Play;
  engine::App::Current().scenes().LoadSceneAsync(kGameScene);
}

}  // namespace ZelkFramework
