// The start-up gate of the first scene: it decides whether this device may play. It compares
// the system language, the device region and, when the network is reachable and an address is
// set, the country a geo-IP lookup reports with its restriction lists, and loads the game scene
// (1) only when none of them matches. When one matches the app stays on the empty first scene.
//
// The lookup is bounded (5 s to connect, 10 s in all, 16 KB), so a stalled service delays the
// start by about 10 s at most; any failure of it counts as no match.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/platform/platform.h"

namespace ZelkFramework {

class ZelkPlayerFilter : public engine::Behaviour {
 public:
  static constexpr int kGameScene = 1;
  static constexpr int64_t kConnectTimeoutMs = 5'000;
  static constexpr int64_t kTotalTimeoutMs = 10'000;
  static constexpr int64_t kMaxReplyBytes = 16 * 1024;

  enum class Verdict { Checking, Play, Blocked };

  // Settings of the scene object.
  std::vector<engine::SystemLanguage> RestrictLanguages = {
      engine::SystemLanguage::Chinese, engine::SystemLanguage::ChineseSimplified,
      engine::SystemLanguage::ChineseTraditional};
  std::vector<std::string> RestrictRegions = {"cn", "zh"};
  std::vector<std::string> RestrictRegionsByIP = {"cn"};
  std::string IPSite;  // empty: the country is not looked up

  Verdict verdict() const { return verdict_; }

  // The lower-case "country_code" of a geo-IP reply; none for a reply that is empty, does not
  // parse as a JSON object or lacks the member.
  static std::optional<std::string> CountryOf(std::string_view reply);

  void Start() override;

 private:
  engine::Routine CRCheck();
  void Block(const std::string& what);

  Verdict verdict_ = Verdict::Checking;
};

}  // namespace ZelkFramework
