/*
 * Converts the currency's saved counts to and from JSON; both directions must use the same three
 * keys, or a written count is not found again.
 */
#include "game/currency/IapMoney.h"
#include "game/persistence/JsonFields.h"

namespace Halvo {

void to_json(nlohmann::json& j, const IapMoney::Save& s) {
    j = nlohmann::json{
        {"Value", s.Value}, {"wonFromAdWatchTotal", s.wonFromAdWatchTotal}, {"spent", s.spent}};
}

void from_json(const nlohmann::json& j, IapMoney::Save& s) {
    JsonFields::readCount(j, "Value", s.Value);
    JsonFields::readCount(j, "wonFromAdWatchTotal", s.wonFromAdWatchTotal);
    JsonFields::readCount(j, "spent", s.spent);
}

}  // namespace Halvo
