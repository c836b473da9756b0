// The framework's facts about the device: UTC now, the save folder, the device id, network
// reachability, and a few formatting helpers. Main thread only (the caches are not guarded).
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "framework/game_helper.h"

namespace engine {
class Camera;
class Component;
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace ZelkFramework {

// A plain mesh: triangles index the vertices, three at a time.
struct MeshData {
  std::vector<engine::Vec3> vertices;
  std::vector<engine::Vec3> normals;
  std::vector<engine::Vec2> uv;
  std::vector<int> triangles;
};

// One named value and its text form, as ZELK_NAMED_ITEM(x) makes it.
struct NamedItem {
  std::string name;
  std::string text;  // "{ x = 3 }"
};
template <class T>
NamedItem MakeNamedItem(const char* name, const T& value) {
  std::string shown = "...";
  if constexpr (fmt::is_formattable<T>::value) shown = fmt::format("{}", value);
  return {name, fmt::format("{{ {} = {} }}", name, shown)};
}
#define ZELK_NAMED_ITEM(x) (::ZelkFramework::MakeNamedItem(#x, x))

class Utility {
 public:
  static engine::DateTime GetCurrentTime();  // UTC
  // Seconds (milliseconds) from 0001-01-01 00:00 UTC to now; not Unix time.
  static double GetCurrentTimeSecond();
  static double GetCurrentTimeMillisecond();

  // "HH:MM:SS" of `time` rounded up to whole seconds; hours are not wrapped at 24
  // (100000 gives "27:46:40"). Negative or not-a-number times show "00:00:00".
  static std::string TimeFormat(float time);

  // The app's data folder followed by "/". It follows the platform's configured folder rather
  // than a first-use cache, so a run (or a test) that moves the folder saves where it says.
  static std::string GetSavePath();
  // The device's identifier, read once and kept for the run (the save scrambling key and the
  // analytics user id).
  static std::string GetUDID();

  // True unless the platform reports the network as not reachable.
  static bool HasInternet();
  // The cached answer, read again from the platform once 3 s of unscaled time have passed
  // since the last read (the first call always reads).
  static bool DelayHasInternet();

  // `url` cut at its first "?", then the part after the last "/"; none when there is no "/".
  static std::optional<std::string> GetUrlFilename(std::string_view url);
  // The first IPv4 address of this host's own name, "" when there is none.
  static std::string GetLocalIPAddress();

  // Forgets the cached device id and reachability (tests, and a run that changes device).
  static void ResetCaches();

  // ---- General helpers; nothing in the game calls them (utility_helpers.cpp). ----

  // Today at 00:00, UTC.
  static engine::DateTime GetCurrentDate();
  // The app's version as one number: its parts read from the right, weighted 1, 10, 100 ...
  // ("1.2.3" gives 123; a part of 10 or more runs into the next). Read once.
  static int GetVersionNumber();
  // The same rule on any version text; a part that is not a number counts 0 (one warning).
  static int VersionNumberOf(std::string_view version);
  static float Lerp(float value1, float value2, float amount) {
    return value1 + (value2 - value1) * amount;
  }
  // `value` rounded to `fractNum` decimal places.
  static float NormalizeFloat(float value, int fractNum);
  // The angle between the vectors in degrees, negative when vec2 lies on the far side of
  // up x vec1.
  static float AngleInDeg(engine::Vec3 vec1, engine::Vec3 vec2);
  // The angle between a and b in degrees, negative when a x b points away from n.
  static float SignedAngleBetween(engine::Vec3 a, engine::Vec3 b, engine::Vec3 n);
  // The screen point of `worldPos`; a point behind the camera is mirrored in front of it first.
  static engine::Vec3 WorldToScreenPointProjected(const engine::Camera& camera,
                                                  engine::Vec3 worldPos);
  // True for an object outside every scene, or in one without roots (a template).
  static bool IsTemplate(const engine::GameObject* obj);
  // Anchors, anchored position and size.
  static void CopyRectLayout(const engine::ui::RectTransform* from, engine::ui::RectTransform* to);
  // Waits `time` seconds of game time, then calls `callback`.
  static engine::Routine CRDelayFunction(float time, std::function<void()> callback);
  // A box of `size` centred on the origin: four vertices per face with normals and texture
  // coordinates. There is no asset database to `save` it to; asking is logged.
  static MeshData CreateCube(engine::Vec3 size, bool save);
  // The CSV text of a published spreadsheet tab (at sSpreadsheetHost), blocking; "" on any
  // failure (logged).
  static std::string GetGoogleSheetCSVData(const std::string& fileId, const std::string& sheetId);
  static inline std::string sSpreadsheetHost;  // "http(s)://host"; no default
  // There is no settings page to open on this platform.
  static void OpenOSSettings() {}
  // The name of the one value of a named item (ZELK_NAMED_ITEM(speed) gives "speed"): from
  // the item itself, or read back from its text form "{ speed = 0.8 }"; "" for none.
  static std::string GetParameterNameFast(const NamedItem& item) { return item.name; }
  static std::string GetParameterNameSlow(const NamedItem& item);
  // Gives `destination` a component of the original's type (its own one when it has one) with
  // the original's values; null (logged) for a type the toolkit cannot copy.
  static engine::Component* CopyComponent(const engine::Component* original,
                                          engine::GameObject* destination);
  // A new array of `length` items: `input`'s, then `defaultValue`. A negative length gives an
  // empty array (logged).
  template <class T>
  static std::vector<T> ResizeArray(const std::vector<T>& input, int length,
                                    const T& defaultValue) {
    if (length < 0) {
      LogNegativeLength(length);
      return {};
    }
    std::vector<T> out(static_cast<size_t>(length), defaultValue);
    std::copy_n(input.begin(), std::min(input.size(), out.size()), out.begin());
    return out;
  }
  // Both present, of one length, equal item by item.
  template <class T>
  static bool CompareArray(const std::vector<T>* arrayA, const std::vector<T>* arrayB) {
    return arrayA && arrayB && *arrayA == *arrayB;
  }
  template <class Map, class K, class V>
  static V GetValueOrDefault(const Map& dictionary, const K& key, V defaultValue) {
    auto it = dictionary.find(key);
    return it == dictionary.end() ? defaultValue : V(it->second);
  }
  template <class List>
  static void ShuffleList(List& ts) {
    GameHelper::Shuffle(ts);
  }

 private:
  static void LogNegativeLength(int length);
  static inline int sVersionNumber = -1;
  static inline std::string sDeviceUDID;
  static inline bool sLastInternetState = true;
  static inline double sLastInternetCheckTime = -999;
};

}  // namespace ZelkFramework
