#pragma once
// The typed, persistent player profile: every value is a tagged JSON text (KessaSerializier) under the
// preference key "v1_3_" + name; a list takes name + "Length" and name + index. Every write saves at once;
// reads take a default that is written back when nothing usable is stored.
//
// Kinds: value kinds (numbers, flags, enumerations, described records) and reference kinds. In C++ a
// reference kind is one that can be empty: std::optional<T>, std::shared_ptr<T>, KessaObject, and text, lists
// and dictionaries (whose empty value reads as empty text / an empty container).
#include "game/foundation/AppPreferences.h"
#include "game/foundation/Hook.h"
#include "game/foundation/KessaSerializier.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Game::GlobalComponent {

class BaseProfile {
public:
    static constexpr std::string_view SerializationPrefix = "v1_3_";
    static constexpr std::string_view ArrayLengthInteline = "Length";
    // Stored list lengths beyond this are damaged data: the list reads as missing (see ResolveArray).
    static constexpr int MaxStoredArrayLength = 1 << 20;

    // Raised by GetValue when nothing usable is stored.
    class NullValueStoredExeption : public Engine::Error {
    public:
        NullValueStoredExeption() : Engine::Error("BaseProfile: no usable value is stored") {}
    };

    static std::string FullKey(std::string_view key) {
        std::string full(SerializationPrefix);
        full += key;
        return full;
    }

    // Writes the stored text of `value` under "v1_3_" + key and saves the preference store.
    template <typename T>
    static void StoreValue(const T& value, std::string_view key) {
        Kessa::RegisterKind<T>();
        AppPreferences::SetString(FullKey(key), KessaSerializier::JSONSerialize(value));
        AppPreferences::Save();
    }
    static void StoreValue(const char* value, std::string_view key) { StoreValue(std::string(value), key); }
    static void StoreValue(std::string_view value, std::string_view key) { StoreValue(std::string(value), key); }

    // The stored value as T; when nothing usable is stored (missing, malformed, not rebuildable, a scalar that
    // does not convert), stores `defaultValue` and returns it. A stored value of another non-scalar kind
    // raises InvalidCastError and stores nothing.
    template <typename T>
    static T ResolveValue(std::string_view key, const T& defaultValue) {
        Kessa::RegisterKind<T>();
        std::string text = AppPreferences::GetString(FullKey(key));
        KessaObject value;
        try {
            value = KessaSerializier::JSONDeserialize(text);
            if (value.IsScalar()) return To<T>(value);
        } catch (const Engine::Error&) {
            StoreValue(defaultValue, key);
            return defaultValue;
        }
        if (value.IsNull()) {
            StoreValue(defaultValue, key);
            return defaultValue;
        }
        return Extract<T>(value, key);
    }

    // ResolveValue for a reader that must go on past one damaged value: a stored value of another non-scalar kind
    // is logged and reads as the default, and stays stored as it is (the reader's next save replaces it).
    template <typename T>
    static T ResolveValueOrDefault(std::string_view key, const T& defaultValue) {
        try {
            return ResolveValue<T>(key, defaultValue);
        } catch (const InvalidCastError& error) {
            Engine::Log::Error("{}; the default is read instead", error.what());
            return defaultValue;
        }
    }

    // The stored value; a missing or malformed text logs "BaseProfile: Error loading value with key = …" and
    // reads as empty: a reference kind gives its empty value, a value kind raises Engine::NullReferenceError.
    template <typename T>
    static T ResolveValueWitoutDefault(std::string_view key) {
        Kessa::RegisterKind<T>();
        const std::string fullKey = FullKey(key);
        KessaObject value;
        if (!TryParse(fullKey, value)) Engine::Log::Error("BaseProfile: Error loading value with key = {}", fullKey);
        return FromStored<T>(value, key, fullKey);
    }

    // The stored value; raises NullValueStoredExeption when nothing usable is stored (no log, nothing stored).
    template <typename T>
    static T GetValue(std::string_view key) {
        Kessa::RegisterKind<T>();
        KessaObject value;
        try {
            value = KessaSerializier::JSONDeserialize(AppPreferences::GetString(FullKey(key)));
        } catch (const Engine::Error&) {
            throw NullValueStoredExeption();
        }
        if (value.IsNull()) throw NullValueStoredExeption();
        if (value.IsScalar()) return To<T>(value);
        return Extract<T>(value, key);
    }

