/*
 * Turns C++ values into tagged profile text and back through the Kind template, which picks the
 * write, read and collect code for each type at compile time. Writing takes two passes over one
 * WriteContext: Collect counts how often each reference object is reached, then WriteTagged or
 * Kind::Write appends the text and uses those counts to decide which records get an "$id". Reading
 * starts at ReadValue, which checks any "$type" against the expected kind, takes wrapped values
 * out of "$content" and hands the node to Kind::Read; a false result tells the caller that the
 * value was not readable. One ReadContext must serve a whole read, because it holds the objects
 * that later "$ref" entries point to. Values declared as KessaObject go through the Registry
 * instead, where RegisterKind enters a reader for each kind that such a slot may rebuild.
 */
#pragma once
// How each C++ kind is written to and read from the tagged profile text. Game code does not use this header
// directly: it describes its records and enumerations with Boost.Describe and calls KessaSerializier.
//
// Supported kinds: bool, the integer kinds, float, double, std::string, described enumerations
// (BOOST_DESCRIBE_ENUM), described records (BOOST_DESCRIBE_STRUCT / BOOST_DESCRIBE_CLASS, public fields in
// declaration order, own fields before those of the bases), std::vector, std::map, OrderedTable (insertion order), std::optional (a nullable
// value), std::shared_ptr (a reference object: shared records are written once with "$id" and then as "$ref"),
// KessaObject (a slot declared as object: always tagged), and the engine's math structures.
//
// The full name of a record or enumeration (its "$type") is its C++ name with "::" written as "."
// ("Game::Shop::Loadout" -> "Game.Shop.Loadout"). A kind nested in a class names itself, because the tag writes
// nesting with "+": give the record `static constexpr std::string_view kessaKindName = "Outer+Inner";` or, for
// an enumeration, specialise Game::GlobalComponent::KessaKindName (see KESSA_KIND_NAME).
#include "game/foundation/KessaJson.h"
#include "game/foundation/KessaKindName.h"
#include "game/foundation/KessaObject.h"
#include "game/foundation/OrderedTable.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <charconv>
#include <system_error>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Game::GlobalComponent {
namespace Kessa {

using Node = KessaJson::Node;

// ---- contexts -------------------------------------------------------------------------------------------------

// One more level of nesting in the text ('{' or '['), for as long as it lives. The reader refuses text nested
// deeper than KessaJson::MaxDepth, so the writer refuses to write it; that also keeps the writer's recursion
// shallow, whatever the value (a chain of 50,000 shared records is refused at level 129, not walked).
class NestingLevel {
public:
    // Works on a depth counter owned by the context, so levels opened in nested calls add up.
    // Level 128 is accepted and level 129 throws.
    explicit NestingLevel(int& depth) : depth_(depth) {
        if (++depth_ > KessaJson::MaxDepth) {
            // A destructor does not run for an object whose constructor throws, so the increment
            // has to be undone here; otherwise the counter would stay one too high.
            --depth_;
            throw KessaWriteError("KessaSerializier: the value nests deeper than " + std::to_string(KessaJson::MaxDepth) +
                                  " levels, which the reader refuses; nothing was written");
        }
    }
    ~NestingLevel() { --depth_; }
    // A copy would lower the shared counter a second time on destruction, so copying is ruled out.
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

private:
    int& depth_;
};

// Counts visits by object address. The counts are meaningful only while the value being written
// stays alive and unchanged between the collecting pass and the writing pass.
struct RefCounter {
    std::unordered_map<const void*, int> counts;
    int depth = 0;  // of the walk, which follows the text's nesting
    // True the first time the object is met.
    bool Visit(const void* object) { return ++counts[object] == 1; }
    // Looks up without inserting, so an address the collecting pass never met yields 0 and leaves
    // the table as it was.
    int Count(const void* object) const {
        auto it = counts.find(object);
        return it == counts.end() ? 0 : it->second;
    }
};

struct WriteContext {
    std::string out;
    // When false, WriteShared neither assigns ids nor looks for repeats, and each pointer is
    // written out in full.
    bool tracking = false;  // shared references are looked for (the value holds reference objects)
    // Must be filled by Collect before any text is written when tracking is on. A record with a
    // count of 0 or 1 gets no "$id", yet meeting it again would still write a "$ref" to that id.
    RefCounter refs;
    // Address of each record already started, with its id. A pointer found here is written as a
    // "$ref".
    std::unordered_map<const void*, int> ids;
    // Goes up for each record written under tracking, shared or not. If the third record met is
    // the first one reached twice, its id is "2", and the text holds no "0" or "1".
    int nextId = 0;
    int depth = 0;  // nesting of the text written so far (see NestingLevel)
};

// State of one read. Ids are unique only within one stored text, so a context should not be
// carried over to another.
struct ReadContext {
    struct Shared {
        std::shared_ptr<void> object;
        // The pointer above has lost its static type, so the exact type is kept beside it and
        // compared before the pointer is cast back.
        std::type_index type;
    };
    // Keyed by the id's text as it stands in the document, without turning it into a number, so
    // "$ref" must match "$id" character for character.
    std::unordered_map<std::string, Shared> ids;
};

// ---- the closed registry of kinds an untyped read may rebuild ---------------------------------------------------

class Registry {
public:
    using Reader = KessaObject (*)(const Node& tagged, ReadContext&);
    // The first reader registered for a tag stays.
    static void Add(const std::string& tag, Reader reader);
    static Reader Find(const std::string& tag);
};

// Rebuilds a value declared as object: scalars as they stand, tagged values through the registry; an untagged
// object or list, an unknown tag or a value that cannot be rebuilt reads as null.
KessaObject ReadUntyped(const Node& node, ReadContext& context);
void WriteObjectTagged(WriteContext& context, const KessaObject& value);
void CollectObject(RefCounter& refs, const KessaObject& value);

// ---- scalar conversions (shared by the typed reads and BaseProfile::To) -----------------------------------------

struct Scalar {
    // Says which of the fields below carries the value; an Enum uses both integer and the two text
    // views.
    enum class Type : std::uint8_t { None, Bool, Integer, Real, String, Enum };
    Type type = Type::None;
    bool boolean = false;
    std::int64_t integer = 0;
    double real = 0.0;
    // The views do not own their characters, so a Scalar must not outlive the node or object it
    // was made from.
    std::string_view text;     // String; member name of Enum
    std::string_view enumTag;  // Enum
};

Scalar ScalarOf(const Node& node);
Scalar ScalarOf(const KessaObject& value);

// Each raises ConversionError (bad text, out of range) or InvalidCastError (no conversion between the kinds).
std::int64_t ToInt64(const Scalar& value, std::int64_t min, std::int64_t max);
// The caller passes the largest value of the target type: ConvertScalar gives 255 for an 8-bit
// unsigned integer, so one function serves each width.
std::uint64_t ToUInt64(const Scalar& value, std::uint64_t max);
double ToDouble(const Scalar& value);
bool ToBool(const Scalar& value);
std::string ToText(const Scalar& value);

// Declared ahead of its definition because the integer Kind calls it, while the definition itself
// needs Kind<T>::Tag.
template <typename T>
T ConvertScalar(const Scalar& value);

// A double as a 32-bit float; false for a finite value beyond the float's range (it would become infinite).
// Infinities and NaN stay what they are.
inline bool NarrowToSingle(double value, float& out) {
    constexpr double kOverflow = 0x1.ffffffp127;  // the float's largest value plus half its spacing
    // Values from this limit up would round to infinity, while those between the largest float and
    // the limit round down to it. So 3.5e38 is refused and leaves out untouched. The isfinite test
    // lets an infinity through to the cast.
    if (std::isfinite(value) && std::fabs(value) >= kOverflow) return false;
    out = static_cast<float>(value);
    return true;
}

// ---- kind names -------------------------------------------------------------------------------------------------

std::string KindNameFromSignature(std::string_view signature);

// T is not a parameter but still matters: the compiler's text for this function's signature spells
// out T, and the kind name is cut from that text.
template <typename T>
std::string DerivedKindName() {
    return KindNameFromSignature(__PRETTY_FUNCTION__);
}

// Detects a kessaKindName member: if T has none, void_t fails to substitute and the false version
// is chosen instead of a compile error.
template <typename T, typename = void>
struct HasStaticKindName : std::false_type {};
template <typename T>
struct HasStaticKindName<T, std::void_t<decltype(T::kessaKindName)>> : std::true_type {};

template <typename T, typename = void>
struct HasTraitKindName : std::false_type {};
template <typename T>
struct HasTraitKindName<T, std::void_t<decltype(KessaKindName<T>::value)>> : std::true_type {};

template <typename T>
const std::string& KindNameOf() {
    // Built on first use, once per T, and kept until the program ends, so callers may hold the
    // returned reference. The Tag functions of records and enumerations return it directly.
    static const std::string name = [] {
        // A KessaKindName specialisation wins over a member of the record, and the name derived
        // from the C++ type is used only when neither exists.
        if constexpr (HasTraitKindName<T>::value) return std::string(KessaKindName<T>::value);
        else if constexpr (HasStaticKindName<T>::value) return std::string(T::kessaKindName);
        else return DerivedKindName<T>();
    }();
    return name;
}

// ---- kinds ------------------------------------------------------------------------------------------------------

template <typename T, typename Enable = void>
struct Kind {
    // The condition depends on T, so it fails only when an unsupported type is really used, not
    // when the header is merely included.
    static_assert(sizeof(T) == 0,
                  "KessaSerializier: this kind cannot be stored; describe it with BOOST_DESCRIBE_STRUCT or "
                  "BOOST_DESCRIBE_ENUM, or use a supported standard kind");
};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsShared : std::false_type {};
template <typename T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

template <typename T>
constexpr bool IsRecord = std::is_class_v<T> && boost::describe::has_describe_members<T>::value;
template <typename T>
constexpr bool IsDescribedEnum = std::is_enum_v<T> && boost::describe::has_describe_enumerators<T>::value;

// Declared early because the Kind specialisations below call it for the values they hold, while
// its own body needs those specialisations.
template <typename T>
void WriteTagged(WriteContext& context, const T& value);
// Nested values must be read through this function rather than Kind::Read, since only this one
// handles a "$type" and the "$content" wrapper.
template <typename T>
bool ReadValue(const Node& node, T& out, ReadContext& context);

inline void WriteKey(std::string& out, std::string_view name) {
    KessaJson::WriteString(out, name);
    out += ':';
}

// Writes {"$content":<value>,"$type":"<tag>"} around a kind that is not itself a JSON object.
template <typename T>
void WriteWrapped(WriteContext& context, const T& value) {
    // The wrapper is a level of its own. A wrapped list therefore takes two: one for this object
    // and one for the list's bracket.
    const NestingLevel level(context.depth);
    context.out += "{\"$content\":";
    Kind<T>::Write(context, value);
    context.out += ",\"$type\":";
    KessaJson::WriteString(context.out, Kind<T>::Tag());
    context.out += '}';
}

// Scalars: numbers, flags and text.
template <>
struct Kind<bool> {
    // objectForm means that the value writes as a JSON object, so a tag can go inside it; other
    // kinds need WriteWrapped. mayShare means that reference objects can be reached from the
    // value; where it is false, records and containers leave out the collecting walk at compile
    // time.
    static constexpr bool objectForm = false, mayShare = false, nullable = false;
    static const std::string& Tag() {
        static const std::string tag = "System.Boolean";
        return tag;
    }
    static void Write(WriteContext& c, bool v) { KessaJson::WriteBool(c.out, v); }
    static bool Read(const Node& n, bool& out, ReadContext&);
    static void Collect(RefCounter&, bool) {}
};

template <typename T>
struct IntegerKindTag;

template <typename T>
struct Kind<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static_assert(!std::is_same_v<T, char> && !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
                      !std::is_same_v<T, char32_t> && !std::is_same_v<T, wchar_t>,
                  "KessaSerializier: store characters as std::string");
    static constexpr bool objectForm = false, mayShare = false, nullable = false;
    static const std::string& Tag() {
        static const std::string tag = [] {
            // The tag follows size and sign, not the C++ name, so two different types of 8 bytes,
            // such as long and long long on many platforms, share "System.Int64".
            constexpr bool s = std::is_signed_v<T>;
            switch (sizeof(T)) {
                case 1: return std::string(s ? "System.SByte" : "System.Byte");
                case 2: return std::string(s ? "System.Int16" : "System.UInt16");
                case 4: return std::string(s ? "System.Int32" : "System.UInt32");
                default: return std::string(s ? "System.Int64" : "System.UInt64");
            }
        }();
        return tag;
    }
    static void Write(WriteContext& c, T v) {
        if constexpr (std::is_signed_v<T>) KessaJson::WriteInt(c.out, static_cast<std::int64_t>(v));
        else KessaJson::WriteUInt(c.out, static_cast<std::uint64_t>(v));
    }
    static bool Read(const Node& n, T& out, ReadContext&) {
        if (n.type == Node::Type::Integer) {
            // Fast path of the stored text.
            if constexpr (std::is_signed_v<T>) {
                // The range is tested before the cast, so a number that does not fit is reported
                // rather than cut short. For an 8-bit signed target, 127 is stored, while 128
                // returns false and leaves out as it was.
                if (n.integer >= std::numeric_limits<T>::min() && n.integer <= std::numeric_limits<T>::max()) {
                    out = static_cast<T>(n.integer);
                    return true;
                }
            } else if (n.integer >= 0 &&
                       static_cast<std::uint64_t>(n.integer) <= std::numeric_limits<T>::max()) {
                out = static_cast<T>(n.integer);
                return true;
            }
            return false;
        }
        // Nodes that are not integers go through the general scalar conversion. Null-like nodes
        // and enumeration values are turned away first.
        Scalar s = ScalarOf(n);
        if (s.type == Scalar::Type::None || s.type == Scalar::Type::Enum) return false;
        // Conversion failures are raised as exceptions further down; here they become false, so
        // that one bad member does not end the whole read.
        try {
            out = ConvertScalar<T>(s);
            return true;
        } catch (const Engine::Error&) {
            return false;
        }
    }
    static void Collect(RefCounter&, T) {}
};

