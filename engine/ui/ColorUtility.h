#pragma once
// Colours as text: "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a name ("red", "lime", "orange"...).
#include "engine/math/Color.h"

#include <string>
#include <string_view>

namespace Engine {

class ColorUtility {
public:
    // False (and color untouched) when the text is no colour.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    // "RRGGBB" / "RRGGBBAA", upper case, channels rounded from 0..1.
    static std::string ToHtmlStringRGB(const Color& color);
    static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace Engine
