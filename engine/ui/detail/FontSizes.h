#pragma once
// Fonts baked again at the size text is drawn at on the screen. A glyph drawn far from the size its atlas was
// baked at is blurred when scaled up and loses strokes when scaled down.
namespace Engine {
class Font;
}

namespace Engine::Detail {

// `font` baked so that one em covers at least `emPixels` screen pixels, rounded up to one of a few sizes (at
// most the largest whose glyphs all fit one atlas, which larger text scales up). `font` itself when it already
// has that size or cannot be baked again (not loaded from a file). Main thread; the fonts live for the process.
const Font& FontForPixels(const Font& font, float emPixels);

}  // namespace Engine::Detail