    // Stores the element count under key + "Length", then element i under key + i, all in one save: a list
    // half written is a length that counts missing elements. Elements stored earlier beyond the new length stay.
    template <typename T>
    static void StoreArray(const std::vector<T>& values, std::string_view key) {
        AppPreferences::SaveBatch batch;
        StoreValue(static_cast<int>(values.size()), LengthName(key));
        for (std::size_t i = 0; i < values.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) StoreValue(static_cast<bool>(values[i]), ElementName(key, static_cast<int>(i)));
            else StoreValue(values[i], ElementName(key, static_cast<int>(i)));
        }
    }

    // The stored list; no value (std::nullopt) when its length is 0 or missing (0 is then stored). A missing or
    // unreadable element of a reference kind reads as its empty value; of a value kind it raises. Either way one
    // error line names the list. Only the elements that are stored are read, so a damaged length that counts a
    // million missing elements costs no more than the list's keys.
    template <typename T>
    static std::optional<std::vector<T>> ResolveArray(std::string_view key) {
        Kessa::RegisterKind<T>();
        const int count = StoredLength(key);
        if (count == 0) return std::nullopt;
        const std::vector<int> stored = StoredElements(key, count);
        if constexpr (!Kessa::Kind<T>::nullable) {
            if (static_cast<int>(stored.size()) < count) {
                const int missing = FirstMissing(stored);
                ReportUnreadableElements(key, count - static_cast<int>(stored.size()), missing);
                throw Engine::NullReferenceError("BaseProfile: no value is stored under " + FullKey(ElementName(key, missing)));
            }
        }
        std::vector<T> values(static_cast<std::size_t>(count));
        int unreadable = count - static_cast<int>(stored.size());
        int firstBad = unreadable > 0 ? FirstMissing(stored) : count;
        for (int i : stored) {
            const std::string name = ElementName(key, i);
            const std::string fullKey = FullKey(name);
            KessaObject value;
            if (!TryParse(fullKey, value)) {
                ++unreadable;
                firstBad = std::min(firstBad, i);
                if constexpr (!Kessa::Kind<T>::nullable) {
                    ReportUnreadableElements(key, unreadable, firstBad);
                    throw Engine::NullReferenceError("BaseProfile: no value is stored under " + fullKey);
                }
                continue;
            }
            if constexpr (std::is_same_v<T, bool>) values[static_cast<std::size_t>(i)] = FromStored<bool>(value, name, fullKey);
            else values[static_cast<std::size_t>(i)] = FromStored<T>(value, name, fullKey);
        }
        if (unreadable > 0) ReportUnreadableElements(key, unreadable, firstBad);
        return values;
    }

    // Appends one element to a stored list (the element and the new length in one save).
    template <typename T>
    static void StoreLastElementOfArray(const T& value, std::string_view key) {
        AppPreferences::SaveBatch batch;
        int count = StoredLength(key);
        StoreValue(count + 1, LengthName(key));
        StoreValue(value, ElementName(key, count));
    }
    static void StoreLastElementOfArray(const char* value, std::string_view key) {
        StoreLastElementOfArray(std::string(value), key);
    }

    // The stored list for a reader that keeps what it can: one entry per index the length counts, empty where
    // the element is missing, unreadable or of another kind (one error line names the list). Stored data never
    // makes it raise; a missing, zero or damaged length gives no entries.
    template <typename T>
    static std::vector<std::optional<T>> ResolveArrayElements(std::string_view key) {
        Kessa::RegisterKind<T>();
        const int count = StoredLength(key);
        std::vector<std::optional<T>> values(static_cast<std::size_t>(count));
        if (count == 0) return values;
        const std::vector<int> stored = StoredElements(key, count);
        int unreadable = count - static_cast<int>(stored.size());
        int firstBad = unreadable > 0 ? FirstMissing(stored) : count;
        for (int i : stored) {
            const std::string name = ElementName(key, i);
            const std::string fullKey = FullKey(name);
            KessaObject value;
            try {
                if (TryParse(fullKey, value) && !value.IsNull()) {
                    values[static_cast<std::size_t>(i)] = FromStored<T>(value, name, fullKey);
                    continue;
                }
            } catch (const Engine::Error&) {
                // another kind, or a number out of T's range: no value at i
            }
            ++unreadable;
            firstBad = std::min(firstBad, i);
        }
        if (unreadable > 0) ReportUnreadableElements(key, unreadable, firstBad);
        return values;
    }

    // Deletes the elements of a stored list and stores its length 0 (nothing when it is already 0).
    static void ClearArray(std::string_view key);
    // Deletes "v1_3_" + key (not saved by itself).
    static void ClearValue(std::string_view key);
    static bool HasKey(std::string_view key);
    // Deletes every key of the preference store, plain keys included.
    static void ClearProfile();
    // Resets the game progress: the profile names the subsystems gave (the system settings excepted), the
    // player counters, then each subsystem's own clear; every plain key none of them names stays.
    static void ClearBaseProfileWithoutSystemSettings();
    // What the subsystems above forget in a progress reset, installed by each when the program starts: the
    // profile names it stores progress under, and its own clear of lists and plain keys.
    static inline Game::GlobalComponent::HookList<void(std::vector<std::string>&)> ProgressResetNames;
    static inline Game::GlobalComponent::HookList<void()> ProgressResetClears;
    // Appends the member names of a described enumeration (a list of profile names such as the stats).
    template <typename E>
    static void AppendMemberNames(std::vector<std::string>& names) {
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto D) { names.emplace_back(D.name); });
    }

    // The conversion of a stored scalar to T (numbers, flags, text, enumerations; std::optional for nullable).
    // Raises ConversionError or InvalidCastError when the conversion is not possible.
    template <typename T>
    static T To(const Game::GlobalComponent::KessaObject& value) {
        if constexpr (std::is_same_v<T, KessaObject>) {
            return value;
        } else if constexpr (Kessa::IsOptional<T>::value) {
            if (value.IsNull()) return std::nullopt;
            return To<typename T::value_type>(value);
        } else {
            if (!value.IsScalar()) throw InvalidCastError("BaseProfile: the stored value is not a scalar");
            return Kessa::ConvertScalar<T>(Kessa::ScalarOf(value));
        }
    }

    // The typed settings of the profile.
    static float SoundVolume();
    static void SetSoundVolume(float value);
    static float MusicVolume();
    static void SetMusicVolume(float value);
    static bool SkipTraining();
    static void SetSkipTraining(bool value);

