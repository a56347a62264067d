#pragma once
// Rich-text colouring for engine log lines.
#include "engine/core/Object.h"
#include "engine/math/Color.h"

#include <string>
#include <string_view>

namespace Game::GlobalComponent {

class ColorDebug {
public:
    // The text unchanged (colour and bold are ignored).
    static std::string ClrText(std::string_view text, const Engine::Color& color, bool bold) {
        (void)color;
        (void)bold;
        return std::string(text);
    }
    // "<color=" + color + ">" [+ "<b>"] + text [+ "</b>"] + "</color>".
    static std::string ColorizeHex(std::string_view text, std::string_view color, bool bold);
    // Writes the ColorizeHex text to the engine log.
    static void ColorizeHexDirect(std::string_view text, std::string_view color, bool bold);
    // Writes "<color=#RRGGBB>message</color>" to the engine log.
    static void clrDirectDebug(std::string_view message, const Engine::Color& color);
    static void clrDirectDebug(std::string_view message, const Engine::Color& color, const Engine::Object* context);
    // "#RRGGBB": each component times 255, truncated toward zero, as two upper-case hexadecimal digits.
    static std::string clrToHex(const Engine::Color& color);
};

}  // namespace Game::GlobalComponent
