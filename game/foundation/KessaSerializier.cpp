/*
 * Turns parsed JSON nodes into KessaObject values and writes such values back with a "$type" tag
 * beside their content. Reading starts in JSONDeserialize, and ReadUntyped looks the tag up in a
 * process-wide registry whose reader may call ReadUntyped again for nested elements. Scalars from
 * nodes or objects first become a common Scalar, which the To functions convert with range and
 * format checks. The typed readers here turn conversion errors into a false or null result,
 * whereas direct callers of the To functions see the exception. The registry is the state shared
 * between calls and is guarded by a mutex.
 */
#include "game/foundation/KessaSerializier.h"

#include "engine/core/Log.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <mutex>
#include <system_error>
#include <unordered_map>

namespace Game::GlobalComponent {

namespace Kessa {

namespace {

// ---- scalar helpers ---------------------------------------------------------------------------------------------

std::string_view Trim(std::string_view text) {
    // The characters are listed directly, so the result does not depend on the locale.
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, and a plain char above 127 may
        // be negative, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Used when the source has no scalar value at all; a scalar with an unusable value raises
// ConversionError instead.
[[noreturn]] void NotConvertible(const char* target) {
    throw InvalidCastError(std::string("conversion to ") + target + " is not possible");
}

// Integer text: optional sign, decimal digits, surrounding white space.
bool ParseIntegerText(std::string_view text, std::int64_t& out, bool& overflow) {
    text = Trim(text);
    overflow = false;
    // from_chars accepts a leading minus but not a plus, so the plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    // Overflow is reported apart from bad format so that ToInt64 can raise the matching message.
    if (result.ec == std::errc::result_out_of_range) {
        overflow = true;
        return false;
    }
    // The whole text must be consumed: "12" passes, while "12a" stops at the letter and fails.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ParseRealText(std::string_view text, double& out) {
    text = Trim(text);
    // These spellings match what ToText produces for non-finite values, so such a value survives a
    // trip through text.
    if (text == "Infinity" || text == "+Infinity") {
        out = std::numeric_limits<double>::infinity();
        return true;
    }
    if (text == "-Infinity") {
        out = -std::numeric_limits<double>::infinity();
        return true;
    }
    if (text == "NaN") {
        out = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Real to integer: nearest, halves to the even one; NaN and values beyond the range fail.
std::int64_t RoundReal(double value, std::int64_t min, std::int64_t max) {
    if (std::isnan(value)) throw ConversionError("NaN is not an integer");
    double rounded = std::nearbyint(value);  // the default rounding mode sends halves to the even neighbour
    // The largest int64 becomes 2^63 as a double, so the comparison with max alone would let 2^63
    // through to an undefined cast; the explicit bound stops it. For an int32 range, 2147483647.4
    // rounds to 2147483647 and passes, while 2147483647.5 rounds to 2147483648 and fails.
    if (rounded < static_cast<double>(min) || rounded >= 9223372036854775808.0 || rounded > static_cast<double>(max))
        throw ConversionError("value was either too large or too small for the integer kind");
    return static_cast<std::int64_t>(rounded);
}

std::int64_t CheckRange(std::int64_t value, std::int64_t min, std::int64_t max) {
    if (value < min || value > max) throw ConversionError("value was either too large or too small for the integer kind");
    return value;
}

}  // namespace

// Null, array and object nodes set nothing and leave the Scalar at its default type; callers test
// for None to recognise them.
Scalar ScalarOf(const Node& node) {
    Scalar s;
    switch (node.type) {
        case Node::Type::Bool:
            s.type = Scalar::Type::Bool;
            s.boolean = node.boolean;
            break;
        case Node::Type::Integer:
            s.type = Scalar::Type::Integer;
            s.integer = node.integer;
            break;
        case Node::Type::Real:
            s.type = Scalar::Type::Real;
            s.real = node.real;
            break;
        case Node::Type::String:
            s.type = Scalar::Type::String;
            s.text = node.text;
            break;
        default: break;
    }
    return s;
}

Scalar ScalarOf(const KessaObject& value) {
    Scalar s;
    switch (value.kind()) {
        case KessaObject::Kind::Bool:
            s.type = Scalar::Type::Bool;
            s.boolean = value.AsBool();
            break;
        case KessaObject::Kind::Int32:
        case KessaObject::Kind::Int64:
            s.type = Scalar::Type::Integer;
            s.integer = value.AsInteger();
            break;
        case KessaObject::Kind::Single:
        case KessaObject::Kind::Double:
            s.type = Scalar::Type::Real;
            s.real = value.AsReal();
            break;
        case KessaObject::Kind::String:
            s.type = Scalar::Type::String;
            s.text = value.AsString();
            break;
        // Number, member name and tag all travel along, so a conversion to an integer can use the
        // number while a conversion to text prefers the name.
        case KessaObject::Kind::Enum:
            s.type = Scalar::Type::Enum;
            s.integer = value.AsInteger();
            s.text = value.EnumName();
            s.enumTag = value.EnumTag();
            break;
        default: break;
    }
    return s;
}

// Converts any scalar to an integer within [min, max], both ends included. Reals are rounded, text
// must be a whole integer, and anything outside the range raises ConversionError.
std::int64_t ToInt64(const Scalar& value, std::int64_t min, std::int64_t max) {
    switch (value.type) {
        // No range check is made for a flag, so the caller's range has to contain 0 and 1.
        case Scalar::Type::Bool: return value.boolean ? 1 : 0;
        case Scalar::Type::Integer:
        case Scalar::Type::Enum: return CheckRange(value.integer, min, max);
        case Scalar::Type::Real: return RoundReal(value.real, min, max);
        case Scalar::Type::String: {
            std::int64_t parsed = 0;
            bool overflow = false;
            if (!ParseIntegerText(value.text, parsed, overflow)) {
                if (overflow) throw ConversionError("value was either too large or too small for the integer kind");
                throw ConversionError("input string was not in a correct format");
            }
            return CheckRange(parsed, min, max);
        }
        case Scalar::Type::None: break;
    }
    // Only a Scalar of type None gets here, since the other cases return or throw.
    NotConvertible("an integer");
}

std::uint64_t ToUInt64(const Scalar& value, std::uint64_t max) {
    // Reals are handled apart from the signed path so that values from 2^63 up to the unsigned
    // limit stay reachable.
    if (value.type == Scalar::Type::Real) {
        if (std::isnan(value.real)) throw ConversionError("NaN is not an integer");
        double rounded = std::nearbyint(value.real);
        // The largest uint64 becomes 2^64 as a double, so the fixed bound is needed to keep 2^64
        // away from the cast. A value of -0.4 rounds to negative zero, which is not below 0.0, and
        // converts to 0.
        if (rounded < 0.0 || rounded >= 18446744073709551616.0 || rounded > static_cast<double>(max))
            throw ConversionError("value was either too large or too small for the integer kind");
        return static_cast<std::uint64_t>(rounded);
    }
    // The lower bound of 0 rejects negatives before the cast to unsigned, and the check below
    // applies the narrower limit. With max 255, -1 fails here, while 300 passes here and fails
    // below.
    std::int64_t signedValue = ToInt64(value, 0, std::numeric_limits<std::int64_t>::max());
    if (static_cast<std::uint64_t>(signedValue) > max)
        throw ConversionError("value was either too large or too small for the integer kind");
    return static_cast<std::uint64_t>(signedValue);
}

double ToDouble(const Scalar& value) {
    switch (value.type) {
        case Scalar::Type::Bool: return value.boolean ? 1.0 : 0.0;
        case Scalar::Type::Integer:
        case Scalar::Type::Enum: return static_cast<double>(value.integer);
        case Scalar::Type::Real: return value.real;
        case Scalar::Type::String: {
            double parsed = 0.0;
            if (!ParseRealText(value.text, parsed)) throw ConversionError("input string was not in a correct format");
            return parsed;
        }
        case Scalar::Type::None: break;
    }
    NotConvertible("a real number");
}

bool ToBool(const Scalar& value) {
    switch (value.type) {
        case Scalar::Type::Bool: return value.boolean;
        case Scalar::Type::Integer:
        case Scalar::Type::Enum: return value.integer != 0;
        case Scalar::Type::Real: return value.real != 0.0;
        case Scalar::Type::String: {
            // Text must be one of the two words in any letter case, with surrounding white space
            // allowed; "1" raises ConversionError, although the integer 1 converts to true.
            std::string_view text = Trim(value.text);
            if (EqualsIgnoreCase(text, "true")) return true;
            if (EqualsIgnoreCase(text, "false")) return false;
            throw ConversionError("string was not recognized as a valid flag");
        }
        case Scalar::Type::None: break;
    }
    NotConvertible("a flag");
}

// Gives the text form of a scalar in a fixed, locale-independent style. The "True" and "False"
// spellings are accepted again by ToBool, which ignores case.
std::string ToText(const Scalar& value) {
    switch (value.type) {
        case Scalar::Type::Bool: return value.boolean ? "True" : "False";
        case Scalar::Type::Integer: return std::to_string(value.integer);
        case Scalar::Type::Real: {
            // Non-finite values are handled first because to_chars would spell them differently,
            // and so that any 'e' met below can only be the exponent mark.
            if (std::isnan(value.real)) return "NaN";
            if (std::isinf(value.real)) return value.real > 0 ? "Infinity" : "-Infinity";
            // The shortest form that reads back to the same double fits well within 32 characters,
            // so the result needs no error check. For example, 1e20 comes out as "1e+20" and is
            // returned as "1E+20".
            char buffer[32];
            auto result = std::to_chars(buffer, buffer + sizeof buffer, value.real);
            for (char* p = buffer; p != result.ptr; ++p) {
                if (*p == 'e') *p = 'E';
            }
            return std::string(buffer, result.ptr);
        }
        case Scalar::Type::String: return std::string(value.text);
        case Scalar::Type::Enum:
            // A number that names no member has an empty name, and its digits stand in for it.
            return value.text.empty() ? std::to_string(value.integer) : std::string(value.text);
        case Scalar::Type::None: break;
    }
    NotConvertible("text");
}

// ---- kinds written out of line -----------------------------------------------------------------------------------

bool Kind<bool>::Read(const Node& n, bool& out, ReadContext&) {
    if (n.type == Node::Type::Bool) {
        out = n.boolean;
        return true;
    }
    Scalar s = ScalarOf(n);
    // A null, array or object node is refused here without raising.
    if (s.type == Scalar::Type::None) return false;
    try {
        // The assignment happens only after ToBool has returned, so out keeps its earlier value
        // when the conversion fails.
        out = ToBool(s);
        return true;
    } catch (const Engine::Error&) {
        return false;
    }
}

bool Kind<std::string>::Read(const Node& n, std::string& out, ReadContext&) {
    if (n.IsString()) {
        out = n.text;
        return true;
    }
    // Null counts as a successful read of an empty string, unlike the flag reader, which reports
    // failure for null.
    if (n.IsNull()) {
        out.clear();
        return true;
    }
    Scalar s = ScalarOf(n);
    if (s.type == Scalar::Type::None) return false;
    out = ToText(s);
    return true;
}

std::string KindNameFromSignature(std::string_view signature) {
    // "... [with T = Game::Shop::Loadout; ...]" (GCC) or "... [T = Game::Shop::Loadout]" (Clang).
    std::size_t start = signature.find("T = ");
    // A signature without the marker is returned whole, so the caller still gets a usable, if
    // long, name.
    if (start == std::string_view::npos) return std::string(signature);
    // Skips the four characters of "T = " so that the name itself starts the slice.
    start += 4;
    std::size_t end = signature.find_first_of(";]", start);
    // When no terminator follows, end is npos and substr takes the rest of the text.
    std::string_view name = signature.substr(start, end == std::string_view::npos ? end : end - start);
    std::string result;
    result.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Each "::" becomes a single dot, and the extra increment skips the second colon:
        // "Game::Shop::Loadout" gives "Game.Shop.Loadout". A lone colon is copied unchanged.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            result += '.';
            ++i;
        } else {
            result += name[i];
        }
    }
    return result;
}

// ---- registry ----------------------------------------------------------------------------------------------------

namespace {

template <typename T>
KessaObject ReadScalarEntry(const Node& tagged, ReadContext&) {
    // The value sits under "$content" beside its tag. A missing, non-scalar or unconvertible
    // content yields null, so one bad entry does not abort the read around it.
    const Node* content = tagged.Find("$content");
    if (!content) return {};
    Scalar s = ScalarOf(*content);
    if (s.type == Scalar::Type::None) return {};
    try {
        return KessaObject(ConvertScalar<T>(s));
    } catch (const Engine::Error&) {
        return {};
    }
}

KessaObject ReadObjectArrayEntry(const Node& tagged, ReadContext& context) {
    const Node* content = tagged.Find("$content");
    if (!content || !content->IsArray()) return {};
    std::vector<KessaObject> items;
    items.reserve(content->items.size());
    // An element that cannot be read becomes null but is still added, so the other elements keep
    // their positions.
    for (const auto& item : content->items) items.push_back(ReadUntyped(item, context));
    return KessaObject::MakeArray(std::move(items));
}

// Reads a map whose entries sit directly beside "$type", without a "$content" wrapper, matching
// how WriteObjectTagged writes one.
KessaObject ReadObjectMapEntry(const Node& tagged, ReadContext& context) {
    KessaObject::Entries entries;
    for (const auto& [name, item] : tagged.members) {
        // These two names are metadata of the format and must not show up as map entries.
        if (name == "$type" || name == "$id") continue;
        KessaObject value = ReadUntyped(item, context);
        bool replaced = false;
        // A repeated name overwrites the earlier value but keeps its place: a:1, b:2, a:3 ends as
        // a:3, b:2.
        for (auto& entry : entries) {
            if (entry.first == name) {
                entry.second = value;
                replaced = true;
                break;
            }
        }
        if (!replaced) entries.emplace_back(name, std::move(value));
    }
    return KessaObject::MakeMap(std::move(entries));
}

// Maps each tag to the function that rebuilds its kind. Lookups and additions take the same mutex,
// so they may come from different threads.
class RegistryTable {
public:
    // The built-in kinds go in during construction, before any Add can run, so a later
    // registration cannot replace them.
    RegistryTable() {
        readers_.emplace(Kind<bool>::Tag(), &ReadScalarEntry<bool>);
        readers_.emplace(Kind<std::int32_t>::Tag(), &ReadScalarEntry<std::int32_t>);
        readers_.emplace(Kind<std::int64_t>::Tag(), &ReadScalarEntry<std::int64_t>);
        readers_.emplace(Kind<float>::Tag(), &ReadScalarEntry<float>);
        readers_.emplace(Kind<double>::Tag(), &ReadScalarEntry<double>);
        readers_.emplace(Kind<std::string>::Tag(), &ReadScalarEntry<std::string>);
        readers_.emplace(std::string(KessaObject::ObjectArrayTag), &ReadObjectArrayEntry);
        readers_.emplace(std::string(KessaObject::ObjectMapTag), &ReadObjectMapEntry);
    }

