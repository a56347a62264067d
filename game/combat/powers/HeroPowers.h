#pragma once
// The rules every hero power shares. Every blast of a hero power is initiated by the hero and spares his own object, so a power never hurts him.
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Game::Effects {
class Explosion;
}

namespace Game::Character::CharacterController {
class HeroPowers {
public:
    // Explosion::Init with the current hero's HitEntity as initiator and his object as the only one ignored;
    // the blast deals its damage inside this call. Without a hero the blast has no initiator and spares nothing.
    static void Explode(Game::Effects::Explosion& blast);
    // A plain copy of the template's object at the point, set off as above, activated and destroyed 3 s later.
    static Engine::GameObject* SpawnCopy(Engine::GameObject* original, const Engine::Vector3& point);

    // Rotations of the powers' copies: after the main camera (its pitch, yaw and roll), after the hero with a
    // pitch drawn between low and high degrees, and level after the hero.
    static Engine::Quaternion AfterCamera();
    static Engine::Quaternion AfterHero(const Engine::Transform& hero, float pitchLow, float pitchHigh);
    static Engine::Quaternion LevelAfterHero(const Engine::Transform& hero);

    // A template copy made outright at a point, activated and destroyed after `life` seconds.
    static Engine::GameObject* Show(Engine::GameObject* original, const Engine::Vector3& point,
                                    const Engine::Quaternion& rotation, float life);

    // The hand bone of the hero's animator (the animation controller's main animator); his own transform when
    // the rig has none.
    static Engine::Transform* Hand(Engine::GameObject& hero, bool left);

    static constexpr float CopyLifeTime = 3.0f;
};

}  // namespace Game::Character::CharacterController
