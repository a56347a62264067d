#pragma once
// The hero: a Human the player steers. Every physics step he reads the controls, runs his movement state
// machine, names the camera set of his state, spends and refills stamina, notices swimming and drowning, walks
// himself to a vehicle door when asked, and hands one Input to his animation controller, which moves the body
// (Player.cpp: his set-up, landings, death and resurrection; PlayerPhysicsStep.cpp: the physics step).
#include "game/camera/InputFilter.h"
#include "game/hero/Human.h"
#include "game/hero/Input.h"
#include "game/hero/StatsManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game::Character {
namespace Modes {
class CameraMode;
}
namespace Input {
class InputManager;
}
}  // namespace Game::Character
namespace Game::Character::CharacterController {
class CharacterSensor;
}
namespace Game::GlobalComponent::HelpfulAds {
class HelpfullAdsManager;
}  // namespace Game::GlobalComponent::HelpfulAds
namespace Game::Character::CharacterController {
class DontGoThroughThings;
}
namespace Game::Enemy {
class DriverStatus;
}  // namespace Game::Enemy
namespace Game::Character::CharacterController {
class PlayerInteractionsManager;
}
namespace Game::Vehicle {
class DrivableVehicle;
}
namespace Game::Shop {
class PlayerStoreProfile;
}

namespace Game::Character::CharacterController {

class Player : public Human {
    ENGINE_COMPONENT(Player)
public:
    enum class MoveState { Default = 0, Aim = 1, Crouch = 2, Sprint = 3, FlyX = 4, FlySprint = 5, FlyAim = 6 };

    // This step's controls.
    class Inputs {
    public:
        bool crouch = false;
        // x strafe, y forward, each -1 … 1.
        Engine::Vector2 moveInput;
        bool sprint = false;
        bool reset = false;
        bool jump = false;
        bool shootRope = false;
        bool fly = false;
    };

    static constexpr float FallVelocityTreshhold = 10.0f;
    // Seconds of the door walk after which he gets in at once.
    static constexpr float MoveToCarTimeout = 10.0f;
    // km/h above which the target vehicle restarts the door walk's count.
    static constexpr float BlocketMoveToCarSpeed = 7.0f;
    static constexpr float StaminaRefillDelayTimeout = 1.5f;
    // Metres beyond which the door walk is given up.
    static constexpr float RangeToStop = 15.0f;
    // Squared metres to the door point at which the door walk ends.
    static constexpr float DistanceForDoor = 0.5f;
    // The layer "SmallDynamic"; looked up by the first hero that runs.
    static inline int smallDynamicLayerNumber = -1;
    // The layer of breakable props.
    static constexpr const char* BreakableLayerName = "BigBreakables";
    // A prop on that layer that he runs or ropes into breaks loose.
    static void BreakIfBreakable(Engine::GameObject* object);

