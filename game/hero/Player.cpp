#include "game/hero/Player.h"

#include "game/camera/Controls.h"
#include "game/city/EntityManager.h"
#include "game/city/RagdollStatus.h"
#include "game/combat/weapons/AmmoManager.h"
#include "game/combat/weapons/TargetManager.h"
#include "game/hero/AnimationController.h"
#include "game/hero/PlayerDieManager.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/RagdollWakeUper.h"
#include "game/hero/WaterSensor.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

using Game::Character::CharacterController::DamageType;

void Player::OnEnable() {
    Human::OnEnable();
    PlayerEnableEvent.Invoke();
    playerOwner_ = this;
}

void Player::OnDisable() {
    PlayerDisableEvent.Invoke();
    if (Health.Current <= 0.0f) {
        Engine::Log::Info("player died !!!");
        playerDiedCall.Invoke();
    }
}

void Player::Initialization(bool setUpHealth) {
    Human::Initialization(setUpHealth);
    Game::Character::Extras::EntityManager::Instance().RegisterPlayer(this);
    if (!rigidbody.Get()) rigidbody = GetComponent<Engine::RigidBody>();
}

void Player::AddHealth(float amount) {
    Health.Change(amount);
    if (Health.Current > Health.Max) Health.Current = Health.Max;
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    if (hub && hub->inVehicle) {
        Game::Vehicle::DrivableVehicle* vehicle = hub->LastDrivableVehicle.Get();
        if (HitEntity* driver = vehicle ? vehicle->CurrentDriver.Get() : nullptr) driver->Health.Change(amount);
    }
    if (Engine::GameObject* ragdoll = GetCurrentRagdoll()) {
        if (auto* status = ragdoll->GetComponentInChildren<RagdollStatus>(true)) status->Health.Change(amount);
    }
}

bool Player::CheckDrowning() {
    WaterSensor* sensor = BodySensor();
    if (!sensor || !sensor->InWater() || IsFlying()) return false;
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    // Swimming out of stamina drowns too, once the hero's stamina exists.
    if (!IsTransformer && !(hub && hub->inVehicle)) return false;
    OnHit(DamageType::Water, nullptr, DamagePerDrow * Engine::Time::fixedDeltaTime(), Engine::Vector3(),
          Engine::Vector3(), 0.0f);
    return true;
}

void Player::OnDie() {
    if (Dead) return;
    Dead = true;
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    if (hub && hub->inVehicle) {
        hub->DieInCar();
    } else {
        Human::OnDie();
        if (auto* deaths = Game::Character::CharacterController::PlayerDieManager::Instance()) deaths->OnPlayerDie();
    }
    if (IsTransformer) {
        if (::Transformer* transformer = Transformer.Get()) transformer->DeInit();
    }
}

void Player::OnDieSpecific() {
    Engine::GameObject* ragdoll = GetCurrentRagdoll();
    if (!ragdoll) {
        ReplaceOnRagdoll(false, IsSwiming);
    } else if (auto* wakeUp = ragdoll->GetComponentInChildren<::RagdollWakeUper>(true)) {
        wakeUp->DeInitRagdoll(true, false, false, false);
    }
}

void Player::VelocityCheck() {
    const AnimationController* controller = animController.Get();
    if (!controller || controller->NeedSpeedCheckInCurrentState()) Human::VelocityCheck();
}

void Player::OnCollisionSpecific(const Engine::Collision& collision) {
    const AnimationController* controller = animController.Get();
    if (IsTransformer || (controller && !controller->NeedCollisionCheckInCurrentState())) return;
    Human::OnCollisionSpecific(collision);
}

bool Player::CheckIsPlayerWeapon(const Game::Weapons::Weapon* weapon) const {
    const Game::Weapons::WeaponController* weapons = weaponController.Get();
    return weapons && weapons->CheckIsThisWeaponControllerWeapon(weapon);
}

void Player::AddAmmoForCurrentWeapon() {
    const Game::Weapons::WeaponController* weapons = weaponController.Get();
    const Game::Weapons::Weapon* weapon = weapons ? weapons->CurrentWeapon() : nullptr;
    Game::Weapons::AmmoManager* ammo = Game::Weapons::AmmoManager::Instance();
    if (weapon && ammo) ammo->AddAmmo(weapon->AmmoType);
}

void Player::FixedUpdate() {
    Human::FixedUpdate();
    const AnimationController* animation = animController.Get();
    const bool attack = !Dead && (!animation || animation->CanShootInCurrentState()) && Controls::GetButton(Controls::Fire);
    Game::Weapons::TargetManager* targeting = Game::Weapons::TargetManager::Instance();
    if (targeting && targeting->UseAutoAim) {
        const bool onTarget = !attack && targeting->AutoAimTarget.Get();
        targeting->MoveCrosshair = onTarget;
        targeting->ColorCrosshair = onTarget;
    }
    if (UpdateAttackState(attack).CanAttack) {
        if (Game::Weapons::WeaponController* weapons = weaponController.Get()) weapons->Attack();
    }
}

void Player::playerRccSitFunc(bool sit) {
    if (sit) {
        if (!rccHidden_.empty()) return;
        auto hide = [this](auto* component) {
            if (static_cast<const Engine::Component*>(component) == this || !component->enabled()) return;
            component->SetEnabled(false);
            rccHidden_.emplace_back(component);
        };
        for (Engine::Behaviour* behaviour : GetComponentsInChildren<Engine::Behaviour>()) hide(behaviour);
        for (Engine::Collider* collider : GetComponentsInChildren<Engine::Collider>()) hide(collider);
        for (Engine::Renderer* renderer : GetComponentsInChildren<Engine::Renderer>()) hide(renderer);
        if (auto* body = GetComponent<Engine::RigidBody>()) {
            rccBodyWasKinematic_ = body->isKinematic();
            body->SetIsKinematic(true);
        }
        // Only his own component is not a hidden part: it goes off last, once he is out of sight.
        SetEnabled(false);
        return;
    }
    for (const auto& ref : rccHidden_) {
        Engine::Component* component = ref.Get();
        if (auto* behaviour = dynamic_cast<Engine::Behaviour*>(component)) behaviour->SetEnabled(true);
        if (auto* collider = dynamic_cast<Engine::Collider*>(component)) collider->SetEnabled(true);
        if (auto* renderer = dynamic_cast<Engine::Renderer*>(component)) renderer->SetEnabled(true);
    }
    if (!rccHidden_.empty()) {
        if (auto* body = GetComponent<Engine::RigidBody>()) body->SetIsKinematic(rccBodyWasKinematic_);
    }
    rccHidden_.clear();
    SetEnabled(true);
}
