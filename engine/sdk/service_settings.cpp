/*
 * Resolves settings from a fixed table of names, defaults and checks. Configure only keeps the
 * flags; the first Get or Set loads the rows into gValues. A row with neither a flag nor a good
 * stored value is left out of the map, and Get answers it from the table. One mutex guards the
 * map, the flags and the loaded state, and Load takes it only to publish a finished map.
 */
#include "engine/sdk/service_settings.h"

#include <spdlog/spdlog.h>

#include <mutex>

#include "engine/net/http.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/platform.h"
#include "engine/sdk/test_ad_network.h"

namespace engine::sdk {

namespace {

std::string CheckOkFail(std::string_view v) {
  return v == "ok" || v == "fail" ? "" : "must be ok or fail";
}

bool IsAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string CheckKey(std::string_view v) {
  // An empty key passes both tests; it is the value that keeps the service off.
  if (v.size() > 64) return "must be at most 64 letters and digits";
  for (char c : v)
    if (!IsAlnum(c)) return "must be letters and digits only";
  return "";
}

std::string CheckAppId(std::string_view v) {
  if (v.empty() || v.size() > 150) return "must be 1 to 150 characters";
  for (char c : v)
    if (!IsAlnum(c) && c != '.' && c != '_') return "must be letters, digits, '.' and '_' only";
  return "";
}

std::string CheckStorePrefix(std::string_view v) {
  if (v.empty()) return "";
  return Platform::IsOpenableUrl(v) && v.substr(0, 8) == "https://"
             ? ""
             : "must be empty or an absolute https address";
}

std::string CheckServiceAddress(std::string_view v) { return v.empty() ? "" : CheckServiceUrl(v); }

// `check` is a plain function pointer, so a row can use a lambda only if it captures nothing. The
// vector is const, which keeps the pointers that Find returns valid.
const std::vector<SettingSpec> kSpecs = {
    {kAnalyticsCheck, "--analytics-check", "ok|fail", "ok",
     "Answer of the analytics platform's dependency check (fail: UnavailableUpdaterequired)",
     CheckOkFail, false},
    // Store only: a command line is visible to the machine's other users.
    {kAttributionKey, "", "KEY", "",
     "Attribution developer key; empty keeps the attribution service off", CheckKey, true},
    {kAppId, "", "ID", "com.doodlewit.game", "The app's own identifier", CheckAppId, false},
    {kStorePagePrefix, "", "URL", "", "Store page address that an app id is appended to",
     CheckStorePrefix, false},
    {kTestAdsOutcome, "--ads-outcome",
     "rewarded|skipped|no-fill|never|present-fail|late-reward|too-late|interactive", "",
     "What the test ad network does with every ad (default: rewarded headless, interactive in a "
     "window)",
     [](std::string_view v) { return TestAdNetwork::CheckOutcome(v); }, false},
    {kRemoteConfigUrl, "--remote-config-url", "URL", "",
     "Address the remote configuration is fetched from; empty: the built-in values",
     CheckServiceAddress, false},
    {kGeoIpUrl, "--geoip-url", "URL", "",
     "Geo-IP lookup of the start-up gate, answering {\"country_code\": ...}; empty: skipped",
     CheckServiceAddress, false},
};

std::mutex gMutex;
std::map<std::string, std::string, std::less<>> gValues;  // only those that differ from defaults
std::map<std::string, std::string> gFlags;
bool gLoaded = false;

}  // namespace

const std::vector<SettingSpec>& ServiceSettings::Specs() { return kSpecs; }

const SettingSpec* ServiceSettings::Find(std::string_view name) {
  for (const auto& s : kSpecs)
    if (s.name == name) return &s;
  return nullptr;
}

// Dropping the loaded values makes the next Get or Set load again, this time with the new flags.
void ServiceSettings::Configure(std::map<std::string, std::string> flags) {
  std::lock_guard lock(gMutex);
  gFlags = std::move(flags);
  gValues.clear();
  gLoaded = false;
}

void ServiceSettings::Load(const std::map<std::string, std::string>& flags, KeyValueStore& store) {
  std::map<std::string, std::string, std::less<>> values;
  for (const auto& spec : kSpecs) {
    std::string name(spec.name);
    // A flag wins outright: the store is not asked for that name, and the check is not run here.
    if (auto it = flags.find(name); it != flags.end()) {
      values[name] = it->second;
      continue;
    }
    if (!store.HasKey(name)) continue;
    std::string stored = store.GetString(name, std::string(spec.defaultValue));
    std::string why = spec.check(stored);
    if (why.empty()) {
      values[name] = stored;
    } else if (spec.secret) {
      spdlog::warn("setting {}: the stored value {}; the default applies", name, why);
    } else {
      spdlog::warn("setting {}: the stored value '{}' {}; the default '{}' applies", name, stored,
                   why, spec.defaultValue);
    }
  }
  // Taken only now, so the store is read and warnings are logged without the lock. The whole map
  // is replaced, including values given to Set before.
  std::lock_guard lock(gMutex);
  gValues = std::move(values);
  gLoaded = true;
}

namespace {
// The first read loads every value; main thread (the store is opened there).
void EnsureLoaded() {
  std::map<std::string, std::string> flags;
  {
    // This lock has to end before Load is called, since Load takes the same non-recursive mutex.
    std::lock_guard lock(gMutex);
    if (gLoaded) return;
    flags = gFlags;
  }
  ServiceSettings::Load(flags, KeyValueStore::Default());
}
}  // namespace

std::string ServiceSettings::Get(std::string_view name) {
  const SettingSpec* spec = Find(name);
  if (!spec) {
    spdlog::error("setting {} does not exist", name);
    return "";
  }
  // Must come before the lock below, because loading takes gMutex itself.
  EnsureLoaded();
  std::lock_guard lock(gMutex);
  auto it = gValues.find(name);
  return it != gValues.end() ? it->second : std::string(spec->defaultValue);
}

void ServiceSettings::Set(std::string_view name, std::string value) {
  if (!Find(name)) {
    spdlog::error("setting {} does not exist", name);
    return;
  }
  // Loading comes first, or the next Get would load and replace the map, losing this value. The
  // value itself is not checked.
  EnsureLoaded();
  std::lock_guard lock(gMutex);
  gValues[std::string(name)] = std::move(value);
}

// Unlike Configure, this forgets the flags too, so the next load runs with none.
void ServiceSettings::Reset() {
  std::lock_guard lock(gMutex);
  gValues.clear();
  gFlags.clear();
  gLoaded = false;
}

}  // namespace engine::sdk
