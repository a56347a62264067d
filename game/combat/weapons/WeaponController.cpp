/*
 * Owns the weapon in a character's hand and connects it to damage, sound, camera and HUD. Slots
 * and the separate Weapons list both lead to MakeCurrent, which puts the old weapon away before
 * connecting the new one. Attacking takes two steps: an Attack overload stores the request, and
 * AttackWithWeapon later carries it out. The weapon then reports back through its events, which
 * this class turns into effects and hits. Equipping changes the slot, the loadout and the pooled
 * instance together.
 */
#include "game/combat/weapons/WeaponController.h"

#include "game/camera/EffectManager.h"
#include "game/camera/FireKick.h"
#include "game/combat/powers/SP_RewardCnt.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/ThrowController.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/economy/GameItemWeapon.h"
#include "game/economy/Loadout.h"
#include "game/economy/PlayerStoreProfile.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/damage/HitEntity.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/hero/StatsManager.h"
#include "game/interface/audio/BaseSoundController.h"
#include "game/interface/UIGameController.h"

#include "engine/core/Log.h"

#include <algorithm>

using Game::Character::CharacterController::SP_RewardCnt;

using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::StatsManager;
using Game::Character::Stats::StatsList;
using Game::GlobalComponent::AppPreferences;

namespace Game::Weapons {

using Game::Shop::Loadout;
using Game::Shop::PlayerStoreProfile;

void WeaponController::Initialization() {
    playerProfile = GetComponent<PlayerStoreProfile>();
    player = GetComponent<Game::Character::CharacterController::Player>();
    ActivateFists();
    Owner = GetComponent<HitEntity>();
    // A missing owner or ammo text is only logged; setup carries on, and later uses check for
    // null.
    if (!Owner.Get()) {
        Engine::Log::Error("Can't find owner!");
    } else if (OwnerIsHero() && !AmmoText.Get()) {
        Engine::Log::Error("AmmoText is not set");
    }
    if (auto* sound = GetComponent<Game::Managers::BaseSoundController>()) sound->IsInGameSound = true;
    attackTargetParameters.AttackMethod = AttackMethod::None;
    if (Game::UI::UIGameController* ui = Game::UI::UIGameController::Instance()) {
        // The old registration is removed first, so running the setup again leaves one handler
        // instead of two.
        ui->OnExitInMenu.Remove(exitToMenu_);
        exitToMenu_ = ui->OnExitInMenu.Add(Engine::Delegate<>(this, &WeaponController::OnExitToMenu));
    }
}

void WeaponController::OnDestroy() {
    // The delegate points at this object, so it must not stay registered after destruction.
    if (Game::UI::UIGameController* ui = Game::UI::UIGameController::Instance()) ui->OnExitInMenu.Remove(exitToMenu_);
}

// Lighter than DeInitWeapon: the weapon's own DeInit runs, but its events stay connected and its
// object stays active.
void WeaponController::Deinitialization() {
    if (Weapon* weapon = currentWeapon.Get()) weapon->DeInit();
}

void WeaponController::OnExitToMenu() {
    auto* players = Game::Character::CharacterController::PlayerManager::Instance();
    // Other controllers hear the same event, but only the player manager's default one reacts.
    if (players && players->DefaultWeaponController() == this) Deinitialization();
}

// False until Initialization has found both components, and for owners that are not a Player.
bool WeaponController::OwnerIsHero() const {
    const Game::Character::CharacterController::Player* hero = player.Get();
    return hero && Owner.Get() == hero;
}

// --- the weapon in hand -------------------------------------------------------------------------------------------

void WeaponController::InitWeapon() {
    // Safe to run again for the same weapon, which ActivateFists does to refresh the HUD.
    Weapon* weapon = currentWeapon.Get();
    if (!weapon) return;
    if (Engine::UI::Image* icon = WeaponImage.Get()) icon->SetSprite(weapon->image);
    weapon->gameObject()->SetActive(true);
    weapon->Init();
    // Cleared before connecting, so each event has one receiver. A second registration would apply
    // each hit twice.
    weapon->PerformAttackEvent.Clear();
    weapon->PerformAttackEvent += Engine::Delegate<Weapon*>(this, &WeaponController::OnAttackPerformed);
    weapon->InflictDamageEvent.Clear();
    weapon->InflictDamageEvent +=
        Weapon::DamageEvent::DelegateType(this, &WeaponController::OnInflictDamage);
    auto* gun = dynamic_cast<RangedWeapon*>(weapon);
    // Only guns with no energy cost use the ammo text and its events; for any other weapon the
    // text is switched off.
    if (gun && gun->EnergyCost == 0.0f) {
        gun->AmmoChangedEvent.Clear();
        gun->AmmoChangedEvent += Engine::Delegate<Weapon*>(this, &WeaponController::OnAmmoChanged);
        gun->RechargeStartedEvent.Clear();
        gun->RechargeStartedEvent += Engine::Delegate<Weapon*>(this, &WeaponController::OnRechargeStarted);
        if (Engine::UI::Text* text = AmmoText.Get()) text->SetEnabled(true);
        UpdateAmmoText(gun);
    } else if (Engine::UI::Text* text = AmmoText.Get()) {
        text->SetEnabled(false);
    }
}

// The events are cleared before DeInit, so nothing the weapon raises while shutting down reaches
// this controller.
void WeaponController::DeInitWeapon(Weapon* weapon) {
    if (!weapon) return;
    weapon->PerformAttackEvent.Clear();
    weapon->InflictDamageEvent.Clear();
    weapon->DeInit();
    if (Engine::UI::Text* text = AmmoText.Get()) text->SetEnabled(false);
    weapon->gameObject()->SetActive(false);
}

// Passing the weapon already in hand restarts it: it is switched off, then on, and connected
// again. Null leaves the hand empty.
void WeaponController::MakeCurrent(Weapon* weapon) {
    DeInitWeapon(currentWeapon.Get());
    currentWeapon = weapon;
    InitWeapon();
}

void WeaponController::ActivateFists() {
    // A locked set allows no change of weapon, so this only brings the HUD back in line when its
    // icon differs from the current weapon's image.
    if (WeaponSet.Locked) {
        Weapon* weapon = currentWeapon.Get();
        const Engine::UI::Image* icon = WeaponImage.Get();
        if (weapon && icon && icon->sprite() != weapon->image) InitWeapon();
        return;
    }
    const WeaponSlot* fists = WeaponSet.GetFirstSlotOfType(WeaponSlotTypes::None);
    // currentSlotIndex is not touched here; it keeps the slot last picked through ChooseSlot.
    MakeCurrent(fists ? fists->WeaponInstance.Get() : nullptr);
}

void WeaponController::ChooseSlot(int slotIndex) {
    if (WeaponSet.Locked) return;
    if (slotIndex < 0 || slotIndex >= WeaponSet.SlotCount()) return;
    auto* throwing = ThrowController::Instance();
    auto* powers = SP_RewardCnt::Instance();
    // Slot 0 and the other slots exclude each other's powers: any other slot hides the axe and
    // turns the shooting state on, while slot 0 turns it off and brings the axe back only if at
    // least one axe charge is stored.
    if (slotIndex != 0) {
        if (throwing) throwing->isAxe = false;
        if (powers) powers->shootingState(true);
    } else {
        if (powers) powers->shootingState(false);
        if (throwing && AppPreferences::GetInt("AxePowers", 0) >= 1) throwing->isAxe = true;
    }
    MakeCurrent(WeaponSet.Slots[static_cast<std::size_t>(slotIndex)].WeaponInstance.Get());
    currentSlotIndex = slotIndex;
}

// Only the object's visibility changes. The weapon stays current with its events connected, so
// ShowWeapon needs no new setup.
void WeaponController::HideWeapon() {
    if (Weapon* weapon = currentWeapon.Get()) weapon->gameObject()->SetActive(false);
}

void WeaponController::ShowWeapon() {
    if (Weapon* weapon = currentWeapon.Get()) weapon->gameObject()->SetActive(true);
}

void WeaponController::CheckReloadOnWakeUp() {
    auto* gun = dynamic_cast<RangedWeapon*>(currentWeapon.Get());
    // Finishes the recharge directly when the cartridge is empty, instead of starting one and
    // waiting for it.
    if (gun && gun->AmmoInCartridgeCount() < 1) gun->RechargeFinish();
}

// --- slots and the loadout ------------------------------------------------------------------------------------------

WeaponSlotTypes WeaponController::GetTargetSlot(const Weapon* weapon) {
    if (!weapon) return WeaponSlotTypes::None;
    // Several types share a slot: rifles and shotguns use Main, pistols and SMGs use Additional. A
    // value outside these cases falls through to Universal.
    switch (weapon->Type) {
        case WeaponTypes::None: return WeaponSlotTypes::None;
        case WeaponTypes::Melee: return WeaponSlotTypes::Melee;
        case WeaponTypes::Pistol: return WeaponSlotTypes::Additional;
        case WeaponTypes::Rifle: return WeaponSlotTypes::Main;
        case WeaponTypes::Heavy: return WeaponSlotTypes::Heavy;
        case WeaponTypes::Shotgun: return WeaponSlotTypes::Main;
        case WeaponTypes::SMG: return WeaponSlotTypes::Additional;
    }
    return WeaponSlotTypes::Universal;
}

void WeaponController::SaveLoadout() { PlayerStoreProfile::SaveLoadout(); }

// Returns the item ID the loadout held for this slot, 0 if it had no entry, or -1 if the request
// was refused. A caller can use the ID to put the earlier weapon back.
int WeaponController::EquipWeapon(Game::Items::GameItemWeapon* item, int slotIndex, bool temporary) {
    if (WeaponSet.Locked || slotIndex < 0 || slotIndex >= WeaponSet.SlotCount() || !item) return -1;
    const std::string key = Loadout::KeyFromWeaponSlot(slotIndex);
    // The current weapon has to be put away before its instance goes back to the pool below, or
    // the hand would still refer to a pooled object.
    if (slotIndex == currentSlotIndex) ActivateFists();
    Loadout& loadout = PlayerStoreProfile::CurrentLoadout;
    const auto held = loadout.Weapons.find(key);
    // Read before the entry is overwritten on the next line.
    const int previous = held == loadout.Weapons.end() ? 0 : held->second;
    loadout.Weapons[key] = item->ID;
    WeaponSet.Slots[static_cast<std::size_t>(slotIndex)].WeaponPrefab = item->Weapon;
    // Swaps the instance to match the new prefab, so the instance must be read after this call.
    UpdateWeaponSlotPlaceholder(slotIndex);
    Weapon* instance = WeaponSet.Slots[static_cast<std::size_t>(slotIndex)].WeaponInstance.Get();
    // Set in both directions, because a pooled gun may still carry the flag from its last use.
    if (auto* gun = dynamic_cast<RangedWeapon*>(instance)) gun->IsFiniteAmmo = !temporary;
    // A newly fetched melee weapon has not yet received the player's stats.
    if (dynamic_cast<MeleeWeapon*>(instance)) UpdatePlayerStats();
    if (temporary) {
        // Saves keep the player's own weapon in this slot until a real equip replaces it.
        PlayerStoreProfile::MarkTemporaryWeapon(key, previous);
    } else {
        PlayerStoreProfile::ClearTemporaryWeapon(key);
        SaveLoadout();
    }
    return previous;
}

void WeaponController::UnEquipWeapon(int slotIndex) {
    if (WeaponSet.Locked || slotIndex < 0 || slotIndex >= WeaponSet.SlotCount()) return;
    // As in EquipWeapon, the weapon leaves the hand before its instance is returned to the pool.
    if (slotIndex == currentSlotIndex) ActivateFists();
    // An ID of 0 marks the slot as empty, the same value EquipWeapon reports when there was no
    // entry.
    PlayerStoreProfile::CurrentLoadout.Weapons[Loadout::KeyFromWeaponSlot(slotIndex)] = 0;
    WeaponSlot& slot = WeaponSet.Slots[static_cast<std::size_t>(slotIndex)];
    slot.WeaponPrefab = nullptr;
    if (Weapon* instance = slot.WeaponInstance.Get()) {
        if (auto* pools = GlobalComponent::PoolManager::TryInstance()) pools->ReturnToPool(instance->gameObject());
    }
    slot.WeaponInstance = nullptr;
    SaveLoadout();
}

// Makes the slot's instance match its prefab: the old one goes back to the pool and a new one is
// fetched. With no prefab, or if the pool gives nothing, the slot is left without an instance.
void WeaponController::UpdateWeaponSlotPlaceholder(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= WeaponSet.SlotCount()) return;
    WeaponSlot& slot = WeaponSet.Slots[static_cast<std::size_t>(slotIndex)];
    GlobalComponent::PoolManager& pools = GlobalComponent::PoolManager::Instance();
    if (Weapon* old = slot.WeaponInstance.Get()) pools.ReturnToPool(old->gameObject());
    slot.WeaponInstance = nullptr;
    Weapon* prefab = slot.WeaponPrefab.Get();
    if (!prefab) return;
    Weapon* instance = pools.GetFromPool<Weapon>(prefab);
    if (!instance) return;
    // A slot without a placeholder holds its weapon directly under this object.
    Engine::Transform* holder = slot.Placeholder.Get() ? slot.Placeholder->transform() : transform();
    Engine::Transform* t = instance->transform();
    t->SetParent(holder, false);
    // Pooled instances can keep the pose and scale of an earlier use, so both are reset under the
    // new parent.
    t->SetLocalPositionAndRotation(Engine::Vector3::zero, Engine::Quaternion::identity);
    t->SetLocalScale(Engine::Vector3::one);
    slot.WeaponInstance = instance;
    // Stays hidden until MakeCurrent takes it into the hand.
    instance->gameObject()->SetActive(false);
}

