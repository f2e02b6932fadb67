/*
 * Converts the day manager's save record to and from JSON. Both directions use the same two keys,
 * so renaming one here stops existing saves from restoring that value.
 */
#include "game/persistence/JsonFields.h"
#include "game/shell/DayManager.h"

namespace Halvo {

void to_json(nlohmann::json& j, const DayManager::Save& s) {
    j = nlohmann::json{{"CurrentDay", s.CurrentDay},
                       {"CurrentConsecutiveDayCount", s.CurrentConsecutiveDayCount}};
}

void from_json(const nlohmann::json& j, DayManager::Save& s) {
    JsonFields::readCount(j, "CurrentDay", s.CurrentDay);
    JsonFields::readCount(j, "CurrentConsecutiveDayCount", s.CurrentConsecutiveDayCount);
}

}  // namespace Halvo