    bool DebugLog = false;
    // His upgradable stats and his stamina.
    StatsManager stats;
    // The low-stamina warning.
    Engine::Ref<Engine::AudioSource> StaminaAduioSource;
    // He walks by default and the walk button makes him run.
    bool WalkByDefault = false;
    // He walks himself to a vehicle door.
    bool MoveToCar = false;
    Engine::Ref<Engine::Transform> CarToMove;
    // Path follower of the door walk only; disabled otherwise.
    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<Engine::RigidBody> rigidbody;
    Engine::Ref<Game::Character::CharacterController::CharacterSensor> CharacterSensor;
    // Layers that can block a vehicle door.
    Engine::LayerMask BlockedLayerMask = 0;
    // Stamina per second of sprinting, of fast flying (from the stats), of swimming; per jump.
    float StaminaPerSprint = 0.4f;
    float StaminaPerFlySprint = 0.4f;
    float StaminaPerSwim = 0.4f;
    float StaminaPerJump = 5.0f;
    // Countdown before stamina refills.
    float StaminaRefillDelay = 1.5f;
    // Hard landings explode.
    bool UseSuperLandingExplosion = false;
    Engine::Ref<Engine::GameObject> LandingExplosionPrefab;
    Engine::Vector3 LandingExplosionOffset{0.0f, 0.03f, 0.0f};
    // Landing speed that sets off a superhero landing, with the per-axis weights of the landing velocity.
    float TriggerSpeed = 5.0f;
    Engine::Vector3 TriggerSpeedMults{0.0f, 1.0f, 0.0f};
    Engine::Vector3 ExplosionOffset{0.0f, -0.1f, 0.0f};
    // His driver status inside vehicles.
    Engine::Ref<Engine::GameObject> DriverStatusPrefab;
    Engine::Ref<Game::Enemy::DriverStatus> InitiatedDriverStatus;
    Engine::Ref<Engine::GameObject> initiatedDriverStatusGO;
    std::vector<std::shared_ptr<Engine::AudioClip>> FlySounds;
    Engine::Event<> PlayerDisableEvent;
    Engine::Event<> PlayerEnableEvent;
    Engine::Vector3 lookPos;
    // The game camera.
    Engine::Ref<Engine::Transform> cam;
    Engine::Vector3 camForward;
    // World move direction of this step.
    Engine::Vector3 move;
    Engine::Ref<Game::Character::Input::InputManager> inputManager;
    // Smoothing of the door walk's direction.
    Game::Character::Input::InputFilter velocityFilter{10, 1.0f};
    MoveState state = MoveState::Default;
    // Seconds spent on the door walk.
    float MoveToCarTimer = 0.0f;
    Inputs inputsXV;
    Engine::Ref<Game::Character::Modes::CameraMode> mode;
    Engine::Ref<PlayerInteractionsManager> playerInteractionsManager;
    Engine::Ref<Game::Character::CharacterController::DontGoThroughThings> dontGoThroughThings;
    float prevSwitchWeapon = 0.0f;
    Engine::Ref<Game::Shop::PlayerStoreProfile> playerProfile;
    // Raised after every get-in (true) and get-out (false).
    std::function<void(bool isIn)> PlayerGetInOutVehicleEvent;
    // Time of the last flying toggle.
    float moveStateSwitchTime = 0.0f;
    // Default, or FlyX while flying mode is on.
    MoveState defMoveState = MoveState::Default;
    // The next step adopts defMoveState.
    bool needToSwitchDefMoveState = false;
    // The near-walls flying camera set is active.
    bool nearWalls = false;
    std::string DangerMessage;
    bool FlyingSound = false;
    // Blob shadow shown while he is enabled.
    Engine::Ref<Engine::GameObject> shadowObjectP;
    // Run when his object is disabled with no health left.
    Engine::Event<> playerDiedCall;
    Game::Character::CharacterController::Input charInput;
    // Combo aiming is on (the hero power-ups write it).
    bool comboAimingBool = false;
    bool useDangerIndicator = false;
    // Steps counted for the break-sphere test.
    int bCounter = 0;
    Engine::Vector3 origHipLoc;
    Engine::Ref<Engine::Transform> hipsNew1;

    // Flying mode is on.
    bool IsFlying() const { return defMoveState == MoveState::FlyX; }
    // Flying above the animation controller's ceiling.
    bool ToHighToFly() const;
    bool IsSprinting() const { return state == MoveState::Sprint || state == MoveState::FlySprint; }
    // The camera's forward mirrored to his front when it points behind him; his forward without a camera.
    Engine::Vector3 LookVector() const;
    Game::Weapons::WeaponController* WeaponController();
    bool comboAiming() const { return comboAimingBool; }
    void SetComboAiming(bool on) { comboAimingBool = on; }

    // true: flying becomes his default; false: back to walking. The next step switches.
    void flyFunc(bool val);
    void ResetMoveState();
    void AbortMoveToCar() { MoveToCar = false; }
    // His jump's stamina cost.
    void ChangeStaminaForJump();
    void ProceedStamina();
    bool CheckDrowning();
    virtual void Swim();
    void Footsteps() override;
    // Keeps only the yaw of his rotation.
    void ResetRotation();