// --- attacks --------------------------------------------------------------------------------------------------------

void WeaponController::Attack() {
    // Without a weapon the request is dropped and the previously stored one remains.
    if (!currentWeapon.Get()) return;
    attackTargetParameters.AttackMethod = AttackMethod::Attack;
}

void WeaponController::Attack(HitEntity* victim) {
    if (!currentWeapon.Get()) return;
    attackTargetParameters.AttackMethod = AttackMethod::AttackEntity;
    // Held as a reference and resolved only when the attack is carried out, so the victim may be
    // null by then.
    attackTargetParameters.Victim = victim;
}

void WeaponController::Attack(const Engine::Vector3& direction) {
    if (!currentWeapon.Get()) return;
    attackTargetParameters.AttackMethod = AttackMethod::AttackByDirection;
    attackTargetParameters.Direction = direction;
}

// Carries out the stored request and does not clear it, so another call repeats the same kind of
// attack. Before any request the method is None, which ends in the error below.
void WeaponController::AttackWithWeapon() {
    Weapon* weapon = currentWeapon.Get();
    if (!weapon) return;
    HitEntity* owner = Owner.Get();
    switch (attackTargetParameters.AttackMethod) {
        case AttackMethod::Attack: weapon->Attack(owner); break;
        case AttackMethod::AttackByDirection: weapon->Attack(owner, attackTargetParameters.Direction); break;
        case AttackMethod::AttackEntity: weapon->Attack(owner, attackTargetParameters.Victim.Get()); break;
        default: Engine::Log::Error("Unsupported attack method!"); break;
    }
}

