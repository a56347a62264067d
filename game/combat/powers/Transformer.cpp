/*
 * Turns a character from robot to car and back with timed routines, for the hero and for NPCs
 * alike. Transform is the way in: it checks the cooldown and the free room, then starts the
 * routine for the other form. On the way to the car the robot is frozen, a pooled car is placed
 * and given its health, and the robot rides along as the car's child; on the way back it is set
 * down beside the car, which returns to the pool. The routines, Update and FixedUpdate share
 * transformating and currentForm, so both must be right at every exit. Init must run before a
 * change, and again after DeInit.
 */
#include "game/combat/powers/Transformer.h"

#include "game/camera/CameraEffect.h"
#include "game/camera/CameraManager.h"
#include "game/camera/EffectManager.h"
#include "game/camera/InputManager.h"
#include "game/city/npc/BaseControllerNPC.h"
#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/AnimationController.h"
#include "game/hero/DontGoThroughThings.h"
#include "game/hero/damage/HitEntity.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/audio/PointSoundManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleStatus.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace Game::Character::CharacterController {

using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::GlobalComponent::PoolManager;
using Game::GlobalComponent::TypeOfSound;
using Game::Vehicle::DrivableVehicle;
using Game::Vehicle::VehicleStatus;

namespace {

// Silent when there is no sound manager.
void PlaySound(const Engine::Vector3& at, TypeOfSound type) {
    if (auto* sounds = Game::GlobalComponent::PointSoundManager::TryInstance()) sounds->PlaySoundAtPoint(at, type);
}

}  // namespace

void Transformer::Log(const char* line) const {
    if (DebugLog) Engine::Log::Info("{}", line);
}

void Transformer::Awake() {
    const int terrain = Engine::LayerMask::TryNameToLayer("Terrain");
    // A layer number becomes a mask bit: layer 8 gives 256. A missing layer gives 0, which later
    // takes nothing out of the space check.
    bigDynamicLayer = terrain < 0 ? 0 : static_cast<int>(1u << static_cast<unsigned>(terrain));
    Init(TransformerForm::Robot);
}

void Transformer::Init(TransformerForm form) {
    // Repeated calls do nothing until DeInit clears the flag.
    if (inited) return;
    if (Engine::GameObject* model = robotModel.Get()) model->SetActive(true);
    currentForm = form;
    mainAnimator = GetComponent<Engine::Animator>();
    // Update switches root motion off during a change, so reading it then would record false and
    // lose the authored setting.
    if (Engine::Animator* animator = mainAnimator.Get(); animator && !transformating) rootMotion = animator->applyRootMotion();
    Engine::GameObject* shape = transformationModel.Get();
    // Looked up with inactive children included, since the shape may still be hidden from an
    // earlier use.
    transformAnimator = shape ? shape->GetComponentInChildren<Engine::Animator>(true) : nullptr;
    mainController = GetComponent<Game::Character::CharacterController::AnimationController>();
    baseNpc = GetComponent<Game::Enemy::BaseNPC>();
    if (shape) shape->SetActive(false);
    if (Engine::BoxCollider* box = transformationCollider.Get()) {
        // The authored box is kept once: a later Init must not take the shrunken one for it.
        if (trColSize == Engine::Vector3::zero) {
            trColSize = box->size();
            trColCenter = box->center();
        }
        SetColliderScale(0.0f);
        box->gameObject()->SetActive(false);
    }
    owner = GetComponent<Game::Character::CharacterController::HitEntity>();
    dontGoThroughThings = GetComponent<Game::Character::CharacterController::DontGoThroughThings>();
    rb = GetComponent<Engine::RigidBody>();
    // A change stopped half-way left the robot hidden, frozen and without its animator.
    if (Engine::RigidBody* body = rb.Get()) body->SetIsKinematic(false);
    if (Engine::Animator* animator = mainAnimator.Get()) animator->SetEnabled(true);
    inited = true;
    Log("Заинициэйтился");
}

void Transformer::DeInit() {
    StopAllRoutines();
    // A stopped routine never reaches its own last line, so the flag is cleared here; otherwise
    // Transform would refuse every later request.
    transformating = false;
    if (Engine::BoxCollider* box = transformationCollider.Get()) box->gameObject()->SetActive(false);
    if (Engine::GameObject* shape = transformationModel.Get()) shape->SetActive(false);
    inited = false;
}

void Transformer::Transform() { Transform(nullptr, nullptr); }