private:
    static std::string LengthName(std::string_view key) {
        std::string name(key);
        name += ArrayLengthInteline;
        return name;
    }
    static std::string ElementName(std::string_view key, int index) {
        std::string name(key);
        name += std::to_string(index);
        return name;
    }
    // The stored length with default 0 (stored when missing); damaged lengths (negative, huge or of another kind)
    // read as 0.
    static int StoredLength(std::string_view key);
    // The indices below count that have a key of their own, ascending.
    static std::vector<int> StoredElements(std::string_view key, int count);
    // The first index that `stored` (ascending, from StoredElements) lacks.
    static int FirstMissing(const std::vector<int>& stored);
    // One line for the list: "BaseProfile: Error loading value with key = <first bad element>", and how many.
    static void ReportUnreadableElements(std::string_view key, int unreadable, int firstBad);

    // Parses the text stored under fullKey; false (and null) when it is missing or not JSON.
    static bool TryParse(const std::string& fullKey, Game::GlobalComponent::KessaObject& value) {
        try {
            value = KessaSerializier::JSONDeserialize(AppPreferences::GetString(fullKey));
            return true;
        } catch (const Engine::Error&) {
            value = KessaObject();
            return false;
        }
    }
    // A parsed stored value as T, as the read without default gives it.
    template <typename T>
    static T FromStored(const Game::GlobalComponent::KessaObject& value, std::string_view key, const std::string& fullKey) {
        if (value.IsScalar()) return To<T>(value);
        if (value.IsNull()) return EmptyOf<T>(fullKey);
        return Extract<T>(value, key);
    }

    template <typename T>
    static T EmptyOf(const std::string& fullKey) {
        if constexpr (Kessa::Kind<T>::nullable) {
            return T{};
        } else {
            throw Engine::NullReferenceError("BaseProfile: no value is stored under " + fullKey);
        }
    }

    // A rebuilt non-scalar value as T, or InvalidCastError.
    template <typename T>
    static T Extract(const Game::GlobalComponent::KessaObject& value, std::string_view key) {
        if constexpr (std::is_same_v<T, KessaObject>) {
            return value;
        } else if constexpr (Kessa::IsOptional<T>::value) {
            return Extract<typename T::value_type>(value, key);
        } else if constexpr (Kessa::IsShared<T>::value) {
            if (auto boxed = value.TryGet<typename T::element_type>())
                return std::const_pointer_cast<typename T::element_type>(boxed);
        } else if constexpr (std::is_same_v<T, std::vector<KessaObject>>) {
            if (value.kind() == KessaObject::Kind::Array) return value.items();
        } else {
            if (auto boxed = value.TryGet<T>()) return *boxed;
        }
        throw InvalidCastError("BaseProfile: the value stored under " + FullKey(key) + " is a " + value.tag());
    }
};

}  // namespace Game::GlobalComponent