template <typename T>
struct Kind<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static_assert(!std::is_same_v<T, long double>, "KessaSerializier: long double is not a stored kind");
    static constexpr bool objectForm = false, mayShare = false, nullable = false;
    static const std::string& Tag() {
        static const std::string tag = std::is_same_v<T, float> ? "System.Single" : "System.Double";
        return tag;
    }
    static void Write(WriteContext& c, T v) {
        if constexpr (std::is_same_v<T, float>) KessaJson::WriteSingle(c.out, v);
        else KessaJson::WriteDouble(c.out, v);
    }
    static bool Read(const Node& n, T& out, ReadContext&) {
        if (n.type == Node::Type::Integer) {
            // Integers are accepted for both floating kinds but may lose digits: 9007199254740993
            // is beyond what a double holds exactly and reads as 9007199254740992.
            out = static_cast<T>(n.integer);
            return true;
        }
        double value = 0;
        if (n.type == Node::Type::Real) {
            value = n.real;
        } else {
            Scalar s = ScalarOf(n);
            if (s.type == Scalar::Type::None) return false;
            try {
                value = ToDouble(s);
            } catch (const Engine::Error&) {
                return false;
            }
        }
        if constexpr (std::is_same_v<T, float>) {
            return NarrowToSingle(value, out);  // out of range fails, as for the other kinds
        } else {
            out = value;
            return true;
        }
    }
    static void Collect(RefCounter&, T) {}
};

