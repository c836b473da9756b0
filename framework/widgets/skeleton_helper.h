// Timing and skins of skeleton views for the puzzle modes, which wait for their end and tap
// animations. An animation the skeleton lacks lasts 0 (warned once per name by its data); a
// view's time scale of 0 or less leaves durations undivided.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class SkeletonAnimation;
class SkeletonData;
class SkeletonGraphic;
class SkeletonView;
}  // namespace engine

namespace ZelkFramework {

class SkeletonHelper {
 public:
  // The named animation's duration over the view's time scale.
  static float GetAnimationLeng(const engine::SkeletonAnimation* view, std::string_view name);
  // The end of the animation on track 0 over the view's time scale; 0 when nothing plays.
  static float GetAnimationLeng(const engine::SkeletonAnimation* view);
  // The end of the animation on track 0, undivided.
  static float GetAnimationNormalLength(const engine::SkeletonAnimation* view);
  // 0 for an empty name, else the named animation's duration.
  static float GetAnimationLeng(const engine::SkeletonData* data, std::string_view name);
  // The named animation's duration, undivided.
  static float GetAnimationLeng(const engine::SkeletonGraphic* view, std::string_view name);
  // The skin at `index` of the data's skins; "" (warned) when there is none.
  static std::string GetSkinNameAtIndex(const engine::SkeletonData* data, int index);
  // Applies the skin, resets the slots to the setup pose and applies the tracks again.
  static void SetSkin(engine::SkeletonGraphic* view, std::string_view skinName);
  static void SetSkin(engine::SkeletonAnimation* view, std::string_view skinName);
};

}  // namespace ZelkFramework
