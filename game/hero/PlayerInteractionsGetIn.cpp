// Getting in: the checks and the entry by vehicle kind, the walk targets, the take-over of the vehicle, the
// move onto the door point and the seat tweak that blends the hero's skeleton into the vehicle's seat pose.
#include "game/ads/analytics/GameUtils.h"
#include "game/ads/advertising/InterstialAdZ.h"
#include "game/city/world/RoadSideMainManager2.h"
#include "game/combat/powers/SuperKick.h"
#include "game/combat/weapons/ThrowController.h"
#include "game/foundation/GameFlowManagerExp.h"
#include "game/foundation/GamePlayManager.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/AnimationController.h"
#include "game/hero/MyCustomIK.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/hud/InGameLogManager.h"
#include "game/interface/hud/MiniMap.h"
#include "game/interface/audio/MusicManager.h"
#include "game/interface/audio/RadioManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/FCarManager.h"
#include "game/vehicles/VehicleIkPoints.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/controllers/SimpleWheelController.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/drivers/DummyDriver.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshAgent.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <exception>

using Game::World::RoadSideMainManager2;

using Game::Ads::GameUtils;
using Game::Ads::InterstialAdZ;
using Game::UI::MiniMap;
using Game::GlobalComponent::MusicManager;
using Game::GlobalComponent::RadioManager;
using Game::Vehicle::VehicleType;
using Game::Vehicle::VehicleTypeName;

