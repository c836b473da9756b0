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
// animates the number and claims it), and the offer rests until now + 30 minutes.
void DoubleCoins(int floorId);

// Whole seconds left of the floor's booster or double-coin rest; 0 when not running.
int64_t BoosterSecondsLeft(int floorId);
int64_t DoubleCoinsSecondsLeft(int floorId);
// A countdown as "hh:mm:ss".
std::string Countdown(int64_t seconds);

// The rewarded videos of the two popups: the reward, then `after`, once the player has
// earned it; nothing when no video is shown.
void WatchBooster(int floorId, std::function<void()> after);
void WatchDoubleCoins(int floorId, std::function<void()> after);

}  // namespace floor_rewards
