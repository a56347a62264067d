/*
 * Runs a gun from trigger to hit. An attack passes PrepareAttack, which asks GetRangedAttackState,
 * stamps the time and spends one round; then TargetManager casts once per pellet and HandlePellet
 * deals with each result. Rounds sit in the magazine and in a reserve, which is a joint container
 * or the gun's own counter: RechargeFinish moves them one way, Discharge the other. In the hero's
 * hands a gun with an EnergyCost is paid from stamina instead. Init has to run before the first
 * shot, as it sets the player, container and layer mask read later.
 */
#include "game/combat/weapons/RangedWeapon.h"

#include "game/ads/offers/HelpfullAdsManager.h"
#include "game/city/npc/EntityManager.h"
#include "game/combat/weapons/CombatRelations.h"
#include "game/combat/weapons/AmmoManager.h"
#include "game/combat/weapons/TargetManager.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/damage/HitEntity.h"
#include "game/hero/Human.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/hero/StatsManager.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>

using Game::GlobalComponent::HelpfulAds::HelpfullAdsManager;
using Game::GlobalComponent::HelpfulAds::HelpfullAdsType;

using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Human;
using Game::Character::CharacterController::StatsManager;
using Game::Character::Stats::StatsList;

namespace Game::Weapons {

using Game::Character::CharacterController::PlayerManager;

// --- life ------------------------------------------------------------------------------------------------------------

void RangedWeapon::Start() {
    Weapon::Start();
    // The tangent turns the angle into a sideways offset per unit of distance: 5 degrees gives
    // about 0.087, the largest radius GetScatterVector can reach before the hero's stat is
    // applied.
    maxScatterRadius = std::tan(ScatterAngle * Engine::Mathf::PI / 180.0f);
    if (DebugLog) Engine::Log::Debug("{}: max scatter radius {}", name(), maxScatterRadius);
    if (!Muzzle.Get()) Muzzle = transform()->Find(MuzzleName);
    if (!Muzzle.Get()) Engine::Log::Error("Can't find {}", MuzzleName);
    Archetype = WeaponArchetype::Ranged;
    if (WeaponObjects.empty()) WeaponObjects.emplace_back(gameObject());
}

void RangedWeapon::EnsureCharacterLayer() {
    if (charactetLayerNumber != -1) return;
    charactetLayerNumber = Engine::LayerMask::TryNameToLayer("Character");
    // Layer 8 gives the mask 1 << 8 = 256. A layer that is not found gives an empty mask, since
    // shifting by a negative number is undefined.
    characterLayerMask = charactetLayerNumber < 0 ? 0 : 1 << charactetLayerNumber;
}

void RangedWeapon::Init() {
    Weapon::Init();
    EnsureCharacterLayer();
    // Null for an owner who is not a Player. The other methods read that as: no stamina, no shot
    // alarm, and a line of fire taken from the muzzle instead of the crosshair.
    player = dynamic_cast<Game::Character::CharacterController::Player*>(WeaponOwner());
    if (player.Get()) {
        AmmoManager* ammo = AmmoManager::Instance();
        AmmoContainer = ammo ? ammo->GetContainer(AmmoType) : nullptr;
    }
    // Fills an empty gun at once, without the recharge delay. It must follow the container lookup,
    // because RechargeFinish draws from the reserve.
    if (AmmoInCartridgeCount() < 1) RechargeFinish();
}

void RangedWeapon::DeInit() {
    AmmoChangedEvent.Clear();
    RechargeStartedEvent.Clear();
    // Comes before the base DeInit because saving the returned rounds still asks for the weapon's
    // owner.
    Discharge();
    Weapon::DeInit();
}

// --- ammunition ------------------------------------------------------------------------------------------------------

float RangedWeapon::HeroStamina() const {
    const Game::Character::CharacterController::Player* hero = player.Get();
    const StatsManager* stats = hero ? &hero->stats : nullptr;
    return stats ? stats->stamina.Current : 0.0f;
}

void RangedWeapon::ChangeHeroStamina(float amount) const {
    Game::Character::CharacterController::Player* hero = player.Get();
    if (StatsManager* stats = hero ? &hero->stats : nullptr) stats->stamina.Change(amount);
}

// With a container the gun's own counter is left alone. AddToReserve makes the same choice, so
// reads and writes stay on one store.
int RangedWeapon::Reserve() const {
    if (const JointAmmoContainer* container = AmmoContainer.Get()) return container->AmmoCount();
    return AmmoOutOfCartridgeCount;
}

void RangedWeapon::AddToReserve(int amount) {
    if (JointAmmoContainer* container = AmmoContainer.Get()) {
        container->SetAmmoCount(AddAmmoCount(container->AmmoCount(), amount));
    } else {
        AmmoOutOfCartridgeCount = AddAmmoCount(AmmoOutOfCartridgeCount, amount);
    }
}

int RangedWeapon::AmmoInCartridgeCount() const {
    // The number of shots the stamina pays for, rounded down: 25 stamina at a cost of 10 gives 2,
    // and 9 gives 0, which counts as an empty gun.
    if (player.Get() && EnergyCost > 0.0f) return static_cast<int>(HeroStamina() / EnergyCost);
    return ammoInCartridgeCount;
}

// Adds the magazine field itself and not AmmoInCartridgeCount(), so shots paid from stamina are
// not counted as rounds.
int RangedWeapon::AmmoCount() const { return AddAmmoCount(Reserve(), ammoInCartridgeCount); }

std::string RangedWeapon::AmmoCountText() const {
    if (!IsFiniteAmmo) return std::to_string(ammoInCartridgeCount);
    return std::to_string(ammoInCartridgeCount) + " / " + std::to_string(Reserve());
}

// A negative amount is spent from the magazine; a positive one goes to the reserve and reaches the
// magazine only with a recharge. When stamina pays, a call costs one EnergyCost whatever the
// amount.
void RangedWeapon::ChangeAmmo(int amount) {
    if (amount <= 0) {
        if (EnergyCost > 0.0f && player.Get()) {
            ChangeHeroStamina(-EnergyCost);
        } else {
            ammoInCartridgeCount += amount;
        }
    } else {
        AddToReserve(amount);
    }
    AmmoChangedEvent.Invoke(this);
}

// --- recharge --------------------------------------------------------------------------------------------------------

float RangedWeapon::GetRechargeStatus() const { return (Engine::Time::time() - rechargeStartTime) / RechargeDelay; }

void RangedWeapon::RechargeCall() { StartRoutine(RechargeRoutine()); }

void RangedWeapon::RechargeStart() {
    IsRecharging = true;
    rechargeStartTime = Engine::Time::time();
    RechargeStartedEvent.Invoke(this);
    if (BigGun) {
        for (const auto& object : WeaponObjects) {
            if (Engine::GameObject* go = object.Get()) go->SetActive(true);
        }
    }
}

// IsRecharging stays set during the wait, which keeps CheckRecharge from starting a second
// routine. The rounds move only at the end.
Engine::Routine RangedWeapon::RechargeRoutine() {
    RechargeStart();
    co_await Engine::WaitSeconds(RechargeDelay);
    RechargeFinish();
}

// Starts a recharge if the magazine has room and the reserve can feed it, then looks at whether to
// offer help. The reserve is read once, so both decisions rest on the same count.
void RangedWeapon::CheckRecharge() {
    const int reserve = Reserve();
    if (!IsRecharging && (reserve > 0 || !IsFiniteAmmo) && ammoInCartridgeCount < AmmoCartridgeCapacity) {
        RechargeCall();
    }
    if (reserve >= 1 || !IsFiniteAmmo) return;
    const PlayerManager* players = PlayerManager::Instance();
    const WeaponController* heroWeapons = players ? players->WeaponController.Get() : nullptr;
    // Only a gun held by the hero's weapon controller leads to an offer; an NPC running dry ends
    // here.
    if (!heroWeapons || !heroWeapons->CheckIsThisWeaponControllerWeapon(this)) return;
    if (HelpfullAdsManager* help = HelpfullAdsManager::Instance()) {
        help->OfferAssistance(EnergyCost == 0.0f ? HelpfullAdsType::Ammo : HelpfullAdsType::Stamina, nullptr);
    }
}

bool RangedWeapon::OwnerIsDefaultHero() const {
    const PlayerManager* players = PlayerManager::Instance();
    const HitEntity* owner = WeaponOwner();
    return owner && players && players->DefaulPlayer.Get() == owner;
}

void RangedWeapon::SaveContainer() const {
    // Stamina guns and owners other than the default hero leave the saved ammunition as it is.
    if (EnergyCost > 0.0f || !OwnerIsDefaultHero()) return;
    if (const JointAmmoContainer* container = AmmoContainer.Get()) container->SaveAmmo();
}

void RangedWeapon::RechargeFinish() {
    IsRecharging = false;
    if (IsFiniteAmmo) {
        // With a capacity of 30 and 12 loaded, the room is 18: a reserve of 100 gives 18 and keeps
        // 82, a reserve of 10 gives all 10 and the magazine ends at 22. The floor of zero covers a
        // magazine above capacity and keeps the clamp's bounds in order.
        const int room = std::max(0, AmmoCartridgeCapacity - ammoInCartridgeCount);
        const int fill = std::clamp(Reserve(), 0, room);
        ammoInCartridgeCount += fill;
        AddToReserve(-fill);
    } else {
        ammoInCartridgeCount = AmmoCartridgeCapacity;
    }
    AmmoChangedEvent.Invoke(this);
    RechargeSuccessfullEvent.Invoke(this);
    SaveContainer();
}

// The reverse of RechargeFinish. With endless ammunition the rounds are simply dropped, as that
// magazine was not filled from a reserve.
void RangedWeapon::Discharge() {
    if (IsFiniteAmmo) {
        if (ammoInCartridgeCount > 0) AddToReserve(ammoInCartridgeCount);
        SaveContainer();
    }
    ammoInCartridgeCount = 0;
}

// --- the state of the trigger ----------------------------------------------------------------------------------------

bool RangedWeapon::FriendlyInLineOfFire(bool needsHuman) const {
    const HitEntity* owner = WeaponOwner();
    if (!owner) return false;
    Engine::Ray ray;
    // The hero is judged by what lies under the crosshair, any other owner by what stands ahead of
    // the muzzle in the direction he faces.
    if (player.Get()) {
        const TargetManager* targeting = TargetManager::Instance();
        if (!targeting) return false;
        ray = targeting->GetCameraScreenPointToRay();
    } else {
        const Engine::Vector3 origin = Muzzle.Get() ? Muzzle->position() : transform()->position();
        ray = Engine::Ray(origin, owner->transform()->forward());
    }
    // The owner is not in his own line of fire.
    Engine::RaycastHit hit;
    if (!TargetManager::RaycastPast(ray, AttackDistance, characterLayerMask, owner, hit)) return false;
    Engine::GameObject* hitObject = hit.collider() ? hit.collider()->gameObject() : nullptr;
    const HitEntity* entity = hitObject ? hitObject->GetComponent<HitEntity>() : nullptr;
    if (!entity) return false;
    if (needsHuman && !dynamic_cast<const Human*>(entity)) return false;
    return IsFriendly(entity->Faction, owner->Faction);
}

// The order of the tests decides the answer: a friend in the line of fire outranks the cooldown,
// and the cooldown outranks a running recharge. Only an empty gun gets as far as CheckRecharge.
RangedAttackState RangedWeapon::GetRangedAttackState() {
    LastGetStateTime = Engine::Time::time();
    if (FriendlyInLineOfFire(false)) return RangedAttackState::ShootInFriendly;
    if (IsOnCooldown()) return RangedAttackState::Idle;
    if (IsRecharging) return RangedAttackState::Recharge;
    if (AmmoInCartridgeCount() > 0) return RangedAttackState::Shoot;
    CheckRecharge();
    // Tested again because CheckRecharge may just have started a recharge. A gun with an
    // EnergyCost answers Idle even then.
    if (!IsRecharging) return RangedAttackState::Idle;
    return EnergyCost == 0.0f ? RangedAttackState::Recharge : RangedAttackState::Idle;
}

// The gate for the attacks: on false, the caller must do nothing more. The state call is virtual,
// so a derived gun can add its own condition, as the minigun does with its spin-up. Once true is
// returned the round is gone, even if the caller then finds no TargetManager.
bool RangedWeapon::PrepareAttack() {
    if (GetRangedAttackState() != RangedAttackState::Shoot) return false;
    lastAttackTime = Engine::Time::time();
    ChangeAmmo(-1);
    PerformAttackEvent.Invoke(this);
    return true;
}

// --- shots -----------------------------------------------------------------------------------------------------------

Engine::Vector3 RangedWeapon::GetScatterVector() {
    if (ScatterAngle == 0.0f) return Engine::Vector3::zero;
    const float u = Engine::Random::value();
    const float theta = Engine::Random::Range(0.0f, 360.0f) * Engine::Mathf::Deg2Rad;
    // Squaring u crowds the shots towards the centre: u = 0.5 gives a quarter of the largest
    // radius, so half of the shots fall within that quarter.
    float r = u * u * maxScatterRadius;
    if (const Game::Character::CharacterController::Player* hero = player.Get()) {
        const StatsManager* stats = &hero->stats;
        r *= stats ? stats->GetPlayerStat(StatsList::ScatterBullets) : 0.0f;
    }
    const Engine::Transform* basis = Muzzle.Get();
    if (!basis) basis = WeaponOwner() ? WeaponOwner()->transform() : transform();
    // The offset lies in the plane across the muzzle, so it bends a shot sideways without
    // lengthening it along the barrel.
    return basis->up() * (r * std::sin(theta)) + basis->right() * (r * std::cos(theta));
}

void RangedWeapon::HandlePellet(HitEntity* owner, const CastResult& result, const Engine::Vector3& direction) {
    HitEntity* victim = result.HitEntity.Get();
    // Damage and the hit sound need both an enemy result and an entity; the tracer, the event and
    // the alarm below follow for other results too.
    if (result.TargetType == TargetType::Enemy && victim) {
        InflictDamageEvent.Invoke(this, owner, victim, result.HitPosition, result.HitVector, DefenceIgnorence);
        PlayHitSound(result.HitPosition);
    }
    if (Tracer.Get()) {
        if (WeaponManager* effects = WeaponManager::Instance()) {
            effects->StartTraceSfx(Muzzle.Get(), Tracer.Get(), direction, result.RayLength);
        }
    }
    // Stored before AfterAttackEvent, so its listeners find the values of this pellet and not of
    // the one before.
    LastHitDirectionVector = direction;
    LastHitPosition = result.HitPosition;
    AfterAttackEvent.Invoke(this);
    OnShootAlarm(owner, victim);
}

void RangedWeapon::Attack(HitEntity* owner) {
    if (!PrepareAttack()) return;
    TargetManager* targeting = TargetManager::Instance();
    if (!targeting) return;
    // All pellets share the one round PrepareAttack spent, but each has its own scatter, cast and
    // damage.
    const int pellets = RangedWeaponType == Weapons::RangedWeaponType::Shotgun ? ShotgunBulletsCount : 1;
    for (int i = 0; i < pellets; ++i) {
        const Engine::Vector3 scatter = GetScatterVector();
        Engine::Vector3 direction;
        // The shared record is read at once: the hit's consequences may cast again.
        const CastResult result = targeting->ShootFromCamera(owner, scatter, direction, AttackDistance, this, true);
        HandlePellet(owner, result, direction);
        // LaunchProjectile turns the copy towards this point, so it has to be set first.
        TempCast = result.HitPosition;
        if (Projectile.Get()) LaunchProjectile();
    }
}

void RangedWeapon::Attack(HitEntity* owner, const Engine::Vector3& direction) {
    if (!PrepareAttack()) return;
    TargetManager* targeting = TargetManager::Instance();
    if (!targeting) return;
    const int pellets = RangedWeaponType == Weapons::RangedWeaponType::Shotgun ? ShotgunBulletsCount : 1;
    for (int i = 0; i < pellets; ++i) {
        const Engine::Vector3 d = direction + GetScatterVector();
        const Engine::Transform* muzzle = Muzzle.Get();
        // Without a muzzle the choice of the starting point is left to TargetManager.
        const CastResult result = muzzle ? targeting->ShootFromAt(owner, muzzle->position(), d, AttackDistance)
                                         : targeting->ShootAt(owner, d, AttackDistance);
        HandlePellet(owner, result, d);
    }
}

// Only works out a direction and leaves the rest to the directed attack, so scatter still applies.
// A null victim returns before PrepareAttack and costs no round.
void RangedWeapon::Attack(HitEntity* owner, HitEntity* victim) {
    if (!victim) return;
    Engine::Vector3 direction;
    if (const Engine::Transform* muzzle = Muzzle.Get()) {
        direction = (victim->transform()->position() + victim->NPCShootVectorOffset() - muzzle->position()).normalized();
    } else {
        const Engine::Vector3 from = owner ? owner->transform()->position() : transform()->position();
        direction = victim->transform()->position() - from;
    }
    Attack(owner, direction);
}

void RangedWeapon::OnShootAlarm(HitEntity* owner, HitEntity* victim) {
    // Only the hero's shots alert others. The victim may be null, as it is for a shot that struck
    // no entity.
    if (!player.Get() || ShootAlarmRange <= 0.0f || !owner) return;
    const Engine::Vector3 at = Muzzle.Get() ? Muzzle->position() : transform()->position();
    Game::Character::Extras::EntityManager::Instance().OverallAlarm(owner, victim, at, ShootAlarmRange);
}

// The copy faces the hit point but is pushed along the camera's forward axis. Without a camera or
// a body it is placed and turned, but gets no push.
void RangedWeapon::LaunchProjectile() {
    auto* pools = GlobalComponent::PoolManager::TryInstance();
    if (!pools) return;
    const Engine::Transform* from = Muzzle.Get() ? Muzzle.Get() : transform();
    Engine::GameObject* shot = pools->GetFromPool(Projectile.Get(), from->position(), from->rotation());
    if (!shot) return;
    shot->transform()->LookAt(TempCast);
    // Looked up on the first launch and kept; the lookup repeats only while the reference is
    // empty.
    if (!cameraMain.Get()) {
        const TargetManager* targeting = TargetManager::Instance();
        cameraMain = targeting ? targeting->Camera.Get() : nullptr;
    }
    const Engine::Camera* camera = cameraMain.Get();
    Engine::RigidBody* body = shot->GetComponent<Engine::RigidBody>();
    if (camera && body) body->AddForce(camera->transform()->forward() * ProjectileSpeed);
}

}  // namespace Game::Weapons
