/*
 * Builds colour-tagged text and sends it to the engine log. The colour comes either as a ready
 * string, inserted unchecked, or as an Engine::Color that clrToHex turns into a tag value.
 */
#include "game/foundation/ColorDebug.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game::GlobalComponent {

namespace {
int ToByte(float component) {
    // Components outside 0 … 1 stay within one byte.
    return std::clamp(static_cast<int>(component * 255.0f), 0, 255);
}
}  // namespace

std::string ColorDebug::ColorizeHex(std::string_view text, std::string_view color, bool bold) {
    std::string out = "<color=";
    out += color;
    out += ">";
    if (bold) out += "<b>";
    out += text;
    if (bold) out += "</b>";
    out += "</color>";
    return out;
}

void ColorDebug::ColorizeHexDirect(std::string_view text, std::string_view color, bool bold) {
    Engine::Log::Info("{}", ColorizeHex(text, color, bold));
}

// Alpha is left out, so a transparent colour logs like an opaque one.
std::string ColorDebug::clrToHex(const Engine::Color& color) {
    return fmt::format("#{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

void ColorDebug::clrDirectDebug(std::string_view message, const Engine::Color& color) {
    Engine::Log::Info("<color={}>{}</color>", clrToHex(color), message);
}

void ColorDebug::clrDirectDebug(std::string_view message, const Engine::Color& color, const Engine::Object* context) {
    // A null context falls back to the overload without one, since ToString is called on it below.
    if (!context) {
        clrDirectDebug(message, color);
        return;
    }
    Engine::Log::Info("<color={}>{}</color> ({})", clrToHex(color), message, context->ToString());
}

}  // namespace Game::GlobalComponent
