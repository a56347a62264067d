#pragma once
// The full name a kind is stored under, for a kind whose C++ name does not give it: an enumeration nested in a
// class, or a kind whose stored name must stay what the profiles on players' devices already carry. Apart from
// KessaKind.h so that an enumeration's own header can name itself without the whole serializer.
#include <string_view>

namespace Game::GlobalComponent {

// Specialise (at global scope, see KESSA_KIND_NAME) to name a kind whose C++ name does not give its full name.
template <typename T>
struct KessaKindName {};

}  // namespace Game::GlobalComponent

#define KESSA_KIND_NAME(Type, Name)                     \
    template <>                                         \
    struct Game::GlobalComponent::KessaKindName<Type> { \
        static constexpr std::string_view value = Name; \
    }
