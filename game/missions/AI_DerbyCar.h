#pragma once
// An AI car in the derby: it starts with 80 to 150 health, takes the rammer's speed as damage from cars tagged
// "Player" (once every half second, a part off above 10 m/s), turns into a wreck at zero, and takes the
// checkpoint and the health pickup for itself. Its AI driver chases the target set in the scene; the target
// routine that would pick a new one every 3 s is there to be started by the scene.
#include "game/vehicles/PackageCarController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace Engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Game::Missions {

class DerbyAudioManager;

class AI_DerbyCar : public Engine::Behaviour {
    ENGINE_COMPONENT(AI_DerbyCar)
public:
    static constexpr float MinStartHealth = 80.0f;
    static constexpr float PartBreakSpeed = 10.0f;
    static constexpr float RamCooldown = 0.5f;
    static constexpr float PickupHealth = 20.0f;
    static constexpr float TargetPeriod = 3.0f;

    Engine::Ref<Game::Vehicle::PackageCarController> carController;
    // The AI driver: what it chases is its chase target.
    Engine::Ref<Game::Vehicle::PackageCarController> carAIController;
    Engine::Ref<DerbyAudioManager> _derbyAudioManager;
    std::vector<Engine::Ref<Engine::Transform>> tyreGuards;
    std::vector<Engine::Ref<Engine::Transform>> tyres;
    std::vector<Engine::Ref<Engine::GameObject>> breakAbleObjects;
    // Its x scale shows health / maxHealth.
    Engine::Ref<Engine::Transform> healthBar;
    float health = 100.0f;
    float maxHealth = 150.0f;
    Engine::Ref<Engine::ParticleSystem> darkParticles;
    Engine::Ref<Engine::ParticleSystem> whiteParticles;
    bool isThrow = true;

    void TakeDamage(float damage);
    // Every 3 s the AI driver chases what the derby picks for this car's health.
    Engine::Routine UpdateTarget();

    void OnEnable() override;
    void Start() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Routine SetTyreGuards();
    Engine::Routine ResetBool();
    void ShowHealth();
};

}  // namespace Game::Missions
