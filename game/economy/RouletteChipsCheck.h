#pragma once
// The check value stored beside a roulette's chip count: a keyed hash of the count, so a count edited in the
// preference store without its check value reads as 0. Only this file knows the key; every store and load of a
// count goes through Of.
#include <cstdint>

namespace Roulette {

class RouletteChipsCheck {
public:
    // Changing it makes every stored count read as 0 once.
    static constexpr std::uint64_t Key = 0x6a09e667f3bcc908ull;

    static std::int32_t Of(std::int32_t count);
};

}  // namespace Roulette
