/*
 * Parses the command line and writes the usage, help and version texts. The parser, the usage line
 * and the help text all read the same option table, so a row added there is parsed and named in
 * the usage line without a change here. Each row carries its own setter, which parseOptions calls
 * with the option's value. Rules that involve two options wait until the whole line has been read.
 */
#include "app/runner/Options.h"

#include <algorithm>

#include "app/runner/ModeChoice.h"
#include "app/runner/OptionTable.h"

#ifndef HALVO_VERSION
// Fallback for a build that does not define the version itself.
#define HALVO_VERSION "0.0.0"
#endif

namespace halvo::app {
namespace {

// Returns a pointer into the option table, or null for an unknown name; the match is exact, so
// abbreviated names are not found.
const OptionSpec* findOption(const std::string& name) {
    for (const OptionSpec& spec : optionTable()) {
        if (name == spec.name)
            return &spec;
    }
    return nullptr;
}

// The optionals tell whether an option was given at all, so a value of zero still counts as given.
void checkCombination(const Options& o) {
    if (o.frames && o.seconds)
        throw UsageError("give --frames or --seconds, not both");
    if (o.exportSave && o.importSave)
        throw UsageError("give --export-save or --import-save, not both");
}

}  // namespace

std::string usageLine() {
    std::string line = "usage: halvo";
    for (const OptionSpec& spec : optionTable()) {
        // Empty value text marks an option that takes no value; otherwise a space and the value
        // text follow the name, as in "[--name N]".
        line += std::string(" [") + spec.name + (*spec.value ? " " : "") + spec.value + "]";
    }
    return line + "\n(halvo --help explains each)";
}

std::string helpText() {
    std::string text = "Halvo, a one-finger arcade puzzle game.\n\nusage: halvo [OPTION]...\n";
    for (const char* section : optionSections()) {
        text += std::string("\n") + section + ":\n";
        for (const OptionSpec& spec : optionTable()) {
            if (spec.section != section)
                continue;
            std::string left =
                std::string("  ") + spec.name + (*spec.value ? " " : "") + spec.value;
            // Pads the left column to 24 characters but keeps at least one space before the help:
            // 9 characters grow to 24, while 30 grow to 31.
            left.resize(std::max<std::size_t>(left.size() + 1, 24), ' ');
            text += left + spec.help + "\n";
        }
    }
    text += "\nModes:\n ";
    for (const std::string& name : playableModeNames())
        text += " " + name;
    text +=
        "\n\nExit codes:\n"
        "  0  the game ran\n"
        "  1  the run failed: a file could not be written, a folder is missing, no display\n"
        "  2  a bad command line, configuration, language table or input file\n"
        "  3  the window found no font\n"
        "  4  the window could not be opened\n";
    return text;
}

std::string versionText() {
    return std::string("halvo ") + HALVO_VERSION + "\n";
}

// Walks the arguments once, left to right, and stops at the first bad one by throwing, so the
// caller gets either a complete Options or none.
Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const OptionSpec* spec = findOption(a == "-h" ? "--help" : a);
        if (!spec)
            throw UsageError("unknown argument '" + a + "'");
        // An option without value text gets an empty string and leaves the next argument to be
        // read as an option.
        if (!*spec->value) {
            spec->set(o, {});
            continue;
        }
        if (i + 1 >= args.size())
            throw UsageError(a + " needs a value");
        // The increment consumes the value, so the loop does not look it up as an option. Whatever
        // follows is taken, even text that starts with "--"; refusing it is up to the setter.
        spec->set(o, args[++i]);
    }
    // Runs after the loop so that the order of the two conflicting options does not matter.
    checkCombination(o);
    // Pictures are taken as their times come, whatever order they were asked in.
    std::stable_sort(o.screenshots.begin(), o.screenshots.end(),
                     [](const ScreenshotRequest& a, const ScreenshotRequest& b) {
                         // Strictly less, together with the stable sort, keeps requests for the
                         // same time in command-line order: times 3, 1, 3 become 1, 3, 3 with the
                         // first 3 still ahead.
                         return a.atSeconds < b.atSeconds;
                     });
    return o;
}

}  // namespace halvo::app