void Transformer::Transform(Engine::GameObject* existingCar, Game::Character::CharacterController::HitEntity* target) {
    const float now = Engine::Time::time();
    // The time is stamped before the room check, so a failed try also starts the cooldown: with a
    // cooldown of 2 s, a try at 10 s blocks the next one until 12 s.
    if (now < transformationTryTime + transformationTryCD || transformating) return;
    transformationTryTime = now;
    if (currentForm == TransformerForm::Car) {
        if (EnoughSpaceForRobot()) StartRoutine(TransformToRobotCorutine(existingCar, target));
    } else if (EnoughSpaceForCar()) {
        StartRoutine(TransformToCarCorutine());
    }
    // Relies on StartRoutine running the routine up to its first wait at once: a change that began
    // has already set transformating here, and one refused for lack of room leaves it false and
    // gives the fail sound.
    PlaySound(transform()->position(), transformating ? TypeOfSound::TransformationMain : TypeOfSound::Fail);
}

// The offset from robot to car, turned into world axes but not scaled. For a robot facing +x, a
// carOffset of (0, 0, 2) gives (2, 0, 0). The car is placed by adding it and the robot by
// subtracting it.
Engine::Vector3 Transformer::OffsetAlongRobot() const {
    const Engine::Transform* t = transform();
    return t->right() * carOffset.x + t->up() * carOffset.y + t->forward() * carOffset.z;
}

bool Transformer::EnoughSpaceForRobot() {
    if (currentForm == TransformerForm::Robot) return true;
    // While in car form the parent is the car; with no parent there is nothing to leave and the
    // check passes.
    const Engine::Transform* parent = transform()->parent();
    if (!parent) return true;
    const Engine::Vector3 origin = parent->position() - OffsetAlongRobot() + Engine::Vector3(0.0f, RobotRoomLift, 0.0f);
    // All hits are needed, not just the nearest: the first may be the car itself and hide a real
    // ceiling behind it.
    for (const Engine::RaycastHit& hit : Engine::Physics::RaycastAll(origin, Engine::Vector3::up, RobotRoomHeight, SpaceCheckMask.value,
                                                                     Engine::QueryTriggerInteraction::Ignore)) {
        // The car the robot rides in takes no room from it.
        const Engine::Collider* found = hit.collider();
        if (found && !found->transform()->IsChildOf(parent)) return false;
    }
    return true;
}

bool Transformer::EnoughSpaceForCar() {
    if (currentForm == TransformerForm::Car) return true;
    Engine::BoxCollider* box = transformationCollider.Get();
    if (!box) return true;
    const Engine::Transform* t = box->transform();
    // The authored centre turns with the collider's object.
    const Engine::Vector3 centre = t->position() + t->rotation() * trColCenter;
    // Uses the authored size, since the box itself is shrunk between changes. A size of (2, 1, 4)
    // at scale 1 gives half extents of (1, 0.5, 2).
    const Engine::Vector3 half = Engine::Vector3::Scale(t->localScale(), trColSize) * 0.5f;
    // The terrain bit is taken out, so the ground under the robot does not count as an obstacle.
    const int mask = SpaceCheckMask.value & ~bigDynamicLayer;
    for (Engine::Collider* found :
         Engine::Physics::OverlapBox(centre, half, t->rotation(), mask, Engine::QueryTriggerInteraction::Ignore)) {
        // The robot's own colliders take no room from it.
        if (found && found->GetComponentInParent<Transformer>() != this) return false;
    }
    return true;
}

// The robot model and the transformation model trade places: one is shown exactly when the other
// is hidden. The speed is written only when showing, and its sign sets the direction of play.
void Transformer::SetTransformationModel(bool shown, float speedMultipler) {
    if (Engine::GameObject* model = robotModel.Get()) model->SetActive(!shown);
    if (Engine::GameObject* shape = transformationModel.Get()) shape->SetActive(shown);
    Engine::Animator* animator = transformAnimator.Get();
    if (!animator) return;
    if (shown) animator->SetFloat(SpeedMultiplerFloat, speedMultipler);
    animator->SetBool(TransformatingBool, shown);
}

// Scales size and centre together, so the box grows out of its object's origin. At 0.5 a size of
// (2, 1, 4) becomes (1, 0.5, 2) and a centre of (0, 0.6, 0) becomes (0, 0.3, 0).
void Transformer::SetColliderScale(float f) {
    Engine::BoxCollider* box = transformationCollider.Get();
    if (!box) return;
    // A box of no size is no collider at all: the growth starts from a millimetre.
    const Engine::Vector3 size = trColSize * f;
    box->SetSize({std::max(size.x, MinColliderSide), std::max(size.y, MinColliderSide), std::max(size.z, MinColliderSide)});
    box->SetCenter(trColCenter * f);
}