void WeaponController::MeleeWeaponAttack(int meleeAttackState) {
    // Does nothing unless the weapon in hand is a melee one, since the cast gives null for all
    // others.
    if (auto* melee = dynamic_cast<MeleeWeapon*>(currentWeapon.Get())) melee->MeleeAttack(meleeAttackState);
}

// The attack sound plays for every weapon; the muzzle effect and the camera kick are for guns
// only.
void WeaponController::OnAttackPerformed(Weapon* weapon) {
    if (!weapon) return;
    Weapon::PlaySound(AudioSource.Get(), weapon->SoundAttack);
    auto* gun = dynamic_cast<RangedWeapon*>(weapon);
    if (!gun) return;
    WeaponManager* effects = WeaponManager::Instance();
    if (effects && gun->Muzzle.Get()) effects->StartShootSFX(gun->Muzzle.Get(), gun->ShotSfx);
    // A fifth of the gun's kick power becomes the kick angle: 10 gives 2.
    CameraKick(gun->FireKickPower / 5.0f);
}

void WeaponController::CameraKick(float strength) {
    // Other characters use this controller too, and their shots must not shake the player's view.
    if (!OwnerIsHero()) return;
    using Game::Character::CameraEffects::EffectManager;
    using Game::Character::CameraEffects::FireKick;
    FireKick* kick = EffectManager::Create<FireKick>();
    if (!kick) return;
    kick->KickAngle = strength;
    kick->Play();
}

