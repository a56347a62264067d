/*
 * Teaches the serializer to store the engine's vectors, quaternion and colour as JSON objects. A
 * Fields struct pairs each stored name with a member pointer, and FieldsKind walks that one list
 * both to write and to read, so the two directions cannot drift apart. Each member's value goes
 * through the kind of its own C++ type. The Kind specialisations at the end join a structure to
 * its list, so a further structure needs only a Fields struct and a specialisation.
 */
#pragma once
// The engine's math structures as stored kinds: objects of their components ({"x":…,"y":…,"z":…}).
#include "game/foundation/KessaKind.h"

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

#include <tuple>
#include <utility>

namespace Game::GlobalComponent::Kessa {

// A structure written as an object of the fields Fields::List() names, in that order.
template <typename T, typename Fields>
struct FieldsKind {
    static constexpr bool objectForm = true, mayShare = false, nullable = false;
    static const std::string& Tag() {
        static const std::string tag = Fields::tag;
        return tag;
    }
    // Writes the members without braces. The caller's first flag is shared by reference: it drops
    // the comma before the very first member and stays false afterwards, so a caller can go on
    // adding members.
    static void WriteMembers(WriteContext& c, const T& v, bool& first) {
        auto writeField = [&](const auto& field) {
            using M = std::remove_cv_t<std::remove_reference_t<decltype(v.*field.second)>>;
            if (!first) c.out += ',';
            first = false;
            WriteKey(c.out, field.first);
            Kind<M>::Write(c, v.*field.second);
        };
        std::apply([&](const auto&... field) { (writeField(field), ...); }, Fields::List());
    }
    // With a tag the type name comes last, as in {"x":…,"y":…,"$type":"Engine.Vector2"}. Its comma
    // is unconditional, so the field list must not be empty. The int argument is ignored.
    static void WriteObject(WriteContext& c, const T& v, int, const std::string* tag) {
        // A named local, so that the level lasts until the closing brace and covers the nested
        // writes.
        const NestingLevel level(c.depth);
        c.out += '{';
        bool first = true;
        WriteMembers(c, v, first);
        if (tag) {
            c.out += ",\"$type\":";
            KessaJson::WriteString(c.out, *tag);
        }
        c.out += '}';
    }
    static void Write(WriteContext& c, const T& v) { WriteObject(c, v, -1, nullptr); }
    // Only a node that is not an object gives false, and v is then untouched. A missing member
    // leaves its field as the caller had it, so {} succeeds and changes nothing.
    static bool Read(const Node& n, T& v, ReadContext& context) {
        if (!n.IsObject()) return false;
        std::size_t hint = 0;
        auto readField = [&](const auto& field) {
            if (const Node* member = n.FindFrom(field.first, hint)) ReadValue(*member, v.*field.second, context);
        };
        std::apply([&](const auto&... field) { (readField(field), ...); }, Fields::List());
        return true;
    }
    static void Collect(RefCounter&, const T&) {}
};

// The names are the stored keys: after a rename, data written under the old name is no longer
// found. The order matters less, since reading falls back to a search by name.
struct Vector2Fields {
    static constexpr const char* tag = "Engine.Vector2";
    static auto List() { return std::make_tuple(std::pair{"x", &Engine::Vector2::x}, std::pair{"y", &Engine::Vector2::y}); }
};
struct Vector3Fields {
    static constexpr const char* tag = "Engine.Vector3";
    static auto List() {
        return std::make_tuple(std::pair{"x", &Engine::Vector3::x}, std::pair{"y", &Engine::Vector3::y},
                               std::pair{"z", &Engine::Vector3::z});
    }
};
struct Vector4Fields {
    static constexpr const char* tag = "Engine.Vector4";
    static auto List() {
        return std::make_tuple(std::pair{"x", &Engine::Vector4::x}, std::pair{"y", &Engine::Vector4::y},
                               std::pair{"z", &Engine::Vector4::z}, std::pair{"w", &Engine::Vector4::w});
    }
};
struct QuaternionFields {
    static constexpr const char* tag = "Engine.Quaternion";
    static auto List() {
        return std::make_tuple(std::pair{"x", &Engine::Quaternion::x}, std::pair{"y", &Engine::Quaternion::y},
                               std::pair{"z", &Engine::Quaternion::z}, std::pair{"w", &Engine::Quaternion::w});
    }
};
struct ColorFields {
    static constexpr const char* tag = "Engine.Color";
    static auto List() {
        return std::make_tuple(std::pair{"r", &Engine::Color::r}, std::pair{"g", &Engine::Color::g},
                               std::pair{"b", &Engine::Color::b}, std::pair{"a", &Engine::Color::a});
    }
};
struct Vector2IntFields {
    static constexpr const char* tag = "Engine.Vector2Int";
    static auto List() {
        return std::make_tuple(std::pair{"x", &Engine::Vector2Int::x}, std::pair{"y", &Engine::Vector2Int::y});
    }
};
struct Vector3IntFields {
    static constexpr const char* tag = "Engine.Vector3Int";
    static auto List() {
        return std::make_tuple(std::pair{"x", &Engine::Vector3Int::x}, std::pair{"y", &Engine::Vector3Int::y},
                               std::pair{"z", &Engine::Vector3Int::z});
    }
};

// A specialisation must be declared before the first use that would instantiate Kind for that
// structure, so code storing one needs this header ahead of that use.
template <>
struct Kind<Engine::Vector2> : FieldsKind<Engine::Vector2, Vector2Fields> {};
template <>
struct Kind<Engine::Vector3> : FieldsKind<Engine::Vector3, Vector3Fields> {};
template <>
struct Kind<Engine::Vector4> : FieldsKind<Engine::Vector4, Vector4Fields> {};
template <>
struct Kind<Engine::Quaternion> : FieldsKind<Engine::Quaternion, QuaternionFields> {};
template <>
struct Kind<Engine::Color> : FieldsKind<Engine::Color, ColorFields> {};
template <>
struct Kind<Engine::Vector2Int> : FieldsKind<Engine::Vector2Int, Vector2IntFields> {};
template <>
struct Kind<Engine::Vector3Int> : FieldsKind<Engine::Vector3Int, Vector3IntFields> {};

}  // namespace Game::GlobalComponent::Kessa
