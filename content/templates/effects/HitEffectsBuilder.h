#pragma once
// The scene's hit effects: a burst of blood drops and a burst of sparks, each a singleton the hit entities
// call with the hit point. Blood shows through pooled copies of three splash templates, so hits in quick
// succession each keep theirs; its own burst stays for scenes without a pool.
namespace Engine {
class Transform;
}

namespace Content {

class HitEffectsBuilder {
public:
    static constexpr int BloodDrops = 12;
    static constexpr int Sparks = 16;
    static constexpr const char* BloodSplashes[] = {"BloodSplash1", "BloodSplash2", "BloodSplash3"};

    // "BloodHitEffect" (with the splash templates) and "SparksHitEffect" under parent.
    static void Build(Engine::Transform* parent);
    // The splash templates (registered on first use).
    static void RegisterTemplates();
};

}  // namespace Content
