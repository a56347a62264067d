#pragma once
// The player's car in the derby. Rams by the other cars (tagged "Player") cost it the rammer's speed in health,
// at most once every half second, and a hard one knocks a body part off; below 10 health a warning opens once,
// and the next hit that leaves it at zero or less wrecks it. It captures the checkpoint and takes the pickups.
#include "game/vehicles/PackageCarController.h"
#include "game/vehicles/PackageFollowCamera.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace Engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Image;
}

namespace Game::Missions {

class DerbyAudioManager;

class DerbyCar : public Engine::Behaviour {
    ENGINE_COMPONENT(DerbyCar)
public:
    static constexpr float MaxHealth = 100.0f;
    // A ram faster than this (m/s) knocks a part off.
    static constexpr float PartBreakSpeed = 7.0f;
    static constexpr float RamCooldown = 0.5f;
    static constexpr float PickupHealth = 20.0f;

    Engine::Ref<Game::Vehicle::PackageCarController> carController;
    // The car camera, which takes its set from the car it follows: enabled, it follows this car.
    Engine::Ref<Game::Vehicle::PackageFollowCamera> cameraConfig;
    Engine::Ref<DerbyAudioManager> _derbyAudioManager;
    std::vector<Engine::Ref<Engine::Transform>> tyreGuards;
    std::vector<Engine::Ref<Engine::Transform>> tyres;
    std::vector<Engine::Ref<Engine::GameObject>> breakAbleObjects;
    Engine::Ref<Engine::UI::Image> healthBar;
    float health = MaxHealth;
    Engine::Ref<Engine::ParticleSystem> darkParticles;
    Engine::Ref<Engine::ParticleSystem> whiteParticles;
    // It can take ram damage now.
    bool isThrow = true;
    bool showHealthDialog = true;
    bool die = false;

    void TakeDamage(float damage);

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