// Does nothing for a character without an NPC component or without a current controller, so it can
// be called before either is there.
void Transformer::SetNpcController(bool enabled) {
    Game::Enemy::BaseNPC* npc = baseNpc.Get();
    if (Game::Enemy::BaseControllerNPC* controller = npc ? npc->CurrentController() : nullptr) controller->SetEnabled(enabled);
}

Engine::Routine Transformer::TransformToCarCorutine() {
    transformating = true;
    if (isPlayer) {
        if (auto* controller = mainController.Get()) controller->SetUseIkLook(false);
        auto* cameras = Game::Character::CameraManager::Instance();
        if (auto* mode = cameras ? cameras->GetCurrentCameraMode() : nullptr) mode->SetCameraConfigMode("Default");
        using Game::Character::CameraEffects::EffectManager;
        if (auto* shake = EffectManager::Create(Game::Character::CameraEffects::Type::SprintShake)) shake->Stop();
    }
    // The robot's animator stays on during this wait to reach the pose, and is switched off only
    // after it.
    co_await Engine::WaitSeconds(timeToTPose);

    if (Engine::Animator* animator = mainAnimator.Get()) animator->SetEnabled(false);
    // FixedUpdate measures the collider's growth from this moment.
    transformationStartTime = Engine::Time::time();
    if (Engine::BoxCollider* box = transformationCollider.Get()) {
        // FixedUpdate has already been scaling the box from the old start time during the pose
        // wait, so it may be at full size; it must shrink again before it is switched on.
        SetColliderScale(0.0f);
        box->gameObject()->SetActive(true);
    }
    if (Engine::RigidBody* body = rb.Get()) {
        // The speeds are cleared while the body is still dynamic; a kinematic body does not take
        // them.
        body->SetVelocity(Engine::Vector3::zero);
        body->SetAngularVelocity(Engine::Vector3::zero);
        body->SetIsKinematic(true);
    }
    // The opposite sign to the change into a robot, so one animation serves both ways.
    SetTransformationModel(true, -animationDirection);
    co_await Engine::WaitSeconds(timeToTransformation);

    SetTransformationModel(false, 0.0f);
    // The call above shows the robot again, but a car is about to stand in its place.
    if (Engine::GameObject* model = robotModel.Get()) model->SetActive(false);
    // This also ends the collider's growth in FixedUpdate, which runs only in robot form.
    currentForm = TransformerForm::Car;
    if (Engine::BoxCollider* box = transformationCollider.Get()) box->gameObject()->SetActive(false);
    if (isPlayer) SetHeroExit(false);

    PoolManager* pools = PoolManager::TryInstance();
    Engine::GameObject* taken = pools && carPrefab.Get() ? pools->GetFromPool(carPrefab.Get()) : nullptr;
    car = taken;
    if (!taken) {
        Engine::Log::Error("Transformer {} has no car to turn into", gameObject()->name());
        transformating = false;
        co_return;
    }
    // Kept off while it is moved and given health, defence and faction, so that it wakes with all
    // of them in place.
    taken->SetActive(false);
    taken->transform()->SetPositionAndRotation(transform()->position() + OffsetAlongRobot(), transform()->rotation());
    auto* vehicle = taken->GetComponent<DrivableVehicle>();
    if (VehicleStatus* status = vehicle ? vehicle->GetVehicleStatus() : nullptr) {
        if (Game::Character::CharacterController::HitEntity* robot = owner.Get()) {
            status->ShareHealth(robot);
            status->Defence.Set(robot->Defence);
            status->Faction = robot->Faction;
        }
    }
    taken->SetActive(true);
    if (auto* body = taken->GetComponent<Engine::RigidBody>()) body->SetVelocity(rb.Get() ? rb->velocity() : Engine::Vector3::zero);
    // Robot and car overlap from here on, and their colliders would push each other apart.
    // ReleaseCar undoes this.
    IgnoreCar(taken, true);
    // The world pose is kept. EnoughSpaceForRobot finds the car through this parent.
    transform()->SetParent(taken->transform(), true);

    transformating = false;
    if (isPlayer) {
        if (auto* hub = PlayerInteractionsManager::Instance(); hub && vehicle) hub->InstantEnterVehicle(vehicle, true);
        SetHeroExit(true);
    } else {
        // The controller rests while the robot rides inside; the change back wakes it.
        SetNpcController(false);
    }
}

