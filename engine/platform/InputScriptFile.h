#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"

namespace engine {

/// An input script file that cannot be used; the message names the file and the problem (a
/// missing or unreadable file, one that is not a regular file or too large, or the first bad
/// line).
class InputScriptFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the input script at `path` with FileReader (at most FileReader::kScriptLimit bytes,
/// never blocking on a FIFO) and parses it with ScriptedInput::parse. Throws
/// InputScriptFileError.
std::vector<ScriptedInput::Step> readInputScript(const std::string& path);

/// The message for a bad line of the input script at `path`, found when it was read or while
/// it replayed (a tap that matched no widget): "input file 'PATH', line N: ...".
std::string inputScriptMessage(const std::string& path, const InputScriptError& error);

}  // namespace engine
