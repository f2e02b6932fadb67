/*
 * Finds a readable font file by trying ever wider choices: the preferred path, a fontconfig match
 * for a named family and style, the generic sans-serif match, then any installed font. Candidates
 * are checked with readable(), and find() throws FontError when none passes.
 */
#include "engine/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include "engine/core/Log.h"
#include "engine/platform/FileReader.h"

namespace engine {
namespace {

std::string matchFile(const char* pattern) {
    std::string out;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat)
        return out;
    // Both substitutions have to come before FcFontMatch: they apply the configuration's rules and
    // fill in unset properties that the match relies on.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        // The string belongs to match, so it is copied before match is destroyed.
        out = reinterpret_cast<const char*>(file);
    }
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pat);
    return out;
}

std::string anyFile() {
    std::string out;
    // A pattern with no properties matches every font fontconfig knows.
    FcPattern* pat = FcPatternCreate();
    FcObjectSet* os = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fs = FcFontList(nullptr, pat, os);
    for (int i = 0; fs && i < fs->nfont && out.empty(); ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fs->fonts[i], FC_FILE, 0, &file) == FcResultMatch && file &&
            FontLocator::readable(reinterpret_cast<const char*>(file))) {
            out = reinterpret_cast<const char*>(file);
        }
    }
    if (fs)
        FcFontSetDestroy(fs);
    FcObjectSetDestroy(os);
    FcPatternDestroy(pat);
    return out;
}

}  // namespace

bool FontLocator::readable(const std::string& path) {
    if (path.empty())
        return false;
    // A FIFO or a device named as the font must not hang the start.
    return FileReader::probe(path, FileReader::kFontLimit) == FileReader::Failure::None;
}

std::string FontLocator::find(bool bold, bool italic, const std::string& preferred) {
    if (!preferred.empty()) {
        if (readable(preferred))
            return preferred;
        Log::warning("font file '{}' cannot be read; looking for a system font", preferred);
    }
    if (!FcInit())
        throw FontError("fontconfig could not start, so no font can be found");
    std::string pattern = "DejaVu Sans";
    if (bold)
        pattern += ":weight=bold";
    if (italic)
        pattern += ":slant=italic";
    // fontconfig returns its closest font even when the family is not installed, so the file may
    // belong to another one.
    std::string file = matchFile(pattern.c_str());
    // An empty result from matchFile() counts as unreadable, so a failed match also moves on to
    // the next choice.
    if (!readable(file))
        file = matchFile("sans-serif");
    if (!readable(file))
        file = anyFile();
    if (!readable(file)) {
        throw FontError(
            "no font found: fontconfig knows no readable font file; install one (for example "
            "the package fonts-dejavu-core) or point the font setting at a .ttf file");
    }
    return file;
}

}  // namespace engine
