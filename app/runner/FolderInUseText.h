#pragma once

#include <optional>
#include <string>

namespace engine {
class DataFolderInUse;
}

namespace halvo::app {

/// The refusal of a data folder that another game holds, as the player reads it: in the
/// language the game would have started in (the player's choice kept in that folder, else the
/// environment's), with the folder and the other game's process; the English text of standard
/// error when the language tables cannot be read or hold no such text.
std::string folderInUseText(const engine::DataFolderInUse& refusal,
                            const std::optional<std::string>& assetsOverride);

}  // namespace halvo::app
