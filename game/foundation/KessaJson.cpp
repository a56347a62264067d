/*
 * Parses JSON text into a tree of nodes and writes strings and numbers as JSON text. Parsing is
 * recursive descent: one cursor walks the text, the first character of a value selects its reader,
 * and an error throws KessaParseError with the byte offset, so the caller never gets a partial
 * tree. The writers append to the caller's string and leave commas, braces and keys to the caller.
 * Both sides go beyond standard JSON in the same way: NaN, the infinities and the escapes \a and
 * \0 are written and read back.
 */
#include "game/foundation/KessaJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Game::GlobalComponent {

// A linear search in text order, so of two members with the same name the first is found. The
// pointer leads into members and does not survive a change to that vector.
const KessaJson::Node* KessaJson::Node::Find(std::string_view name) const {
    for (const auto& [key, value] : members) {
        if (key == name) return &value;
    }
    return nullptr;
}

// Makes reading in written order cheap: a hit at hint advances it, and a miss searches from the
// start and leaves it alone. With members x, k, y, z, asking for x moves hint to 1; y and z then
// miss at k and are searched for.
const KessaJson::Node* KessaJson::Node::FindFrom(std::string_view name, std::size_t& hint) const {
    if (hint < members.size() && members[hint].first == name) return &members[hint++].second;
    return Find(name);
}

namespace {

// The readers for objects, arrays, strings and numbers start with pos_ on the first character of
// their construct and leave it just past the last. Only a view of the text is held, so the text
// must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    KessaJson::Node ReadDocument() {
        SkipSpace();
        if (pos_ >= text_.size()) Fail("empty text");
        KessaJson::Node root = ReadValue(0);
        SkipSpace();
        if (pos_ != text_.size()) Fail("unexpected text after the value");
        return root;
    }

