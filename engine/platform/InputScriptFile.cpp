/*
 * Reads an input script through FileReader and parses it, turning a failed read or a parse error
 * into an InputScriptFileError that names the path.
 */
#include "engine/platform/InputScriptFile.h"

#include "engine/platform/FileReader.h"

namespace engine {

std::vector<ScriptedInput::Step> readInputScript(const std::string& path) {
    FileReader::Result read = FileReader::read(path, FileReader::kScriptLimit);
    // An empty file still has a text and goes on to the parser.
    if (!read.text)
        throw InputScriptFileError("cannot read input file '" + path + "': " + read.error);
    try {
        return ScriptedInput::parse(*read.text);
    } catch (const InputScriptError& e) {
        throw InputScriptFileError(inputScriptMessage(path, e));
    }
}

std::string inputScriptMessage(const std::string& path, const InputScriptError& error) {
    return "input file '" + path + "', " + error.what();
}

}  // namespace engine
