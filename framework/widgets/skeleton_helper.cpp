/*
 * Reads animation lengths and skin names from skeletons and passes skin changes on to views. The
 * view overloads get their times from DurationOf or TrackZeroEnd, which turn a missing view, data
 * or state into 0. For a SkeletonAnimation, GetAnimationLeng then converts that time with
 * OverTimeScale.
 */
#include "framework/widgets/skeleton_helper.h"

#include <spdlog/spdlog.h>

#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"

namespace ZelkFramework {

namespace {

// A 2 second animation at time scale 4 takes 0.5 seconds.
float OverTimeScale(float seconds, float timeScale) {
  return timeScale > 0 ? seconds / timeScale : seconds;
}

float DurationOf(const engine::SkeletonView* view, std::string_view name) {
  if (!view || !view->skeletonData()) return 0;
  return view->skeletonData()->AnimationDuration(name);
}

float TrackZeroEnd(const engine::SkeletonAnimation* view) {
  if (!view || !view->state()) return 0;
  engine::TrackEntryPtr entry = view->state()->GetCurrent(0);
  return entry ? entry->AnimationEnd() : 0;
}

}  // namespace

float SkeletonHelper::GetAnimationLeng(const engine::SkeletonAnimation* view,
                                       std::string_view name) {
  // DurationOf accepts null, but the time scale is read from the view here, so null must be caught
  // first.
  return view ? OverTimeScale(DurationOf(view, name), view->timeScale) : 0;
}

float SkeletonHelper::GetAnimationLeng(const engine::SkeletonAnimation* view) {
  return view ? OverTimeScale(TrackZeroEnd(view), view->timeScale) : 0;
}

float SkeletonHelper::GetAnimationNormalLength(const engine::SkeletonAnimation* view) {
  return TrackZeroEnd(view);
}

float SkeletonHelper::GetAnimationLeng(const engine::SkeletonData* data, std::string_view name) {
  if (!data || name.empty()) return 0;
  return data->AnimationDuration(name);
}

float SkeletonHelper::GetAnimationLeng(const engine::SkeletonGraphic* view, std::string_view name) {
  return DurationOf(view, name);
}

std::string SkeletonHelper::GetSkinNameAtIndex(const engine::SkeletonData* data, int index) {
  // The size is cast to int so that the comparison stays signed; missing data takes the same path
  // as a bad index and returns an empty name.
  if (!data || index < 0 || index >= static_cast<int>(data->skins().size())) {
    spdlog::warn("skeleton {} has no skin at index {}", data ? data->name() : std::string("(none)"),
                 index);
    return {};
  }
  return data->skins()[static_cast<size_t>(index)].name;
}

void SkeletonHelper::SetSkin(engine::SkeletonGraphic* view, std::string_view skinName) {
  if (view) view->SetSkin(skinName);
}

void SkeletonHelper::SetSkin(engine::SkeletonAnimation* view, std::string_view skinName) {
  if (view) view->SetSkin(skinName);
}

}  // namespace ZelkFramework
