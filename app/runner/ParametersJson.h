#pragma once

#include <nlohmann/json.hpp>

#include "game/match/Parameters.h"

namespace halvo::app {

/// The common match settings as one JSON object, in declaration order.
nlohmann::ordered_json commonVariablesJson(const Halvo::CommonVariables& c);
/// The whole parameter record as one JSON object: "common" first, then every field of the
/// element game in declaration order; enumerations as their names.
nlohmann::ordered_json parametersJson(const Halvo::Parameters& p);

}  // namespace halvo::app
