/*
 * Keeps one process-wide attribution session and records its calls as JSON lines. Start has to
 * come first: it fills the state, writes the opening line and posts the conversion payload, and
 * until then events, tokens and cross-promotion calls are ignored. The mutex is held only while
 * the state is copied or replaced, not while the file is written or a callback runs.
 */
#include "engine/sdk/attribution.h"

#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/core/json.h"
#include "engine/platform/platform.h"
#include "engine/sdk/jsonl_file.h"
#include "engine/sdk/main_thread.h"
#include "engine/sdk/service_settings.h"
#include "engine/sdk/task_executor.h"

namespace engine::sdk {

namespace {

// Replaced as a whole under gMutex. The callbacks are shared so that a posted payload or a store
// opening in progress keeps them alive after the state has moved on.
struct State {
  bool started = false;
  std::string deviceId;
  std::shared_ptr<AttributionCallbacks> callbacks;
};
std::mutex gMutex;
State gState;

JsonLinesFile& File() {
  static JsonLinesFile file(Attribution::kFileName);
  return file;
}

// A null call leaves the "call" field out; SendEvent uses this, since its lines carry "event"
// instead.
json::Json Line(const char* call) {
  json::Json line = json::Json::object();
  line["time"] = IsoUtcNow();
  if (call) line["call"] = call;
  return line;
}

}  // namespace

bool Attribution::Start(const std::string& devKey, const std::string& appId,
                        AttributionCallbacks callbacks) {
  if (devKey.empty() || appId.empty()) return false;
  std::filesystem::path keep = Platform::DataFolder() / kDeviceIdFile;
  std::error_code ec;
  // Must be asked before DeviceIdFrom, which leaves the id file behind; in the other order
  // is_first_launch would be false even on the first run.
  bool firstLaunch = !std::filesystem::exists(keep, ec);
  std::string id = Platform::DeviceIdFrom({}, keep);
  auto shared = std::make_shared<AttributionCallbacks>(std::move(callbacks));
  {
    std::lock_guard lock(gMutex);
    // A second Start is not refused: it swaps in the new callbacks, writes another start line and
    // posts another payload, while the earlier payload still holds its own callbacks.
    gState = State{true, id, shared};
  }
  json::Json line = Line("start");
  line["app_id"] = appId;
  line["device_id"] = id;
  File().Append(line);

  json::Json payload = json::Json::object();
  payload["af_status"] = "Organic";
  payload["af_message"] = "organic install";
  payload["is_first_launch"] = firstLaunch;
  PostTask(kConversionSeconds, [shared, text = json::Dump(payload)] {
    PostToMainThread([shared, text] {
      if (shared->onConversionData) shared->onConversionData(text);
    });
  });
  return true;
}

bool Attribution::IsStarted() {
  std::lock_guard lock(gMutex);
  return gState.started;
}

std::string Attribution::DeviceId() {
  std::lock_guard lock(gMutex);
  return gState.deviceId;
}

void Attribution::SendEvent(const std::string& name, const AttributionValues& values) {
  if (!IsStarted()) return;
  json::Json v = json::Json::object();
  // The pairs become one JSON object, so for a repeated key the last value is kept.
  for (const auto& [key, value] : values) v[key] = value;
  json::Json line = Line(nullptr);
  line["event"] = name;
  line["values"] = std::move(v);
  File().Append(line);
}

void Attribution::UpdateServerUninstallToken(const std::string& token) {
  if (!IsStarted()) return;
  json::Json line = Line("updateServerUninstallToken");
  line["token"] = token;
  File().Append(line);
}

namespace {
json::Json CrossLine(const char* call, const std::string& appId, const std::string& campaign,
                     const AttributionValues& parameters) {
  json::Json line = Line(call);
  line["app_id"] = appId;
  line["campaign"] = campaign;
  json::Json v = json::Json::object();
  for (const auto& [key, value] : parameters) v[key] = value;
  line["values"] = std::move(v);
  return line;
}
}  // namespace

bool Attribution::recordCrossPromoteImpression(const std::string& appId,
                                               const std::string& campaign,
                                               const AttributionValues& parameters) {
  if (!IsStarted()) return false;
  File().Append(CrossLine("recordCrossPromoteImpression", appId, campaign, parameters));
  return true;
}

bool Attribution::attributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                        const AttributionValues& parameters) {
  // The pointer is copied under the lock and called after its release. std::mutex is not
  // recursive, so an onStoreLink that called IsStarted would otherwise deadlock.
  std::shared_ptr<AttributionCallbacks> callbacks;
  {
    std::lock_guard lock(gMutex);
    if (!gState.started) return false;
    callbacks = gState.callbacks;
  }
  json::Json line = CrossLine("attributeAndOpenStore", appId, campaign, parameters);
  const std::string link = ServiceSettings::Get(kStorePagePrefix) + UrlEncode(appId);
  line["store_link"] = link;
  // Written before the callback runs, so the opening is on record ahead of anything the callback
  // itself records.
  File().Append(line);
  if (callbacks && callbacks->onStoreLink) callbacks->onStoreLink(link);
  return true;
}

std::string Attribution::UrlEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so that the shift gives a valid index into kHex. Byte 0xC3 gives 12 and 3, written
  // "%C3"; a space, 0x20, becomes "%20". A multi-byte UTF-8 letter is encoded byte by byte.
  for (unsigned char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '.' || c == '_' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

void Attribution::Reset() {
  {
    std::lock_guard lock(gMutex);
    // State first, file second: a call that begins after this sees started as false and returns
    // without opening the file again.
    gState = State{};
  }
  File().Close();
}

}  // namespace engine::sdk
