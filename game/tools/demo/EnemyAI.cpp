/*
 * Drives an enemy through idle, chase, attack and death. Update refreshes the animation from the
 * last chosen state, then Chase picks the next one and moves the body, while FixedUpdate turns an
 * attacker towards the player. Death ends the chase for good, and the dead enemy's Update then
 * only ages the corpse against a counter shared by all enemies.
 */
#include "game/tools/demo/EnemyAI.h"

#include "game/city/npc/EntityManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"

namespace Game::Character::Extras {

using Engine::Vector3;

namespace {

// Vectors shorter than 1e-5 give zero, which avoids dividing by a vanishing length when the enemy
// already stands on its steering point.
Vector3 NormalisedOrZero(const Vector3& v) {
    const float length = v.magnitude();
    return length > 1e-5f ? v / length : Vector3::zero;
}

}  // namespace

void EnemyAI::Start() {
    HitEntity::Start();
    agent = GetComponent<Engine::NavMeshAgent>();
    // Paths only: the body is moved here, the agent follows it.
    if (agent) {
        agent->SetUpdatePosition(false);
        agent->SetUpdateRotation(false);
    }
    animState = AnimationState::Idle;
    player = EntityManager::Instance().Player();
    velocityFilter = Game::Character::Input::InputFilter(10, 1.0f);
}

void EnemyAI::Update() {
    const float dt = Engine::Time::deltaTime();
    if (animState == AnimationState::Dead) {
        deadTimeout += dt;
        // Both limits must be passed: with 11 corpses counted, the first one found older than 5 s
        // goes, the count drops to 10 and the others stay. The pending check keeps one corpse from
        // being subtracted twice.
        if (deadTimeout > CorpseLifetime && corpseCounter > CorpsesKept && !gameObject()->isDestroyPending()) {
            Engine::Object::Destroy(gameObject());
            --corpseCounter;
        }
        return;
    }
    if (!player || player->IsDead()) animState = AnimationState::Idle;
    UpdateAnimState();
    if (!player) return;
    Chase(dt);
}

void EnemyAI::Chase(float dt) {
    Engine::Transform* body = transform();
    const Vector3 position = body->position();
    const Vector3 playerPos = player->transform()->position();
    if ((position - playerPos).sqrMagnitude() < AttackDistance * AttackDistance) {
        animState = AnimationState::Attack;
        if (agent) agent->SetIsStopped(true);
        attackTimer -= dt;
        // The timer starts at zero, so the first frame in reach strikes at once and later blows
        // come AttackTimeout apart. It runs down only while the player is in reach.
        if (attackTimer < 0.0f) {
            player->OnHit(DamageType::Bullet, this, HitDamage, position + body->forward() + Vector3::up * 0.5f,
                          Vector3::zero, 0.0f);
            attackTimer = AttackTimeout;
        }
        return;
    }
    if (agent && agent->isOnNavMesh()) {
        agent->SetIsStopped(false);
        agent->SetDestination(playerPos);
    }
    if (!agent || !agent->hasPath()) {
        animState = AnimationState::Idle;
        return;
    }
    animState = Aggresive ? AnimationState::Run : AnimationState::Walk;
    const Vector3 d = NormalisedOrZero(agent->steeringTarget() - position);
    velocityFilter.AddSample(d.x, d.z);
    // The filter's two components carry x and z. Normalising its output leaves agentSpeed alone in
    // charge of the pace. The body moves along this smoothed direction but faces the raw one
    // below.
    const Vector3 v = NormalisedOrZero(Vector3(velocityFilter.value().x, 0.0f, velocityFilter.value().y));
    body->SetPosition(position + v * agentSpeed * dt);
    const Vector3 facing(d.x, 0.0f, d.z);
    if (facing != Vector3::zero) body->SetRotation(Engine::Quaternion::LookRotation(facing));
}

void EnemyAI::FixedUpdate() {
    if (animState != AnimationState::Attack || !player) return;
    const Vector3 toPlayer = player->transform()->position() - transform()->position();
    // A direction of practically no length cannot define a rotation, so the present one is kept.
    if (toPlayer.sqrMagnitude() <= 1e-10f) return;
    transform()->SetRotation(Engine::Quaternion::Slerp(transform()->rotation(), Engine::Quaternion::LookRotation(toPlayer),
                                                       10.0f * Engine::Time::deltaTime()));
}

void EnemyAI::OnHit(DamageType damageType, HitEntity* owner, float damage, const Vector3& hitPos,
                    const Vector3& hitVector, float defenceReduction) {
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    Aggresive = true;
}

void EnemyAI::OnDie() {
    HitEntity::OnDie();
    animState = AnimationState::Dead;
    // Update returns early for a dead enemy, so this call is the one that starts the dead clip. It
    // comes before the agent is disabled because an override may still stop the agent.
    UpdateAnimState();
    if (auto* collider = GetComponent<Engine::Collider>()) collider->SetEnabled(false);
    if (agent) agent->SetEnabled(false);
    deadTimeout = 0.0f;
    ++corpseCounter;
}

}  // namespace Game::Character::Extras