template <>
struct Kind<std::string> {
    static constexpr bool objectForm = false, mayShare = false, nullable = true;
    static const std::string& Tag() {
        static const std::string tag = "System.String";
        return tag;
    }
    static void Write(WriteContext& c, const std::string& v) { KessaJson::WriteString(c.out, v); }
    static bool Read(const Node& n, std::string& out, ReadContext&);
    static void Collect(RefCounter&, const std::string&) {}
};

// Enumerations: written as the member's name (as a number when the value names no member).
template <typename E>
struct Kind<E, std::enable_if_t<std::is_enum_v<E>>> {
    static_assert(IsDescribedEnum<E>, "KessaSerializier: describe the enumeration with BOOST_DESCRIBE_ENUM");
    static constexpr bool objectForm = false, mayShare = false, nullable = false;
    using Underlying = std::underlying_type_t<E>;
    static const std::string& Tag() { return KindNameOf<E>(); }
    // Returns nullptr for a value that matches no described member; Write, WriteKeyText and
    // MakeEnumObject each test for that.
    static const char* NameOf(E v) { return boost::describe::enum_to_string(v, nullptr); }
    static void Write(WriteContext& c, E v) {
        if (const char* name = NameOf(v)) {
            KessaJson::WriteString(c.out, name);
        } else if constexpr (std::is_signed_v<Underlying>) {
            KessaJson::WriteInt(c.out, static_cast<std::int64_t>(v));
        } else {
            KessaJson::WriteUInt(c.out, static_cast<std::uint64_t>(v));
        }
    }
    // The loop visits the whole list of enumerators and cannot stop early, so the found flag keeps
    // the first match. out is changed only on a match, and the comparison is case-sensitive.
    static bool FromName(std::string_view name, E& out) {
        bool found = false;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto D) {
            if (!found && name == D.name) {
                out = D.value;
                found = true;
            }
        });
        return found;
    }
    static bool Read(const Node& n, E& out, ReadContext&) {
        // Text must be a member's name here; a quoted number such as "7" is refused. Only
        // dictionary keys accept numbers as text, through FromKeyText.
        if (n.IsString()) return FromName(n.text, out);
        if (n.type == Node::Type::Integer) return FromNumber(n.integer, out);
        return false;
    }
    // Checks only that the number fits the underlying type, not that a member has that value. With
    // an 8-bit unsigned type, 7 is accepted even without a member, which matches what Write
    // produces, while 256 is refused.
    static bool FromNumber(std::int64_t number, E& out) {
        if constexpr (std::is_signed_v<Underlying>) {
            if (number < static_cast<std::int64_t>(std::numeric_limits<Underlying>::min()) ||
                number > static_cast<std::int64_t>(std::numeric_limits<Underlying>::max()))
                return false;
        } else if (number < 0 || static_cast<std::uint64_t>(number) >
                                     static_cast<std::uint64_t>(std::numeric_limits<Underlying>::max())) {
            return false;
        }
        out = static_cast<E>(number);
        return true;
    }
    // A member's name, or the number a value without a member is written as.
    static bool FromKeyText(std::string_view text, E& out) {
        if (FromName(text, out)) return true;
        std::int64_t number = 0;
        // Conversion stops at the first character that is not part of the number, so the end
        // pointer is checked as well: "12" passes and "12x" does not.
        auto result = std::from_chars(text.data(), text.data() + text.size(), number);
        return result.ec == std::errc() && result.ptr == text.data() + text.size() && FromNumber(number, out);
    }
    static void Collect(RefCounter&, E) {}
};

