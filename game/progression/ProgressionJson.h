#pragma once

#include <nlohmann/json.hpp>

namespace Halvo {

/// Every achievement in catalogue order with its goal and the player's state (unlocked,
/// reported, progress), for the command line listing.
nlohmann::ordered_json achievementsJson();
/// Every reward in registry order (mode unlocks first) with the player's state (revealed,
/// bought, active).
nlohmann::ordered_json rewardsJson();
/// Every game mode in catalogue order with its unlock and the player's progress.
nlohmann::ordered_json modesJson();
/// The three daily objectives drawn on day `day` (whole days since 2016-01-01 UTC).
nlohmann::ordered_json dailyJson(int day);

}  // namespace Halvo
