#include "game/city/ai/NormalRandom.h"

#include "engine/math/Random.h"

#include <cmath>
#include <numbers>

namespace Vorbek::AI {

float NormalRandom::Range(const GausParam& param, int attempts) {
    for (int k = 0;; ++k) {
        const float u1 = Engine::Random::value();
        const float u2 = Engine::Random::value();
        // A draw of u2 = 0 would be infinite: it falls outside any bounds and is rejected like one.
        const double x = param.Mean + param.Deviation * std::cos(2.0 * std::numbers::pi * u1) * std::sqrt(-2.0 * std::log(u2));
        if (k >= attempts) return 0.0f;
        if (x > param.LeftBord && x < param.RightBord) return static_cast<float>(x);
    }
}

}  // namespace Vorbek::AI
