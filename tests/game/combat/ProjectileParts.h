#pragma once
// What projectile tests share: an explosion that records every blast it is given, a hit entity that records
// every hit, and the templates of a rocket ("Rocket", "SmokingRocket" with a detached trail) and a missile
// ("Missile", waypoint (0, 3, 2), speed 10, collider off) with a recording blast ("Blast", default layer).
#include "game/combat/effects/Explosion.h"
#include "game/combat/weapons/BallisticProjectile.h"
#include "game/combat/weapons/HomingProjectile.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

namespace ProjectileParts {

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::DamageType;

// Every blast set off, as the explosion was given it.
struct BlastRecord {
    Game::Character::CharacterController::HitEntity* initiator;
    float damage, range, force;
    Vector3 at;
};

class BlastLog : public Game::Effects::Explosion {
    ENGINE_COMPONENT(BlastLog)
public:
    static inline std::vector<BlastRecord> blasts;
    using Explosion::Init;
    void Init(Game::Character::CharacterController::HitEntity* initiator, float maxDamage, float explosionRange,
              IgnoredObjects ignored) override {
        blasts.push_back({initiator, maxDamage, explosionRange, MaxForce, transform()->position()});
        Explosion::Init(initiator, maxDamage, explosionRange, ignored);
    }
};

struct HitRecord {
    DamageType type;
    Game::Character::CharacterController::HitEntity* attacker;
    float damage, reduction;
    Vector3 at;
};

class HitLog : public Game::Character::CharacterController::HitEntity {
    ENGINE_COMPONENT(HitLog)
public:
    std::vector<HitRecord> hits;
    void OnHit(DamageType damageType, Game::Character::CharacterController::HitEntity* owner, float damage,
               const Vector3& hitPos, const Vector3& hitVector, float defenceReduction) override {
        hits.push_back({damageType, owner, damage, defenceReduction, hitPos});
        Game::Character::CharacterController::HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector,
                                                               defenceReduction);
    }
};

inline constexpr float kRocketBlast = 200.0f, kRocketForce = 500.0f, kRocketHit = 40.0f, kRocketRange = 4.0f;

// A body without gravity, a small sphere, a trail child shown in flight, the blast.
inline void ProjectileCommon(GameObject& root, Game::Weapons::Projectile& shot) {
    auto* body = root.AddComponent<Engine::RigidBody>();
    body->SetUseGravity(false);
    body->SetMass(0.5f);
    // Fast and small: without a swept test it would pass through a thin wall in one step.
    body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousDynamic);
    root.AddComponent<Engine::SphereCollider>()->SetRadius(0.1f);
    GameObject* trail = GameObject::Create("Trail", root.transform());
    trail->SetActive(false);
    shot.Trail = trail;
    shot.ExplosionPrefab = Engine::Templates::Get("Blast");
    shot.ExplosionRange = kRocketRange;
    shot.ExplosionDamage = kRocketBlast;
    shot.ExplosionForce = kRocketForce;
    shot.ProjectileDamage = kRocketHit;
}

inline void RegisterProjectileTemplates() {
    BlastLog::blasts.clear();
    Engine::Templates::Register("Blast", [](GameObject& root) { root.AddComponent<BlastLog>()->AffectedLayerMask = 1; });
    Engine::Templates::Register("Smoke", [](GameObject& root) {
        auto& main = root.AddComponent<Engine::ParticleSystem>()->main();
        main.loop = true;
        main.playOnAwake = false;
    });
    Engine::Templates::Register("Rocket", [](GameObject& root) {
        ProjectileCommon(root, *root.AddComponent<Game::Weapons::BallisticProjectile>());
    });
    Engine::Templates::Register("SmokingRocket", [](GameObject& root) {
        auto* rocket = root.AddComponent<Game::Weapons::BallisticProjectile>();
        ProjectileCommon(root, *rocket);
        rocket->DetachedTrail = Engine::Templates::Get("Smoke")->GetComponent<Engine::ParticleSystem>();
        rocket->DetachedTrailLifeTime = 1.0f;
    });
    Engine::Templates::Register("Missile", [](GameObject& root) {
        auto* missile = root.AddComponent<Game::Weapons::HomingProjectile>();
        ProjectileCommon(root, *missile);
        missile->FirstPoint = Vector3(0, 3, 2);
        missile->Speed = 10.0f;
        // Off until the missile may touch things.
        missile->sphereCollider = root.GetComponent<Engine::SphereCollider>();
        missile->sphereCollider->SetEnabled(false);
    });
}

}  // namespace ProjectileParts
