#pragma once
// Generates the city from a seed: the same seed always gives the same city, on every run and platform (only the
// engine's seeded Rng is drawn from, in a fixed order).
#include "content/city/CityLayout.h"

#include "engine/math/Vector3.h"

#include <cstddef>
#include <cstdint>

namespace Content::City {

class CityGenerator {
public:
    static constexpr std::uint32_t DefaultSeed = 20240611u;

    static CityLayout Generate(std::uint32_t seed = DefaultSeed);
    // A point on a plaza of the default city, offset from its middle on the curb's height; plazas count from
    // the one nearest the centre (the hero's start), a number past the last gives the last.
    static Engine::Vector3 PlazaPoint(std::size_t plaza, float dx, float dz);
};

}  // namespace Content::City
