#pragma once
// Folds a value into a running 64-bit hash (keys for batching and cached GL objects).
#include <cstdint>

namespace Engine::Detail {

inline std::uint64_t HashMix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h ^= h >> 31;
    h *= 0x94d049bb133111ebull;
    return h ^ (h >> 29);
}

}  // namespace Engine::Detail
