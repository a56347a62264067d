// libFuzzer target of the profile's stored lists (a length key and one key per element): whatever keys a
// damaged database holds, the strict read gives the list or a documented error, the read of the elements never
// raises, and what was read writes back whole and reads back the same. Never a write outside the list.
#include "tests/fuzz/FuzzProfile.h"

#include "game/foundation/BaseProfile.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

using Game::GlobalComponent::BaseProfile;

namespace {

template <typename T>
void ReadStrictly(const char* name) {
    try {
        (void)BaseProfile::ResolveArray<T>(name);
    } catch (const Engine::Error&) {
        // a value kind with a missing or unconvertible element: the documented error
    }
}

template <typename T>
bool Same(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) return a == b || (a != a && b != b);  // NaN reads back as NaN
    else return a == b;
}

template <typename T>
void ReadWriteBack(const char* name) {
    std::vector<T> present;
    for (const std::optional<T>& element : BaseProfile::ResolveArrayElements<T>(name)) {
        if (element) present.push_back(*element);
    }
    BaseProfile::StoreArray(present, name);
    const auto again = BaseProfile::ResolveArray<T>(name);
    if (present.empty()) {
        if (again.has_value()) __builtin_trap();
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Text that is no UTF-8 is written as U+FFFD: the same elements, not always the same bytes.
        if (!again || again->size() != present.size()) __builtin_trap();
    } else if (!again || !std::equal(again->begin(), again->end(), present.begin(), present.end(), Same<T>)) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::StoreInput(Fuzz::Text(data, size));
    // The lists the game keeps: relations (ints and floats), owned items (ints), completed trainings (text).
    for (const char* name : {"PlayerRelationsFactions", "PlayerRelationsValues", "CompletedTrainingsArray", "L"}) {
        ReadStrictly<int>(name);
        ReadStrictly<float>(name);
        ReadStrictly<bool>(name);
        ReadStrictly<std::string>(name);
        ReadStrictly<std::optional<int>>(name);
    }
    ReadWriteBack<int>("PlayerRelationsFactions");
    ReadWriteBack<float>("PlayerRelationsValues");
    ReadWriteBack<std::string>("CompletedTrainingsArray");
    ReadWriteBack<bool>("L");

    BaseProfile::StoreLastElementOfArray("one more", "CompletedTrainingsArray");
    const auto appended = BaseProfile::ResolveArray<std::string>("CompletedTrainingsArray");
    if (!appended || appended->back() != "one more") __builtin_trap();
    BaseProfile::ClearArray("CompletedTrainingsArray");
    if (BaseProfile::ResolveArray<std::string>("CompletedTrainingsArray").has_value()) __builtin_trap();
    return 0;
}
