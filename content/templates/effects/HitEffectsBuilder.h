#pragma once
// The scene's hit effects: a burst of blood drops and a burst of sparks, each a singleton the hit entities
// call with the hit point.
namespace Engine {
class Transform;
}

namespace Content {

class HitEffectsBuilder {
public:
    static constexpr int BloodDrops = 12;
    static constexpr int Sparks = 16;

    // "BloodHitEffect" and "SparksHitEffect" under parent.
    static void Build(Engine::Transform* parent);
};

}  // namespace Content
