#pragma once
// Plain values as JSON text: the engine's way to keep a small value in a preference or a file. Supported
// kinds: records described with BOOST_DESCRIBE_STRUCT (public members by name, in declaration order, bases
// first), std::vector of any supported kind, bool, integers, float, double, std::string, enumerations (as
// their numbers), and the engine's vectors, quaternion and colour ({"x":1,"y":2,"z":3}).
//
// Reading: members the text lacks keep their value (FromJson starts from T{}, FromJsonOverwrite from the
// given value), members the record lacks are ignored, null leaves a value as it is (a float reads it as
// NaN, which is how a NaN is written). A vector takes exactly the text's elements. Malformed text, a value of
// the wrong kind and an integer out of range raise JsonError naming the position or the member.
#include "engine/core/Error.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class JsonError : public Error {
public:
    using Error::Error;
};

namespace Detail {

using Json = nlohmann::ordered_json;

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Non-template helpers (JsonUtility.cpp).
Json Parse(std::string_view text);
std::string Dump(const Json& json, bool prettyPrint);
Json WriteFloat(float value);
[[noreturn]] void Mismatch(const std::string& path, const char* expected, const Json& found);
std::int64_t ReadInteger(const Json& json, const std::string& path, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(const Json& json, const std::string& path, std::uint64_t max);
double ReadReal(const Json& json, const std::string& path);
float ReadFloat(const Json& json, const std::string& path);
std::string Member(const std::string& path, const char* name);
std::string Element(const std::string& path, std::size_t index);

template <typename T>
Json Write(const T& value);
template <typename T>
void Read(const Json& json, T& value, const std::string& path);

// The engine's math structures, member by member.
template <typename T>
struct MathFields;
template <>
struct MathFields<Vector2> {
    static constexpr auto fields = std::make_tuple(std::pair{"x", &Vector2::x}, std::pair{"y", &Vector2::y});
};
template <>
struct MathFields<Vector3> {
    static constexpr auto fields =
        std::make_tuple(std::pair{"x", &Vector3::x}, std::pair{"y", &Vector3::y}, std::pair{"z", &Vector3::z});
};
template <>
struct MathFields<Vector4> {
    static constexpr auto fields = std::make_tuple(std::pair{"x", &Vector4::x}, std::pair{"y", &Vector4::y},
                                                   std::pair{"z", &Vector4::z}, std::pair{"w", &Vector4::w});
};
template <>
struct MathFields<Quaternion> {
    static constexpr auto fields = std::make_tuple(std::pair{"x", &Quaternion::x}, std::pair{"y", &Quaternion::y},
                                                   std::pair{"z", &Quaternion::z}, std::pair{"w", &Quaternion::w});
};
template <>
struct MathFields<Color> {
    static constexpr auto fields = std::make_tuple(std::pair{"r", &Color::r}, std::pair{"g", &Color::g},
                                                   std::pair{"b", &Color::b}, std::pair{"a", &Color::a});
};

template <typename T, typename = void>
struct IsMath : std::false_type {};
template <typename T>
struct IsMath<T, std::void_t<decltype(MathFields<T>::fields)>> : std::true_type {};

template <typename T>
constexpr bool IsRecord = boost::describe::has_describe_members<T>::value;

template <typename T>
using RecordMembers = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <typename T>
Json Write(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, double>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return WriteFloat(value);
    } else if constexpr (std::is_integral_v<T>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (IsVector<T>::value) {
        Json out = Json::array();
        for (const auto& element : value) out.push_back(Write(element));
        return out;
    } else if constexpr (IsMath<T>::value) {
        Json out = Json::object();
        std::apply([&](const auto&... f) { ((out[f.first] = WriteFloat(value.*(f.second))), ...); },
                   MathFields<T>::fields);
        return out;
    } else if constexpr (IsRecord<T>) {
        Json out = Json::object();
        boost::mp11::mp_for_each<RecordMembers<T>>([&](auto d) { out[d.name] = Write(value.*d.pointer); });
        return out;
    } else {
        static_assert(sizeof(T) == 0, "JsonUtility: describe the record with BOOST_DESCRIBE_STRUCT");
    }
}

template <typename T>
void Read(const Json& json, T& value, const std::string& path) {
    if constexpr (std::is_same_v<T, float>) {
        value = ReadFloat(json, path);
    } else if constexpr (std::is_same_v<T, double>) {
        value = ReadReal(json, path);
    } else if (json.is_null()) {
        return;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) Mismatch(path, "true or false", json);
        value = json.template get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) Mismatch(path, "a string", json);
        value = json.template get<std::string>();
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        value = static_cast<T>(ReadInteger(json, path, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(ReadUnsigned(json, path, std::numeric_limits<T>::max()));
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        Read(json, raw, path);
        value = static_cast<T>(raw);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) Mismatch(path, "a list", json);
        T out;
        out.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type element{};
            Read(json[i], element, Element(path, i));
            out.push_back(std::move(element));
        }
        value = std::move(out);
    } else if constexpr (IsMath<T>::value) {
        if (!json.is_object()) Mismatch(path, "an object", json);
        std::apply(
            [&](const auto&... f) {
                ((json.contains(f.first) ? Read(json[f.first], value.*(f.second), Member(path, f.first)) : void()), ...);
            },
            MathFields<T>::fields);
    } else if constexpr (IsRecord<T>) {
        if (!json.is_object()) Mismatch(path, "an object", json);
        boost::mp11::mp_for_each<RecordMembers<T>>([&](auto d) {
            const auto it = json.find(d.name);
            if (it != json.end()) Read(*it, value.*d.pointer, Member(path, d.name));
        });
    } else {
        static_assert(sizeof(T) == 0, "JsonUtility: describe the record with BOOST_DESCRIBE_STRUCT");
    }
}

}  // namespace Detail

class JsonUtility {
public:
    template <typename T>
    static std::string ToJson(const T& value, bool prettyPrint = false) {
        return Detail::Dump(Detail::Write(value), prettyPrint);
    }
    template <typename T>
    static T FromJson(std::string_view text) {
        T value{};
        FromJsonOverwrite(text, value);
        return value;
    }
    // On an error the value stays as it was.
    template <typename T>
    static void FromJsonOverwrite(std::string_view text, T& value) {
        T read = value;
        Detail::Read(Detail::Parse(text), read, std::string());
        value = std::move(read);
    }
};

}  // namespace Engine