void Transformer::SetHeroExit(bool started) {
    auto* controller = mainController.Get();
    if (!controller) return;
    if (started) {
        controller->ExitAnimStart();
    } else {
        controller->ExitAnimEnd();
    }
}

void Transformer::LeaveCarAsHero() {
    SetHeroExit(true);
    if (auto* hub = PlayerInteractionsManager::Instance()) hub->InstantExitVehicle();
}

void Transformer::ResetTunnellingGuard() {
    // The robot was put beside the car: the guard's next cast starts there, not inside the car.
    if (Game::Character::CharacterController::DontGoThroughThings* guard = dontGoThroughThings.Get())
        guard->SetPrevPostion(transform()->position() + guard->offset);
}

// Detaches the robot and stands it upright next to the car, facing the car's way. A null car
// leaves the robot where it is.
void Transformer::PlaceBesideCar(Engine::GameObject* carObject) {
    if (!carObject) return;
    const Engine::Transform* c = carObject->transform();
    transform()->SetParent(nullptr, true);
    Engine::Vector3 heading = c->forward();
    // Only the level part of the heading counts: a car pitched to (0.6, 0.8, 0) gives (1, 0, 0). A
    // car pointing straight up or down has no level part, so a fixed direction stands in.
    heading.y = 0.0f;
    if (heading.sqrMagnitude() < 1e-6f) heading = Engine::Vector3::forward;
    transform()->SetRotation(Engine::Quaternion::LookRotation(heading.normalized()));
    // The rotation must be set first, because the offset is read along the robot's own axes.
    transform()->SetPosition(c->position() - OffsetAlongRobot());
    if (Engine::RigidBody* body = rb.Get()) {
        // The physics body gets the same pose, so it does not go on from the old one.
        body->SetPosition(transform()->position());
        body->SetRotation(transform()->rotation());
    }
}

void Transformer::IgnoreCar(Engine::GameObject* carObject, bool ignore) {
    if (!carObject) return;
    const auto mine = GetComponentsInChildren<Engine::Collider>(true);
    for (Engine::Collider* own : mine) {
        // Every robot collider is paired with every car collider: 3 and 5 make 15 pairs. Should
        // the robot be a child of the car, its own colliders turn up in this list too and are
        // skipped.
        for (Engine::Collider* other : carObject->GetComponentsInChildren<Engine::Collider>(true)) {
            if (std::find(mine.begin(), mine.end(), other) == mine.end()) Engine::Physics::IgnoreCollision(own, other, ignore);
        }
    }
}

// Takes back what the change to a car set up, collisions and shared health, before the car goes to
// the pool, so its next user does not inherit them. The robot must be detached by then, or it
// would go along with the car.
void Transformer::ReleaseCar(Engine::GameObject* carObject) {
    if (!carObject) return;
    IgnoreCar(carObject, false);
    if (VehicleStatus* status = carObject->GetComponentInChildren<VehicleStatus>(true)) status->ShareHealth(nullptr);
    if (PoolManager* pools = PoolManager::TryInstance()) pools->ReturnToPool(carObject);
}

// The references are held as Refs across the wait and asked again after it, not kept as raw
// pointers.
Engine::Routine Transformer::TransformToRobotCorutine(
    Engine::Ref<Engine::GameObject> existingCar, Engine::Ref<Game::Character::CharacterController::HitEntity> target) {
    transformating = true;
    if (Engine::GameObject* given = existingCar.Get()) {
        // Prepares a robot that was taken down by DeInit; one already prepared passes through
        // unchanged. The given car then replaces the robot's own.
        Init(TransformerForm::Robot);
        car = given;
    }
    if (Engine::RigidBody* body = rb.Get()) body->SetIsKinematic(true);
    if (isPlayer) {
        if (auto* controller = mainController.Get()) controller->SetUseIkLook(false);
    } else {
        SetNpcController(false);
    }
    SetTransformationModel(true, animationDirection);

    Engine::GameObject* carObject = car.Get();
    // The order matters: the hero gets out, the robot is detached and placed, the guard takes the
    // new position, and only then is the car released. The animation plays with the car already
    // gone.
    if (isPlayer) LeaveCarAsHero();
    PlaceBesideCar(carObject);
    if (isPlayer) ResetTunnellingGuard();
    ReleaseCar(carObject);
    Log("Started to lose the transformation");
    co_await Engine::WaitSeconds(timeToTransformation);

    Log("Done playing out the transformation");
    SetTransformationModel(false, 0.0f);
    if (Engine::Animator* animator = mainAnimator.Get()) animator->SetEnabled(true);
    currentForm = TransformerForm::Robot;
    if (Engine::RigidBody* body = rb.Get()) body->SetIsKinematic(false);
    if (isPlayer) {
        if (auto* controller = mainController.Get()) controller->SetUseIkLook(true);
        SetHeroExit(false);
    } else {
        SetNpcController(true);
        Game::Enemy::BaseNPC* npc = baseNpc.Get();
        if (Game::Character::CharacterController::HitEntity* victim = target.Get(); victim && npc) {
            // With a target, the NPC switches to its smart controller and takes that target on. If
            // the result is another kind of controller, the cast gives null and no target is
            // added.
            auto* smart = dynamic_cast<Game::Enemy::SmartHumanoidController*>(npc->ChangeController(Game::Enemy::BaseNPC::NPCControllerType::Smart));
            if (smart) {
                smart->AddTarget(victim, false);
                smart->InitBackToDummyLogic();
            }
        }
    }
    transformating = false;
}