namespace Game::Character::CharacterController {

using Game::GlobalComponent::GameFlowManagerExp;
using Game::GlobalComponent::GamePlayManager;
using Game::Vehicle::DrivableVehicle;

namespace {

// A squared distance, to spare the root: he counts as arrived within about 0.32 units.
constexpr float kDoorReachedSqr = 0.1f;
// A motorbike whose up axis leans further than this from world up lies on its side.
constexpr float kLyingBikeUpDot = 0.2f;

// Depth-first search that returns the first match and does not test the root itself.
Engine::Transform* FindBelow(Engine::Transform* root, std::string_view name) {
    if (!root) return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        Engine::Transform* child = root->GetChild(i);
        if (child->name() == name) return child;
        if (Engine::Transform* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

// Looks one level down, unlike FindBelow, so equal names deeper in the tree cannot match.
Engine::Transform* DirectChild(Engine::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i)->name() == name) return parent->GetChild(i);
    return nullptr;
}

}  // namespace

// The hero's hips (his editor-set hip bone, else "mixamorig:Hips" below his model) and his skeleton root.
static Engine::Transform* HeroHips(Player& hero) {
    if (Engine::Transform* hips = hero.hipsNew1.Get()) return hips;
    Engine::GameObject* model = hero.rootModel.Get();
    // Without a model the search starts at the hero's own transform; the result is null if no bone
    // has that name.
    return FindBelow(model ? model->transform() : hero.transform(), "mixamorig:Hips");
}

static Engine::Transform* HeroSkeletonRoot(Player& hero) {
    if (Engine::GameObject* model = hero.rootModel.Get()) return model->transform();
    Engine::Transform* hips = HeroHips(hero);
    // Without a model the parent of the hips serves as the root, the node they are hung back on
    // later.
    return hips ? hips->parent() : nullptr;
}

// --- the request ------------------------------------------------------------------------------------------------

void PlayerInteractionsManager::GetIntoVehicle() {
    // Cleared on every request; a value left from an earlier motorbike would send a car through
    // the motorbike take-over.
    bikerChaipi = false;
    DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    Game::Character::CharacterController::Player* hero = Player();
    const auto* controller = animationController();
    // Also refuses while an earlier entry is still moving him or blending him into a seat.
    if (!vehicle || !hero || !controller || controller->tweakStart || inVehicle || MovePlayerToVehicle) return;
    if (!vehicle->IsAbleToEnter() || Game::Character::SuperKick::isInKickState || !controller->animOnGround) return;
    if (!hero->isActiveAndEnabled()) return;
    switch (vehicle->GetVehicleType()) {
        case VehicleType::Car:
            EnterCar(vehicle);
            AddObstacle(vehicle);
            break;
        case VehicleType::Motorbike:
            // Set before EnterMotorbike, which may take the vehicle over at once and then branches
            // on this flag.
            bikerChaipi = true;
            EnterMotorbike(vehicle);
            AddObstacle(vehicle);
            break;
        case VehicleType::Bicycle:
            EnterBicycle(vehicle);
            AddObstacle(vehicle);
            break;
        case VehicleType::Tank:
        case VehicleType::Mech:
            // Tanks and mechs have no walk, so no obstacle is added for them.
            EnterTank(vehicle);
            break;
        case VehicleType::Copter: {
            const Game::Character::CharacterController::WaterSensor* water = vehicle->WaterSensor.Get();
            // A helicopter standing in water cannot be entered, and the request ends without a
            // message.
            if (water && water->InWater()) return;
            EnterHelicopter(vehicle);
            AddObstacle(vehicle);
            break;
        }
        default:
            break;
    }
}

void PlayerInteractionsManager::WalkToDoor(DrivableVehicle* vehicle, std::size_t door) {
    Game::Character::CharacterController::Player* hero = Player();
    const auto& points = vehicle->VehiclePoints.EnterFromPositions;
    // A list that is too short and an empty entry both give null.
    Engine::Transform* point = door < points.size() ? points[door].Get() : nullptr;
    if (!point) {
        // Nowhere to walk to: he takes the vehicle where he stands and is seated at once.
        Engine::Log::Warning("{} has no door point {}: entered at once", vehicle->name(), door);
        // Puts the walk timer at its limit, so the walk counts as used up.
        hero->MoveToCarTimer = Player::MoveToCarTimeout;
        InteractionWithVehicle();
        return;
    }
    // This just places the order to walk; he has not moved when the method returns.
    hero->MoveToCar = true;
    hero->CarToMove = point;
    // Seconds that SeatTweak blends him into the seat before it ends the tweak.
    tweakTimeOut = 3.0f;
}

void PlayerInteractionsManager::EnterCar(DrivableVehicle* vehicle) {
    Engine::Log::Info("GET IN CAR or OUT  True");
    Game::Character::CharacterController::Player* hero = Player();
    Engine::Vector3 offset;
    // With the door blocked there is no way to walk to it, so he takes the car from where he
    // stands.
    if (vehicle->IsDoorBlockedOffset(hero->BlockedLayerMask, hero->transform(), offset, true)) {
        InteractionWithVehicle();
        return;
    }
    WalkToDoor(vehicle, 0);
    // Remembered so that ResetCharacterHipsParent can hang the hips back under his own skeleton.
    skeletonOfCharacter = HeroSkeletonRoot(*hero);
}

void PlayerInteractionsManager::EnterMotorbike(DrivableVehicle* vehicle) {
    Engine::Transform* bike = vehicle->transform();
    // The dot product is the cosine of the tilt, so 0.2 is about 78 degrees. A bike tilted 60
    // degrees gives 0.5 and stays; one at 85 gives about 0.09 and is lifted one unit, which leaves
    // room to turn it upright.
    if (Engine::Vector3::Dot(bike->up(), Engine::Vector3::up) <= kLyingBikeUpDot) bike->SetPosition(bike->position() + Engine::Vector3::up);
    for (auto* wheel : vehicle->GetComponentsInChildren<Game::Vehicle::SimpleWheelController>(true)) wheel->ResetWheelCollider();
    // Looking along its own forward axis with world up removes the roll but keeps the heading and
    // the pitch.
    bike->LookAt(bike->position() + bike->forward() * 2.0f, Engine::Vector3::up);
    if (Engine::RigidBody* body = vehicle->MainRigidbody()) {
        // The body's own pose follows the righted transform.
        const Engine::Vector3 position = bike->position();
        const Engine::Quaternion rotation = bike->rotation();
        // With roll frozen the bike cannot tip over again while he walks up to it.
        body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotationZ);
        // Stops any slide left from the fall, so the door point stays put.
        body->SetVelocity(Engine::Vector3::zero);
        body->SetPosition(position);
        body->SetRotation(rotation);
    }
    // Point 0 is the left side and 1 the right, the same choice DoorPoint makes for a motorbike.
    WalkToDoor(vehicle, vehicle->PointOnTheLeft(Player()->transform()->position()) ? 0 : 1);
}