template <typename P>
struct PointerMember;
template <typename C, typename M>
struct PointerMember<M C::*> {
    using type = std::remove_cv_t<M>;
};
// The descriptor's pointer is a constant, so its const has to be removed before PointerMember can
// match it; PointerMember then strips const from the field's own type.
template <typename D>
using DescribedMemberType = typename PointerMember<std::remove_cv_t<decltype(D::pointer)>>::type;

// Wraps the flag as a type, the form mp_any_of needs to test a list of member descriptors.
template <typename D>
struct MemberMayShare : std::bool_constant<Kind<DescribedMemberType<D>>::mayShare> {};
template <typename B>
struct BaseMayShare : std::bool_constant<Kind<typename B::type>::mayShare> {};

// Records: public instance fields by name, own fields before those of the bases.
template <typename T>
struct Kind<T, std::enable_if_t<IsRecord<T>>> {
    using Own = boost::describe::describe_members<T, boost::describe::mod_public>;
    using Bases = boost::describe::describe_bases<T, boost::describe::mod_public>;
    static constexpr bool objectForm = true, nullable = false;
    // A record may share if any public field or public base may. The answer is known at compile
    // time, so plain records cost nothing in the collecting pass.
    static constexpr bool mayShare =
        boost::mp11::mp_any_of<Own, MemberMayShare>::value || boost::mp11::mp_any_of<Bases, BaseMayShare>::value;

    static const std::string& Tag() { return KindNameOf<T>(); }

    // Writes the members without braces, so that bases can add theirs to the same flat object.
    // first is passed by reference through all of them, which keeps the commas right even when a
    // record has no fields of its own.
    static void WriteMembers(WriteContext& c, const T& v, bool& first) {
        boost::mp11::mp_for_each<Own>([&](auto D) {
            if (!first) c.out += ',';
            first = false;
            WriteKey(c.out, D.name);
            Kind<DescribedMemberType<decltype(D)>>::Write(c, v.*D.pointer);
        });
        boost::mp11::mp_for_each<Bases>([&](auto B) {
            using Base = typename decltype(B)::type;
            Kind<Base>::WriteMembers(c, static_cast<const Base&>(v), first);
        });
    }
    // id >= 0 writes "$id" first; a tag is appended as the last member.
    static void WriteObject(WriteContext& c, const T& v, int id, const std::string* tag) {
        // One level covers the record together with its bases, since they all write between the
        // same braces.
        const NestingLevel level(c.depth);
        c.out += '{';
        bool first = true;
        if (id >= 0) {
            c.out += "\"$id\":\"";
            KessaJson::WriteInt(c.out, id);
            c.out += '"';
            first = false;
        }
        WriteMembers(c, v, first);
        // The tag goes last because ReadValue looks at the last member first. A record without
        // fields or id still has first set here and becomes an object holding only "$type", with
        // no leading comma.
        if (tag) {
            if (!first) c.out += ',';
            c.out += "\"$type\":";
            KessaJson::WriteString(c.out, *tag);
        }
        c.out += '}';
    }
    static void Write(WriteContext& c, const T& v) { WriteObject(c, v, -1, nullptr); }

