/*
 * Casts a ray from the hero's head while the power-up runs, draws the beam along it and damages
 * what it meets. Init hooks LaserStart and LaserStop to the start and end events, then begins the
 * timed run. Update redraws while powerUpInProgress holds. Draw does the ray, the line, the
 * effects and the damage count in one pass, so damage is tied to drawn frames.
 */
#include "game/combat/powers/Lazer_PowerUp.h"

#include "game/combat/powers/HeroRuvoPowerUps.h"
#include "game/hero/AnimationController.h"
#include "game/hero/damage/HitEntity.h"
#include "game/hero/Player.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace Game::Character::CharacterController {

using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Player;

void Lazer_PowerUp::Init() {
    // Runs once: adding the delegates again on a later start would call LaserStart and LaserStop
    // several times per run.
    if (!initBool) {
        if (Engine::Transform* hero = Player()) {
            if (Engine::Transform* vfx = hero->Find("PowerVFX")) lineRenderer = vfx->GetComponentInChildren<Engine::LineRenderer>(true);
        }
        LazerStartPoint = getHumanBodyBone(Engine::HumanBodyBones::Head);
        startEvent += Engine::Delegate<>(this, &Lazer_PowerUp::LaserStart);
        endEvent += Engine::Delegate<>(this, &Lazer_PowerUp::LaserStop);
        initBool = true;
    }
    StartTimedRun(duration);
}

void Lazer_PowerUp::LaserStart() {
    if (Engine::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(true);
    // Draws at once, so the enabled line does not wait for the next Update to get its points.
    Draw();
    SetHeroFlags(true);
}

void Lazer_PowerUp::LaserStop() {
    if (Engine::Transform* effect = endEffect.Get()) effect->gameObject()->SetActive(false);
    if (Engine::Transform* effect = startEffect.Get()) effect->gameObject()->SetActive(false);
    if (Engine::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(false);
    SetHeroFlags(false);
}

// Start and stop pass through here with opposite values, so each flag set for the beam is also
// taken back. A hero without a Player component still gets lazerLook set on his controller.
void Lazer_PowerUp::SetHeroFlags(bool on) {
    const HeroRuvoPowerUps* manager = HeroRuvoPowerUps::instance();
    if (!manager) return;
    if (Engine::Transform* hero = manager->player.Get()) {
        if (auto* player = hero->GetComponent<Game::Character::CharacterController::Player>()) {
            player->invincibleToExplosion = on;
            player->SetComboAiming(on);
        }
    }
    if (auto* controller = manager->playerAnimCont.Get()) controller->lazerLook = on;
}

void Lazer_PowerUp::Update() {
    if (!powerUpInProgress) return;
    // The head may not have been found at Init, so the lookup is repeated each frame; drawing
    // begins on the frame after it succeeds.
    if (!LazerStartPoint.Get()) {
        LazerStartPoint = getHumanBodyBone(Engine::HumanBodyBones::Head);
        return;
    }
    Draw();
}

void Lazer_PowerUp::Draw() {
    const Engine::Transform* start = LazerStartPoint.Get();
    if (!start) return;
    const Engine::Vector3 from = start->position() + offset;
    if (Engine::Transform* effect = startEffect.Get()) effect->SetPositionAndRotation(from, start->rotation());
    if (Engine::Transform* effect = endEffect.Get()) effect->SetRotation(start->rotation());

    Engine::RaycastHit hit;
    // The result is kept in hitBool, which the steps below use to choose between hit and miss.
    hitBool = Engine::Physics::Raycast(from, start->forward(), hit, maxLength, attackProp.damageMask);
    Engine::LineRenderer* line = lineRenderer.Get();
    // Rounded half to even, as the distance check always was.
    const float distance = hitBool ? std::nearbyint(hit.distance()) : 0.0f;
    // Because of the rounding, the real limit is a distance of 1.5: 1.4 rounds to 1 and is
    // skipped, while 1.5 rounds to 2 and passes. Closer hits leave the line and effects as they
    // were but can still cause damage below.
    if (distance > 1.0f) {
        if (Engine::Transform* effect = endEffect.Get()) {
            effect->SetPosition(hit.point());
            effect->gameObject()->SetActive(true);
            if (Engine::Transform* begin = startEffect.Get()) begin->gameObject()->SetActive(true);
        }
        if (line) {
            line->SetPosition(0, from);
            line->SetPosition(1, hit.point());
        }
    }
    // On a miss the beam ends 100 units along the camera's view, not along the head's direction.
    // The camera's transform is looked up once and then kept.
    if (!hitBool) {
        if (!cameraTT.Get()) {
            HeroRuvoPowerUps* manager = HeroRuvoPowerUps::instance();
            Engine::Camera* camera = manager ? manager->MainCamera() : Engine::Camera::main();
            if (camera) cameraTT = camera->transform();
        }
        if (const Engine::Transform* view = cameraTT.Get(); view && line) line->SetPosition(1, view->position() + view->forward() * 100.0f);
    }

    // Counts draws, hit or miss, and is reset only when a hit uses it. Under a steady hit it goes
    // 1, 2, 3 and every third draw deals damage; after three or more misses the first hit does so
    // at once.
    ++flagCount;
    if (flagCount >= 3 && hitBool) {
        flagCount = 0;
        Engine::Collider* collider = hit.collider();
        HitEntity* victim = collider ? collider->GetComponent<HitEntity>() : nullptr;
        // The collider may sit on a child object, so the parents are searched when it has no
        // HitEntity itself.
        if (!victim && collider) victim = collider->GetComponentInParent<HitEntity>();
        if (victim) Damage(victim, hit.point());
    }
}

void Lazer_PowerUp::Damage(HitEntity* victim, const Engine::Vector3& hitPoint) {
    if (!ownerHE.Get()) {
        if (const HeroRuvoPowerUps* manager = HeroRuvoPowerUps::instance()) ownerHE = manager->HEOwner;
    }
    victimHE = victim;
    // The ray starts at the hero's head and may meet his own colliders; he is recorded as the
    // victim but not hurt.
    if (victim == ownerHE.Get()) return;
    const Engine::Transform* start = LazerStartPoint.Get();
    victim->OnHit(weaponDamageType, ownerHE.Get(), static_cast<float>(attackProp.damage), hitPoint,
                  start ? start->forward() : Engine::Vector3::zero, 0.0f);
}

// The damage amount comes from attackProp; everything else is passed on as the caller gave it,
// with no check for hitting the owner.
void Lazer_PowerUp::InflictDamageEvent(DamageType damageType, HitEntity* owner, HitEntity* victim,
                                       const Engine::Vector3& hitPoint, const Engine::Vector3& hitVector,
                                       float defenceReduction) {
    if (victim) victim->OnHit(damageType, owner, static_cast<float>(attackProp.damage), hitPoint, hitVector, defenceReduction);
}

}  // namespace Game::Character::CharacterController