void PlayerInteractionsManager::EnterBicycle(DrivableVehicle* vehicle) {
    Engine::Transform* bike = vehicle->transform();
    const Engine::Vector3 euler = bike->eulerAngles();
    // Drops the roll alone: angles of 10, 90 and 70 become 10, 90 and 0.
    bike->SetRotation(Engine::Quaternion::Euler(euler.x, euler.y, 0.0f));
    if (Engine::RigidBody* body = vehicle->MainRigidbody()) {
        body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotationZ);
        // The body gets the same rotation, or physics could put the old lean back.
        body->SetRotation(bike->rotation());
    }
    WalkToDoor(vehicle, 0);
}

void PlayerInteractionsManager::EnterHelicopter(DrivableVehicle* vehicle) {
    Player()->MoveToCar = true;
    Engine::Transform* copter = vehicle->transform();
    const Engine::Vector3 euler = copter->eulerAngles();
    copter->SetRotation(Engine::Quaternion::Euler(euler.x, euler.y, 0.0f));
    // Unlike the two-wheelers, the helicopter gets no roll constraint here, as it has to bank in
    // flight.
    if (Engine::RigidBody* body = vehicle->MainRigidbody()) body->SetRotation(copter->rotation());
    WalkToDoor(vehicle, 0);
}

void PlayerInteractionsManager::EnterTank(DrivableVehicle* vehicle) {
    (void)vehicle;
    // He is hidden instead of being posed in a seat, and the take-over follows at once.
    SetHeroRootModelActive(false);
    InteractionWithVehicle();
}

bool PlayerInteractionsManager::IsAbleToInteractWithVehicle() const {
    DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    return vehicle && vehicle->IsAbleToEnter();
}

// --- the take-over ----------------------------------------------------------------------------------------------

void PlayerInteractionsManager::InteractionWithVehicle() {
    DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    // A refused take-over leaves no trace: the vehicle stays a roadside car, no entry is logged and no ad plays.
    if (!vehicle || !Player() || !InteractionsAllowed()) return;
    // A street race's car keeps its tag: the race follows the car by it.
    if (!vehicle->gameObject()->CompareTag("PlayerRacer")) vehicle->gameObject()->SetTag("Untagged");
    // Taken off the roadside list, since the vehicle is now the hero's and no longer a parked one.
    if (GameFlowManagerExp* flow = GameFlowManagerExp::instance()) {
        if (RoadSideMainManager2* roadside = flow->roadSideManager.Get()) roadside->removeThisVehicle(vehicle->gameObject());
    }
    // Kept in a member because log_enter reads it 0.2 s later, after this call has returned.
    LVT = vehicle->GetVehicleType();
    Invoke("log_enter", 0.2f);
    InterstialAdZ* ad = interAdObj.Get();
    // A car plays an ad at every entry. Other kinds play one per vehicle, remembered in
    // adPlayedForV.
    if (LVT == VehicleType::Car) {
        if (ad) ad->playAd();
    } else if (!vehicle->adPlayedForV) {
        vehicle->adPlayedForV = true;
        if (ad) ad->playAd();
    }
    // Motorbikes leave here for their own take-over, which ends in a timed sitting routine instead
    // of SeatTweak.
    if (bikerChaipi) {
        customVehicleControlOverride = false;
        InteractionWithVehicle_motorBike(vehicle);
        return;
    }
    // Comes before Drive, so the driver is judged as he was before the hero took the wheel.
    TakeOverStart(vehicle);
    // The car-physics package drives only civilian cars; without it the vehicle's own controller does.
    customVehicleControlOverride = Game::Vehicle::FCarManager::rccOverride && !vehicle->isPoliceCar && LVT == VehicleType::Car;
    MovePlayerToVehicle = true;
    vehicle->Drive(Player());
    // The short path: he is not parented to the vehicle, GetInOutVehicle is not called and no seat
    // bones are looked up. Buttons, inVehicle and the axe flag are set here because TakeOverFinish
    // is skipped.
    if (customVehicleControlOverride) {
        ClearNearestVehicle();
        SwitchInOutVehicleButtons(false, true, true);
        inVehicle = true;
        if (auto* throws = Game::Weapons::ThrowController::Instance()) throws->isAxe = false;
        // Nobody is pulled out on this path, so the driver goes straight back to the pool.
        if (auto* npc = vehicle->GetComponentInChildren<Game::Vehicle::DummyDriver>()) {
            if (auto* pools = Game::GlobalComponent::PoolManager::TryInstance()) pools->ReturnToPool(npc->gameObject());
        }
        return;
    }
    Game::Character::CharacterController::Player* hero = Player();
    // Both bone sets are recorded before TakeOverFinish, since SeatTweak later blends one toward
    // the other. The driver bones are null for a vehicle without the expected skeleton, and the
    // blend is then skipped.
    skeletonOfCharacter = HeroSkeletonRoot(*hero);
    characterHipsX23X = HeroHips(*hero);
    driverHips = GetDriverHips(vehicle);
    newDriverHips = driverHips.Get();
    if (GamePlayManager::ShowDebugs) {
        Engine::Log::Debug("driverHIPS:{}", driverHips.Get() ? driverHips->name() : std::string("none"));
        Engine::Log::Debug("newDriverHips:{}", newDriverHips.Get() ? newDriverHips->name() : std::string("none"));
    }
    TakeOverFinish(vehicle);
}

