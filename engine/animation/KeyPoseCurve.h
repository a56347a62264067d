#pragma once
// Curves through authored key poses, sampled into the linear keys a clip plays. Each key says how the
// curve leaves and enters it:
//   Smooth  the slope through its neighbours (Catmull-Rom): no corner at the key
//   Linear  straight lines to its neighbours
//   Flat    zero slope: eases out of and into the key
//   Step    holds its value until the next key
// Values are vectors (Euler angles in degrees, or positions); each component is its own cubic curve.
#include "engine/math/Vector3.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

enum class KeyTangent { Smooth = 0, Linear = 1, Flat = 2, Step = 3 };

// "smooth", "linear", "flat", "step"; nullopt for anything else.
std::optional<KeyTangent> KeyTangentFromName(std::string_view name);

struct CurveKey {
    float time = 0.0f;
    Vector3 value;
    KeyTangent tangent = KeyTangent::Smooth;
};

class KeyPoseCurve {
public:
    // Keys sorted by strictly increasing time, at least one. A looping curve repeats every `length` seconds
    // (a key at `length` stands for the one at 0 and is left out); a plain one holds its end values.
    KeyPoseCurve(std::vector<CurveKey> keys, bool loop, float length);

    Vector3 Evaluate(float time) const;
    // Sample times: every 1/frameRate over the keyed span ([0, length] when looping), every key, and the
    // instant before each step ends; sorted, without repeats.
    std::vector<float> SampleTimes(float frameRate) const;
    // How many samples SampleTimes would give (to refuse curves too long to sample before sampling them).
    std::size_t SampleCount(float frameRate) const;

private:
    struct Key {
        float time;
        Vector3 value;
        KeyTangent tangent;
        Vector3 in, out;  // slopes per second
    };
    void ComputeSlopes();
    const Key& At(long index, float& shift) const;  // periodic index for loops

    std::vector<Key> keys_;
    bool loop_ = false;
    float length_ = 0.0f;
};

}  // namespace Engine
