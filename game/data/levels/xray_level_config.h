// The asset of an X-ray level: one picture shown twice (the outside look and the x-ray look of
// the same skeleton data), the scanners the player drags, the hidden items each scanner id can
// find, the tray squares found items fly to and one hint outline per item; and the content
// validator's rules for it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "game/data/levels/level_asset.h"

struct ContentReport;

// The level's kind; saved as an integer.
enum class XRayGameplay : int32_t { Normal = 0, Bone = 1, Drag = 2, Tap = 3 };
const char* XRayGameplayName(XRayGameplay kind);

struct ScannerInfo {
  int32_t id = 0;  // the id of the items it finds
  engine::Vec3 position;
  engine::Vec3 scale{1, 1, 1};
};
ENGINE_RECORD(ScannerInfo, id, position, scale)

struct ItemXRayInfo {
  int32_t id = 0;
  std::string Image;  // resource path of the revealed item's sprite
  engine::Vec3 Position;
};
ENGINE_RECORD(ItemXRayInfo, id, Image, Position)

struct HineLineInfo {
  std::vector<engine::Vec3> HintLine;  // relative to the picture's box
  int32_t StartIndex = 0;
  int32_t EndIndex = 0;
};
ENGINE_RECORD(HineLineInfo, HintLine, StartIndex, EndIndex)

struct XrayLevelConfig : LevelAsset {
  static constexpr const char* kType = "XrayLevelConfig";

  std::string assetAndroid;  // resource path of the picture's skeleton data, for both views
  std::string assetIos;
  int32_t id = 0;
  std::string anim1;
  std::string description;
  std::string anim2;
  bool hasAnim3 = false;
  bool isNormalScan = true;
  bool keepScanOnWin = false;
  bool turnOffScanOnWin = false;
  engine::Vec3 skeletonPosition;
  engine::Vec3 handOffset;
  XRayGameplay xrayGameplay = XRayGameplay::Normal;
  engine::Vec2 skeletonDragLimit;
  float skeletonPosXEnd = 0;
  engine::Vec2 tapBoxOffset;
  engine::Vec2 tapBoxSize{1, 1};
  std::vector<HineLineInfo> hintLines;
  std::vector<ScannerInfo> scannerInfos;
  std::vector<ItemXRayInfo> itemInfos;
  std::vector<engine::Vec3> squarePosList;

  const std::string& asset() const { return assetAndroid; }
  // anim2 with its last character replaced by "3", or by the number n.
  std::string GetAnim3() const { return GetAnimX(3); }
  std::string GetAnimX(int n) const;
};
ENGINE_RECORD(XrayLevelConfig, type, assetAndroid, assetIos, id, anim1, description, anim2,
              hasAnim3, isNormalScan, keepScanOnWin, turnOffScanOnWin, skeletonPosition, handOffset,
              xrayGameplay, skeletonDragLimit, skeletonPosXEnd, tapBoxOffset, tapBoxSize, hintLines,
              scannerInfos, itemInfos, squarePosList)

// Reads an X-ray level's record; null (logged, naming the fault) when it does not read, when
// its kind is not one of the four, or when its lists are beyond what the loaders take.
std::shared_ptr<LevelAsset> ParseXrayLevel(const engine::json::Json& j);

// The content rules on the record and its picture (see the validator's list in the README).
void CheckXrayLevelRecord(const XrayLevelConfig& level, ContentReport& report);
// The same on a loaded asset, and the task line's term (named like the asset).
void CheckXrayLevel(const LevelAsset& asset, ContentReport& report,
                    const LevelCheckContext& context);
