#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Draws the text items of a draw list with SDL_ttf. Fonts come from fontconfig (or the font
/// setting); glyph strips are rendered once in white, kept in a cache while they are used, and
/// tinted when drawn. Needs TTF_Init to have run; the renderer is not owned.
class SdlTextRenderer {
public:
    /// Finds the fonts at once; throws FontError when there is none.
    SdlTextRenderer(SDL_Renderer* renderer, const std::string& fontFile);
    ~SdlTextRenderer();
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    /// Draws one text item.
    void draw(const DrawItem& item);
    /// Drops the strips not used for a while; call once per frame.
    void endFrame();
    std::size_t cachedStrips() const { return strips_.size(); }

private:
    struct Strip {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::int64_t lastUsed = 0;
    };
    using FontKey = std::tuple<int, int, int>;  // style, size, outline

    TTF_Font* font(int style, int size, int outline);
    Strip* strip(const std::string& text, int style, int size, int outline);

    SDL_Renderer* renderer_;
    std::string files_[4];  // regular, bold, italic, bold italic
    bool synthetic_[4] = {false, false, false, false};
    std::map<FontKey, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, int, int>, Strip> strips_;
    std::int64_t frame_ = 0;
};

}  // namespace engine
