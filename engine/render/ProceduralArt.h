#pragma once

#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace engine {

/// Paints the game's pictures in code at start-up, so no image files are needed. Every shape is
/// drawn white (shaded in greys) so that a sprite colour tints it, with edges antialiased from a
/// signed distance. Names: "white", "panel", "disc", "StickRing", "MatchRing", "DangerRing",
/// "halo", "dock_circle", "dock_square", "dock_long", "dock_triangle", "beacon", "spark",
/// "sun_core", "sun_corona", "sun_rays", and the icons "icon_pause", "icon_play", "icon_heart",
/// "icon_star", "icon_bolt", "icon_check", "icon_cross", "icon_back", and the colour symbols
/// "symbol_circle", "symbol_triangle", "symbol_square", "symbol_cross", "symbol_star",
/// "symbol_diamond", "symbol_plus", "symbol_ring".
class ProceduralArt {
public:
    /// Adds every picture above to `library` (replacing same-named ones). `resolution` is the
    /// pixel size of a one-unit sprite; below 16 it is raised to 16.
    static void addAll(SpriteLibrary& library, int resolution = 128);

    static Sprite disc(int px);
    /// The three element rings: a thin "StickRing", a bold glowing "MatchRing" and a dashed
    /// "DangerRing".
    static Sprite stickRing(int px);
    static Sprite matchRing(int px);
    static Sprite dangerRing(int px);
    static Sprite halo(int px);
    /// A dock shape: "circle", "square", "long" or "triangle"; anything else gives a circle.
    static Sprite dock(const char* shape, int px);
    static Sprite beacon(int px);
    static Sprite spark(int px);
    static Sprite sunCore(int px);
    static Sprite sunCorona(int px);
    static Sprite sunRays(int px);
    /// A rounded rectangle with a 9-part border, for interface panels and buttons.
    static Sprite panel(int px);
    /// An icon by short name: pause, play, heart, star, bolt, check, cross, back.
    static Sprite icon(const char* name, int px);
    /// The short names of the colour symbols, in the order colour classes take them: shapes
    /// that differ in outline, so that each reads apart from the others without colour.
    static const std::vector<const char*>& symbolNames();
    /// A colour symbol by short name (see symbolNames(); anything else gives a circle), named
    /// "symbol_" + name. The same name and size always give the same pixels.
    static Sprite symbol(const char* name, int px);
};

}  // namespace engine
