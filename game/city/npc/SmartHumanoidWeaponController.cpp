/*
 * Arms an NPC from a pooled weapon case and passes attacks and their results between the NPC and
 * the weapon in hand. Init takes the case, whose own Init fills Weapons, and equips one entry;
 * ActivateWeaponByType and ChangeWeapon swap it later. UpdateAttackState reports what the weapon
 * can do, while Attack stores a victim that InvokedAttack hands to the weapon afterwards. The
 * weapon answers through events, which end in sounds, the muzzle flash and the victim's OnHit.
 * DeInit undoes Init and gives the case back to the pool.
 */
#include "game/city/npc/SmartHumanoidWeaponController.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/BaseStatusNPC.h"
#include "game/city/npc/WeaponForSmartHumanoidNPC.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/foundation/PoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game::Enemy {

using Game::Weapons::MeleeWeapon;
using Game::Weapons::RangedAttackState;
using Game::Weapons::RangedWeapon;
using Game::Weapons::WeaponArchetype;
namespace Enums = Game::Character::CharacterController::Enums;

void SmartHumanoidWeaponController::Init(BaseNPC* npc) {
    controllerOwner = npc ? npc->StatusNpc.Get() : nullptr;
    usingWeapons = npc ? npc->SpecificNpcLinks.UsingWeapons : Engine::Ref<WeaponForSmartHumanoidNPC>();
    // Must be empty before taken->Init below, which appends the case's weapons to this list.
    Weapons.clear();
    WeaponForSmartHumanoidNPC* source = usingWeapons.Get();
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    WeaponForSmartHumanoidNPC* taken = source && pools ? pools->GetFromPool<WeaponForSmartHumanoidNPC>(source) : nullptr;
    if (taken) {
        taken->transform()->SetParent(transform(), false);
        taken->transform()->SetLocalPosition({});
        taken->transform()->SetLocalRotation(Engine::Quaternion::identity);
        taken->Init(npc, this);
    }
    currentInitedWeapons = taken;
    // A lone weapon is equipped directly, even a gun without ammunition, because
    // ActivateWeaponByType refuses lists of one. With more weapons a loaded gun comes first and a
    // melee weapon is the fallback; with none both calls return false.
    if (Weapons.size() == 1) {
        ChangeWeapon(Weapons.front().Get());
    } else if (!ActivateWeaponByType(WeaponArchetype::Ranged)) {
        ActivateWeaponByType(WeaponArchetype::Melee);
    }
    // Zero chances or an empty case: the NPC fights unarmed, and its controller keeps to its fists' distance.
    if (!currentWeapon.Get())
        Engine::Log::Warning("NPC '{}' has no weapon: it stays unarmed", npc ? npc->gameObject()->name() : std::string("?"));
}

// The order matters: the equipped weapon is shut down while currentWeapon still points to it, then
// the case takes its placeholders back from the hands, and only then does it go to the pool.
// Returned earlier, the case would leave its placeholders hanging on this NPC.
void SmartHumanoidWeaponController::DeInit() {
    controllerOwner = nullptr;
    DeInitWeapon();
    if (WeaponForSmartHumanoidNPC* taken = currentInitedWeapons.Get()) {
        taken->DeInit();
        if (auto* pools = Game::GlobalComponent::PoolManager::TryInstance()) pools->ReturnToPool(taken->gameObject());
    }
    // The case's DeInit has already cleared the list if there was a case; this covers an NPC that
    // never got one.
    Weapons.clear();
    currentInitedWeapons = nullptr;
    attackTargetParameters = {};
}

// Unarmed also answers Melee, so a caller that must tell bare hands from a melee weapon has to ask
// HasWeapon.
Game::Weapons::WeaponArchetype SmartHumanoidWeaponController::CurrentArchetype() const {
    const Weapon* weapon = currentWeapon.Get();
    return weapon ? weapon->Archetype : WeaponArchetype::Melee;
}

