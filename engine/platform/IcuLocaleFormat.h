#pragma once

#include <memory>
#include <string>

#include "engine/platform/LocaleFormat.h"

namespace engine {

/// LocaleFormat over ICU (plural rules, number formatter, measure format, message format).
/// The one place that calls ICU; makeLocaleFormat returns one of these on the desktop.
std::unique_ptr<LocaleFormat> makeIcuLocaleFormat(const std::string& languageCode);

}  // namespace engine
