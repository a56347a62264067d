#include "game/city/npc/SmartHumanoidAnimationController.h"

#include "game/combat/effects/Explosion.h"
#include "game/foundation/PoolManager.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using Game::Vehicle::VehicleType;

using Game::Character::CharacterController::HitEntity;

namespace Game::Enemy {

void SmartHumanoidAnimationController::StartInCar(::VehicleType vehicleType, bool force, bool driverDead) {
    if (Engine::Animator* a = animator.Get(); a && a->runtimeAnimatorController()) {
        a->SetInteger(VehicleTypeParameter, static_cast<int>(vehicleType));
        a->SetBool(ForceParameter, force);
        a->SetBool(DeadParameter, driverDead);
        a->SetTrigger(StartInCarTrigger);
    }
    movementLockedUntil = Engine::Time::time() + InCarMovementLock;
}

bool SmartHumanoidAnimationController::MovementLocked() const { return Engine::Time::time() < movementLockedUntil; }

void SmartHumanoidAnimationController::SmashExplosionStart(HitEntity* owner, Engine::GameObject* ignored) {
    Engine::GameObject* prefab = SmashExplosion.Get();
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    if (!prefab || !pools) return;
    const Engine::Transform* at = animator.Get() ? animator->transform() : transform();
    auto* blast = pools->GetFromPool<Game::Effects::Explosion>(prefab, at->position(), at->rotation());
    if (!blast) return;
    Engine::GameObject* const spared[] = {ignored};
    blast->Init(owner, ignored ? Game::Effects::Explosion::IgnoredObjects(spared) : Game::Effects::Explosion::IgnoredObjects());
}

}  // namespace Game::Enemy
