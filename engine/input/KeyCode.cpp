/*
 * Translates between key codes and their lower-case names in both directions. One table indexed by
 * key code serves both: it is built on first use from name patterns and the explicit list, then
 * only read. An empty entry marks a code without a name.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace Engine {
namespace {

struct Named {
    KeyCode key;
    std::string_view name;
};

// Holds the names that no pattern produces. They must be lower case, since KeyCodeFromName lowers
// the wanted text before comparing and would never match a capital.
constexpr Named kNames[] = {
    {KeyCode::Backspace, "backspace"}, {KeyCode::Tab, "tab"}, {KeyCode::Clear, "clear"},
    {KeyCode::Return, "return"}, {KeyCode::Pause, "pause"}, {KeyCode::Escape, "escape"},
    {KeyCode::Space, "space"}, {KeyCode::Exclaim, "!"}, {KeyCode::DoubleQuote, "\""}, {KeyCode::Hash, "#"},
    {KeyCode::Dollar, "$"}, {KeyCode::Percent, "%"}, {KeyCode::Ampersand, "&"}, {KeyCode::Quote, "'"},
    {KeyCode::LeftParen, "("}, {KeyCode::RightParen, ")"}, {KeyCode::Asterisk, "*"}, {KeyCode::Plus, "+"},
    {KeyCode::Comma, ","}, {KeyCode::Minus, "-"}, {KeyCode::Period, "."}, {KeyCode::Slash, "/"},
    {KeyCode::Colon, ":"}, {KeyCode::Semicolon, ";"}, {KeyCode::Less, "<"}, {KeyCode::Equals, "="},
    {KeyCode::Greater, ">"}, {KeyCode::Question, "?"}, {KeyCode::At, "@"}, {KeyCode::LeftBracket, "["},
    {KeyCode::Backslash, "\\"}, {KeyCode::RightBracket, "]"}, {KeyCode::Caret, "^"},
    {KeyCode::Underscore, "_"}, {KeyCode::BackQuote, "`"}, {KeyCode::LeftCurlyBracket, "{"},
    {KeyCode::Pipe, "|"}, {KeyCode::RightCurlyBracket, "}"}, {KeyCode::Tilde, "~"}, {KeyCode::Delete, "delete"},
    {KeyCode::KeypadPeriod, "[.]"}, {KeyCode::KeypadDivide, "[/]"}, {KeyCode::KeypadMultiply, "[*]"},
    {KeyCode::KeypadMinus, "[-]"}, {KeyCode::KeypadPlus, "[+]"}, {KeyCode::KeypadEnter, "enter"},
    {KeyCode::KeypadEquals, "equals"}, {KeyCode::UpArrow, "up"}, {KeyCode::DownArrow, "down"},
    {KeyCode::RightArrow, "right"}, {KeyCode::LeftArrow, "left"}, {KeyCode::Insert, "insert"},
    {KeyCode::Home, "home"}, {KeyCode::End, "end"}, {KeyCode::PageUp, "page up"},
    {KeyCode::PageDown, "page down"}, {KeyCode::Numlock, "numlock"}, {KeyCode::CapsLock, "caps lock"},
    {KeyCode::ScrollLock, "scroll lock"}, {KeyCode::RightShift, "right shift"},
    {KeyCode::LeftShift, "left shift"}, {KeyCode::RightControl, "right ctrl"},
    {KeyCode::LeftControl, "left ctrl"}, {KeyCode::RightAlt, "right alt"}, {KeyCode::LeftAlt, "left alt"},
    {KeyCode::RightCommand, "right cmd"}, {KeyCode::LeftCommand, "left cmd"},
    {KeyCode::LeftWindows, "left super"}, {KeyCode::RightWindows, "right super"}, {KeyCode::AltGr, "alt gr"},
    {KeyCode::Help, "help"}, {KeyCode::Print, "print screen"}, {KeyCode::SysReq, "sys req"},
    {KeyCode::Break, "break"}, {KeyCode::Menu, "menu"},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Names built from a pattern ("a".."z", "0".."9", "[0]".."[9]", "f1".."f15", "mouse 0".."mouse 6").
const std::array<std::string, kKeyCodeCount>& PatternNames() {
    static const std::array<std::string, kKeyCodeCount> names = [] {
        std::array<std::string, kKeyCodeCount> n;
        // The character itself is the index, which relies on the letter key codes being equal to
        // the lower-case characters, with 'a' at 97.
        for (int c = 'a'; c <= 'z'; ++c) n[static_cast<std::size_t>(c)] = std::string(1, static_cast<char>(c));
        for (int d = 0; d <= 9; ++d) {
            n[static_cast<std::size_t>(static_cast<int>(KeyCode::Alpha0) + d)] = std::to_string(d);
            n[static_cast<std::size_t>(static_cast<int>(KeyCode::Keypad0) + d)] = "[" + std::to_string(d) + "]";
        }
        // Counting starts at 1 while the offset starts at 0: "f1" lands on F1 and "f15" on F1 +
        // 14.
        for (int f = 1; f <= 15; ++f) n[static_cast<std::size_t>(static_cast<int>(KeyCode::F1) + f - 1)] = "f" + std::to_string(f);
        for (int m = 0; m <= 6; ++m)
            n[static_cast<std::size_t>(static_cast<int>(KeyCode::Mouse0) + m)] = "mouse " + std::to_string(m);
        // Runs last, so an explicit name replaces a pattern name on the same code.
        for (const Named& named : kNames) n[static_cast<std::size_t>(named.key)] = std::string(named.name);
        return n;
    }();
    return names;
}

}  // namespace

// Searches the table in code order, so the lowest code wins if two share a name. "Left Shift"
// finds "left shift", but spaces are not trimmed. "none" is not in the table and gives nullopt, so
// the answer of KeyCodeName for a nameless key does not convert back.
std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    const std::string wanted = Lower(name);
    if (wanted.empty()) return std::nullopt;
    const auto& names = PatternNames();
    // Starts at 1 because code 0 stands for no key, as in KeyCodeName.
    for (int i = 1; i < kKeyCodeCount; ++i) {
        if (!names[static_cast<std::size_t>(i)].empty() && names[static_cast<std::size_t>(i)] == wanted)
            return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

// The view points into the static table or at a literal, so callers may keep it without copying.
// Codes outside the table, negative ones included, read "none" rather than indexing past its ends.
std::string_view KeyCodeName(KeyCode key) {
    const int i = static_cast<int>(key);
    if (i <= 0 || i >= kKeyCodeCount) return "none";
    const std::string& n = PatternNames()[static_cast<std::size_t>(i)];
    return n.empty() ? std::string_view("none") : std::string_view(n);
}

}  // namespace Engine
