#pragma once
// The scene's targeting service. It owns the on-screen crosshair, looks for an auto-aim target under it
// twice a second and glides the crosshair onto it, and casts the shot rays of every gun: from the camera
// through the crosshair to find the aim point, then from the muzzle to that point. A hit on a vehicle goes on
// a short way behind it, so shots reach the people inside. Every cast overwrites the one shared CastResult;
// callers read it before the next cast.
#include "game/hero/damage/WeaponNameList.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace Game::Character::CharacterController {
class HitEntity;
class Player;
}  // namespace Game::Character::CharacterController

namespace Game::Weapons {

class RangedWeapon;

enum class TargetType { Enemy = 0, Default = 1, UseObject = 2, None = 3 };

class CastResult {
public:
    Engine::Ref<Engine::GameObject> TargetObject;
    // The hit point, or the end of the ray when nothing was hit.
    Engine::Vector3 HitPosition;
    Weapons::TargetType TargetType = Weapons::TargetType::None;
    Engine::Ref<Game::Character::CharacterController::HitEntity> HitEntity;
    // The ray's unit direction.
    Engine::Vector3 HitVector;
    // From the ray's origin to the hit point, or the full range.
    float RayLength = 0.0f;
};

class TargetManager : public Engine::Behaviour {
    ENGINE_COMPONENT(TargetManager)
public:
    // Metres the ray goes on behind a hit vehicle.
    static constexpr float VehiclePierceRange = 4.0f;
    static constexpr const char* AutoAimKey = "AutoAim";

    Engine::LayerMask AimingLayerMask;
    Engine::LayerMask ShootingLayerMask;
    Game::Character::CharacterController::WeaponNameList weaponsWithoutAim =
        Game::Character::CharacterController::WeaponNameList::None;
    bool HideCrosshair = false;
    CastResult castResult;
    Engine::Ref<Engine::UI::Image> CrosshairImage;
    Engine::Color CrosshairColor = Engine::Color::white;
    // The crosshair's resting place; its position is a screen point.
    Engine::Ref<Engine::RectTransform> CrosshairStart;
    float autoAimPositioningSpeed = 1.0f;
    // Seconds between two auto-aim searches.
    float aimingUpdateRate = 0.5f;
    // The screen point the crosshair glides towards.
    Engine::Vector3 crosshairImagePosition;
    static inline int chatacterLayerNumber = -1;
    bool UseAutoAim = false;
    Engine::Ref<Engine::UI::Toggle> AutoAimToggle;
    // With a target, the crosshair goes to the target (set by the hero's physics step).
    bool MoveCrosshair = false;
    // With a target and auto-aim on, the crosshair turns red.
    bool ColorCrosshair = false;
    Engine::Ref<Engine::Transform> AutoAimTarget;
    Engine::Ref<Engine::Camera> Camera;
    // Height of a humanoid's shot origin, and the origin of shots without muzzle.
    Engine::Vector3 HumanoidWeaponHoldPosition = Engine::Vector3(0.0f, 1.0f, 0.0f);
    Engine::Vector3 ropeAimPosition;
    Engine::Ref<Game::Character::CharacterController::Player> player;
    // The target's aim offset in its own axes.
    Engine::Vector3 autoAimOffset;

    // The scene's targeting manager; null when there is none.
    static TargetManager* Instance();

    // The shot from the camera through the crosshair: origin at the gun's muzzle (level with it sideways at
    // hold height in the owner's vertical plane with humanoidOrigin), or at the owner's hold position when
    // there is no gun or muzzle. shotDirection receives the final direction.
    const CastResult& ShootFromCamera(Game::Character::CharacterController::HitEntity* owner,
                                      const Engine::Vector3& scatter, Engine::Vector3& shotDirection, float range,
                                      RangedWeapon* gun, bool humanoidOrigin);
    // Short form: the gun's range, muzzle origin.
    const CastResult& ShootFromCamera(Game::Character::CharacterController::HitEntity* owner,
                                      const Engine::Vector3& scatter, RangedWeapon* gun);
    const CastResult& CastWithRay(Game::Character::CharacterController::HitEntity* owner, const Engine::Vector3& origin,
                                  const Engine::Vector3& direction, float range);
    // From the owner's hold position.
    const CastResult& ShootAt(Game::Character::CharacterController::HitEntity* owner, const Engine::Vector3& direction,
                              float range);
    const CastResult& ShootFromAt(Game::Character::CharacterController::HitEntity* owner, const Engine::Vector3& origin,
                                  const Engine::Vector3& direction, float range);
    // The camera ray through the crosshair's resting place.
    Engine::Ray GetCameraScreenPointToRay() const;
    // The target's aim offset in world axes; zero without a target.
    Engine::Vector3 TargetLocalOffset() const;
    Engine::Vector3 RopeAimPosition() const { return ropeAimPosition; }
    Engine::Vector3 CurrCrosshairPosition() const;
    // The camera shots are cast from: Camera, else the main camera; null when there is neither.
    Engine::Camera* AimCamera() const;
    // The far clip distance of the targeting camera (what a range of 0 or less stands for).
    float FarClip() const;
    // The nearest hit along the ray that is not a collider of `self` (a ray from the camera over the hero's
    // shoulder may pass through his own body first).
    static bool RaycastPast(const Engine::Ray& ray, float range, int layerMask,
                            const Game::Character::CharacterController::HitEntity* self, Engine::RaycastHit& hit);

    // The profile switch "AutoAim" (default on; a value of another type reads as on).
    void LoadAutoAim();
    void SaveAutoAim();
    // Bound to the settings toggle.
    void ChangeAutoAim();

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine AutoAimSearchLoop();
    void SearchAutoAimTarget();
    void UpdateCrosshair();
    // The hero now controlled (the player manager's).
    static Game::Character::CharacterController::Player* CurrentHero();
    Engine::Vector3 CrosshairStartPoint() const;
    // An entity the owner may shoot: not the owner, alive, not friendly to him.
    static bool IsEnemyOf(const Game::Character::CharacterController::HitEntity* owner,
                          const Game::Character::CharacterController::HitEntity* entity);
};

}  // namespace Game::Weapons
