#include "game/economy/RouletteChipsCheck.h"

namespace Roulette {

std::int32_t RouletteChipsCheck::Of(std::int32_t count) {
    // The key mixed with the count through a 64-bit finaliser (every input bit reaches every output bit).
    std::uint64_t h = Key ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(count)) * 0x9e3779b97f4a7c15ull);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(h));
}

}  // namespace Roulette
