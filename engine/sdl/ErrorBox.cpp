#include "engine/sdl/ErrorBox.h"

#include <SDL.h>

#include <cstddef>

namespace engine {
namespace {

// Characters (not bytes: UTF-8 continuation bytes do not count) in `text` from `from` to `to`.
std::size_t charactersIn(const std::string& text, std::size_t from, std::size_t to) {
    std::size_t n = 0;
    for (std::size_t i = from; i < to && i < text.size(); ++i)
        n += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

}  // namespace

std::string ErrorBox::boxText(const std::string& text, std::size_t width) {
    // The system's box may draw with an old font that lacks the narrow space French puts
    // before ";", "!" and "?".
    std::string out = text;
    const std::string narrow = "\u202f", noBreak = "\u00a0";
    for (std::size_t at = out.find(narrow); at != std::string::npos; at = out.find(narrow, at))
        out.replace(at, narrow.size(), noBreak);
    std::size_t lineStart = 0, lastSpace = std::string::npos;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\n') {
            lineStart = i + 1;
            lastSpace = std::string::npos;
            continue;
        }
        if (out[i] == ' ')
            lastSpace = i;
        if (charactersIn(out, lineStart, i + 1) > width && lastSpace != std::string::npos &&
            lastSpace > lineStart) {
            out[lastSpace] = '\n';
            lineStart = lastSpace + 1;
            lastSpace = std::string::npos;
        }
    }
    return out;
}

bool ErrorBox::show(const std::string& title, const std::string& text) {
    // Some systems' boxes (X11's) do not break lines themselves: a long line would run off.
    const std::string lines = boxText(text, kLineWidth);
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr) ==
           0;
}

}  // namespace engine