// The same handover as in TransformToRobotCorutine, in one step with no wait or animation.
void Transformer::ResetToRobotForm() {
    Engine::GameObject* carObject = car.Get();
    if (isPlayer) LeaveCarAsHero();
    PlaceBesideCar(carObject);
    if (isPlayer) ResetTunnellingGuard();
    ReleaseCar(carObject);
    if (Engine::Animator* animator = mainAnimator.Get()) animator->SetEnabled(true);
    currentForm = TransformerForm::Robot;
    if (isPlayer) {
        SetHeroExit(false);
    } else {
        SetNpcController(true);
    }
}

void Transformer::Update() {
    // Set every frame, so the recorded setting returns by itself once a change ends; during one,
    // root motion must not move the robot.
    if (Engine::Animator* animator = mainAnimator.Get()) animator->SetApplyRootMotion(rootMotion && !transformating);
    // Only the hero reads the button; NPCs change through calls to Transform.
    if (!isPlayer || transformating) return;
    auto* inputs = Game::Character::Input::InputManager::Instance();
    if (inputs && inputs->GetInput2(Game::Character::Input::InputType::Action, false)) Transform();
}

void Transformer::FixedUpdate() {
    // Counts down to about -1 and rests there; any value of 0 or less lets the next light hit
    // sound.
    if (hitTimer > -1.0f) hitTimer -= Engine::Time::fixedDeltaTime();
    if (!transformating || currentForm != TransformerForm::Robot) return;
    // Started at 20 s with a change of 2 s, the box is at 0.25 of its size at 20.5 s. The clamp
    // holds it at full size if the routine ends a little late.
    const float f = std::clamp((Engine::Time::time() - transformationStartTime) / timeToTransformation, 0.0f, 1.0f);
    SetColliderScale(f);
}

void Transformer::OnCollisionEnter(const Engine::Collision& collision) { Effects(collision); }

void Transformer::Effects(const Engine::Collision& c) {
    Engine::GameObject* other = c.gameObject();
    // The count is checked before the first contact is read.
    if (c.contactCount() == 0 || !other || other->layer() == DrivableVehicle::terrainLayerNumber()) return;
    const Engine::ContactPoint& contact = c.GetContact(0);
    // Only the speed along the contact normal counts, so a scrape is weak: (10, 0, 1) against a
    // normal of (0, 0, 1) gives 1.
    const float impact = std::abs(Engine::Vector3::Dot(c.relativeVelocity(), contact.normal()));
    if (impact > relativeSpeedForHitSmallDynamic && other->layer() == DrivableVehicle::chatacterLayerNumber()) {
        PlaySound(contact.point(), TypeOfSound::CarHitHuman);
        return;
    }
    if (other->layer() != DrivableVehicle::smallDynamicLayerNumber() || impact <= relativeSpeedForHitSmallDynamic) return;
    const Engine::RigidBody* body = other->GetComponent<Engine::RigidBody>();
    if (!body) {
        // An object without a rigid body has two strengths of sound and no pause between them. One
        // with a body sounds only when lighter than LightBodyMass; heavier ones stay silent here.
        PlaySound(contact.point(), impact >= relativeSpeedForStrongHit ? TypeOfSound::StrongCarHit : TypeOfSound::CarHit);
    } else if (body->mass() < LightBodyMass && hitTimer <= 0.0f) {
        // Light props sound at most once a second.
        hitTimer = 1.0f;
        PlaySound(contact.point(), TypeOfSound::CarHit);
    }
}

}  // namespace Game::Character::CharacterController
