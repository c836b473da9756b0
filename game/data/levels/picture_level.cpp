/*
 * Checks that a level's picture loads and has the animations the level names. CheckPicture gathers
 * the names from the record and leaves the work to CheckPictureFile, whose returned picture lets a
 * kind add rules of its own, as Erase does for cover slots.
 */
#include "game/data/levels/picture_level.h"

#include <fmt/format.h>

#include <vector>

#include "engine/skeleton/skeleton_data.h"
#include "game/data/content_report.h"

std::string PictureLevel::Anim3() const {
  if (anim2.empty()) return "3";
  // The last character is dropped whatever it is: "end2" gives "end3", and "win" gives "wi3".
  return anim2.substr(0, anim2.size() - 1) + "3";
}

std::shared_ptr<const engine::SkeletonData> CheckPictureFile(
    const std::string& who, const std::string& path, const std::vector<std::string>& animations,
    ContentReport& report, std::string_view kind) {
  // An empty path counts as a missing picture, without an attempt to load it.
  auto picture = path.empty() ? nullptr : engine::SkeletonData::Load(path);
  if (!picture) {
    report.Error(fmt::format("{}-picture", kind),
                 fmt::format("{}: picture \"{}\" is missing or does not load", who, path));
    return nullptr;
  }
  for (const auto& name : animations)
    if (name.empty() || !picture->FindAnimation(name))
      report.Error(fmt::format("{}-animation", kind),
                   fmt::format("{}: picture {} has no animation \"{}\"", who, path, name));
  // Missing animations are reported but do not withhold the picture, so the caller's further rules
  // still run.
  return picture;
}

std::shared_ptr<const engine::SkeletonData> CheckPicture(const PictureLevel& level,
                                                         ContentReport& report,
                                                         std::string_view kind) {
  std::vector<std::string> animations = {level.anim1, level.anim2};
  if (level.hasAnim3) animations.push_back(level.Anim3());
  return CheckPictureFile(level.Who(), level.assetAndroid, animations, report, kind);
}

void ReportWrongLevelType(const LevelAsset& asset, ContentReport& report, std::string_view what) {
  report.Error("level-type", fmt::format("{} is not {}", asset.path, what));
}