void WeaponController::OnInflictDamage(Weapon* weapon, HitEntity* owner, HitEntity* victim,
                                       const Engine::Vector3& hitPosition, const Engine::Vector3& hitVector,
                                       float defenceReduction) {
    if (!weapon || !victim) return;
    // The multiplier applies only to melee weapons on an object with a Player. With a multiplier
    // of 1.5, a melee weapon of damage 10 deals 15 while a gun of damage 10 still deals 10.
    const bool heroMelee = player.Get() && weapon->Archetype == WeaponArchetype::Melee;
    const float multiplier = heroMelee ? meleeWeaponDamageMultipler : 1.0f;
    victim->OnHit(weapon->WeaponDamageType, owner, multiplier * weapon->Damage, hitPosition, hitVector,
                  defenceReduction);
}

void WeaponController::UpdatePlayerStats() {
    Game::Character::CharacterController::Player* hero = player.Get();
    // Without a player, or for a transformer, the multiplier keeps its present value.
    if (!hero || hero->IsTransformer) return;
    const StatsManager* stats = &hero->stats;
    meleeWeaponDamageMultipler = stats ? stats->GetPlayerStat(StatsList::MeleeWeaponDamage) : 0.0f;
    if (WeaponSet.SlotCount() > 1) {
        // The stats go only to the weapon in slot 1, and only if it is a melee one. Melee weapons
        // in other slots still get the damage multiplier when they hit.
        if (auto* melee = dynamic_cast<MeleeWeapon*>(WeaponSet.Slots[1].WeaponInstance.Get())) melee->UpdateStats(hero);
    }
}

