/*
 * Books reminders by keeping a list in memory and rewriting the whole JSON file on each change.
 * Send and CancelAll build the next state as a copy, write it, and adopt it only when the write
 * succeeded, so a failed write leaves the list as it was. RegisterChannel has to come before Send,
 * which refuses an id other than the registered one.
 */
#include "engine/sdk/local_notifications.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/core/json.h"
#include "engine/platform/platform.h"

namespace engine::sdk {

namespace fs = std::filesystem;

namespace {

// Keeps its own channel id, because registering another channel replaces the single one in State
// while booked items stay on theirs.
struct Item {
  std::string channelId;
  LocalNotification notification;
};

struct State {
  std::optional<NotificationChannel> channel;
  std::vector<Item> items;
};

std::mutex gMutex;
State gState;

json::Json ToJson(const State& s) {
  json::Json root = json::Json::object();
  if (s.channel) {
    json::Json c = json::Json::object();
    c["id"] = s.channel->id;
    c["name"] = s.channel->name;
    c["description"] = s.channel->description;
    c["importance"] = s.channel->importance;
    root["channel"] = std::move(c);
  } else {
    // CancelAll may write before a channel is registered; the key is then present as null.
    root["channel"] = nullptr;
  }
  json::Json items = json::Json::array();
  for (const Item& i : s.items) {
    json::Json j = json::Json::object();
    j["channel"] = i.channelId;
    j["title"] = i.notification.title;
    j["text"] = i.notification.text;
    j["fireTime"] = LocalNotifications::FormatLocal(i.notification.fireTime);
    j["repeatSeconds"] = i.notification.repeatSeconds;
    items.push_back(std::move(j));
  }
  root["items"] = std::move(items);
  return root;
}

// The whole file or nothing: a reader never sees half of it.
bool WriteLocked(const State& s) {
  // The caller holds gMutex; the temporary name is fixed, so two writers at once would spoil each
  // other's file.
  const fs::path file = Platform::DataFolder() / LocalNotifications::kFileName;
  fs::path temp = file;
  temp += ".tmp";
  std::error_code ec;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << json::Dump(ToJson(s)) << '\n';
    // Flushed before the check, since buffered output may not report a full disk until then. The
    // enclosing block closes the stream before the rename.
    out.flush();
    if (!out) {
      // Only a file of ours: something else in the way is left as it is.
      if (fs::is_regular_file(temp, ec)) fs::remove(temp, ec);
      spdlog::error("notifications: cannot write {}; the reminders are not booked", file.string());
      return false;
    }
  }
  // Both names are in the same folder, so this is a plain rename that replaces the old file, with
  // no copying.
  fs::rename(temp, file, ec);
  if (ec) {
    fs::remove(temp, ec);
    spdlog::error("notifications: cannot replace {}; the reminders are not booked", file.string());
    return false;
  }
  return true;
}

}  // namespace

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  std::lock_guard lock(gMutex);
  // Memory only: the file shows the channel after the next successful Send or CancelAll.
  gState.channel = channel;
}

bool LocalNotifications::Send(const LocalNotification& notification, const std::string& channelId) {
  std::lock_guard lock(gMutex);
  if (!gState.channel || gState.channel->id != channelId) {
    spdlog::warn("notifications: no channel \"{}\" is registered; \"{}\" is not booked", channelId,
                 notification.title);
    return false;
  }
  State next = gState;
  // Duplicates are not merged; sending the same reminder twice books it twice.
  next.items.push_back({channelId, notification});
  if (!WriteLocked(next)) return false;
  gState = std::move(next);
  return true;
}

bool LocalNotifications::CancelAll() {
  std::lock_guard lock(gMutex);
  State next = gState;
  next.items.clear();
  // Written even when the list is already empty, which is how items left in the file by an earlier
  // run get cleared.
  if (!WriteLocked(next)) return false;
  gState = std::move(next);
  return true;
}

// Returns copies in booking order, without their channel ids.
std::vector<LocalNotification> LocalNotifications::Scheduled() {
  std::lock_guard lock(gMutex);
  std::vector<LocalNotification> out;
  for (const Item& i : gState.items) out.push_back(i.notification);
  return out;
}

std::string LocalNotifications::FormatLocal(const DateTime& local) {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", local.Year(), local.Month(),
                     local.Day(), local.Hour(), local.Minute(), local.Second());
}

void LocalNotifications::Reset() {
  std::lock_guard lock(gMutex);
  // Send refuses everything after this until a channel is registered again.
  gState = State{};
}

}  // namespace engine::sdk
