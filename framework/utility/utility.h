// The framework's facts about the device: UTC now, the save folder, the device id, network
// reachability, and a few formatting helpers. Main thread only (the caches are not guarded).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace ZelkFramework {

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

 private:
  static inline std::string sDeviceUDID;
  static inline bool sLastInternetState = true;
  static inline double sLastInternetCheckTime = -999;
};

}  // namespace ZelkFramework
