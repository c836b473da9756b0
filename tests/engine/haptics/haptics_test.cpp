/*
 * Checks that haptic calls are counted by kind and in total, in static state that Reset clears
 * before and after.
 */
#include <gtest/gtest.h>

#include "engine/haptics/haptics.h"

namespace {

TEST(Haptics, RecordsLightImpacts) {
  engine::Haptics::Reset();
  engine::Haptics::LightImpact();
  engine::Haptics::LightImpact();
  engine::Haptics::Play(engine::HapticKind::HeavyImpact);
  EXPECT_EQ(engine::Haptics::Count(engine::HapticKind::LightImpact), 2);
  EXPECT_EQ(engine::Haptics::Total(), 3);
  engine::Haptics::Reset();
  EXPECT_EQ(engine::Haptics::Total(), 0);
}

}  // namespace