    // Vehicle hooks (PlayerVehicleHooks.cpp). isInOut true gets in; crash leaves at once, without the exit
    // animation.
    void GetInOutVehicle(bool isInOut, bool force, Game::Vehicle::DrivableVehicle* vehicle, bool crash);
    void EnterToVehicleInstantly(Game::Vehicle::DrivableVehicle* vehicle);
    void ForcedOutOfTheVehicle(const Engine::Vector3& offset, Game::Vehicle::DrivableVehicle* vehicle);
    void JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool lookOnVehicleFirst,
                            bool jumpInAir, bool revertYRotateOnFinish, Game::Vehicle::DrivableVehicle* vehicle);
    // His hit target inside the vehicle: taken from the pool getting in, returned getting out.
    void ProceedDriverStatus(Game::Vehicle::DrivableVehicle* vehicle, bool isGettingIn, float delayedActivateTime);
    void DelayedDriverStatusActivator();
    // His hips back at their stored local position.
    void setHPosZ();
    // Moves him by offset at the end of this frame.
    void ApplyOffset(const Engine::Vector3& offset);
    static void DeclareMessages(Engine::MessageTable& messages);

    // Set-up, stats, landings.
    void Initialization(bool setUpHealth) override;
    void UpdateStats();
    void UpdateOnFallImpact();
    void OnFallImpact(const Engine::Vector3& velocity);
    void OnFallImpactSuperhero(const Engine::Vector3& velocity);
    void LandingExplosion();

    // Heals him (up to his maximum) and by the same amount his driver status and his ragdoll's status.
    void AddHealth(float amount);
    bool CheckIsPlayerWeapon(const Game::Weapons::Weapon* weapon);
    // One stack of the ammunition of the weapon in his hand.
    void AddAmmoForCurrentWeapon();
    // Hides his on-foot self while he sits in a package car (his other behaviours, colliders, renderers and
    // animator off, his body kinematic), or gives it back.
    void playerRccSitFunc(bool sit);
    void ShowWeapon();
    void LostCurrentWeapon();
    // The hero drops nothing.
    void DropPickup() override {}
    // Ends his current ragdoll at once.
    void ResetRagdoll();

    using Human::ReplaceOnRagdoll;
    void ReplaceOnRagdoll(bool canWakeUp, Engine::GameObject*& initRagdoll, bool isDrowning) override;
    void OnCollisionSpecific(const Engine::Collision& collision) override;
    void VelocityCheck() override;
    void OnDieSpecific() override;
    // Marks himself dead first, so the base death road reports nothing; the death manager takes over.
    void OnDie() override;
    void Resurrect() override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

protected:
    // His body armour takes the whole hit while it has any left; an owned health kit saves him from a melee or
    // bullet death (both only while he is the hub's hero).
    bool HitTakenElsewhere(DamageType damageType, float damage) override;
    bool SavedFromDeath(DamageType damageType) override;

private:
    bool IsTheHero() const;
    void OnDieAction();
    // The door walk, or the camera-relative move.
    void MoveToCarFunction(const Engine::Vector2& moveInput);
    // Steps 1-5 of the movement state machine.
    void UpdateMoveState(bool gunAim);
    void NameCameraSet(MoveState previous);
    void BreakSphereTest();
    bool SwimCheck() const;
    void PlayWaterSplash();
    void ClearAttackState();
    // The character panel's foot (0) or flying (1) sub-panel.
    static void ShowFootOrFlyPanel(int subPanel);
    Game::Character::Modes::CameraMode* CurrentCameraMode() const;

    // The camera's landing dip, and the shake that loops while he sprints.
    void PlayFallEffect(float impactVelocity);
    void SprintShakeEffect(bool play);

    Engine::Routine JumpOutRoutine(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool jumpInAir,
                                   bool revertYRotateOnFinish);
    Engine::Routine ApplyOffsetAtEndOfFrame(Engine::Vector3 offset);
    // On or off: the on-foot parts (animation controller, collider, anti-tunnelling, sensor).
    void SwitchOnFootParts(bool on);

    // The scene's offers of help, looked up at set-up.
    Engine::Ref<Game::GlobalComponent::HelpfulAds::HelpfullAdsManager> helpfullAds_;
    // What playerRccSitFunc hid.
    std::vector<Engine::Ref<Engine::Component>> rccHidden_;
    bool rccBodyWasKinematic_ = false;
};

}  // namespace Game::Character::CharacterController