    // Asks for members in the order WriteMembers wrote them, own fields and then bases, and passes
    // one hint along so that stored text is matched in a single sweep. Text in another order still
    // reads, through the slower search.
    static void ReadMembers(const Node& n, T& v, ReadContext& context, std::size_t& hint) {
        boost::mp11::mp_for_each<Own>([&](auto D) {
            // The result of ReadValue is ignored on purpose: a member that cannot be read does not
            // make the record fail.
            if (const Node* member = n.FindFrom(D.name, hint)) ReadValue(*member, v.*D.pointer, context);
        });
        boost::mp11::mp_for_each<Bases>([&](auto B) {
            using Base = typename decltype(B)::type;
            Kind<Base>::ReadMembers(n, static_cast<Base&>(v), context, hint);
        });
    }
    // Missing and unreadable members keep their defaults; unknown members are skipped.
    static bool Read(const Node& n, T& v, ReadContext& context) {
        if (!n.IsObject()) return false;
        std::size_t hint = 0;
        // WriteObject puts "$id" ahead of the fields. Starting the hint after it lets the first
        // field match at once instead of falling back to a search.
        if (!n.members.empty() && n.members.front().first == "$id") hint = 1;
        ReadMembers(n, v, context, hint);
        return true;
    }
    static void Collect(RefCounter& refs, const T& v) {
        if constexpr (mayShare) {
            boost::mp11::mp_for_each<Own>([&](auto D) {
                using M = DescribedMemberType<decltype(D)>;
                // Fields that cannot lead to a reference object are left out here at compile time.
                if constexpr (Kind<M>::mayShare) Kind<M>::Collect(refs, v.*D.pointer);
            });
            boost::mp11::mp_for_each<Bases>([&](auto B) {
                using Base = typename decltype(B)::type;
                Kind<Base>::Collect(refs, static_cast<const Base&>(v));
            });
        }
    }
};

// Lists: JSON arrays; the tag is the element's with "[]".
template <typename T>
struct Kind<std::vector<T>> {
    static constexpr bool objectForm = false, mayShare = Kind<T>::mayShare, nullable = true;
    static const std::string& Tag() {
        // Built on the element's tag, so nested lists add one pair of brackets each: a list of
        // lists of 32-bit integers is "System.Int32[][]".
        static const std::string tag = Kind<T>::Tag() + "[]";
        return tag;
    }
    static void Write(WriteContext& c, const std::vector<T>& v) {
        const NestingLevel level(c.depth);
        c.out += '[';
        bool first = true;
        for (const auto& element : v) {
            if (!first) c.out += ',';
            first = false;
            // A std::vector<bool> hands out proxy objects instead of bool references, so the
            // element is turned into a real bool first.
            if constexpr (std::is_same_v<T, bool>) Kind<bool>::Write(c, static_cast<bool>(element));
            else Kind<T>::Write(c, element);
        }
        c.out += ']';
    }
    // Unreadable elements keep their defaults.
    static bool Read(const Node& n, std::vector<T>& out, ReadContext& context) {
        if (n.IsNull()) {
            out.clear();
            return true;
        }
        if (!n.IsArray()) return false;
        out.clear();
        // Clearing before resizing gives each slot a fresh default value, so an unreadable element
        // does not keep what the list held before the read.
        out.resize(n.items.size());
        for (std::size_t i = 0; i < n.items.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                // For the same proxy reason ReadValue cannot bind to out[i]; the element is read
                // into a local bool and then stored.
                bool element = false;
                ReadValue(n.items[i], element, context);
                out[i] = element;
            } else {
                ReadValue(n.items[i], out[i], context);
            }
        }
        return true;
    }
    static void Collect(RefCounter& refs, const std::vector<T>& v) {
        if constexpr (mayShare) {
            // Matches the level Write opens for the bracket, so a chain of lists that is too deep
            // is already stopped during the collecting walk.
            const NestingLevel level(refs.depth);
            for (const auto& element : v) Kind<T>::Collect(refs, element);
        }
    }
};

// Only text and enumeration keys can serve as JSON member names; any other key type makes the
// dictionary a list of entries.
template <typename K>
constexpr bool IsTextKey = std::is_same_v<K, std::string> || std::is_enum_v<K>;

// Dictionaries: one member per entry when the keys write as text, else a list of {"Key":…,"Value":…}. Written
// in the table's own order (sorted for std::map, insertion order for OrderedTable); read in the stored order.
template <typename Map, typename K, typename V>
struct DictionaryKind {
    static constexpr bool objectForm = IsTextKey<K>, mayShare = Kind<V>::mayShare, nullable = true;
    static const std::string& Tag() {
        // For a table from text to 32-bit integers this gives
        // "System.Collections.Generic.Dictionary<System.String,System.Int32>".
        static const std::string tag =
            "System.Collections.Generic.Dictionary<" + Kind<K>::Tag() + "," + Kind<V>::Tag() + ">";
        return tag;
    }
    static void WriteKeyText(std::string& out, const K& key) {
        if constexpr (std::is_same_v<K, std::string>) {
            KessaJson::WriteString(out, key);
        } else {
            // A key without a member name is written as quoted digits, for example "7", because a
            // JSON member name must be text. FromKeyText turns those digits back into the value.
            const char* name = Kind<K>::NameOf(key);
            std::string text;
            if (name) text = name;
            else text = std::to_string(static_cast<std::int64_t>(key));
            KessaJson::WriteString(out, text);
        }
    }
    // Takes the same arguments as the record version so that WriteTagged can call either one. The
    // id is ignored, as dictionaries are never given an "$id".
    static void WriteObject(WriteContext& c, const Map& v, int, const std::string* tag) {
        const NestingLevel level(c.depth);
        c.out += '{';
        bool first = true;
        for (const auto& [key, value] : v) {
            if (!first) c.out += ',';
            first = false;
            WriteKeyText(c.out, key);
            c.out += ':';
            Kind<V>::Write(c, value);
        }
        if (tag) {
            if (!first) c.out += ',';
            c.out += "\"$type\":";
            KessaJson::WriteString(c.out, *tag);
        }
        c.out += '}';
    }
    static void Write(WriteContext& c, const Map& v) {
        if constexpr (objectForm) {
            WriteObject(c, v, -1, nullptr);
        } else {
            const NestingLevel level(c.depth);
            c.out += '[';
            bool first = true;
            for (const auto& [key, value] : v) {
                if (!first) c.out += ',';
                first = false;
                // Each entry is an object inside the list, so its value sits two levels below the
                // place where the dictionary began.
                const NestingLevel entry(c.depth);
                c.out += "{\"Key\":";
                Kind<K>::Write(c, key);
                c.out += ",\"Value\":";
                Kind<V>::Write(c, value);
                c.out += '}';
            }
            c.out += ']';
        }
    }
    // Entries whose key or value cannot be read are skipped; a repeated key keeps its last value.
    static bool Read(const Node& n, Map& out, ReadContext& context) {
        if (n.IsNull()) {
            out.clear();
            return true;
        }
        out.clear();
        if constexpr (objectForm) {
            if (!n.IsObject()) return false;
            for (const auto& [name, item] : n.members) {
                // The tag shares the object with the entries, so it has to be left out when they
                // are read back.
                if (name == "$type" || name == "$id") continue;
                K key{};
                if constexpr (std::is_same_v<K, std::string>) {
                    key = name;
                } else if (!Kind<K>::FromKeyText(name, key)) {
                    continue;
                }
                V value{};
                if (ReadValue(item, value, context)) out.insert_or_assign(std::move(key), std::move(value));
            }
        } else {
            if (!n.IsArray()) return false;
            for (const auto& entry : n.items) {
                // An entry that is not an object, or that lacks either part, yields a null pointer
                // here and is passed over without failing the rest.
                const Node* keyNode = entry.IsObject() ? entry.Find("Key") : nullptr;
                const Node* valueNode = entry.IsObject() ? entry.Find("Value") : nullptr;
                if (!keyNode || !valueNode) continue;
                K key{};
                V value{};
                if (ReadValue(*keyNode, key, context) && ReadValue(*valueNode, value, context))
                    out.insert_or_assign(std::move(key), std::move(value));
            }
        }
        return true;
    }
    static void Collect(RefCounter& refs, const Map& v) {
        if constexpr (mayShare) {
            const NestingLevel level(refs.depth);
            for (const auto& entry : v) Kind<V>::Collect(refs, entry.second);
        }
    }
};

