// What the floors' two rewarded videos give: the booster doubles a floor's earnings for half
// an hour; double coins doubles the floor's whole coins at once and the offer then rests for
// half an hour. Both windows run on the clock, from the moment of the reward.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace floor_rewards {

// The booster reward: the floor earns double until now + 30 minutes; the coin timer ends it.
void Booster(int floorId);
// The double-coin reward: the pool becomes twice its whole coins (the floor's top bar then
// animates the number and claims it), and the offer rests until now + 30 minutes. Returns the
// whole coins before, where the count-up starts.
int32_t DoubleCoins(int floorId);

// Whole seconds left of the floor's booster or double-coin rest; 0 when not running, and at
// most one window (a saved end further ahead is a clock set back or a bad save).
int64_t BoosterSecondsLeft(int floorId);
int64_t DoubleCoinsSecondsLeft(int floorId);
// A countdown as "hh:mm:ss".
std::string Countdown(int64_t seconds);

// The rewarded videos of the two popups: the reward, then `after`, once the player has
// earned it; nothing when no video is shown.
void WatchBooster(int floorId, std::function<void()> after);
// `after` gets the whole coins before the reward.
void WatchDoubleCoins(int floorId, std::function<void(int32_t before)> after);

}  // namespace floor_rewards