    void Add(const std::string& tag, Registry::Reader reader) {
        std::lock_guard lock(mutex_);
        auto [it, inserted] = readers_.emplace(tag, reader);
        // emplace leaves an existing entry alone. Registering the same reader again is silent, and
        // only a different reader for the same tag is reported.
        if (!inserted && it->second != reader)
            Engine::Log::Warning("KessaSerializier: two kinds share the tag {}; the first one stays", tag);
    }

    Registry::Reader Find(const std::string& tag) {
        // The lock covers only the lookup. The reader runs after it is released, which matters
        // because nested values call Find again and std::mutex is not recursive.
        std::lock_guard lock(mutex_);
        auto it = readers_.find(tag);
        return it == readers_.end() ? nullptr : it->second;
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::string, Registry::Reader> readers_;
};

RegistryTable& Table() {
    // Built on first use, with initialisation that the language makes thread-safe, so a
    // registration made during static initialisation elsewhere still finds a complete table.
    static RegistryTable table;
    return table;
}

}  // namespace

void Registry::Add(const std::string& tag, Reader reader) { Table().Add(tag, reader); }

Registry::Reader Registry::Find(const std::string& tag) { return Table().Find(tag); }

// Rebuilds a value from the node alone. Bare scalars map directly, while an object needs a "$type"
// that the registry knows.
KessaObject ReadUntyped(const Node& node, ReadContext& context) {
    switch (node.type) {
        case Node::Type::Null: return {};
        case Node::Type::Bool: return KessaObject(node.boolean);
        case Node::Type::Integer: return KessaObject(node.integer);
        case Node::Type::Real: return KessaObject(node.real);
        case Node::Type::String: return KessaObject(node.text);
        // A bare array carries no tag to name its kind, so it reads as null; object arrays arrive
        // as an object with "$content".
        case Node::Type::Array: return {};
        case Node::Type::Object: {
            // The writer below puts "$type" last, so the last member is tried before searching
            // them all. The empty check comes first because back() on an empty list is undefined.
            const Node* tag = node.members.empty() ? nullptr
                              : node.members.back().first == "$type" ? &node.members.back().second
                                                                     : node.Find("$type");
            if (!tag || !tag->IsString()) return {};
            Registry::Reader reader = Registry::Find(tag->text);
            // An unknown tag gives null instead of an error, so the rest of the document can still
            // be read.
            if (!reader) return {};
            return reader(node, context);
        }
    }
    return {};
}

// Appends the value to context.out in the form ReadUntyped takes back. Int32 5, for example,
// becomes {"$content":5,"$type":"System.Int32"}, while null is written bare.
void WriteObjectTagged(WriteContext& context, const KessaObject& value) {
    std::string& out = context.out;
    // Writes the wrapper shared by scalars and arrays. The nesting level is held until the closing
    // brace, so it also covers the content.
    auto wrap = [&](const std::string& tag, auto&& writeContent) {
        const NestingLevel level(context.depth);
        out += "{\"$content\":";
        writeContent();
        out += ",\"$type\":";
        KessaJson::WriteString(out, tag);
        out += '}';
    };
    switch (value.kind()) {
        case KessaObject::Kind::Null: out += "null"; return;
        case KessaObject::Kind::Bool: wrap(Kind<bool>::Tag(), [&] { KessaJson::WriteBool(out, value.AsBool()); }); return;
        case KessaObject::Kind::Int32:
        case KessaObject::Kind::Int64:
            // Both integer widths are written the same way, so only the tag tells the reader which
            // one to rebuild.
            wrap(value.tag(), [&] { KessaJson::WriteInt(out, value.AsInteger()); });
            return;
        case KessaObject::Kind::Single:
            wrap(Kind<float>::Tag(), [&] { KessaJson::WriteSingle(out, static_cast<float>(value.AsReal())); });
            return;
        case KessaObject::Kind::Double:
            wrap(Kind<double>::Tag(), [&] { KessaJson::WriteDouble(out, value.AsReal()); });
            return;
        case KessaObject::Kind::String:
            wrap(Kind<std::string>::Tag(), [&] { KessaJson::WriteString(out, value.AsString()); });
            return;
        case KessaObject::Kind::Enum:
            wrap(value.tag(), [&] {
                // The member name is preferred; a value without one is written as its number so
                // that nothing is lost.
                if (!value.EnumName().empty()) KessaJson::WriteString(out, value.EnumName());
                else KessaJson::WriteInt(out, value.AsInteger());
            });
            return;
        case KessaObject::Kind::Array:
            wrap(value.tag(), [&] {
                // The list counts as a level of its own, on top of the one the wrapper already
                // holds.
                const NestingLevel level(context.depth);
                out += '[';
                bool first = true;
                for (const auto& item : value.items()) {
                    if (!first) out += ',';
                    first = false;
                    WriteObjectTagged(context, item);
                }
                out += ']';
            });
            return;
        case KessaObject::Kind::Map: {
            const NestingLevel level(context.depth);
            out += '{';
            for (const auto& [name, item] : value.entries()) {
                WriteKey(out, name);
                WriteObjectTagged(context, item);
                // The comma can follow every entry because "$type" always comes after them; an
                // empty map is just an object holding its tag.
                out += ',';
            }
            out += "\"$type\":";
            KessaJson::WriteString(out, value.tag());
            out += '}';
            return;
        }
        case KessaObject::Kind::Boxed: value.boxOps()->writeTagged(context, value.boxedPointer()); return;
    }
}

// Walks the same tree as the writer, passing each boxed value to its own collect function. Other
// scalars and null contribute nothing, and arrays and maps only lead on to their elements.
void CollectObject(RefCounter& refs, const KessaObject& value) {
    switch (value.kind()) {
        case KessaObject::Kind::Array: {
            const NestingLevel level(refs.depth);
            for (const auto& item : value.items()) CollectObject(refs, item);
            break;
        }
        case KessaObject::Kind::Map: {
            const NestingLevel level(refs.depth);
            for (const auto& entry : value.entries()) CollectObject(refs, entry.second);
            break;
        }
        case KessaObject::Kind::Boxed: value.boxOps()->collect(refs, value.boxedPointer()); break;
        default: break;
    }
}

}  // namespace Kessa

KessaObject KessaSerializier::JSONDeserialize(std::string_view text) {
    KessaJson::Node root = KessaJson::Parse(text);
    // One context serves the whole document and is new for each call, so nothing read from one
    // text carries over to the next.
    Kessa::ReadContext context;
    return Kessa::ReadUntyped(root, context);
}

}  // namespace Game::GlobalComponent