// The comparator and allocator stay part of the map type, so a map with its own ordering is
// written in that order.
template <typename K, typename V, typename C, typename A>
struct Kind<std::map<K, V, C, A>> : DictionaryKind<std::map<K, V, C, A>, K, V> {};
template <typename K, typename V>
struct Kind<OrderedTable<K, V>> : DictionaryKind<OrderedTable<K, V>, K, V> {};

// A nullable value: null or the value.
template <typename T>
struct Kind<std::optional<T>> {
    static constexpr bool objectForm = Kind<T>::objectForm, mayShare = Kind<T>::mayShare, nullable = true;
    // The tag is that of the plain value, so a stored value can be read both by a field of type T
    // and by an optional one.
    static const std::string& Tag() { return Kind<T>::Tag(); }
    static void Write(WriteContext& c, const std::optional<T>& v) {
        if (!v) c.out += "null";
        else Kind<T>::Write(c, *v);
    }
    static bool Read(const Node& n, std::optional<T>& out, ReadContext& context) {
        if (n.IsNull()) {
            out.reset();
            return true;
        }
        // Reads into a local and moves it over only on success, so a failed read leaves the
        // previous content of out in place.
        T value{};
        if (!ReadValue(n, value, context)) return false;
        out = std::move(value);
        return true;
    }
    static void Collect(RefCounter& refs, const std::optional<T>& v) {
        if (v) Kind<T>::Collect(refs, *v);
    }
};

// A reference object. Records reached more than once in one value are written in full where first met, with
// "$id" (ids count every reference object met, from 0), and as {"$ref":"<id>"} afterwards.
template <typename T>
struct Kind<std::shared_ptr<T>> {
    static_assert(!std::is_const_v<T>, "KessaSerializier: store std::shared_ptr<T>, not shared_ptr<const T>");
    // mayShare is true whatever T holds, because the pointed-to object can itself be reached
    // through more than one pointer.
    static constexpr bool objectForm = Kind<T>::objectForm, mayShare = true, nullable = true;
    static const std::string& Tag() { return Kind<T>::Tag(); }

    // Takes a plain pointer rather than the shared_ptr so that WriteBoxed, which has only an
    // address, goes through the same id tracking.
    static void WriteShared(WriteContext& c, const T* p, const std::string* tag) {
        if (!p) {
            c.out += "null";
            return;
        }
        if constexpr (IsRecord<T>) {
            if (c.tracking) {
                auto known = c.ids.find(p);
                if (known != c.ids.end()) {
                    // A reference is an object in the text too and counts towards the nesting
                    // limit like any other.
                    const NestingLevel level(c.depth);
                    c.out += "{\"$ref\":\"";
                    KessaJson::WriteInt(c.out, known->second);
                    c.out += "\"}";
                    return;
                }
                int id = c.nextId++;
                // The id is recorded before the members are written. If one of them points back to
                // this record, it is found above and written as a "$ref", where it would otherwise
                // recurse until the nesting limit.
                c.ids.emplace(p, id);
                Kind<T>::WriteObject(c, *p, c.refs.Count(p) > 1 ? id : -1, tag);
                return;
            }
        }
        // Reached by records when tracking is off and by pointers to lists, dictionaries or
        // scalars in any case. These are written in full each time, without an id.
        if (tag) WriteTagged(c, *p);
        else Kind<T>::Write(c, *p);
    }
    static void Write(WriteContext& c, const std::shared_ptr<T>& v) { WriteShared(c, v.get(), nullptr); }

