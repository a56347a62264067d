/*
 * Carries a knocked-down body from ragdoll to standing and gives control back to its owner. Init
 * ties the component to one ragdoll and must run first, as the other steps rely on the root and
 * owner it finds. SetRagdollWakeUpStatus(true) records the fallen pose and starts the clip;
 * LateUpdate then aligns the root, fades the recorded pose out and starts a timed routine that
 * ends in DeInitRagdoll. CurrentState guards these steps, so a request that does not fit the
 * present state is ignored.
 */
#include "game/hero/RagdollWakeUper.h"

#include "game/camera/CameraManager.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/city/npc/RagdollDrowning.h"
#include "game/city/npc/RagdollMark.h"
#include "game/city/npc/RagdollStatus.h"
#include "game/city/ai/RagdollableHitEntity.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Human.h"
#include "game/hero/Player.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <algorithm>
#include <array>

using Game::Enemy::HumanoidStatusNPC;
using Game::Enemy::RagdollStatus;

using Game::Enemy::RagdollDrowning;
using Game::Enemy::RagdollMark;

namespace Game::Character::CharacterController {

using Engine::HumanBodyBones;
using Engine::Quaternion;
using Engine::Vector3;
using Game::GlobalComponent::PoolManager;

namespace {

constexpr const char* kUntweakableTag = "Untweakable";
// Names of bool parameters in the wake-up controller; they are set by name and must match it
// exactly.
constexpr const char* kFromBack = "GetUpFromBack";
constexpr const char* kFromChest = "GetUpFromChest";
// How far above the candidate root the ground ray starts.
constexpr float kRayLift = 0.2f;

// The horizontal part, normalised; zero when (almost) vertical.
Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    // (3, 7, 4) becomes (0.6, 0, 0.8). Below the threshold a division would turn tiny noise into a
    // heading.
    const float length = v.magnitude();
    return length < 0.00001f ? Vector3() : v / length;
}

}  // namespace

void RagdollWakeUper::Awake() {
    // The value is shared by all instances, so the lookup is skipped once it has succeeded.
    // TryWakeup leaves out the pushing while the number is negative.
    if (BigDynamicLayerNumber == -1) BigDynamicLayerNumber = Engine::LayerMask::TryNameToLayer("BigDynamic");
}

// --- binding ----------------------------------------------------------------------------------------------------

void RagdollWakeUper::Init(Engine::GameObject* rootObject, float maxHp, float currentHp,
                           const Game::Character::CharacterController::Defence& newDefence,
                           Game::Character::CharacterController::Faction newFaction) {
    // The animator's transform becomes the root that the get-up moves. The animator stays disabled
    // after the rebind, so that physics alone poses the bones until the body rises.
    animX = GetComponentInParent<Engine::Animator>(true);
    if (Engine::Animator* animator = animX.Get()) {
        if (const Engine::Animator* source = WakeUpAnimController.Get())
            animator->SetRuntimeAnimatorController(source->runtimeAnimatorController());
        animator->Rebind();
        animator->SetEnabled(false);
        rootTransform = animator->transform();
    } else {
        Engine::Log::Error("{}: no animator on the ragdoll to play the get-up with", name());
        Engine::Transform* hips = transform()->parent();
        rootTransform = hips && hips->parent() ? hips->parent() : transform();
    }

    mainObject = rootObject;
    mainHitEntity = rootObject ? rootObject->GetComponent<HitEntity>() : nullptr;
    HitEntity* owner = mainHitEntity.Get();
    // A dynamic_cast of null gives null, so an owner without a hit entity leaves these links empty
    // and the destroy time at zero. With zero, DeInitRagdoll schedules no removal of a dead body's
    // ragdoll.
    mainHuman = dynamic_cast<Human*>(owner);
    humanoidNPC = dynamic_cast<HumanoidStatusNPC*>(owner);
    ragdollableHitEntity = dynamic_cast<Vorbek::Entity::RagdollableHitEntity*>(owner);
    if (const Human* human = mainHuman.Get()) {
        ragDollDestroyTime = human->DestroyTime;
    } else if (const HumanoidStatusNPC* npc = humanoidNPC.Get()) {
        ragDollDestroyTime = npc->RagdollDestroyTime;
    } else if (const auto* ragdollable = ragdollableHitEntity.Get()) {
        ragDollDestroyTime = ragdollable->m_RagdollDestroyTime;
    } else {
        ragDollDestroyTime = 0.0f;
    }

    CurrentState = RagdollState::Ragdolled;
    rdStatus = GetComponentInParent<RagdollStatus>(true);
    if (RagdollStatus* status = rdStatus.Get()) {
        status->Init(maxHp, currentHp, newDefence, rootTransform->gameObject(), newFaction);
        status->CheckWakeUpAbility();
    }
    knockdownTime = Engine::Time::time();

    // Only this ragdoll's parts: a component used before forgets its last body.
    bodyParts.clear();
    for (Engine::Transform* t : rootTransform->GetComponentsInChildren<Engine::Transform>(true)) {
        if (!t->gameObject()->CompareTag(kUntweakableTag)) bodyParts.push_back({t, Vector3(), Quaternion::identity});
    }
}

