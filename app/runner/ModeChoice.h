#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Halvo {
class Gamemode;
}

namespace halvo::app {

/// A mode or stage the command line names that the catalogue cannot give.
class ModeChoiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The enumeration names of the modes that have a game in the catalogue, in enumeration order.
const std::vector<std::string>& playableModeNames();

/// Throws ModeChoiceError unless `name` is one of playableModeNames() (such as BasicStage).
void checkModeName(const std::string& name);

/// The catalogue's mode of the enumeration name `name`, set up so its next match is `stage`
/// when one is given (staged modes only). Needs the catalogue built (the root object).
Halvo::Gamemode& chooseMode(const std::string& name, std::optional<int> stage);

}  // namespace halvo::app
