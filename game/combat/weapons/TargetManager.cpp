/*
 * Two chains run here. For the crosshair, a timed search picks a target, Update turns it into a
 * wanted screen point, and a smoothed position follows that point. For shots, the ShootAt,
 * ShootFromAt and ShootFromCamera variants work out an origin and a unit direction and end in
 * CastWithRay, which fills the shared result. The chains meet at the crosshair's screen position:
 * ShootFromCamera aims through it, so a crosshair drawn to a target bends the shot as well.
 */
#include "game/combat/weapons/TargetManager.h"

#include "game/camera/CameraManager.h"
#include "game/combat/weapons/CombatRelations.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/RayHitComparer.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/KessaErrors.h"
#include "game/hero/damage/HitEntity.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/vehicles/VehicleStatus.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

#include <array>

using Game::Character::CharacterController::HitEntity;
using Game::GlobalComponent::BaseProfile;

namespace Game::Weapons {

namespace {
Engine::Ref<TargetManager> g_instance;
const Engine::Color kTargetColor(1.0f, 0.0f, 0.0f, 1.0f);
}  // namespace

TargetManager* TargetManager::Instance() { return g_instance.Get(); }

Game::Character::CharacterController::Player* TargetManager::CurrentHero() {
    const auto* players = Game::Character::CharacterController::PlayerManager::Instance();
    return players ? players->Player.Get() : nullptr;
}

void TargetManager::DeclareMessages(Engine::MessageTable& table) {
    table.Add("ChangeAutoAim", &TargetManager::ChangeAutoAim);
}

void TargetManager::Awake() {
    g_instance = this;
    // A negative number here switches off the second ray behind vehicles in CastWithRay.
    chatacterLayerNumber = Engine::LayerMask::TryNameToLayer("Character");
}

void TargetManager::OnDestroy() {
    // The slot is cleared only while it still names this manager; another one that awoke later has
    // taken it over and must keep it.
    if (g_instance == this) g_instance = nullptr;
}

void TargetManager::Start() {
    player = CurrentHero();
    castResult = CastResult{};
    if (!Camera.Get()) {
        if (const auto* cameras = Game::Character::CameraManager::Instance()) Camera = cameras->GetViewCamera();
    }
    if (!CrosshairImage.Get()) Engine::Log::Warning("Crosshair Image is not set!");
    // Without both the image and its resting place no search ever starts, so there is no target,
    // and the stored switch is not read.
    if (CrosshairImage.Get() && CrosshairStart.Get()) {
        crosshairImagePosition = CrosshairStartPoint();
        StartRoutine(AutoAimSearchLoop());
        LoadAutoAim();
    } else {
        UseAutoAim = false;
    }
}

Engine::Camera* TargetManager::AimCamera() const {
    if (Engine::Camera* camera = Camera.Get()) return camera;
    return Engine::Camera::main();
}

float TargetManager::FarClip() const {
    const Engine::Camera* camera = AimCamera();
    return camera ? camera->farClipPlane() : 1000.0f;
}

Engine::Vector3 TargetManager::CrosshairStartPoint() const {
    if (const Engine::RectTransform* start = CrosshairStart.Get()) return start->transform()->position();
    // The middle of the screen stands in: 1920 by 1080 gives (960, 540).
    return Engine::Vector3(Engine::Screen::width() * 0.5f, Engine::Screen::height() * 0.5f, 0.0f);
}

Engine::Vector3 TargetManager::CurrCrosshairPosition() const {
    if (const Engine::UI::Image* image = CrosshairImage.Get()) return image->transform()->position();
    return CrosshairStartPoint();
}

// Goes through the resting place and not through the crosshair as drawn. A search along the moved
// crosshair would keep finding the target it already follows, even after the player has turned
// away.
Engine::Ray TargetManager::GetCameraScreenPointToRay() const {
    const Engine::Camera* camera = AimCamera();
    if (!camera) return Engine::Ray(Engine::Vector3::zero, Engine::Vector3::forward);
    return camera->ScreenPointToRay(CrosshairStartPoint());
}

Engine::Vector3 TargetManager::TargetLocalOffset() const {
    const Engine::Transform* t = AutoAimTarget.Get();
    if (!t) return Engine::Vector3::zero;
    // Built from the target's present axes on each call, so the aim point turns with the body
    // between two searches.
    return t->right() * autoAimOffset.x + t->up() * autoAimOffset.y + t->forward() * autoAimOffset.z;
}

// The hits are not taken to be in order of distance, so the nearest is picked by comparison. With
// the owner's own collider at 0.4 and others at 6 and 3, the one at 3 wins. With no self to leave
// out, a plain ray cast does the work. When every hit is skipped, the result is false and hit
// stays as it was.
bool TargetManager::RaycastPast(const Engine::Ray& ray, float range, int layerMask, const HitEntity* self,
                                Engine::RaycastHit& hit) {
    if (!self) return Engine::Physics::Raycast(ray, hit, range, layerMask);
    std::array<Engine::RaycastHit, 8> hits;
    const int count = Engine::Physics::RaycastNonAlloc(ray, hits, range, layerMask);
    const RayHitComparer nearer;
    const Engine::RaycastHit* best = nullptr;
    for (int i = 0; i < count; ++i) {
        const Engine::RaycastHit& candidate = hits[static_cast<std::size_t>(i)];
        const Engine::Collider* collider = candidate.collider();
        // Looks up through the parents, so a collider on a child object of the owner counts as his
        // too.
        if (!collider || collider->GetComponentInParent<HitEntity>(true) == self) continue;
        if (!best || nearer.Compare(candidate, *best) < 0) best = &candidate;
    }
    if (!best) return false;
    hit = *best;
    return true;
}

// --- the auto-aim switch -------------------------------------------------------------------------------------------

void TargetManager::LoadAutoAim() {
    try {
        UseAutoAim = BaseProfile::ResolveValue<bool>(AutoAimKey, true);
    } catch (const Engine::Error&) {
        // A stored value of another kind: the switch reads as on.
        UseAutoAim = true;
    }
    // Set without notifying: a notified toggle would call ChangeAutoAim, which would flip the
    // value just loaded and store it.
    if (Engine::UI::Toggle* toggle = AutoAimToggle.Get()) toggle->SetIsOnWithoutNotify(UseAutoAim);
}

void TargetManager::SaveAutoAim() { BaseProfile::StoreValue(UseAutoAim, AutoAimKey); }

void TargetManager::ChangeAutoAim() {
    UseAutoAim = !UseAutoAim;
    if (Engine::UI::Toggle* toggle = AutoAimToggle.Get()) toggle->SetIsOnWithoutNotify(UseAutoAim);
    // Once the switch is off, Update no longer moves the image, so it would stay wherever the last
    // target had drawn it.
    if (Engine::UI::Image* image = CrosshairImage.Get()) image->transform()->SetPosition(CrosshairStartPoint());
    SaveAutoAim();
}

// --- auto-aim and the crosshair ------------------------------------------------------------------------------------

Engine::Routine TargetManager::AutoAimSearchLoop() {
    while (true) {
        SearchAutoAimTarget();
        // The rate is read anew in every round, so a changed value counts from the next wait on.
        co_await Engine::WaitSeconds(aimingUpdateRate);
    }
}

void TargetManager::SearchAutoAimTarget() {
    // Cleared first, so that each early return below leaves no target instead of an outdated one.
    AutoAimTarget = nullptr;
    if (!enabled()) return;
    const Engine::Camera* camera = AimCamera();
    if (!camera) return;
    // A hero who came after the manager started is looked up when first needed.
    if (!player.Get()) player = CurrentHero();
    Engine::RaycastHit hit;
    if (!RaycastPast(GetCameraScreenPointToRay(), camera->farClipPlane(), AimingLayerMask, player.Get(), hit)) return;
    Engine::Transform* body = hit.transform();
    HitEntity* entity = body ? body->gameObject()->GetComponent<HitEntity>() : nullptr;
    // Faction plays no part here; whether the entity may be shot is decided in CastWithRay.
    if (!entity || entity->Dead) return;
    AutoAimTarget = entity->transform();
    autoAimOffset = entity->NpcShootVectorOffset;
}

// Moves a share of the remaining way each frame: speed 1 and a frame of 0.02 s cover 2 percent of
// it. The clamp keeps a long frame from passing the goal. The goal is the one set by the previous
// update, since UpdateCrosshair runs last. The smoothed position moves on even with auto-aim off,
// so switching it on does not start from an old place.
void TargetManager::Update() {
    const float t = Engine::Mathf::Clamp01(autoAimPositioningSpeed * Engine::Time::deltaTime());
    ropeAimPosition = Engine::Vector3::Lerp(ropeAimPosition, crosshairImagePosition, t);
    Engine::UI::Image* image = CrosshairImage.Get();
    if (UseAutoAim && image) image->transform()->SetPosition(ropeAimPosition);
    UpdateCrosshair();
}

void TargetManager::UpdateCrosshair() {
    Engine::UI::Image* image = CrosshairImage.Get();
    if (!image) return;
    if (HideCrosshair) {
        image->SetEnabled(false);
        return;
    }
    image->SetEnabled(true);
    const Engine::Transform* target = AutoAimTarget.Get();
    if (!target) {
        crosshairImagePosition = CrosshairStartPoint();
        image->SetColor(CrosshairColor);
        return;
    }
    if (MoveCrosshair) {
        const Engine::Camera* camera = AimCamera();
        // Worked out every frame, so the goal follows a moving target although the search itself
        // runs far less often. Without a camera the last goal stays.
        if (camera) crosshairImagePosition = camera->WorldToScreenPoint(target->position() + TargetLocalOffset());
    } else {
        crosshairImagePosition = CrosshairStartPoint();
    }
    // The target colour needs the switch as well, because targets are searched for even when
    // auto-aim is off.
    image->SetColor(ColorCrosshair && UseAutoAim ? kTargetColor : CrosshairColor);
}

// --- shot casts ----------------------------------------------------------------------------------------------------

bool TargetManager::IsEnemyOf(const HitEntity* owner, const HitEntity* entity) {
    using Game::Character::CharacterController::Faction;
    if (!entity || entity == owner || entity->Dead) return false;
    // A shot without owner is judged as coming from NoneFaction.
    return !IsFriendly(owner ? owner->Faction : Faction::NoneFaction, entity->Faction);
}

// The direction must have length 1, because the end point and the reported vector are taken from
// it unchanged; the callers here normalise it. The result is first filled in as a miss, since it
// still holds the previous cast, and each later step refines it, so every early return leaves a
// complete answer. A miss from (0, 1, 0) along (0, 0, 1) with range 50 ends at (0, 1, 50).
const CastResult& TargetManager::CastWithRay(HitEntity* owner, const Engine::Vector3& origin,
                                             const Engine::Vector3& direction, float range) {
    if (range <= 0.0f) range = FarClip();
    CastResult& result = castResult;
    result.TargetObject = nullptr;
    result.HitEntity = nullptr;
    result.TargetType = TargetType::None;
    result.HitVector = direction;
    result.RayLength = range;
    result.HitPosition = origin + direction * range;

    Engine::RaycastHit hit;
    // A bullet passes through sensor volumes (the hero's character sensor, an NPC's sight sphere).
    if (!Engine::Physics::Raycast(origin, direction, hit, range, ShootingLayerMask, Engine::QueryTriggerInteraction::Ignore))
        return result;
    Engine::GameObject* hitObject = hit.collider() ? hit.collider()->gameObject() : nullptr;
    result.TargetObject = hitObject;
    result.TargetType = TargetType::Default;
    result.HitPosition = hit.point();
    result.RayLength = Engine::Vector3::Distance(origin, hit.point());

    HitEntity* entity = hitObject ? hitObject->GetComponent<HitEntity>() : nullptr;
    // The owner's own collider stops the ray like a wall: the type stays Default and no entity is
    // reported.
    if (entity == owner) return result;
    result.HitEntity = entity;
    // A friendly or dead entity is still reported in HitEntity, but with type Default; the type
    // Enemy is what marks a permitted victim.
    if (!IsEnemyOf(owner, entity)) return result;
    result.TargetType = TargetType::Enemy;
    if (!dynamic_cast<Game::Vehicle::VehicleStatus*>(entity)) return result;

    // People inside: the ray goes on behind the vehicle and takes whoever it may shoot there.
    if (chatacterLayerNumber < 0) return result;
    Engine::RaycastHit behind;
    // The mask holds the character layer alone, so the vehicle's own colliders on other layers do
    // not stop this ray. Layer 8 would give the mask 256.
    if (!Engine::Physics::Raycast(hit.point(), direction, behind, VehiclePierceRange, 1 << chatacterLayerNumber)) {
        return result;
    }
    Engine::GameObject* behindObject = behind.collider() ? behind.collider()->gameObject() : nullptr;
    HitEntity* inside = behindObject ? behindObject->GetComponent<HitEntity>() : nullptr;
    // With nobody to shoot behind the hit point, the vehicle itself remains the victim.
    if (!IsEnemyOf(owner, inside)) return result;
    // Only the entity and the position change to the person; TargetObject and RayLength still
    // describe the hit on the vehicle.
    result.HitEntity = inside;
    result.HitPosition = behind.point();
    return result;
}

const CastResult& TargetManager::ShootAt(HitEntity* owner, const Engine::Vector3& direction, float range) {
    const Engine::Vector3 base = owner ? owner->transform()->position() : Engine::Vector3::zero;
    // The hold offset is added in world axes, so it does not turn with the owner.
    return CastWithRay(owner, base + HumanoidWeaponHoldPosition, direction.normalized(), range);
}

const CastResult& TargetManager::ShootFromAt(HitEntity* owner, const Engine::Vector3& origin,
                                             const Engine::Vector3& direction, float range) {
    return CastWithRay(owner, origin, direction.normalized(), range);
}

// Works in two casts. The first runs from the camera through the crosshair to the far clip
// distance and yields the aim point; the second runs from the gun's origin towards that point and
// decides what is hit. The range limits the second cast alone, so a short-ranged gun still aims at
// distant things.
const CastResult& TargetManager::ShootFromCamera(HitEntity* owner, const Engine::Vector3& scatter,
                                                 Engine::Vector3& shotDirection, float range, RangedWeapon* gun,
                                                 bool humanoidOrigin) {
    if (range <= 0.0f) range = FarClip();
    // With no gun passed in, the hero's current weapon lends its muzzle, provided it is a ranged
    // one.
    if (!gun) {
        using Game::Character::CharacterController::PlayerManager;
        const PlayerManager* players = PlayerManager::Instance();
        const WeaponController* weapons = players ? players->WeaponController.Get() : nullptr;
        gun = weapons ? dynamic_cast<RangedWeapon*>(weapons->CurrentWeapon()) : nullptr;
    }
    const Engine::Transform* muzzle = gun ? gun->Muzzle.Get() : nullptr;
    const Engine::Camera* camera = AimCamera();

    // Origin: without a gun or muzzle the shot leaves from the owner's hold position, as ShootAt does.
    Engine::Vector3 origin;
    if (muzzle && humanoidOrigin && owner) {
        const Engine::Transform* body = owner->transform();
        const Engine::Vector3 local = body->InverseTransformPoint(muzzle->position());
        // Keeps the muzzle's sideways place but drops its height and reach: a local muzzle at
        // (0.3, 1.4, 0.8) with hold height 1 gives (0.3, 1, 0).
        origin = body->TransformPoint(local.x, HumanoidWeaponHoldPosition.y, 0.0f);
    } else if (muzzle) {
        origin = muzzle->position();
    } else if (owner) {
        origin = owner->transform()->position() + HumanoidWeaponHoldPosition;
    } else if (camera) {
        origin = camera->transform()->position();
    }

    Engine::Vector3 direction;
    if (camera) {
        const Engine::Ray ray = camera->ScreenPointToRay(CurrCrosshairPosition());
        const float aimRange = camera->farClipPlane();
        Engine::RaycastHit hit;
        const bool aimed = RaycastPast(ray, aimRange, ShootingLayerMask, owner, hit);
        // Aiming at the open sky hits nothing, so the far end of the camera ray serves as the aim
        // point.
        const Engine::Vector3 aimPoint = aimed ? hit.point() : ray.GetPoint(aimRange);
        direction = (aimPoint - origin).normalized();
        // An aim point between camera and muzzle would send the shot back towards the shooter.
        // With the muzzle at z 1 facing forward and the aim point at z 0.5, the dot product is
        // negative and the camera's forward is used. A muzzle implies a gun, so gun is not null
        // here.
        if (muzzle && !gun->IgnoreMuzzleDirection && Engine::Vector3::Dot(direction, muzzle->forward()) < 0.0f) {
            direction = camera->transform()->forward().normalized();
        }
    } else {
        direction = owner ? owner->transform()->forward() : Engine::Vector3::forward;
    }
    // Scatter is added to a unit vector, so its length sets the angle: 0.1 at right angles tilts
    // the shot by about 5.7 degrees. Normalising again restores the unit length CastWithRay needs,
    // and the caller receives the direction with scatter included.
    direction = (direction + scatter).normalized();
    shotDirection = direction;
    return CastWithRay(owner, origin, direction, range);
}

const CastResult& TargetManager::ShootFromCamera(HitEntity* owner, const Engine::Vector3& scatter, RangedWeapon* gun) {
    Engine::Vector3 ignored;
    // Without a gun the range is 0, which the long form turns into the far clip distance.
    return ShootFromCamera(owner, scatter, ignored, gun ? gun->AttackDistance : 0.0f, gun, false);
}

}  // namespace Game::Weapons