// True for an owner of type Human, not just for Player; the hand-back makes the narrower test
// itself.
bool RagdollWakeUper::IsPlayer() const { return mainHuman.Get() != nullptr; }

HitEntity* RagdollWakeUper::OriginHitEntity() const { return mainHitEntity.Get(); }

Engine::Transform* RagdollWakeUper::Bone(HumanBodyBones bone) const {
    const Engine::Animator* animator = animX.Get();
    Engine::Transform* found = animator ? animator->GetBoneTransform(bone) : nullptr;
    // The component hangs at the hips.
    if (!found && bone == HumanBodyBones::Hips) found = transform()->parent();
    return found;
}

Vector3 RagdollWakeUper::FeetPosition() const {
    const Engine::Transform* left = Bone(HumanBodyBones::LeftToes);
    const Engine::Transform* right = Bone(HumanBodyBones::RightToes);
    // The midpoint of the toes; if either is missing, the hips stand in, and after them the root.
    if (left && right) return (left->position() + right->position()) * 0.5f;
    const Engine::Transform* hips = Bone(HumanBodyBones::Hips);
    return hips ? hips->position() : rootTransform->position();
}

// --- state switch -----------------------------------------------------------------------------------------------

void RagdollWakeUper::SetRagdollWakeUpStatus(bool wakeUp) {
    if (!wakeUp) {
        if (CurrentState == RagdollState::Animated) GoRagdoll();
        return;
    }
    if (CurrentState != RagdollState::Ragdolled) return;
    const float now = Engine::Time::time();
    rdEndTime = now;
    if (Engine::Animator* animator = animX.Get()) animator->SetEnabled(true);
    CurrentState = RagdollState::BlendToAnim;
    // The bodies turn kinematic before the pose is read, so physics no longer moves the bones away
    // from what is stored.
    SetBodiesAnimated(true);
    for (BodyPart& part : bodyParts) {
        if (const Engine::Transform* t = part.Transform.Get()) {
            part.StoredPosition = t->position();
            part.StoredRotation = t->rotation();
        }
    }
    // Read while the bones still lie as the ragdoll left them; AlignRoot later compares the
    // animated ones with these.
    rdFeetPosition = FeetPosition();
    const Engine::Transform* head = Bone(HumanBodyBones::Head);
    const Engine::Transform* hips = Bone(HumanBodyBones::Hips);
    rdHipPosition = hips ? hips->position() : rootTransform->position();
    rdHeadPosition = head ? head->position() : rdHipPosition;
    // Lying on the back the hips face the sky.
    const bool onBack = hips && hips->forward().y > 0.0f;
    // Hips forward at (0.1, 0.9, 0.3) choose the back clip; a y of zero or less, or missing hips,
    // choose the chest clip. Length and flag must belong to the same clip, since the length times
    // the hand-back.
    currentReplaceTime = onBack ? WakeUpFromBackAnimationLength : WakeUpFromChestAnimLength;
    if (Engine::Animator* animator = animX.Get(); animator && animator->runtimeAnimatorController())
        animator->SetBool(onBack ? kFromBack : kFromChest, true);
    knockdownTime = now;
}

