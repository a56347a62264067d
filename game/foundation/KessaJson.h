#pragma once
// The JSON layer under KessaSerializier: a small document tree, a reader that accepts the stored profile text
// (and ordinary JSON), and the exact number and text formats the profile writes.
//
// The reader is hardened for stored text that may be damaged or hostile: nesting is limited, numbers that do not
// fit are errors, invalid escapes are errors, and every failure is a KessaParseError (never a crash).
#include "game/foundation/KessaErrors.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::GlobalComponent {

class KessaJson {
public:
    // Deepest nesting of arrays and objects the reader accepts.
    static constexpr int MaxDepth = 128;

    struct Node {
        enum class Type : std::uint8_t { Null, Bool, Integer, Real, String, Array, Object };
        struct Member;  // name (first) and value (second)

        Type type = Type::Null;
        bool boolean = false;
        std::int64_t integer = 0;
        double real = 0.0;
        std::string text;                                   // String
        std::vector<Node> items;                            // Array
        std::vector<Member> members;                        // Object, in text order

        bool IsNull() const { return type == Type::Null; }
        bool IsObject() const { return type == Type::Object; }
        bool IsArray() const { return type == Type::Array; }
        bool IsString() const { return type == Type::String; }
        bool IsNumber() const { return type == Type::Integer || type == Type::Real; }
        // The first member of that name, or nullptr.
        const Node* Find(std::string_view name) const;
        // Faster lookup for members usually met in order: tries members[hint] first (moving hint past it), then Find.
        const Node* FindFrom(std::string_view name, std::size_t& hint) const;
    };

    // Parses one JSON value; only white space may follow it. Accepts the bare words Infinity, -Infinity and NaN,
    // the escapes \a and \0 that the writer uses, and raw control characters inside strings. A number with ".",
    // "e" or "E" (and the three words) is Real, any other number Integer (outside the 64-bit range: an error).
    static Node Parse(std::string_view text);

    // Writers of the stored text. They append to `out`.
    static void WriteString(std::string& out, std::string_view utf8);
    static void WriteInt(std::string& out, std::int64_t value);
    static void WriteUInt(std::string& out, std::uint64_t value);
    static void WriteDouble(std::string& out, double value);
    // A float is rounded to 7 significant digits first (except its extremes, infinities and NaN).
    static void WriteSingle(std::string& out, float value);
    static void WriteBool(std::string& out, bool value) { out += value ? "true" : "false"; }
    // Appends one code point (already checked by the reader) as UTF-8.
    static void AppendUtf8(std::string& out, std::uint32_t cp);

    // The float rounding step of WriteSingle on its own: the double the text of `value` stands for.
    static double SingleToDecimalDouble(float value);
};

struct KessaJson::Node::Member {
    std::string first;
    Node second;
};

}  // namespace Game::GlobalComponent