    static bool Read(const Node& n, std::shared_ptr<T>& out, ReadContext& context) {
        if (n.IsNull()) {
            out.reset();
            return true;
        }
        if (n.IsObject()) {
            if (const Node* ref = n.Find("$ref")) {
                if (!ref->IsString()) return false;
                auto known = context.ids.find(ref->text);
                // A reference resolves only if its object has already been started in this read
                // and has exactly type T. Members are read in the order they are written, so
                // stored text meets the "$id" first. The type test is what makes the static cast
                // below valid.
                if (known == context.ids.end() || known->second.type != std::type_index(typeid(T))) return false;
                out = std::static_pointer_cast<T>(known->second.object);
                return true;
            }
        }
        auto object = std::make_shared<T>();
        if (n.IsObject()) {
            // Known before its members are read, so a link back to an enclosing object resolves.
            if (const Node* id = n.Find("$id"); id && id->IsString())
                context.ids.insert_or_assign(id->text, ReadContext::Shared{object, std::type_index(typeid(T))});
        }
        // The object is filled in place, so pointers already handed out for its "$id" see the
        // finished members. out itself changes only when the read succeeds.
        if (!ReadValue(n, *object, context)) return false;
        out = std::move(object);
        return true;
    }
    static void Collect(RefCounter& refs, const std::shared_ptr<T>& v) {
        // Each arrival is counted, but the object's content is walked only the first time. That is
        // what ends the walk when objects form a cycle.
        if (!v || !refs.Visit(v.get())) return;
        if constexpr (IsRecord<T>) {
            // A record's own Collect opens no level, since bases share it, so the level is opened
            // here. Lists and dictionaries open theirs inside Collect and take the other branch.
            const NestingLevel level(refs.depth);  // the record's object
            Kind<T>::Collect(refs, *v);
        } else {
            Kind<T>::Collect(refs, *v);
        }
    }
};

// A slot declared as object: its value always carries its tag.
template <>
struct Kind<KessaObject> {
    static constexpr bool objectForm = false, mayShare = true, nullable = true;
    static const std::string& Tag() {
        static const std::string tag = "System.Object";
        return tag;
    }
    static void Write(WriteContext& c, const KessaObject& v) { WriteObjectTagged(c, v); }
    static bool Read(const Node& n, KessaObject& out, ReadContext& context) {
        out = ReadUntyped(n, context);
        // Reports success even for content that cannot be rebuilt, because ReadUntyped expresses
        // that case as a null object.
        return true;
    }
    static void Collect(RefCounter& refs, const KessaObject& v) { CollectObject(refs, v); }
};

// ---- generic write and read ------------------------------------------------------------------------------------

// The value with its declared kind taken as object: the top level carries a tag.
template <typename T>
void WriteTagged(WriteContext& context, const T& value) {
    if constexpr (std::is_same_v<T, KessaObject>) {
        WriteObjectTagged(context, value);
    } else if constexpr (IsOptional<T>::value) {
        if (!value) context.out += "null";
        else WriteTagged(context, *value);
    } else if constexpr (IsShared<T>::value) {
        using Element = typename T::element_type;
        // Passes the tag down so that it lands inside the record's or dictionary's own object.
        // Pointers to other kinds are unwrapped below and end in WriteWrapped, which puts the tag
        // around the value.
        if constexpr (Kind<Element>::objectForm) Kind<T>::WriteShared(context, value.get(), &Kind<Element>::Tag());
        else if (!value) context.out += "null";
        else WriteTagged(context, *value);
    } else if constexpr (Kind<T>::objectForm) {
        Kind<T>::WriteObject(context, value, -1, &Kind<T>::Tag());
    } else {
        WriteWrapped(context, value);
    }
}

// Reads a value of declared kind T. A tagged value must name T's kind; a wrapped one is read from "$content".
template <typename T>
bool ReadValue(const Node& node, T& out, ReadContext& context) {
    // Handled before the tag check because the tag in such a slot names the kind actually stored,
    // for example "System.Int32", and would not equal "System.Object".
    if constexpr (std::is_same_v<T, KessaObject>) {
        out = ReadUntyped(node, context);
        return true;
    } else {
        if (node.IsObject() && !node.members.empty()) {
            // The writer puts "$type" last, so looking there first avoids a search in stored text;
            // text with the tag elsewhere is still found by name. The empty test above is needed
            // before back() may be called.
            const Node* tag = node.members.back().first == "$type" ? &node.members.back().second
                                                                   : node.Find("$type");
            if (tag) {
                // A tag naming another kind makes the read fail before out is touched.
                if (!tag->IsString() || tag->text != Kind<T>::Tag()) return false;
                // Kinds in object form are read from this same node, tag included. For the others
                // the value is inside: {"$content":[1,2],"$type":"System.Int32[]"} hands only the
                // list to Kind::Read.
                if constexpr (!Kind<T>::objectForm) {
                    const Node* content = node.Find("$content");
                    if (!content) return false;
                    return Kind<T>::Read(*content, out, context);
                }
            }
        }
        return Kind<T>::Read(node, out, context);
    }
}

template <typename T>
void Collect(RefCounter& refs, const T& value) {
    Kind<T>::Collect(refs, value);
}

// ---- registration and boxing -----------------------------------------------------------------------------------

template <typename T>
struct CoreKind {
    using type = T;
};
// Inherits from the inner type's CoreKind, so wrappers are peeled off one after another: a shared
// pointer to an optional X ends at X.
template <typename T>
struct CoreKind<std::optional<T>> : CoreKind<T> {};
template <typename T>
struct CoreKind<std::shared_ptr<T>> : CoreKind<T> {};

// These kinds are not entered in the Registry by RegisterKind.
template <typename T>
constexpr bool IsBuiltinScalar =
    std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, KessaObject> ||
    std::is_same_v<T, std::vector<KessaObject>>;

template <typename C>
void WriteBoxed(WriteContext& context, const void* value) {
    // Records go through WriteShared, so an object held both in a box and in a typed shared_ptr is
    // recognised by its address and written once. The void pointer must really point to a C, as
    // the cast checks nothing.
    if constexpr (IsRecord<C>) Kind<std::shared_ptr<C>>::WriteShared(context, static_cast<const C*>(value), &Kind<C>::Tag());
    else WriteTagged(context, *static_cast<const C*>(value));
}