// The pending routine must stop first, or it would wake the owner while the body lies down again.
// The animator goes off before the bodies are freed, so that it does not work against physics.
void RagdollWakeUper::GoRagdoll() {
    StopAllRoutines();  // a hand-back that was due
    if (RagdollStatus* status = rdStatus.Get()) status->CheckWakeUpAbility();
    if (Engine::Animator* animator = animX.Get()) animator->SetEnabled(false);
    SetBodiesAnimated(false);
    CurrentState = RagdollState::Ragdolled;
}

void RagdollWakeUper::SetBodiesAnimated(bool animated) {
    if (animated) {
        // Just the bodies that were dynamic are listed, so those already kinematic stay so on
        // release. Calls must alternate: a second true in a row would find the bodies kinematic,
        // empty the list, and leave nothing to release.
        animatedBodies_.clear();
        for (Engine::RigidBody* body : rootTransform->GetComponentsInChildren<Engine::RigidBody>(true)) {
            if (body->isKinematic()) continue;
            body->SetIsKinematic(true);
            animatedBodies_.emplace_back(body);
        }
        return;
    }
    for (const auto& ref : animatedBodies_) {
        if (Engine::RigidBody* body = ref.Get()) body->SetIsKinematic(false);
    }
    animatedBodies_.clear();
}

// --- the get-up blend -------------------------------------------------------------------------------------------

float RagdollWakeUper::BlendWeight() const {
    // With rdEndTime 10, an alignment of 0.05 and a BlendTime of 0.5: at 10.03 the value is
    // negative and the weight clamps to 1; at 10.3 it is 0.25, giving 0.5; from 10.55 on the
    // weight is 0.
    const float blending = Engine::Time::time() - rdEndTime - getUpTransTime;
    if (BlendTime <= 0.0f) return blending > 0.0f ? 0.0f : 1.0f;
    return std::clamp(1.0f - blending / BlendTime, 0.0f, 1.0f);
}

void RagdollWakeUper::LateUpdate() {
    if (CurrentState != RagdollState::BlendToAnim) return;
    // The root is placed before the pose is blended, because moving it afterwards would drag the
    // bones off the stored pose.
    if (Engine::Time::time() <= rdEndTime + getUpTransTime) AlignRoot();
    const float weight = BlendWeight();
    BlendPose(weight);
    if (weight != 0.0f) return;
    // The tilt is removed and the heading kept: (12, 140, 355) becomes (0, 140, 0).
    const Vector3 euler = rootTransform->eulerAngles();
    rootTransform->SetEulerAngles({0.0f, euler.y, 0.0f});
    if (Engine::Animator* animator = animX.Get(); animator && animator->enabled() && animator->runtimeAnimatorController()) {
        animator->SetBool(kFromBack, false);
        animator->SetBool(kFromChest, false);
    }
    CurrentState = RagdollState::Animated;
    StartRoutine(HandBackAfterClip());
}

void RagdollWakeUper::AlignRoot() {
    const Engine::Transform* hips = Bone(HumanBodyBones::Hips);
    if (!hips) return;
    // Shifts the root so that the animated hips come to the stored ones: root x 5, hips x 5.2 and
    // stored hips x 6 give 5.8. The height is replaced below if ground is found.
    const Vector3 candidate = rootTransform->position() + (rdHipPosition - hips->position());
    std::array<Engine::RaycastHit, 16> hits;
    const int count = Engine::Physics::RaycastNonAlloc(candidate + Vector3::up * kRayLift, Vector3::down, hits,
                                                       Engine::Physics::Infinity, RayLayerMask);
    // The highest ground that is not the ragdoll itself. None (the ray met only the body, or nothing) keeps the
    // candidate height rather than dropping the body, and the living body after it, to the bottom of the world.
    float ground = candidate.y;
    bool found = false;
    for (int i = 0; i < count; ++i) {
        const Engine::Transform* hitTransform = hits[static_cast<std::size_t>(i)].transform();
        if (!hitTransform || hitTransform->IsChildOf(rootTransform.Get())) continue;
        const float y = hits[static_cast<std::size_t>(i)].point().y;
        // The first valid hit replaces the candidate height even if it is lower; later ones must
        // be higher. A candidate at 1.0 with hits at 0.1 and 0.4 ends at 0.4.
        if (!found || y > ground) ground = y;
        found = true;
    }
    rootTransform->SetPosition({candidate.x, found ? ground : candidate.y, candidate.z});

    const Engine::Transform* head = Bone(HumanBodyBones::Head);
    // Both directions run from feet to head and are flattened, so the correction changes the
    // heading and ignores how steeply the body lies.
    const Vector3 animated = Flat((head ? head->position() : hips->position()) - FeetPosition());
    const Vector3 ragdolled = Flat(rdHeadPosition - rdFeetPosition);
    rootTransform->SetRotation(rootTransform->rotation() * Quaternion::FromToRotation(animated, ragdolled));
}

