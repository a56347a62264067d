#pragma once
// The hub through which other subsystems reach the hero and through which he takes over vehicles. The hero's
// sensor reports vehicles near him; every 0.14 s the hub picks the one to offer and shows the get-in button
// with that kind's icon. Pressing it checks the hero and the vehicle, walks him to the door (or enters at
// once), takes the vehicle over, moves him onto the door point and blends his skeleton into the seat pose.
// Leaving goes by vehicle kind, with a jump-out above a speed limit and a swim-out in deep water
// (PlayerInteractionsGetIn.cpp and PlayerInteractionsGetOut.cpp).
#include "game/foundation/SlowUpdateProc.h"
#include "game/hero/SpritesForGetInButton.h"
#include "game/vehicles/VehicleType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Game::Ads {
class InterstialAdZ;
}  // namespace Game::Ads
namespace Game::Character::CharacterController {
class Player;
class AnimationController;
}
namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Game::Character::CharacterController {

class PlayerInteractionsManager : public Engine::Behaviour {
    ENGINE_COMPONENT(PlayerInteractionsManager)
public:
    static constexpr float DropFromSpeedCar = 15.0f;
    static constexpr float DropFromSpeedMoto = 7.0f;
    static constexpr float DropFromSpeedFastMoto = 20.0f;
    static constexpr float waitingTimeForVehicleButtons = 5.0f;
    static constexpr float distanceForDisableGetIn = 6.0f;
    static constexpr float JumpOutFromCarAnimationLenght = 1.05f;
    static constexpr float JumpOutFromMotoAnimationLenght = 0.2f;
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;
    static constexpr int GetInMotorcycleAnimationLength = 2;
    static constexpr float SlowUpdatePeriod = 0.14f;
    // Seconds between the checks of a waiting teleport.
    static constexpr float TeleportRetryPeriod = 0.25f;

    // The entry under way, or the last one made through the get-in button, was a motorbike's: no seat tweak.
    static inline bool bikerChaipi = false;
    // The car-physics package drives the current car instead of the vehicle's own controller.
    static inline bool customVehicleControlOverride = false;

    // The vehicle on offer, or the one in use.
    Engine::Ref<Game::Vehicle::DrivableVehicle> LastDrivableVehicle;
    float MovePlayerToVehicleSpeed = 10.0f;
    float RotatePlayerToVehicleSpeed = 1.0f;
    bool MovePlayerToVehicle = false;
    Engine::RoutineHandle m_TeleportCoroutine;
    Engine::Ref<Engine::UI::Button> GetInVehicleButton;
    Engine::Ref<Engine::UI::Image> vehicleLogo;
    Engine::Ref<Engine::GameObject> vehicleAD_Icon;
    SpritesForGetInButton GetInSprites;
    Engine::Ref<Engine::UI::Button> GetOutVehicleButton;
    Engine::Ref<Engine::UI::Button> GetInMetroButton;
    Engine::Ref<Engine::Transform> skeletonOfCharacter;
    // The hero's hips, which the seat tweak moves onto the seat pose's; the seat pose skeleton in the vehicle.
    Engine::Ref<Engine::Transform> characterHipsX23X;
    Engine::Ref<Engine::Transform> skeletonInVehicleYXC;
    Engine::Ref<Engine::Transform> driverHips;
    float TweakingTic = 0.2f;
    float defoultTic = 0.2f;
    float tweakTimer = 0.0f;
    float tweakTimeOut = 0.0f;
    // The vehicle had a live seated NPC driver at entry: a carjack.
    bool forceEnter = false;
    std::vector<Engine::Ref<Game::Vehicle::DrivableVehicle>> vehiclesWithObstacles;
    std::vector<Engine::Ref<Game::Vehicle::DrivableVehicle>> nearestVehicles;
    // Set on leaving: the next button switch is delayed.
    bool outFromCar = false;
    bool currentStateForGetInButton = false;
    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
    bool inVehicle = false;
    bool sitInVehicle = false;
    Engine::Ref<Game::Ads::InterstialAdZ> interAdObj;
    Engine::Ref<Engine::Transform> newDriverHips;
    Game::Vehicle::VehicleType LVT = Game::Vehicle::VehicleType::None;
    Engine::Ref<Engine::RigidBody> rccRB;

    // The registered hub, else one found in the scene (then kept); null when none.
    static PlayerInteractionsManager* Instance();
    static bool HasInstance();

    // The current hero (the player manager's).
    Game::Character::CharacterController::Player* Player() const;
    Game::Character::CharacterController::AnimationController* animationController() const;
    Engine::Transform* SkeletonOfCharacter() const { return skeletonOfCharacter.Get(); }
    Engine::Transform* CharacterHips() const { return characterHipsX23X.Get(); }
    Engine::Transform* SkeletonInVehicle() const { return skeletonInVehicleYXC.Get(); }
    Engine::Transform* DriverHips() const { return driverHips.Get(); }
    // A metro manager exists and the hero rides the metro.
    bool IsPlayerInMetro() const;
    // False while a massacre task runs or the hero's gun reloads.
    bool InteractionsAllowed() const;
    bool sitInPrpVehicle() const { return sitInVehicle; }
    Engine::RigidBody* RccRB() const { return rccRB.Get(); }

    // --- the offer ----------------------------------------------------------------------------------------------
    void NewNearestVehicle(Game::Vehicle::DrivableVehicle* vehicle);
    // The vehicle becomes a navigation obstacle for the walk; listed when it made one now.
    void AddObstacle(Game::Vehicle::DrivableVehicle* vehicle);
    void RemoveObstacles();
    void ClearNearestVehicle() { nearestVehicles.clear(); }
    void ChooseNearestVehicle();
    void SlowUpdate();
    // Shows or hides the two buttons, after 5 s when wait (or just out of a vehicle).
    void SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait);
    void SwitchSpriteOnGetInButton(Game::Vehicle::VehicleType kind);
    bool IsDrivingAVehicle() const;
    Engine::RigidBody* getDrivableRB() const;
    // The driven vehicle's position, else the hero's ragdoll hips, else the hero's position (the origin
    // without a hero).
    Engine::Vector3 GetPlayerPosition() const;
    // False without a hero; else the hero is moved there as soon as he is free.
    bool TeleportPlayerToPosition(const Engine::Vector3& position, const Engine::Quaternion& rotation);
    bool TeleportPlayerToPosition(const Engine::Vector3& position);
    bool TeleportPlayerToPosition(const Engine::Transform& target);
    void ResetStamina();
    void afterSitRoutine_rccO();

    // --- getting in (PlayerInteractionsGetIn.cpp) ---------------------------------------------------------------
    // The get-in button.
    void GetIntoVehicle();
    // The hero at the door (or a vehicle entered at once) takes it over and starts seating.
    void InteractionWithVehicle();
    bool IsAbleToInteractWithVehicle() const;
    // Blends a bone onto a seat bone (at once with tic 1 or more).
    void MoveCharacterToSitPosition(Engine::Transform* character, Engine::Transform* sample, float tic);
    // Blends a bone tree onto a seat pose, child by child of the same name.
    void TweakingSkeleton(Engine::Transform* character, Engine::Transform* sample, float tic);
    void StopTweakingSkeleton();
    void ResetCharacterHipsParent();
    Engine::Transform* GetDriverHips(Game::Vehicle::DrivableVehicle* vehicle);
    Engine::Transform* GetDriverSkeleton1(Game::Vehicle::DrivableVehicle* vehicle);
    Engine::Transform* GetMotorBike_SitPos(Game::Vehicle::DrivableVehicle* vehicle);
    bool IsReplaceOnRagdollAfterAnimation() const;
    void SetEnabled_IKLimbs(bool enable);
    void log_enter();
    void precautionaryMeasure();

    // --- getting out (PlayerInteractionsGetOut.cpp) -------------------------------------------------------------
    // The get-out button (false); a crash drop (true) leaves at once and keeps the camera where it is.
    void GetOutFromVehicle(bool isRaggdol);
    bool IsPossibleGetOut() const;
    // The hero died at the wheel.
    void DieInCar();
    void InstantExitVehicle();
    void InstantEnterVehicle(Game::Vehicle::DrivableVehicle* vehicle, bool isTransformer = false);
    void InstantEnterVehicle_motorbike(Game::Vehicle::DrivableVehicle* vehicle, bool dealWithHipsNSitting);
    void exitRoutineRcOveride();
    // A vehicle blew up under the hero.
    void ResetGetInOutButtons();
    // Moves the hero's skeleton onto the bicycle (on) or back under his model.
    void SwitchSkeletons(bool on, bool isAnimatorRebind);

    static void DeclareMessages(Engine::MessageTable& messages);
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Routine InVehicleButton();
    Engine::Routine OutVehicleButton(bool vehicleOut);
    Engine::Routine PlayerToPosition(Engine::Vector3 position, Engine::Quaternion rotation);
    Engine::Routine bikerSitRoutine();
    // The walk to the door, or an entry at once.
    void EnterCar(Game::Vehicle::DrivableVehicle* vehicle);
    void EnterMotorbike(Game::Vehicle::DrivableVehicle* vehicle);
    void EnterBicycle(Game::Vehicle::DrivableVehicle* vehicle);
    void EnterHelicopter(Game::Vehicle::DrivableVehicle* vehicle);
    void EnterTank(Game::Vehicle::DrivableVehicle* vehicle);
    void WalkToDoor(Game::Vehicle::DrivableVehicle* vehicle, std::size_t door);
    void InteractionWithVehicle_motorBike(Game::Vehicle::DrivableVehicle* vehicle);
    // Steps shared by both take-overs, from the obstacles to the radio, then from the seat pose on.
    void TakeOverStart(Game::Vehicle::DrivableVehicle* vehicle);
    void TakeOverFinish(Game::Vehicle::DrivableVehicle* vehicle);
    // The door point the move onto the vehicle aims at; null when the vehicle lacks it.
    Engine::Transform* DoorPoint(Game::Vehicle::DrivableVehicle* vehicle);
    void MovePlayerToDoorPoint();
    // The door point of the move under way, chosen at its first frame.
    Engine::Ref<Engine::Transform> doorTarget_;
    void SeatTweak();
    void ExitByKind(Game::Vehicle::DrivableVehicle* vehicle, bool isRaggdol);
    void ExitCar(Game::Vehicle::DrivableVehicle* vehicle);
    void ExitMotorbike(Game::Vehicle::DrivableVehicle* vehicle, bool isRaggdol);
    void ExitHelicopter(Game::Vehicle::DrivableVehicle* vehicle);
    void ExitTank(Game::Vehicle::DrivableVehicle* vehicle);
    // Radio off when the vehicle has one, music on.
    void RadioOffMusicOn(Game::Vehicle::DrivableVehicle* vehicle);
    void RadioOnMusicOff(Game::Vehicle::DrivableVehicle* vehicle);
    // The hero keeps his heading only.
    void YawOnly();
    void SetHeroRootModelActive(bool active);
    // What every way out leaves behind: flags, the axe, the quest arrow.
    void LeftVehicle();
};

}  // namespace Game::Character::CharacterController