template <typename C>
void CollectBoxed(RefCounter& refs, const void* value) {
    if constexpr (IsRecord<C>) {
        // Mirrors the shared_ptr version of Collect and uses the same address as key, so boxed and
        // typed references to one record add to the same count.
        if (!refs.Visit(value)) return;
        const NestingLevel level(refs.depth);
        Kind<C>::Collect(refs, *static_cast<const C*>(value));
    } else {
        Kind<C>::Collect(refs, *static_cast<const C*>(value));
    }
}

template <typename C>
const KessaObject::BoxOps* BoxOpsFor() {
    // One table per C that lives as long as the program, so boxes can refer to it by plain
    // pointer. Building the functions and the type_index from the same C keeps them consistent.
    static const KessaObject::BoxOps ops{&Kind<C>::Tag, &WriteBoxed<C>, &CollectBoxed<C>, std::type_index(typeid(C))};
    return &ops;
}

template <typename E>
KessaObject MakeEnumObject(E value) {
    // A value without a member has no name to store; the object then carries the number and an
    // empty name.
    const char* name = Kind<E>::NameOf(value);
    return KessaObject::MakeEnum(Kind<E>::Tag(), static_cast<std::int64_t>(value), name ? name : "");
}

template <typename E>
KessaObject ReadEnumEntry(const Node& tagged, ReadContext& context) {
    E value{};
    if (!ReadValue(tagged, value, context)) return {};
    return MakeEnumObject(value);
}

template <typename C>
KessaObject ReadBoxedEntry(const Node& tagged, ReadContext& context) {
    // Reading through a shared_ptr rather than a plain C lets a boxed value take part in "$id" and
    // "$ref". The null test is needed because a null node counts as a successful read.
    std::shared_ptr<C> value;
    if (!ReadValue(tagged, value, context) || !value) return {};
    return KessaObject::MakeBoxed(std::move(value), BoxOpsFor<C>());
}

// Makes the kind rebuildable by untyped reads. Cheap after the first call.
template <typename T>
void RegisterKind() {
    using C = typename CoreKind<std::remove_cv_t<T>>::type;
    if constexpr (!IsBuiltinScalar<C>) {
        // The static makes the registration run once per C. Its initialisation is thread-safe, so
        // several threads may make the first call together.
        static const bool registered = [] {
            if constexpr (std::is_enum_v<C>) Registry::Add(Kind<C>::Tag(), &ReadEnumEntry<C>);
            else Registry::Add(Kind<C>::Tag(), &ReadBoxedEntry<C>);
            return true;
        }();
        (void)registered;
    }
}

template <typename T>
KessaObject Box(T value) {
    using V = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<V, KessaObject>) {
        return value;
    } else if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
        // Signed integers of up to 4 bytes become 32-bit. Other integers become 64-bit, so an
        // unsigned 4000000000, which does not fit a signed 32-bit integer, keeps its value.
        if constexpr (std::is_floating_point_v<V>) return KessaObject(value);
        else if constexpr (sizeof(V) <= 4 && std::is_signed_v<V>) return KessaObject(static_cast<std::int32_t>(value));
        else return KessaObject(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::string>) {
        return KessaObject(std::move(value));
    } else if constexpr (std::is_enum_v<V>) {
        // Registering at boxing time means that a kind boxed in this run can also be rebuilt by an
        // untyped read.
        RegisterKind<V>();
        return MakeEnumObject(value);
    } else if constexpr (std::is_same_v<V, std::vector<KessaObject>>) {
        return KessaObject::MakeArray(std::move(value));
    } else if constexpr (IsOptional<V>::value) {
        if (!value) return {};
        // Boxes the inner value by its own rules, so the optional leaves no trace in the result.
        return Box(std::move(*value));
    } else if constexpr (IsShared<V>::value) {
        using C = typename V::element_type;
        // Comes before the null test, so the kind is registered even when the pointer holds
        // nothing.
        RegisterKind<C>();
        if (!value) return {};
        // The box is given the existing pointer and not a copy of the object, so changes made
        // through other pointers show in the box, and sharing is preserved on writing.
        return KessaObject::MakeBoxed(std::move(value), BoxOpsFor<C>());
    } else {
        RegisterKind<V>();
        return KessaObject::MakeBoxed(std::make_shared<V>(std::move(value)), BoxOpsFor<V>());
    }
}

// ---- ConvertScalar ---------------------------------------------------------------------------------------------

template <typename T>
T ConvertScalar(const Scalar& value) {
    // bool has to be tested first, because it also counts as an integral type and would otherwise
    // take the next branch.
    if constexpr (std::is_same_v<T, bool>) {
        return ToBool(value);
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>) {
            return static_cast<T>(ToInt64(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else {
            return static_cast<T>(ToUInt64(value, std::numeric_limits<T>::max()));
        }
    } else if constexpr (std::is_same_v<T, float>) {
        float single = 0;
        // Raises an error where the typed read of a float returns false; both use the same limit
        // in NarrowToSingle.
        if (!NarrowToSingle(ToDouble(value), single))
            throw ConversionError("the number is out of the range of " + Kind<float>::Tag());
        return single;
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(ToDouble(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ToText(value);
    } else if constexpr (std::is_enum_v<T>) {
        // Only an enumeration value carrying the same tag converts. A number or a text is refused
        // here, even one that names a member.
        if (value.type != Scalar::Type::Enum || value.enumTag != Kind<T>::Tag())
            throw InvalidCastError("conversion to " + Kind<T>::Tag() + " is not possible");
        return static_cast<T>(value.integer);
    } else {
        throw InvalidCastError("a scalar cannot become " + Kind<T>::Tag());
    }
}

}  // namespace Kessa
}  // namespace Game::GlobalComponent