// Rebuilds the one shared attackState from neutral values on each call, so nothing carries over
// from the previous frame. The returned reference shows the new values after the next call; copy
// it to keep a frame's state.
const Game::Character::CharacterController::AttackState& SmartHumanoidWeaponController::UpdateAttackState(bool attack) {
    attackState.MeleeAttackState = Enums::MeleeAttackState::None;
    attackState.RangedAttackState = RangedAttackState::None;
    attackState.RangedWeaponType = Game::Weapons::RangedWeaponType::None;
    attackState.MeleeWeaponType = MeleeWeapon::MeleeWeaponType::Hand;
    attackState.Aim = false;
    attackState.CanAttack = false;
    Weapon* weapon = currentWeapon.Get();
    auto* ranged = dynamic_cast<RangedWeapon*>(weapon);
    // Filled in before the early return, so a gun's type is known even while not attacking. A
    // melee weapon's type is not: it reads Hand until attack is true.
    if (ranged) attackState.RangedWeaponType = ranged->RangedWeaponType;
    if (!attack || !weapon) return attackState;
    if (ranged) {
        // Aim holds for the whole attack, but CanAttack needs the Shoot state, so in any other
        // state the NPC aims without firing.
        attackState.Aim = true;
        attackState.RangedAttackState = ranged->GetRangedAttackState();
        attackState.CanAttack = attackState.RangedAttackState == RangedAttackState::Shoot;
    } else if (auto* melee = dynamic_cast<MeleeWeapon*>(weapon)) {
        attackState.MeleeWeaponType = melee->MeleeType;
        // On cooldown the state is Idle rather than None, and CanAttack stays false, so the weapon
        // is not asked for a new strike.
        if (melee->IsOnCooldown()) {
            attackState.MeleeAttackState = Enums::MeleeAttackState::Idle;
        } else {
            attackState.MeleeAttackState = melee->GetMeleeAttackState();
            attackState.CanAttack = attackState.MeleeAttackState != Enums::MeleeAttackState::None &&
                                    attackState.MeleeAttackState != Enums::MeleeAttackState::Idle;
        }
    }
    return attackState;
}

// Only remembers the target; nothing is struck until InvokedAttack runs. The victim stays stored
// until the next call or DeInit.
void SmartHumanoidWeaponController::Attack(HitEntity* victim) {
    attackTargetParameters.AttackMethod = Game::Weapons::AttackMethod::AttackEntity;
    attackTargetParameters.Victim = victim;
}

void SmartHumanoidWeaponController::InvokedAttack() {
    Weapon* weapon = currentWeapon.Get();
    if (!weapon) return;
    weapon->Attack(controllerOwner.Get(), attackTargetParameters.Victim.Get());
}

// Does nothing unless a melee weapon is in hand, since the cast also fails for null.
void SmartHumanoidWeaponController::MeleeWeaponAttack(int meleeAttackState) {
    if (auto* melee = dynamic_cast<MeleeWeapon*>(currentWeapon.Get())) melee->MeleeAttack(meleeAttackState);
}

bool SmartHumanoidWeaponController::ActivateWeaponByType(WeaponArchetype archetype) {
    // Already holding this archetype counts as success without looking at ammunition, so an empty
    // gun in hand still answers true for Ranged.
    if (const Weapon* current = currentWeapon.Get(); current && current->Archetype == archetype) return true;
    if (Weapons.size() <= 1) return false;
    for (const auto& entry : Weapons) {
        Weapon* weapon = entry.Get();
        if (!weapon || weapon->Archetype != archetype) continue;
        // Guns that have run dry are passed over, so the first one in list order with ammunition
        // wins.
        if (const auto* ranged = dynamic_cast<const RangedWeapon*>(weapon); ranged && ranged->AmmoCount() <= 0) continue;
        ChangeWeapon(weapon);
        return true;
    }
    return false;
}

// Equipping the weapon already in hand is a no-op, which avoids a needless DeInit and Init. Null
// puts the current weapon away and leaves the NPC unarmed.
void SmartHumanoidWeaponController::ChangeWeapon(Weapon* weapon) {
    if (weapon == currentWeapon.Get()) return;
    DeInitWeapon();
    InitWeapon(weapon);
}

