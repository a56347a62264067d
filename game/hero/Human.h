#pragma once
// A hit entity with a humanoid body: footsteps and splashes, swimming and drowning, knock-downs by bumps and by
// speed, and the replacement of the body by a ragdoll that may get up again. Base of the hero.
#include "game/combat/AttackState.h"
#include "game/combat/powers/Transformer.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/foundation/IInitable.h"
#include "game/foundation/SlowUpdateProc.h"
#include "game/hero/IRopeDraggable.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"

#include <memory>
#include <vector>

namespace Game::Enemy {
class RagdollDrowning;
}  // namespace Game::Enemy
namespace Game::Character::CharacterController {
class RagdollWakeUper;
class WaterSensor;
class AnimationController;
}  // namespace Game::Character::CharacterController

namespace Game::Character::CharacterController {

class Human : public HitEntity, public Game::GlobalComponent::IInitable, public RopeNamespace::IRopeDraggable {
    ENGINE_COMPONENT(Human)
public:
    using AttackState = Game::Character::CharacterController::AttackState;
    using AnimationController = Game::Character::CharacterController::AnimationController;

    static constexpr float OnBackCollisionRelativeForceCouter = 2.0f;
    static constexpr float OnBigDynamicCollisionForceCounter = 3.0f;
    static constexpr float OnCollisionDamageCounter = 1.0f;
    static constexpr float VelocityReduction = 5.0f;
    static constexpr float VelocityTreshold = 35.0f;
    static constexpr float AlarmShoutRange = 20.0f;
    static constexpr float MinVelocityToFall = 22.0f;
    static constexpr float CheckSpeedTime = 2.0f;
    static constexpr float lowInputMultiplier = 4.0f;
    static constexpr float MinPlayerHealthToHealthPack = 50.0f;

    // The layers "Character" and "BigDynamic"; looked up by the first human created.
    static inline int chatacterLayerNumber = -1;
    static inline int bigDynamicLayerNumber = -1;

    Engine::Ref<Engine::AudioSource> AudioSource;
    Engine::Ref<Engine::AudioSource> footStepSource;
    std::vector<std::shared_ptr<Engine::AudioClip>> footsteps;
    bool IsSwiming = false;
    bool IsDrowning = false;
    std::vector<std::shared_ptr<Engine::AudioClip>> SwimSplashes;
    // Height of the swimming body relative to the water surface.
    float SwimOffset = -1.6f;
    float SwimLerpMult = 5.0f;
    // Drowning damage per second.
    float DamagePerDrow = 10.0f;
    Engine::Ref<Engine::ParticleSystem> WaterEffect;
    // Template of this body's ragdoll.
    Engine::Ref<Engine::GameObject> Ragdoll;
    // Template of the wake-up component; without one bumps never knock the human down and its ragdolls stay.
    Engine::Ref<Engine::GameObject> RagdollWakeUper;
    // Seconds after which a final ragdoll is cleared (0: never).
    float DestroyTime = 0.0f;
    // Layer given to ragdoll bones.
    int LayerNumber = 12;
    Engine::Ref<Engine::GameObject> PickupPrefab;
    // The animated model.
    Engine::Ref<Engine::GameObject> rootModel;
    bool IsTransformer = false;
    Engine::Ref<Game::Character::CharacterController::Transformer> Transformer;
    // Bumps below this collision damage are ignored.
    float OnCollisionKnockingTreshold = 10.0f;
    Engine::Ref<Engine::GameObject> currentRagdoll;
    Engine::Ref<Game::Enemy::RagdollDrowning> ragdollDrowning;
    // Time at which the final ragdoll is cleared; 0 when none.
    float DestroyRagdollTime = 0.0f;
    Engine::Ref<AnimationController> animController;
    Engine::Ref<Game::Weapons::WeaponController> weaponController;
    bool rdCollInvul = false;
    int rdCollInvulCount = 0;
    float timeToClipEnd = 0.0f;
    int footstepIndex = 0;
    int SplashIndex = 0;
    // The speed check every 1 s.
    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
    Engine::Vector3 lastPosition;
    // Velocity given to the ragdoll bones.
    Engine::Vector3 velocityDamage;
    // Grace time before speed checks start.
    float checkSpeedTimer = 0.0f;
    Engine::Ref<Engine::RigidBody> mainRigidbody;
    Engine::Ref<Engine::Transform> metarig;
    Engine::Ref<Engine::Transform> hips;
    AttackState attackState;
    bool rdExpInvul = false;
    int rdExpInvulCount = 0;
    // Raised after every replacement by a ragdoll, with its wake-up component or null.
    Engine::Event<Game::Character::CharacterController::RagdollWakeUper*> OnRagdoll;
    bool debugFootsteps = false;
    Engine::Vector3 swimV3;
    // Explosions never ragdoll this human.
    bool invincibleToExplosion = false;

