#pragma once
// The probes the city benchmarks cast: 1,000 starts from street to roof height over a 1 km city centred on the
// origin, mostly looking down (what traffic, pedestrians, weapons and the camera cast).
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Bench {

struct Probe {
    Engine::Vector3 origin, direction;
};

inline const std::vector<Probe>& CityProbes() {
    static const std::vector<Probe> probes = [] {
        Engine::Rng rng(13);
        std::vector<Probe> out;
        for (int i = 0; i < 1000; ++i) {
            const Engine::Vector3 o(rng.Range(-480.0f, 480.0f), rng.Range(1.0f, 60.0f), rng.Range(-480.0f, 480.0f));
            Engine::Vector3 d(rng.Range(-1.0f, 1.0f), rng.Range(-0.6f, 0.1f), rng.Range(-1.0f, 1.0f));
            out.push_back({o, d.normalized()});
        }
        return out;
    }();
    return probes;
}

}  // namespace Bench
