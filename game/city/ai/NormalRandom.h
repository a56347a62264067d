#pragma once
// Bounded normal random numbers: draws outside the bounds are rejected, a limited number of times.
namespace Vorbek::AI {

class NormalRandom {
public:
    struct GausParam {
        float Deviation = 1.0f;
        float Mean = 0.0f;
        float LeftBord = 0.0f;
        float RightBord = 0.0f;
    };
    // The first draw strictly between the bounds among the first `attempts` draws; 0 (not the mean) when none is.
    static float Range(const GausParam& param, int attempts);
};

}  // namespace Vorbek::AI
