/*
 * Supplies what concrete weapons share: the cooldown test, default values, owner lookup and
 * sounds. Start repairs unusable numbers, while Init finds the owner each time the weapon is taken
 * into use.
 */
#include "game/combat/weapons/Weapon.h"

#include "game/camera/CameraManager.h"
#include "game/city/npc/BodyPartDamageReciever.h"
#include "game/hero/damage/HitEntity.h"
#include "game/interface/audio/PointSoundManager.h"

#include "engine/core/Time.h"

using Game::Enemy::BodyPartDamageReciever;

using Game::Character::CharacterController::HitEntity;

namespace Game::Weapons {

// With a delay of 1 and an attack at time 10, this holds until just before 11.
bool Weapon::IsOnCooldown() const { return Engine::Time::time() - lastAttackTime < AttackDelay; }

// Prefers the game's view camera, then the main camera, and uses 1000 when there is neither.
float Weapon::GameCameraFarClip() {
    const Game::Character::CameraManager* cameras = Game::Character::CameraManager::Instance();
    const Engine::Camera* camera = cameras ? cameras->GetViewCamera() : nullptr;
    if (!camera) camera = Engine::Camera::main();
    return camera ? camera->farClipPlane() : 1000.0f;
}

void Weapon::Start() {
    if (AttackDistance <= 0.0f) {
        // Melee weapons get a reach of 1; other types reach as far as the camera sees.
        AttackDistance = Archetype == WeaponArchetype::Melee ? 1.0f : GameCameraFarClip();
    }
    if (Damage <= 0.0f) Damage = 1.0f;
    if (AttackDelay <= 0.0f) AttackDelay = 1.0f;
}

void Weapon::Init() {
    HitEntity* owner = GetComponentInParent<HitEntity>(true);
    // The cast gives null for a null owner too, so a weapon without any hit entity above it ends
    // up with no owner.
    if (auto* part = dynamic_cast<BodyPartDamageReciever*>(owner)) owner = part->RerouteEntity.Get();
    weaponOwner = owner;
}

void Weapon::PlaySound(Engine::AudioSource* source, const std::shared_ptr<Engine::AudioClip>& clip) {
    if (source && clip) source->PlayOneShot(clip);
}

void Weapon::PlayHitSound(const Engine::Vector3& position) const {
    if (!SoundHit) return;
    if (auto* sounds = Game::GlobalComponent::PointSoundManager::TryInstance()) sounds->Play3DSoundOnPoint(position, SoundHit);
}

}  // namespace Game::Weapons