// --- ammunition text ------------------------------------------------------------------------------------------------

void WeaponController::UpdateAmmoText(RangedWeapon* gun) {
    Engine::UI::Text* text = AmmoText.Get();
    // Null guns are accepted so that the callers can pass a failed cast straight in.
    if (!gun || !text || !OwnerIsHero()) return;
    text->SetText(gun->AmmoCountText());
}

void WeaponController::UpdateAmmoText() { UpdateAmmoText(dynamic_cast<RangedWeapon*>(currentWeapon.Get())); }

void WeaponController::OnAmmoChanged(Weapon* weapon) { UpdateAmmoText(dynamic_cast<RangedWeapon*>(weapon)); }

void WeaponController::OnRechargeStarted(Weapon* weapon) {
    if (auto* gun = dynamic_cast<RangedWeapon*>(weapon)) gun->PlayRechargeSound(AudioSource.Get());
}

// --- the weapon list ------------------------------------------------------------------------------------------------

void WeaponController::InitWeapon(int listPosition) {
    if (Weapons.empty()) return;
    const int size = static_cast<int>(Weapons.size());
    // The remainder of a negative number is negative in C++, so the size is added and the
    // remainder taken again. With 3 weapons, -1 becomes 2 and 4 becomes 1.
    currentWeaponIndex = ((listPosition % size) + size) % size;
    MakeCurrent(Weapons[static_cast<std::size_t>(currentWeaponIndex)].Get());
}

void WeaponController::SwitchWeapon(bool right) {
    const int size = static_cast<int>(Weapons.size());
    // With fewer than two weapons there is nothing to switch to, and the current one is not
    // restarted.
    if (size < 2) return;
    int position = currentWeaponIndex + (right ? 1 : -1);
    while (position < 0) position += size;
    // Stepping past the last weapon is wrapped by InitWeapon.
    InitWeapon(position);
}

// Takes the first weapon of that kind in list order. Ranged ones must also have ammunition, so an
// empty gun is passed over in favour of a later loaded one. False means the weapon in hand was
// left alone.
bool WeaponController::ActivateWeaponByType(WeaponArchetype archetype) {
    if (Weapons.size() < 2) return false;
    for (std::size_t i = 0; i < Weapons.size(); ++i) {
        Weapon* weapon = Weapons[i].Get();
        if (!weapon || weapon->Archetype != archetype) continue;
        const auto* gun = dynamic_cast<const RangedWeapon*>(weapon);
        if (archetype != WeaponArchetype::Ranged || (gun && gun->AmmoCount() > 0)) {
            InitWeapon(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

void WeaponController::AddWeaponInList(Weapon* weapon) {
    if (!weapon) return;
    // Compares the objects themselves, so the same weapon is never added twice, while two weapons
    // of one type can both be listed.
    const bool listed = std::any_of(Weapons.begin(), Weapons.end(), [&](const auto& w) { return w.Get() == weapon; });
    if (!listed) Weapons.emplace_back(weapon);
}

void WeaponController::RemoveWeaponFromList(Weapon* weapon) {
    const auto it = std::find_if(Weapons.begin(), Weapons.end(), [&](const auto& w) { return w.Get() == weapon; });
    if (it == Weapons.end()) return;
    // The switch to a melee weapon comes before the erase, while list positions still match. It
    // happens whichever weapon is being removed, and not at all if no melee weapon is found.
    ActivateWeaponByType(WeaponArchetype::Melee);
    Weapons.erase(std::find_if(Weapons.begin(), Weapons.end(), [&](const auto& w) { return w.Get() == weapon; }));
}

// Selects by object name and falls back to the first entry when no name matches. It only sets the
// index and the current weapon: nothing is put away, shown or connected, unlike MakeCurrent.
void WeaponController::GetWeapon(std::string_view objectName) {
    currentWeaponIndex = 0;
    for (std::size_t i = 0; i < Weapons.size(); ++i) {
        if (Weapon* weapon = Weapons[i].Get(); weapon && weapon->gameObject()->name() == objectName) {
            currentWeaponIndex = static_cast<int>(i);
            break;
        }
    }
    currentWeapon = Weapons.empty() ? nullptr : Weapons[static_cast<std::size_t>(currentWeaponIndex)].Get();
}

}  // namespace Game::Weapons
