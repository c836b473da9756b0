// What every picture level holds, whatever its kind: the animated picture and where it stands,
// its idle and end animations and the third one that may follow the end, and the content rule
// on them. A kind's record builds on it (directly, or through StrokeLevel) and lists every
// field, inherited ones included, in its own order in its ENGINE_RECORD.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "game/data/levels/level_asset.h"

namespace engine {
class SkeletonData;
}

struct ContentReport;

struct PictureLevel : LevelAsset {
  std::string assetAndroid;  // resource path of the picture's skeleton data
  std::string assetIos;
  int32_t id = 0;
  std::string anim1;  // idle, looped
  std::string anim2;  // end, after the win
  std::string description;
  engine::Vec3 skeletonPosition;
  bool hasAnim3 = false;

  const std::string& asset() const { return assetAndroid; }
  // anim2 with its last character replaced by "3".
  std::string Anim3() const;
  // How content reports name the level: its path, else its name.
  const std::string& Who() const { return path.empty() ? name : path; }
};

// "<kind>-picture": the picture at `path` loads; "<kind>-animation": it has every one of
// `animations`. Reports name the level `who`. Returns the picture, or null when it does not load.
std::shared_ptr<const engine::SkeletonData> CheckPictureFile(
    const std::string& who, const std::string& path, const std::vector<std::string>& animations,
    ContentReport& report, std::string_view kind);
// The same for a picture level: "<kind>-picture": the picture loads; "<kind>-animation": it has
// anim1, anim2 and, with hasAnim3, Anim3. Returns the picture, or null when it does not load.
std::shared_ptr<const engine::SkeletonData> CheckPicture(const PictureLevel& level,
                                                         ContentReport& report,
                                                         std::string_view kind);

// "level-type": the asset is not the kind's record ("<path> is not <what>", what being "a Draw
// level").
void ReportWrongLevelType(const LevelAsset& asset, ContentReport& report, std::string_view what);

// The asset as the kind's record `Level`, or null with the "level-type" error reported.
template <class Level>
const Level* LevelRecordOf(const LevelAsset& asset, ContentReport& report, std::string_view what) {
  const auto* level = dynamic_cast<const Level*>(&asset);
  if (!level) ReportWrongLevelType(asset, report, what);
  return level;
}