private:
    [[noreturn]] void Fail(const char* what) const {
        throw KessaParseError("JSON: " + std::string(what) + " at offset " + std::to_string(pos_));
    }

    void SkipSpace() {
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            ++pos_;
        }
    }

    bool Consume(std::string_view word) {
        if (text_.substr(pos_, word.size()) == word) {
            pos_ += word.size();
            return true;
        }
        return false;
    }

    // depth counts the containers around this value, 0 at the root. Only objects and arrays add
    // one, so scalars never hit the limit; the limit also bounds the recursion and with it the
    // stack used by hostile or broken nesting.
    KessaJson::Node ReadValue(int depth) {
        if (pos_ >= text_.size()) Fail("unexpected end of text");
        KessaJson::Node node;
        char c = text_[pos_];
        switch (c) {
            case '{': ReadObject(node, depth + 1); break;
            case '[': ReadArray(node, depth + 1); break;
            case '"':
                node.type = KessaJson::Node::Type::String;
                ReadString(node.text);
                break;
            case 't':
                if (!Consume("true")) Fail("invalid literal");
                node.type = KessaJson::Node::Type::Bool;
                node.boolean = true;
                break;
            case 'f':
                if (!Consume("false")) Fail("invalid literal");
                node.type = KessaJson::Node::Type::Bool;
                break;
            case 'n':
                if (!Consume("null")) Fail("invalid literal");
                // Nothing is set here, so a null is the node just as it was constructed.
                break;
            case 'N':
                if (!Consume("NaN")) Fail("invalid literal");
                node.type = KessaJson::Node::Type::Real;
                node.real = std::numeric_limits<double>::quiet_NaN();
                break;
            case 'I':
                if (!Consume("Infinity")) Fail("invalid literal");
                node.type = KessaJson::Node::Type::Real;
                node.real = std::numeric_limits<double>::infinity();
                break;
            default:
                if (c == '-' || (c >= '0' && c <= '9')) {
                    ReadNumber(node);
                } else {
                    Fail("unexpected character");
                }
        }
        return node;
    }

    void ReadObject(KessaJson::Node& node, int depth) {
        if (depth > KessaJson::MaxDepth) Fail("nesting too deep");
        node.type = KessaJson::Node::Type::Object;
        ++pos_;  // '{'
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == '}') {
            ++pos_;
            return;
        }
        // The closing brace of an empty object is accepted only before this loop. After a comma a
        // name must follow, so {"a":1,} fails.
        for (;;) {
            SkipSpace();
            if (pos_ >= text_.size() || text_[pos_] != '"') Fail("expected a member name");
            std::string name;
            ReadString(name);
            SkipSpace();
            if (pos_ >= text_.size() || text_[pos_] != ':') Fail("expected ':'");
            ++pos_;
            SkipSpace();
            // Names are not checked for duplicates; every member is kept in text order, which
            // FindFrom's hint depends on.
            node.members.push_back(KessaJson::Node::Member{std::move(name), ReadValue(depth)});
            SkipSpace();
            if (pos_ >= text_.size()) Fail("unterminated object");
            if (text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (text_[pos_] == '}') {
                ++pos_;
                return;
            }
            Fail("expected ',' or '}'");
        }
    }

    void ReadArray(KessaJson::Node& node, int depth) {
        if (depth > KessaJson::MaxDepth) Fail("nesting too deep");
        node.type = KessaJson::Node::Type::Array;
        ++pos_;  // '['
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == ']') {
            ++pos_;
            return;
        }
        for (;;) {
            SkipSpace();
            // After a comma a value must follow: in [1,] ReadValue meets the bracket and fails.
            node.items.push_back(ReadValue(depth));
            SkipSpace();
            if (pos_ >= text_.size()) Fail("unterminated array");
            if (text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (text_[pos_] == ']') {
                ++pos_;
                return;
            }
            Fail("expected ',' or ']'");
        }
    }

    std::uint32_t ReadHex4() {
        // pos_ never passes the end of the text, so the unsigned subtraction cannot wrap.
        if (text_.size() - pos_ < 4) Fail("truncated \\u escape");
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            char c = text_[pos_++];
            value <<= 4;
            if (c >= '0' && c <= '9') value |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f') value |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') value |= static_cast<std::uint32_t>(c - 'A' + 10);
            else Fail("invalid \\u escape");
        }
        return value;
    }

    // Appends the decoded text to out. Raw control characters are accepted as they stand, which
    // WriteString needs because it escapes only some of them.
    void ReadString(std::string& out) {
        ++pos_;  // opening quote
        for (;;) {
            // Copy the run up to the next quote or backslash in one go.
            std::size_t runEnd = pos_;
            while (runEnd < text_.size() && text_[runEnd] != '"' && text_[runEnd] != '\\') ++runEnd;
            out.append(text_.data() + pos_, runEnd - pos_);
            pos_ = runEnd;
            if (pos_ >= text_.size()) Fail("unterminated string");
            char c = text_[pos_++];
            if (c == '"') return;
            if (pos_ >= text_.size()) Fail("unterminated escape");
            char e = text_[pos_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'a': out += '\a'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case '0': out += '\0'; break;
                case 'u': {
                    std::uint32_t cp = ReadHex4();
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        // A high surrogate pairs with a following low one; alone it cannot be text.
                        if (text_.substr(pos_, 2) == "\\u") {
                            std::size_t save = pos_;
                            pos_ += 2;
                            std::uint32_t low = ReadHex4();
                            if (low >= 0xDC00 && low <= 0xDFFF) {
                                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                            } else {
                                pos_ = save;
                                cp = 0xFFFD;
                            }
                        } else {
                            cp = 0xFFFD;
                        }
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        cp = 0xFFFD;
                    }
                    KessaJson::AppendUtf8(out, cp);
                    break;
                }
                default: Fail("invalid escape");
            }
        }
    }

    // Checks the grammar by hand before converting, because from_chars alone would take forms that
    // JSON forbids, such as 01 and 1. with no digit after the point. A point or an exponent makes
    // the node Real, so 5 is an Integer and 5.0 a Real.
    void ReadNumber(KessaJson::Node& node) {
        std::size_t start = pos_;
        if (text_[pos_] == '-') {
            ++pos_;
            if (Consume("Infinity")) {
                node.type = KessaJson::Node::Type::Real;
                node.real = -std::numeric_limits<double>::infinity();
                return;
            }
        }
        std::size_t intStart = pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        std::size_t intDigits = pos_ - intStart;
        if (intDigits == 0) Fail("invalid number");
        if (intDigits > 1 && text_[intStart] == '0') Fail("leading zero in number");
        bool real = false;
        bool negativeExponent = false;
        if (pos_ < text_.size() && text_[pos_] == '.') {
            real = true;
            ++pos_;
            std::size_t fracStart = pos_;
            while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
            if (pos_ == fracStart) Fail("invalid number");
        }
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            real = true;
            ++pos_;
            if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
                negativeExponent = text_[pos_] == '-';
                ++pos_;
            }
            std::size_t expStart = pos_;
            while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
            if (pos_ == expStart) Fail("invalid number");
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        if (real) {
            node.type = KessaJson::Node::Type::Real;
            auto result = std::from_chars(first, last, node.real);
            // from_chars reports too large and too small with the same code and leaves node.real
            // unchanged, so the text has to tell them apart: 1e-400 becomes 0, while 1e400 fails.
            if (result.ec == std::errc::result_out_of_range) {
                // Too small to tell from zero is zero; too large is an error, not infinity.
                bool zeroIntegerPart = intDigits == 1 && text_[intStart] == '0';
                if (negativeExponent || (zeroIntegerPart && !HasPositiveExponent(start))) {
                    // The sign survives, so a tiny negative number becomes negative zero.
                    node.real = text_[start] == '-' ? -0.0 : 0.0;
                } else {
                    Fail("number out of range");
                }
            } else if (result.ec != std::errc() || result.ptr != last) {
                Fail("invalid number");
            }
        } else {
            node.type = KessaJson::Node::Type::Integer;
            auto result = std::from_chars(first, last, node.integer);
            if (result.ec == std::errc::result_out_of_range) Fail("integer out of range");
            if (result.ec != std::errc() || result.ptr != last) Fail("invalid number");
        }
    }

    // Looks only for an exponent mark, not its sign. The caller asks only once a negative exponent
    // is ruled out, so a mark found here means a positive or zero one.
    bool HasPositiveExponent(std::size_t start) const {
        for (std::size_t i = start; i < pos_; ++i) {
            if (text_[i] == 'e' || text_[i] == 'E') return true;
        }
        return false;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

constexpr char kHex[] = "0123456789abcdef";

void AppendUnicodeEscape(std::string& out, std::uint32_t unit) {
    out += "\\u";
    out += kHex[(unit >> 12) & 0xF];
    out += kHex[(unit >> 8) & 0xF];
    out += kHex[(unit >> 4) & 0xF];
    out += kHex[unit & 0xF];
}

// Decodes one UTF-8 sequence at text[i]; returns the code point and moves i past it. A malformed sequence
// (bad lead or continuation byte, overlong form, surrogate, beyond U+10FFFF) gives U+FFFD and skips one byte.
std::uint32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    int length = 0;
    std::uint32_t cp = 0;
    std::uint32_t minimum = 0;
    // C0 and C1 could only start overlong forms, and F5 upwards would pass U+10FFFF, so those
    // leads fall to the last branch with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text loses one byte at a time: a final E2 82 gives two
    // U+FFFD.
    if (i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k) {
        unsigned char c = byte(i + static_cast<std::size_t>(k));
        if ((c & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // The minimum catches longer forms that the lead byte alone does not show: E0 80 80 decodes to
    // 0, below 0x800, and is refused.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<std::size_t>(length);
    return cp;
}

// Expects a finite value. The ".0" keeps a whole number Real when it is read back: 5 is written as
// 5.0, while 1E+20 already carries a mark.
void AppendNumberText(std::string& out, double value, int precision) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    bool hasMark = false;
    for (char* p = buffer; p != result.ptr; ++p) {
        if (*p == 'e') *p = 'E';
        if (*p == '.' || *p == 'E') hasMark = true;
    }
    out.append(buffer, result.ptr);
    if (!hasMark) out += ".0";
}

}  // namespace

KessaJson::Node KessaJson::Parse(std::string_view text) {
    return Reader(text).ReadDocument();
}

void KessaJson::WriteString(std::string& out, std::string_view utf8) {
    out += '"';
    std::size_t i = 0;
    while (i < utf8.size()) {
        auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\a': out += "\\a"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                case '\0': out += "\\0"; break;
                default: out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        std::uint32_t cp = DecodeUtf8(utf8, i);
        if (cp >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600: its top ten bits, 0x3D, give d83d and its low ten,
            // 0x200, give de00. ReadString reverses this.
            cp -= 0x10000;
            AppendUnicodeEscape(out, 0xD800 + (cp >> 10));
            AppendUnicodeEscape(out, 0xDC00 + (cp & 0x3FF));
        } else {
            AppendUnicodeEscape(out, cp);
        }
    }
    out += '"';
}

void KessaJson::WriteInt(std::string& out, std::int64_t value) {
    // The longest 64-bit value takes 20 characters, sign included, so the conversion cannot run
    // out of room.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void KessaJson::WriteUInt(std::string& out, std::uint64_t value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void KessaJson::WriteDouble(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
    } else if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
    } else {
        // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 is written as 0.3.
        AppendNumberText(out, value, 15);
    }
}

// Gives the double nearest to the float's 7-digit decimal text. A plain cast of 0.1f would be
// written as 0.100000001490116; by way of the text "0.1" it is written as 0.1. The largest finite
// values are passed through, since 7 digits would turn them into a smaller number.
double KessaJson::SingleToDecimalDouble(float value) {
    constexpr float kMax = std::numeric_limits<float>::max();
    if (!std::isfinite(value) || value == kMax || value == -kMax) return static_cast<double>(value);
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                 std::chars_format::general, 7);
    double rounded = 0.0;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

void KessaJson::WriteSingle(std::string& out, float value) {
    WriteDouble(out, SingleToDecimalDouble(value));
}

// Expects a code point up to U+10FFFF that is no surrogate; ReadString replaces lone surrogates
// before calling. U+20AC takes the third branch and becomes E2 82 AC.
void KessaJson::AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace Game::GlobalComponent