    // Knock-down immunities: true adds a holder, false removes one (never below 0).
    bool RDCollInvul() const { return rdCollInvul; }
    void SetRDCollInvul(bool hold);
    bool RDExpInvul() const { return rdExpInvul; }
    void SetRDExpInvul(bool hold);
    bool RDFullInvul() const { return rdCollInvul && rdExpInvul; }
    void SetRDFullInvul(bool hold) {
        SetRDCollInvul(hold);
        SetRDExpInvul(hold);
    }
    // The ragdoll template chosen for the last death, or null.
    Engine::GameObject* specificRagdoll() const { return specificRagdoll_.Get(); }
    bool Remote() const { return remote_; }
    void SetRemote(bool value) { remote_ = value; }

    virtual Engine::RigidBody* MainRigidbody();
    // Pool contract: taken (refill, alive, registered) and returned (ragdoll cleared).
    void Init() override;
    void DeInit() override;

    void Initialization(bool setUpHealth) override;
    void InitializationWithoutHPAndAnimator();
    void SetRootModel(Engine::GameObject* model) { rootModel = model; }

    Game::Weapons::WeaponArchetype GetWeaponType() const;
    Game::Weapons::RangedWeaponType GetRangedWeaponType() const;
    bool ChangeTypeOfWeapon(Game::Weapons::WeaponArchetype archetype);
    bool CheckWeaponAmmoExist() const;
    void Aim(bool aim);
    void Attack();
    void Attack(HitEntity* target);
    void Attack(const Engine::Vector3& direction);
    void CheckReloadOnWakeUp();
    // This step's attack decision.
    AttackState& UpdateAttackState(bool attack);

    // "mixamorig:Hips/mixamorig:Spine" and "mixamorig:Hips" of the model (cached), and of the ragdoll.
    Engine::Transform* GetHips();
    Engine::Transform* GetMetarig();
    Engine::Transform* GetHipsTransformOrignal() const;
    Engine::Transform* GetRagdollHips() const;
    Engine::GameObject* GetCurrentRagdoll() const { return currentRagdoll.Get(); }
    Engine::GameObject* CurrentRagdoll() const { return currentRagdoll.Get(); }
    // Gives the ragdoll up: a pooled one goes back, the shared one is hidden, a sinking one stops.
    void ClearCurrentRagdoll();
    // Clears the dead body's ragdoll this many seconds from now. The body is hidden meanwhile and may go back to
    // its pool, so a pooled ragdoll goes back through its own timed return; the shared one by the physics step.
    void ClearRagdollAfter(float seconds);
    void RToRagdoll_Explosion(bool canWakeUp, const Engine::Vector3& forceVector, bool isDrowning);

    void Drowning(float waterHight, float drowningDamageMult) override;
    virtual void Footsteps_OLD();
    virtual void Footsteps();
    virtual void Swim(float swimmer);
    virtual void OnDieSpecific();
    virtual void ReplaceOnRagdoll(bool canWakeUp, bool isDrowning);
    virtual void ReplaceOnRagdoll(bool canWakeUp, const Engine::Vector3& forceVector, bool isDrowning);
    virtual void ReplaceOnRagdoll(bool canWakeUp, Engine::GameObject*& initRagdoll, bool isDrowning);
    // Dragged by the rope: a ragdoll that may get up, its first body pushed hard.
    RopeNamespace::RopeDragKind RopeKind() const override { return RopeNamespace::RopeDragKind::Human; }
    void OnRopeDrag(const RopeNamespace::RopePull& pull) override;
    virtual void DropPickup();
    virtual void OnCollisionSpecific(const Engine::Collision& collision);
    virtual void VelocityCheck();

    void OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
               const Engine::Vector3& hitVector, float defenceReduction) override;
    void OnDie() override;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

protected:
    void SetSpecificRagdoll(Engine::GameObject* prefab) { specificRagdoll_ = prefab; }
    // The sensor that tells water and ground under the body: the animation controller's, else one in the children.
    WaterSensor* BodySensor() const;
    // Copies the model bone's pose onto the ragdoll bone and its same-named children, with the hit velocity.
    void CopyTransformRecurse(const Engine::Transform* modelBone, Engine::Transform* ragdollBone);
    bool IsTheHeroBody() const;

private:
    void PlayStep(Engine::AudioSource* source);

    // Lets go of the ragdoll without giving it back: one that returns to its pool by itself.
    void ForgetRagdoll();

    Engine::Ref<Engine::GameObject> specificRagdoll_;
    // The current ragdoll goes back to its pool by itself (a dead body's timed return).
    bool ragdollReturnsItself_ = false;
    bool remote_ = false;
};

}  // namespace Game::Character::CharacterController
