/*
 * Keeps analytics events as a bounded queue that can be saved as JSON text and read back. An event
 * holds its parameters as three parallel lists of names, type tags and texts; CreateEvent fills
 * them and GetParams turns them back into typed values. ToText and FromText convert the whole
 * queue, and reading drops damaged events one by one.
 */
#include "services/analytics/offline_event.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <type_traits>

#include "engine/core/json.h"

namespace ZelkFramework::Analytics {

namespace {

using engine::json::Json;
using Type = OfflineEvent::eValueType;

// Anything that isn't one of the four number types is tagged STRING, so it comes back as text
// after a round trip.
Type TypeOf(const TrackingValue& v) {
  if (v.Is<float>()) return Type::FLOAT;
  if (v.Is<double>()) return Type::DOUBLE;
  if (v.Is<int32_t>()) return Type::INT;
  if (v.Is<int64_t>()) return Type::LONG;
  return Type::STRING;
}

// The whole text must be one number in range: "12a" gives none, and so does "3000000000" read as
// int32_t.
template <class T>
std::optional<T> ReadNumber(const std::string& text) {
  T out{};
  const char* end = text.data() + text.size();
  auto res = std::from_chars(text.data(), end, out);
  if (res.ec != std::errc() || res.ptr != end) return std::nullopt;
  return out;
}

// A text that doesn't parse as its tagged type isn't lost: INT with "abc" comes back as the text
// "abc". DECIMAL is read as a double, though TypeOf never assigns that tag.
TrackingValue ReadValue(Type type, const std::string& text) {
  switch (type) {
    case Type::FLOAT:
      if (auto v = ReadNumber<float>(text)) return *v;
      break;
    case Type::DOUBLE:
    case Type::DECIMAL:
      if (auto v = ReadNumber<double>(text)) return *v;
      break;
    case Type::INT:
      if (auto v = ReadNumber<int32_t>(text)) return *v;
      break;
    case Type::LONG:
      if (auto v = ReadNumber<int64_t>(text)) return *v;
      break;
    case Type::STRING:
      break;
  }
  return text;
}

// One list of a stored event; false when it is there and not an array of the right items.
template <class T>
bool ReadList(const Json& event, const char* name, std::vector<T>& out) {
  // A missing list counts as empty. Items are appended, so the caller passes in an empty vector.
  auto it = event.find(name);
  if (it == event.end()) return true;
  if (!it->is_array()) return false;
  for (const auto& item : *it) {
    if constexpr (std::is_same_v<T, std::string>) {
      if (!item.is_string()) return false;
      out.push_back(item.get<std::string>());
    } else {
      if (!item.is_number_integer()) return false;
      int64_t tag = item.get<int64_t>();
      // Checked before the cast, so no undefined tag gets into an event. A type numbered above
      // LONG would be refused until this bound is raised.
      if (tag < 0 || tag > static_cast<int64_t>(Type::LONG)) return false;
      out.push_back(static_cast<Type>(tag));
    }
  }
  return true;
}

// "" when the event reads, else why not.
std::string ReadEvent(const Json& j, OfflineEvent& e) {
  if (!j.is_object()) return "not an object";
  // Without this field the event keeps its default.
  if (auto it = j.find("normal"); it != j.end()) {
    if (!it->is_boolean()) return "\"normal\" is not a bool";
    e.normal = it->get<bool>();
  }
  auto name = j.find("eName");
  if (name == j.end() || !name->is_string() || name->get<std::string>().empty())
    return "no event name";
  e.eName = name->get<std::string>();
  if (!ReadList(j, "pName", e.pName)) return "\"pName\" is not a list of texts";
  if (!ReadList(j, "types", e.types)) return "\"types\" holds an unknown type tag";
  if (!ReadList(j, "values", e.values)) return "\"values\" is not a list of texts";
  // The lists are matched by index, so one name with no type or value makes the event unusable.
  // All three empty is fine: an event without parameters.
  if (e.pName.size() != e.types.size() || e.pName.size() != e.values.size())
    return "its lists differ in length";
  return "";
}

}  // namespace

// A null pointer and an empty set of parameters give the same event.
OfflineEvent OfflineEvent::CreateEvent(bool normal, const std::string& name,
                                       const TrackingParams* parameters) {
  OfflineEvent e;
  e.normal = normal;
  e.eName = name;
  if (!parameters) return e;
  for (const auto& [key, value] : *parameters) {
    e.pName.push_back(key);
    e.types.push_back(TypeOf(value));
    e.values.push_back(value.Text());
  }
  return e;
}

// Stops at the shortest list, so an event filled by hand with uneven lists is never read past an
// end.
TrackingParams OfflineEvent::GetParams() const {
  TrackingParams params;
  for (size_t i = 0; i < pName.size() && i < types.size() && i < values.size(); ++i)
    params.Set(pName[i], ReadValue(types[i], values[i]));
  return params;
}

// Room is made before adding, so the queue never grows past MAX_EVENT; when it is full, the oldest
// event goes.
void OfflineEventHandler::AddEvent(bool normal, const std::string& name,
                                   const TrackingParams* parameters) {
  while (events.size() >= MAX_EVENT) events.erase(events.begin());
  events.push_back(OfflineEvent::CreateEvent(normal, name, parameters));
}

std::string OfflineEventHandler::ToText() const {
  if (events.empty()) return "";
  Json list = Json::array();
  for (const auto& e : events) {
    Json types = Json::array();
    // The tags are stored as numbers, so renumbering the enum would change the meaning of queues
    // already saved.
    for (Type t : e.types) types.push_back(static_cast<int32_t>(t));
    Json j = Json::object();
    j["normal"] = e.normal;
    j["eName"] = e.eName;
    j["pName"] = e.pName;
    j["types"] = std::move(types);
    j["values"] = e.values;
    list.push_back(std::move(j));
  }
  Json root = Json::object();
  root["events"] = std::move(list);
  return engine::json::Dump(root);
}

// None means the text as a whole is unreadable; an empty vector means it was read but held no
// usable event.
std::optional<std::vector<OfflineEvent>> OfflineEventHandler::FromText(const std::string& text) {
  std::string error;
  auto root = engine::json::Parse(text, &error);
  // The order matters: each test makes sure the next one has something valid to look at.
  if (!root || !root->is_object() || !root->contains("events") || !(*root)["events"].is_array()) {
    spdlog::warn("analytics: the stored queue cannot be read ({}); it starts empty",
                 root ? "no list of events" : error);
    return std::nullopt;
  }
  std::vector<OfflineEvent> out;
  const Json& list = (*root)["events"];
  for (size_t i = 0; i < list.size(); ++i) {
    OfflineEvent e;
    std::string why = ReadEvent(list[i], e);
    if (!why.empty()) {
      spdlog::warn("analytics: stored event {} dropped: {}", i, why);
      continue;
    }
    out.push_back(std::move(e));
  }
  // Keeps the newest events: with two more than MAX_EVENT, the first two go. The size test keeps
  // the iterator arithmetic inside the vector.
  if (out.size() > MAX_EVENT) out.erase(out.begin(), out.end() - MAX_EVENT);
  return out;
}

}  // namespace ZelkFramework::Analytics
