#pragma once
// The blast of a vehicle launcher's shot: beside a gun on a launcher template, every shot of that gun sets off
// a pooled explosion where its ray ended. It stands in for a flying shell until launchers fire projectiles.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::Weapons {
class Weapon;
}

namespace Game::Vehicle {

class LauncherBlast : public Engine::Behaviour {
    ENGINE_COMPONENT(LauncherBlast)
public:
    // A template carrying an Explosion.
    Engine::Ref<Engine::GameObject> ExplosionPrefab;
    float MaxDamage = 300.0f;
    float ExplosionRange = 6.0f;
    // Shots set off so far.
    int blasts = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnShot(Game::Weapons::Weapon* weapon);

    Engine::Subscription subscription;
};

}  // namespace Game::Vehicle