void PlayerInteractionsManager::InteractionWithVehicle_motorBike(DrivableVehicle* vehicle) {
    TakeOverStart(vehicle);
    MovePlayerToVehicle = true;
    Game::Character::CharacterController::Player* hero = Player();
    vehicle->Drive(hero);
    skeletonOfCharacter = HeroSkeletonRoot(*hero);
    characterHipsX23X = HeroHips(*hero);
    driverHips = GetDriverHips(vehicle);
    newDriverHips = driverHips.Get();
    // GetDriverHips has just stored the vehicle's rig in this field, so this assignment has to
    // come after it.
    if (Engine::GameObject* model = hero->rootModel.Get()) skeletonInVehicleYXC = model->transform();
    TakeOverFinish(vehicle);
    // Started last, once he is parented and inVehicle is set; SeatTweak ignores motorbikes, so
    // this routine is what marks him as seated.
    StartRoutine(bikerSitRoutine());
}

// First half of a take-over, run before Drive: clears the walk obstacles, decides whether a driver
// must be thrown out and switches the sound over.
void PlayerInteractionsManager::TakeOverStart(DrivableVehicle* vehicle) {
    RemoveObstacles();
    const Game::Vehicle::DummyDriver* npc = vehicle->GetComponentInChildren<Game::Vehicle::DummyDriver>();
    // True when a living driver sits inside. The flag later picks the door point, the hero's entry
    // and the way the driver leaves.
    forceEnter = npc && !npc->DriverDead && npc->HaveDriver();
    RadioOnMusicOff(vehicle);
}

// Second half of a take-over, run after Drive: attaches the hero, swaps the drivers, then updates
// the interface and the state flags.
void PlayerInteractionsManager::TakeOverFinish(DrivableVehicle* vehicle) {
    Game::Character::CharacterController::Player* hero = Player();
    // The world pose is kept, so he does not jump; MovePlayerToDoorPoint brings him to the door
    // afterwards.
    hero->transform()->SetParent(vehicle->transform(), true);
    hero->GetInOutVehicle(true, forceEnter, vehicle, false);
    if (Game::Vehicle::VehicleController* controller = vehicle->Controller()) controller->Animate(vehicle);
    auto* npc = vehicle->GetComponentInChildren<Game::Vehicle::DummyDriver>();
    // Only a motorbike with a driver on it delays the hand-over, by the length of the get-in
    // animation; otherwise it is immediate.
    const float delay = vehicle->GetVehicleType() == VehicleType::Motorbike && npc ? static_cast<float>(GetInMotorcycleAnimationLength) : 0.0f;
    hero->ProceedDriverStatus(vehicle, true, delay);
    ClearNearestVehicle();
    SwitchInOutVehicleButtons(false, true, true);
    // The driver is sent out after the hero has been registered as the new one.
    if (npc) npc->InitOutOfVehicle(forceEnter, hero, IsReplaceOnRagdollAfterAnimation());
    if (auto* log = Game::GlobalComponent::InGameLogManager::TryInstance())
        if (const Game::Vehicle::VehicleSpecific* specific = vehicle->VehicleSpecificPrefab.Get())
            log->RegisterNewMessage(Game::GlobalComponent::MessageType::SitInCar,
                                    boost::describe::enum_to_string(specific->Name, "None"));
    // The map follows the vehicle from now on.
    if (MiniMap* map = MiniMap::Instance()) map->Target = vehicle->gameObject();
    inVehicle = true;
    if (auto* throws = Game::Weapons::ThrowController::Instance()) throws->isAxe = false;
}