void RagdollWakeUper::BlendPose(float weight) {
    const Engine::Transform* hips = Bone(HumanBodyBones::Hips);
    for (const BodyPart& part : bodyParts) {
        Engine::Transform* t = part.Transform.Get();
        // The root is skipped because its stored pose would undo the alignment.
        if (!t || t == rootTransform.Get()) continue;
        // Just the hips blend in position: the other bones hang below them and keep their lengths
        // when only rotated. Weight 1 gives the stored pose, 0 the clip's.
        if (t == hips) t->SetPosition(Vector3::Lerp(t->position(), part.StoredPosition, weight));
        t->SetRotation(Quaternion::Slerp(t->rotation(), part.StoredRotation, weight));
    }
}

Engine::Routine RagdollWakeUper::HandBackAfterClip() {
    // Counted from the end of the blend: with a clip of 2 seconds and the default times, the
    // hand-back comes about 2.55 seconds after the get-up began.
    co_await Engine::WaitSeconds(currentReplaceTime);
    DeInitRagdoll(false, true, false, 0);
}

// --- a stuck hero, damage and water -----------------------------------------------------------------------------

void RagdollWakeUper::TryWakeup() {
    if (!IsPlayer()) return;
    const float now = Engine::Time::time();
    // Once the limit is passed, further calls push and hurt again until a get-up starts and renews
    // knockdownTime.
    if (now - knockdownTime <= ForceWakeupTime) return;
    const Vector3 here = transform()->position();
    // Whatever big lies on him is pushed off, each body once.
    if (BigDynamicLayerNumber >= 0) {
        std::vector<Engine::RigidBody*> pushed;
        for (Engine::Collider* collider : Engine::Physics::OverlapSphere(here, PushRigidbodiesRadius, 1 << BigDynamicLayerNumber)) {
            // A collider without an attached body is traced to one on its parents. The list keeps
            // a body with several colliders from being pushed several times.
            Engine::RigidBody* body = collider->attachedRigidbody();
            if (!body) body = collider->GetComponentInParent<Engine::RigidBody>(true);
            if (!body || std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
            pushed.push_back(body);
            body->AddExplosionForce(PushForce, here, PushRigidbodiesRadius);
        }
    }
    if (RagdollStatus* status = rdStatus.Get())
        status->OnHit(HitEntity::DamageType::Instant, nullptr, PeriodicDamage, here, Vector3(), 0.0f);
    if (now - resistTime > ResistTimeout) {
        for (const BodyPart& part : bodyParts) {
            Engine::Transform* t = part.Transform.Get();
            if (!t || !t->GetComponent<Engine::RigidBody>()) continue;
            // Goes half the way to the zero local rotation, at most once per ResistTimeout: a
            // joint at 80 degrees goes to 40, the next time to 20.
            t->SetLocalRotation(Quaternion::Slerp(t->localRotation(), Quaternion::identity, 0.5f));
        }
        resistTime = now;
    }
}

void RagdollWakeUper::OnHealthChange(float amount) {
    // The amount is damage, so 15 takes 15 off the owner's health. Without an owner the body is
    // put back down instead, which has an effect only while the clip plays.
    if (HitEntity* owner = mainHitEntity.Get()) {
        owner->Health.Change(-amount);
    } else {
        SetRagdollWakeUpStatus(false);
    }
}

void RagdollWakeUper::Drowning(float waterDepth) {
    if (!humanoidNPC.Get()) return;
    SetRagdollWakeUpStatus(false);
    Engine::Transform* hips = Bone(HumanBodyBones::Hips);
    if (!hips) return;
    auto* sinking = hips->GetComponent<RagdollDrowning>();
    if (!sinking) sinking = hips->gameObject()->AddComponent<RagdollDrowning>();
    // It floats until the ragdoll goes back to its pool.
    if (auto* pools = PoolManager::TryInstance()) {
        Engine::Ref<RagdollDrowning> added(sinking);
        pools->AddBeforeReturnEvent(rootTransform->gameObject(), [added](Engine::GameObject*) {
            if (RagdollDrowning* component = added.Get()) Engine::Destroy(component);
        });
    }
    sinking->Init(hips, waterDepth);
}

// --- hand-back --------------------------------------------------------------------------------------------------

void RagdollWakeUper::DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly, int isBug) {
    // mainObject is cleared near the end, so a later call finds no owner and returns without a
    // second hand-back.
    Engine::GameObject* owner = mainObject.Get();
    if (!owner) return;
    Engine::Transform* root = rootTransform.Get();
    const Engine::Transform* hips = Bone(HumanBodyBones::Hips);
    // After a get-up the root stands on the ground under the body. A dead or instantly ended
    // ragdoll may not have been aligned, so its hips tell where it lies.
    const Vector3 at = (mainObjectDead || instantly) && hips ? hips->position() : root->position();
    owner->transform()->SetPositionAndRotation(at, root->rotation());

    auto* pools = PoolManager::TryInstance();
    if (Engine::Animator* animator = animX.Get()) {
        animator->SetEnabled(false);
        if (pools) {
            Engine::Ref<Engine::Animator> held(animator);
            // The controller is taken off when the ragdoll is really pooled, which for a dead body
            // can be after the destroy delay.
            pools->AddBeforeReturnEvent(root->gameObject(), [held](Engine::GameObject*) {
                if (Engine::Animator* a = held.Get()) a->SetRuntimeAnimatorController(nullptr);
            });
        }
    }
    SetBodiesAnimated(false);
    if (RagdollStatus* status = rdStatus.Get()) status->DeInit();
    if (isBug > 0) Engine::Log::Error("DeInitRagdoll {} = {}", isBug, owner->GetInstanceID());

    HitEntity* entity = mainHitEntity.Get();
    if (mainObjectDead) {
        // An owner that died already (its ragdoll's death killed it) does not die twice.
        if (callOnDieEvent && entity && !entity->Dead) entity->OnDieEventCaller();
        if (ragDollDestroyTime > 0.0f) {
            if (Human* human = mainHuman.Get()) {
                human->ClearRagdollAfter(ragDollDestroyTime);
            } else if (pools) {
                pools->ReturnToPoolWithDelay(root->gameObject(), ragDollDestroyTime);
            }
        }
    } else {
        if (entity) {
            // The owner takes over the ragdoll's remaining health as it stands, replacing whatever
            // the mirrored damage left him with.
            if (const RagdollStatus* status = rdStatus.Get()) entity->Health.Set(status->Health.Current);
        }
        if (Human* human = mainHuman.Get()) {
            human->ClearCurrentRagdoll();
            if (auto* hero = dynamic_cast<Player*>(human)) {
                if (auto* camera = Game::Character::CameraManager::Instance()) {
                    // The mode is fetched again after the reset, since the reset can change it and
                    // the config must go to the one now in use.
                    if (camera->GetCurrentCameraMode() != camera->ActivateModeOnStart.Get()) camera->ResetCameraMode();
                    camera->SetCameraTarget(hero->transform());
                    if (Game::Character::Modes::CameraMode* mode = camera->GetCurrentCameraMode())
                        mode->SetCameraConfigMode("Default");
                }
                hero->ResetRotation();
                hero->SetEnabled(true);
                if (auto* controller = hero->animController.Get()) controller->ResetCollisionNormal();
            }
            human->CheckReloadOnWakeUp();
        } else if (pools) {
            pools->ReturnToPool(root->gameObject());
        }
        owner->SetActive(true);
    }

    // Released before OnDeInit is raised, so its listeners find the owner link empty and the
    // component already returned.
    mainObject = nullptr;
    if (Engine::Transform* parent = transform()->parent()) SetupRagdollMark(parent->gameObject());
    if (pools) pools->ReturnToPool(gameObject());
    OnDeInit.Invoke();
}

void RagdollWakeUper::SetupRagdollMark(Engine::GameObject* objectForAttaching) {
    if (objectForAttaching && !objectForAttaching->GetComponent<RagdollMark>())
        objectForAttaching->AddComponent<RagdollMark>();
}

}  // namespace Game::Character::CharacterController