void SmartHumanoidWeaponController::InitWeapon(Weapon* weapon) {
    currentWeapon = weapon;
    if (!weapon) return;
    weapon->gameObject()->SetActive(true);
    weapon->Init();
    // Each event is cleared before subscribing, so this controller is its sole listener. A handler
    // left over from an earlier equip would otherwise run twice, and one hit would deal its damage
    // twice.
    weapon->PerformAttackEvent.Clear();
    weapon->PerformAttackEvent += Engine::Delegate<Weapon*>(this, &SmartHumanoidWeaponController::PerformAttackEvent);
    weapon->InflictDamageEvent.Clear();
    weapon->InflictDamageEvent += Weapon::DamageEvent::DelegateType(this, &SmartHumanoidWeaponController::InflictDamageEvent);
    if (auto* ranged = dynamic_cast<RangedWeapon*>(weapon)) {
        ranged->RechargeStartedEvent.Clear();
        ranged->RechargeStartedEvent += Engine::Delegate<Weapon*>(this, &SmartHumanoidWeaponController::RechargeStartedEvent);
    }
}

// Attack and damage handlers are removed before the weapon's own DeInit, so nothing raised during
// it can reach this controller through them. currentWeapon is reset last; a second call finds null
// and returns.
void SmartHumanoidWeaponController::DeInitWeapon() {
    Weapon* weapon = currentWeapon.Get();
    if (!weapon) return;
    weapon->PerformAttackEvent.Clear();
    weapon->InflictDamageEvent.Clear();
    weapon->DeInit();
    if (auto* ranged = dynamic_cast<RangedWeapon*>(weapon)) ranged->RechargeStartedEvent.Clear();
    weapon->gameObject()->SetActive(false);
    currentWeapon = nullptr;
}

// Switches off only the object: the weapon stays current and subscribed, so ShowWeapon brings it
// back without another Init.
void SmartHumanoidWeaponController::HideWeapon() {
    if (Weapon* weapon = currentWeapon.Get()) weapon->gameObject()->SetActive(false);
}

void SmartHumanoidWeaponController::ShowWeapon() {
    if (Weapon* weapon = currentWeapon.Get()) weapon->gameObject()->SetActive(true);
}

bool SmartHumanoidWeaponController::CheckCurrentWeaponAmmoExist() const {
    const auto* ranged = dynamic_cast<const RangedWeapon*>(currentWeapon.Get());
    return !ranged || ranged->AmmoCount() > 0;
}

// Runs from OnEnable, which may come before a weapon is equipped; the cast then gives null and
// nothing happens. An empty cartridge goes straight to RechargeFinish.
void SmartHumanoidWeaponController::CheckReloadOnWakeUp() {
    if (auto* ranged = dynamic_cast<RangedWeapon*>(currentWeapon.Get()); ranged && ranged->IsCartridgeEmpty())
        ranged->RechargeFinish();
}

void SmartHumanoidWeaponController::PerformAttackEvent(Weapon* weapon) {
    if (!weapon) return;
    weapon->PlayAttackSound(WeaponAudio.Get());
    if (auto* ranged = dynamic_cast<RangedWeapon*>(weapon)) MakeShotFlash(ranged->Muzzle.Get(), ranged->ShotSfx);
}

// Damage and its type are read from the weapon when the hit lands, while owner, position and
// direction pass through unchanged. A hit without a victim is dropped.
void SmartHumanoidWeaponController::InflictDamageEvent(Weapon* weapon, HitEntity* owner, HitEntity* victim,
                                                       const Engine::Vector3& hitPosition, const Engine::Vector3& hitVector,
                                                       float defenceReduction) {
    if (!weapon || !victim) return;
    victim->OnHit(weapon->WeaponDamageType, owner, weapon->Damage, hitPosition, hitVector, defenceReduction);
}

void SmartHumanoidWeaponController::RechargeStartedEvent(Weapon* weapon) {
    if (auto* ranged = dynamic_cast<RangedWeapon*>(weapon)) ranged->PlayRechargeSound(WeaponAudio.Get());
}

void SmartHumanoidWeaponController::MakeShotFlash(Engine::Transform* muzzle, Game::Weapons::ShotSFXType type) {
    auto* manager = Game::Weapons::WeaponManager::Instance();
    if (manager && muzzle) manager->StartShootSFX(muzzle, type);
}

}  // namespace Game::Enemy
