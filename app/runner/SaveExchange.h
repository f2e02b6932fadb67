#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "app/runner/Options.h"

namespace halvo::app {

class GamePlatform;

/// Writes the player's save document, decrypted, to `file` ("-" for `out`): what is stored,
/// or the fresh document when nothing is. Returns 0, or 1 with a message when it cannot write.
int exportSave(const std::string& file, GamePlatform& platform, std::ostream& out,
               std::ostream& err);

/// Prints a catalogue (or the day's three daily objectives) as JSON, each entry with the
/// player's state as the save in the data folder holds it. Returns 0, or 1 when it cannot write.
int listCatalogue(ListWhat what, std::optional<long> day, GamePlatform& platform, std::ostream& out,
                  std::ostream& err);

/// Makes the document in `file` the player's save. The file must be a regular file of a few
/// megabytes at most holding a JSON object with every member of a save document; anything
/// else is refused with exit code 2 and changes nothing. Returns 0 once it is stored.
int importSave(const std::string& file, GamePlatform& platform, std::ostream& err);

}  // namespace halvo::app
