#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/runner/Options.h"

namespace halvo::app {

/// One command-line option: its name, the name of its value (empty for a switch), the --help
/// section and line, and what it sets.
struct OptionSpec {
    const char* name;
    const char* value;
    const char* section;
    const char* help;
    std::function<void(Options&, const std::string&)> set;
};

/// Every option, in --help order; parseOptions and helpText both read it.
const std::vector<OptionSpec>& optionTable();

/// The --help sections, in order.
const std::vector<const char*>& optionSections();

}  // namespace halvo::app
