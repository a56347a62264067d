/*
 * Converts between colours and text. Parsing takes the hex path when the text starts with '#' and
 * otherwise looks the whole text up in a table of names, ignoring case. The output has no leading
 * '#', so one must be put in front before it can be parsed back.
 */
#include "engine/ui/ColorUtility.h"

#include "engine/math/Mathf.h"

#include <cctype>
#include <cmath>
#include <fmt/format.h>

namespace Engine {
namespace {

// Value of one hex digit in either case, or -1 for any other character.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    Color32 color;
};

// Names must be in lower case here, since the lookup lowers the input before comparing. Note that
// "green" is the half-bright one and "lime" the full 255.
constexpr NamedColor kNames[] = {
    {"red", {255, 0, 0, 255}},         {"cyan", {0, 255, 255, 255}},      {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},    {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},    {"lime", {0, 255, 0, 255}},        {"fuchsia", {255, 0, 255, 255}},
    {"magenta", {255, 0, 255, 255}},   {"white", {255, 255, 255, 255}},   {"silver", {192, 192, 192, 255}},
    {"grey", {128, 128, 128, 255}},    {"gray", {128, 128, 128, 255}},    {"black", {0, 0, 0, 255}},
    {"orange", {255, 165, 0, 255}},    {"brown", {165, 42, 42, 255}},     {"maroon", {128, 0, 0, 255}},
    {"green", {0, 128, 0, 255}},       {"olive", {128, 128, 0, 255}},     {"navy", {0, 0, 128, 255}},
    {"teal", {0, 128, 128, 255}},      {"aqua", {0, 255, 255, 255}},      {"clear", {0, 0, 0, 0}},
};

// Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    if (text.empty()) return false;
    if (text[0] == '#') {
        const std::string_view hex = text.substr(1);
        // Every digit is checked before use, so the -1 from Hex never enters the sums below.
        for (char c : hex)
            if (Hex(c) < 0) return false;
        int r = 0, g = 0, b = 0, a = 255;
        if (hex.size() == 3 || hex.size() == 4) {
            // Times 17 repeats the digit: 8 becomes 136, which is 0x88, and F becomes 255.
            r = Hex(hex[0]) * 17;
            g = Hex(hex[1]) * 17;
            b = Hex(hex[2]) * 17;
            if (hex.size() == 4) a = Hex(hex[3]) * 17;
        } else if (hex.size() == 6 || hex.size() == 8) {
            // High digit first: "80" is 8 * 16 + 0 = 128. Without an alpha pair, alpha stays 255.
            r = Hex(hex[0]) * 16 + Hex(hex[1]);
            g = Hex(hex[2]) * 16 + Hex(hex[3]);
            b = Hex(hex[4]) * 16 + Hex(hex[5]);
            if (hex.size() == 8) a = Hex(hex[6]) * 16 + Hex(hex[7]);
        } else {
            // Any other length fails, a lone '#' included.
            return false;
        }
        color = Color32(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
                        static_cast<std::uint8_t>(a));
        return true;
    }
    std::string lower(text);
    // The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
    // which non-ASCII bytes can be where char is signed.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const NamedColor& n : kNames) {
        if (n.name == lower) {
            color = n.color;
            return true;
        }
    }
    return false;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& c) {
    return fmt::format("{:02X}{:02X}{:02X}", Byte(c.r), Byte(c.g), Byte(c.b));
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& c) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
}

}  // namespace Engine