// Seats the hero on a motorbike by time: a second for the get-in animation, then the sitting
// state, a few frames later the move to the hips, and after another second a last clearing of
// tweakStart.
Engine::Routine PlayerInteractionsManager::bikerSitRoutine() {
    co_await Engine::WaitSeconds(1.0f);
    auto* controller = animationController();
    if (controller) controller->moto_sitting(true);
    // Other kinds get this flag from the seat tweak, which a motorbike skips.
    sitInVehicle = true;
    tweakTimer = 0.0f;
    if (controller) controller->tweakStart = false;
    // Lets the sitting pose reach the skeleton before the player is placed by his hips.
    for (int i = 0; i < 3; ++i) co_await Engine::EndOfFrame();
    // Fetched again because the controller may have gone while the routine was suspended.
    controller = animationController();
    if (Game::Vehicle::VehicleIkPoints* points = controller ? controller->PlayerIKPoints.Get() : nullptr) points->repositionPlayerPos_toHips();
    co_await Engine::WaitSeconds(1.0f);
    // Repeated in case something started the tweak again during the wait.
    if ((controller = animationController())) controller->tweakStart = false;
}

void PlayerInteractionsManager::log_enter() { GameUtils::Log_VehicleEnterExit(VehicleTypeName(LVT), true); }

// --- onto the door point and into the seat ----------------------------------------------------------------------

Engine::Transform* PlayerInteractionsManager::DoorPoint(DrivableVehicle* vehicle) {
    const bool motorbike = vehicle->GetVehicleType() == VehicleType::Motorbike;
    std::size_t index = 0;
    // Throwing out a driver uses point 3, except on a motorbike, where the hero's side decides:
    // left 0, right 1. Any other entry uses point 0.
    if (forceEnter && !motorbike) {
        index = 3;
    } else if (motorbike && !vehicle->PointOnTheLeft(Player()->transform()->position())) {
        index = 1;
    }
    const auto& points = vehicle->VehiclePoints.EnterFromPositions;
    // Null when the vehicle has fewer points or the entry is empty; the caller then ends the move.
    return index < points.size() ? points[index].Get() : nullptr;
}

// One step of the glide onto the door point, meant to be repeated while MovePlayerToVehicle is
// set; it clears that flag on arrival or when it cannot go on.
void PlayerInteractionsManager::MovePlayerToDoorPoint() {
    DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    Game::Character::CharacterController::Player* hero = Player();
    if (!vehicle || !hero) {
        MovePlayerToVehicle = false;
        // A remembered point would otherwise carry over into the next vehicle's entry.
        doorTarget_ = nullptr;
        return;
    }
    // Chosen once: by the hero's side, a choice made every frame flips as he crosses the vehicle's middle.
    if (!doorTarget_.Get()) doorTarget_ = DoorPoint(vehicle);
    Engine::Transform* point = doorTarget_.Get();
    Engine::Transform* body = hero->transform();
    if (!point) {
        Engine::Log::Warning("{} has no door point for this entry: he stays where he is", vehicle->name());
        MovePlayerToVehicle = false;
        return;
    }
    // A share of the remaining distance: at speed 5 and a 0.02 s frame he covers a tenth of what
    // is left. The clamp keeps a long frame from overshooting.
    const float t = Engine::Mathf::Clamp01(Engine::Time::deltaTime() * MovePlayerToVehicleSpeed);
    body->SetPosition(Engine::Vector3::Lerp(body->position(), point->position(), t));
    // The turn uses its factor directly, as a fraction per call and not per second.
    body->SetRotation(Engine::Quaternion::Slerp(body->rotation(), point->rotation(), RotatePlayerToVehicleSpeed));
    // Such steps shrink and may never quite arrive, so within about 0.32 units he is snapped onto
    // the point.
    if ((body->position() - point->position()).sqrMagnitude() < kDoorReachedSqr) {
        MovePlayerToVehicle = false;
        doorTarget_ = nullptr;
        body->SetPositionAndRotation(point->position(), point->rotation());
        // An active agent would go on steering his transform and pull him away from the door.
        if (Engine::NavMeshAgent* walker = hero->agent.Get()) walker->SetEnabled(false);
    }
}

