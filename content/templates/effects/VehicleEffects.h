#pragma once
// The effects vehicles use, as pooled templates: smoke per damage stage ("CarSmokeLow", "CarSmokeMedium",
// "CarSmokeCritical", the last with flames), the flames a blast leaves on what it hit ("CarFire"), the
// fireball of a blast ("CarExplosionFx"), the blast itself ("CarExplosion": damage, range and pushes of a car
// going up), the sparks of a car scraping along a wall ("ScratchSparks"); and the scene's explosion sound and
// visual object.
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Content::Effects {

class VehicleEffects {
public:
    static constexpr float BlastDamage = 300.0f;
    static constexpr float BlastRange = 8.0f;
    static constexpr float BlastForce = 2500.0f;

    static void RegisterTemplates();
    // "ExplosionSFX" under parent, with its own fireball emitters for blasts without a visual template.
    static Engine::GameObject* BuildExplosionSFX(Engine::Transform* parent);
};

}  // namespace Content::Effects
