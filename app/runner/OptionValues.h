#pragma once

#include <cstdint>
#include <string>

#include "app/runner/Options.h"

namespace halvo::app {

/// A whole number from `min` to `max` written as plain decimal digits; UsageError otherwise.
long long wholeOption(const std::string& flag, const std::string& value, long long min,
                      long long max);

/// A decimal number (digits with an optional fraction) from `min` to `max`; UsageError
/// otherwise.
double decimalOption(const std::string& flag, const std::string& value, double min, double max);

/// A file or folder name: not empty; UsageError otherwise.
std::string pathOption(const std::string& flag, const std::string& value);

/// "WxH" with whole numbers from 1 to 16384 into `o`; UsageError otherwise.
void sizeOption(const std::string& value, Options& o);

/// The --list choice; UsageError for anything but achievements, rewards, modes or daily.
ListWhat listOption(const std::string& value);

}  // namespace halvo::app
