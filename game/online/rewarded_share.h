// The share reward of the two photo cameras (their share button exists on Android only):
// share the picture; once shared, message 19; when its reply's `OK` is 1, message 18 with 10
// diamonds; on that reply the analytics event "Share_add_Coin_vorn". A failed step ends the
// chain; nothing is tried again. Sharing the same picture again runs the chain again, and the
// game server decides whether it pays.
#pragma once

#include <string>

namespace game {

inline constexpr int kShareRewardCoins = 10;
inline constexpr const char* kShareRewardEvent = "Share_add_Coin_vorn";

void RewardedShare(const std::string& picturePath);

}  // namespace game