// One step of the blend into the seat pose, run while tweakStart is set. It moves the hips first
// and then turns the bones below them.
void PlayerInteractionsManager::SeatTweak() {
    auto* controller = animationController();
    if (!controller || !controller->tweakStart || bikerChaipi) return;
    // A running animator would overwrite the bone rotations set below.
    if (Engine::Animator* animator = controller->MainAnimator()) animator->SetEnabled(false);
    // Once the time is up the flags change, but this call still makes a last blend step. At 0.02 s
    // a frame, a limit of 3 s is about 150 steps.
    if (tweakTimer > tweakTimeOut) {
        sitInVehicle = true;
        tweakTimer = 0.0f;
        controller->tweakStart = false;
        SetEnabled_IKLimbs(true);
    } else {
        tweakTimer += Engine::Time::deltaTime();
    }
    // Each vehicle sets its own blend share; without a vehicle the previous value stays.
    if (DrivableVehicle* vehicle = LastDrivableVehicle.Get()) TweakingTic = vehicle->ToSitPositionLerpTic;
    MoveCharacterToSitPosition(characterHipsX23X.Get(), driverHips.Get(), TweakingTic);
    if (Engine::Transform* seat = newDriverHips.Get()) TweakingSkeleton(characterHipsX23X.Get(), seat, TweakingTic);
}

void PlayerInteractionsManager::MoveCharacterToSitPosition(Engine::Transform* character, Engine::Transform* sample, float tic) {
    if (!character || !sample) return;
    // The hips become a sibling of the sample, so they ride along with the vehicle.
    // ResetCharacterHipsParent has to undo this when he leaves.
    character->SetParent(sample->parent(), true);
    // A share of 1 or more means no blending: the pose is taken over at once.
    if (tic >= 1.0f) {
        character->SetPositionAndRotation(sample->position(), sample->rotation());
        return;
    }
    // Repeated calls close in on the seat: with 0.25, three quarters of the gap remain after one
    // call and about 56 percent after two.
    character->SetPosition(Engine::Vector3::Lerp(character->position(), sample->position(), Engine::Mathf::Clamp01(tic)));
    character->SetRotation(Engine::Quaternion::Slerp(character->rotation(), sample->rotation(), tic));
}

// The character's bones turn toward the sample's of the same names, parents first.
static void TweakBones(Engine::Transform* character, Engine::Transform* sample, float tic) {
    // Set before the children because they inherit it; turning a parent later would spoil their
    // world rotations.
    character->SetRotation(tic >= 1.0f ? sample->rotation() : Engine::Quaternion::Slerp(character->rotation(), sample->rotation(), tic));
    for (int i = 0; i < character->childCount(); ++i) {
        Engine::Transform* child = character->GetChild(i);
        // A bone with no namesake at the same level is skipped with everything below it and simply
        // follows its parent.
        if (Engine::Transform* match = DirectChild(sample, child->name())) TweakBones(child, match, tic);
    }
}

void PlayerInteractionsManager::TweakingSkeleton(Engine::Transform* character, Engine::Transform* sample, float tic) {
    // A vehicle without a seat skeleton (the tank and the mech hide him) still seats him.
    if (character && sample) TweakBones(character, sample, tic);
    const DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    const VehicleType kind = vehicle ? const_cast<DrivableVehicle*>(vehicle)->GetVehicleType() : VehicleType::None;
    // Set from the first blend step on. A bicycle waits for SeatTweak's timer and a motorbike for
    // bikerSitRoutine.
    if (kind != VehicleType::Bicycle && kind != VehicleType::Motorbike) sitInVehicle = true;
}

void PlayerInteractionsManager::StopTweakingSkeleton() {
    // Ends the blend early; sitInVehicle and tweakTimer stay as they are.
    if (auto* controller = animationController()) controller->tweakStart = false;
}

void PlayerInteractionsManager::ResetCharacterHipsParent() {
    Engine::Transform* hips = characterHipsX23X.Get();
    Engine::Transform* root = skeletonOfCharacter.Get();
    // Undoes the reparenting of MoveCharacterToSitPosition, keeping the world pose; without both
    // bones nothing changes.
    if (hips && root) hips->SetParent(root, true);
}

// --- seat pose lookups ------------------------------------------------------------------------------------------

