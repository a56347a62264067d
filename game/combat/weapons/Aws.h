#pragma once
// The thrown axe itself: it spins about its forward axis while activated, and when it strikes something on
// DamageLayers it sets off its blast there (the hero's, sparing him), sticks where it struck and is called back
// 1.2 s later. Other contacts change nothing: it bounces and falls until it is called back.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {
class RigidBody;
}
namespace Game::Effects {
class Explosion;
}

namespace Game::Weapons {
class Aws : public Engine::Behaviour {
    ENGINE_COMPONENT(Aws)
public:
    static constexpr float RecallDelay = 1.2f;

    bool activated = false;
    int DamageLayers = 0;
    float rotationSpeed = 0.0f;  // degrees per second
    Engine::Ref<Engine::RigidBody> rigid;
    Engine::Ref<Game::Effects::Explosion> ExplosionDamageObj;
    // The last copy of the blast the axe left where it struck.
    Engine::Ref<Engine::Transform> temp1;

    // The recorded instance, else the first in the scene, else a new object "AxeWeaponScript" with one.
    static Aws* Instance();

    void SpawnExplosion(Engine::Transform* a);
    // Calls the axe back.
    void Catch();
    // The axe's own collider.
    void colliderEnable(bool value);

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnDestroy() override;

    static void DeclareMessages(Engine::MessageTable& m);
};

}  // namespace Game::Weapons
