#pragma once
// Generates the city from a seed: the same seed always gives the same city, on every run and platform (only the
// engine's seeded Rng is drawn from, in a fixed order).
#include "content/city/CityLayout.h"

#include <cstdint>

namespace Content::City {

class CityGenerator {
public:
    static constexpr std::uint32_t DefaultSeed = 20240611u;

    static CityLayout Generate(std::uint32_t seed = DefaultSeed);
};

}  // namespace Content::City