Engine::Transform* PlayerInteractionsManager::GetDriverSkeleton1(DrivableVehicle* vehicle) {
    if (!vehicle) return nullptr;
    Game::Vehicle::VehicleController* controller = vehicle->Controller();
    // Taken from the controller, so a vehicle that has none yet gives null.
    Game::Vehicle::VehicleSpecific* parts = controller ? controller->VehicleSpecific.Get() : nullptr;
    return parts ? parts->PlayerSkeleton() : nullptr;
}

Engine::Transform* PlayerInteractionsManager::GetDriverHips(DrivableVehicle* vehicle) {
    // Also stores the rig as a side effect, which GetMotorBike_SitPos falls back on. A null
    // skeleton passes through DirectChild, so a missing link ends as null hips.
    skeletonInVehicleYXC = DirectChild(GetDriverSkeleton1(vehicle), "metarig");
    if (GamePlayManager::ShowDebugs)
        Engine::Log::Debug("skeletonInVehicle: {}", skeletonInVehicleYXC.Get() ? skeletonInVehicleYXC->name() : std::string("none"));
    return DirectChild(skeletonInVehicleYXC.Get(), "hips");
}

Engine::Transform* PlayerInteractionsManager::GetMotorBike_SitPos(DrivableVehicle* vehicle) {
    Game::Vehicle::VehicleController* controller = vehicle ? vehicle->Controller() : nullptr;
    auto* moto = controller ? dynamic_cast<Game::Vehicle::MotorcycleSpecific*>(controller->VehicleSpecific.Get()) : nullptr;
    // A seat position set on the motorcycle wins; otherwise the hips are looked up under the
    // skeleton stored last, so that has to be set beforehand.
    if (moto && moto->playerHeroSeatPos.Get()) return moto->playerHeroSeatPos.Get();
    return DirectChild(skeletonInVehicleYXC.Get(), "hips");
}

bool PlayerInteractionsManager::IsReplaceOnRagdollAfterAnimation() const {
    DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    // True for motorbikes alone; TakeOverFinish hands the answer to the driver being thrown out.
    return vehicle && vehicle->GetVehicleType() == VehicleType::Motorbike;
}

void PlayerInteractionsManager::SetEnabled_IKLimbs(bool enable) {
    try {
        DrivableVehicle* vehicle = LastDrivableVehicle.Get();
        Game::Vehicle::VehicleController* controller = vehicle ? vehicle->Controller() : nullptr;
        auto* moto = controller ? dynamic_cast<Game::Vehicle::MotorcycleSpecific*>(controller->VehicleSpecific.Get()) : nullptr;
        MyCustomIK* hands = moto ? moto->HandsIKController.Get() : nullptr;
        // Vehicles without motorcycle parts or a hand controller end here, so callers need not
        // check the kind.
        if (!hands) return;
        // The two limbs are the hands; an index that at() rejects ends in the catch below as a log
        // entry, so the seat tweak goes on.
        for (std::size_t i = 0; i < 2; ++i) hands->Limbs.at(i).IsEnabled = enable;
    } catch (const std::exception& error) {
        Engine::Log::Error("{}", error.what());
    }
}

void PlayerInteractionsManager::precautionaryMeasure() {
    // Takes back the sitting state that bikerSitRoutine switched on.
    if (auto* controller = animationController()) controller->moto_sitting(false);
    Engine::Log::Info("ACmotoExit precautionaryMeasure");
}

void PlayerInteractionsManager::SetHeroRootModelActive(bool active) {
    Game::Character::CharacterController::Player* hero = Player();
    // Does nothing without a hero or a model, so EnterTank can call it unchecked.
    if (Engine::GameObject* model = hero ? hero->rootModel.Get() : nullptr) model->SetActive(active);
}

void PlayerInteractionsManager::RadioOnMusicOff(DrivableVehicle* vehicle) {
    const Game::Vehicle::VehicleSpecific* parts = vehicle->VehicleSpecificPrefab.Get();
    // In a vehicle without a radio the music plays on.
    if (!parts || !parts->HasRadio) return;
    if (RadioManager* radio = RadioManager::Instance()) radio->EnableRadio();
    if (MusicManager* music = MusicManager::Instance()) music->DisableMusic();
}

}  // namespace Game::Character::CharacterController
