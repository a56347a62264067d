#pragma once
// The task kinds. Each overrides the start, the finish and the game events it cares about, and decides for
// itself when it is done (next task), steps back (previous task) or fails the quest. Kinds that send the hero
// somewhere take a pooled marker and make it their target; kinds that ask him to find things mark the nearest
// matching objects on screen.
#include "game/combat/combos/ComboManager.h"
#include "game/hero/damage/Faction.h"
#include "game/hero/damage/WeaponNameList.h"
#include "game/missions/ArenaTutorial.h"
#include "game/missions/RaceState.h"
#include "game/quests/BaseTask.h"
#include "game/vehicles/VehicleList.h"
#include "game/vehicles/VehicleType.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string>

namespace Game::GlobalComponent::Qwest {

class QwestPoint;
class QwestVehiclePoint;

// A vehicle matches when its model is the required one (None: any) and its kind the required one (Any: any).
bool VehicleMatches(Vehicle::DrivableVehicle* vehicle, Vehicle::VehicleList model, Game::Vehicle::VehicleType kind);

// Walk to a point marker.
class ReachPointTask : public BaseTask {
public:
    Engine::Vector3 PointPosition;
    float AdditionalPointRadius = 0.0f;
    Engine::Ref<QwestPoint> point;

    using BaseTask::BaseTask;
    void TaskStart() override;
    void Finished() override;
    void PointReachedEvent(const Engine::Vector3& position, BaseTask* task) override;
};

// Drive a matching vehicle into a vehicle point; getting out or dying steps back.
class DriveToPointTask : public BaseTask {
public:
    Engine::Vector3 PointPosition;
    Vehicle::VehicleList SpecificVehicleName = Vehicle::VehicleList::None;
    float PointRadius = 2.0f;
    Game::Vehicle::VehicleType VehicleType = Game::Vehicle::VehicleType::Any;
    Engine::Ref<QwestVehiclePoint> point;

    using BaseTask::BaseTask;
    void TaskStart() override;
    void Finished() override;
    void PlayerDeadEvent(DethType dethType) override;
    void PointReachedByVehicleEvent(const Engine::Vector3& position, BaseTask* task, Vehicle::DrivableVehicle* vehicle) override;
    void GetOutVehicleEvent(Vehicle::DrivableVehicle* vehicle) override;

protected:
    void TakePoint();
    void ReturnPoint();
};

// Bring a matching vehicle to a point and get out within Range of it; the vehicle is then taken away.
class LeaveACarAtPointTask : public DriveToPointTask {
public:
    float Range = 10.0f;
    std::string AtPointDialog;

    using DriveToPointTask::DriveToPointTask;
    void TaskStart() override;
    void PointReachedByVehicleEvent(const Engine::Vector3& position, BaseTask* task, Vehicle::DrivableVehicle* vehicle) override;
    void GetOutVehicleEvent(Vehicle::DrivableVehicle* vehicle) override;
};

// Get into a matching vehicle; the nearest ones are marked.
class StealAVehicleTask : public BaseTask {
public:
    Vehicle::VehicleList SpecificVehicleName = Vehicle::VehicleList::None;
    Game::Vehicle::VehicleType VehicleType = Game::Vehicle::VehicleType::Any;
    int countVisualMarks = 2;
    std::string markVisualType = "Enter";
    Engine::Ref<Engine::GameObject> searchGo;

    using BaseTask::BaseTask;
    void TaskStart() override;
    void Finished() override;
    void GetIntoVehicleEvent(Vehicle::DrivableVehicle* vehicle) override;
};

// Sends the quest back to ReturnTask until it has started TaskChecksCount times, then on.
class CounterTask : public BaseTask {
public:
    int TaskChecksCount = 0;
    BaseTask* ReturnTask = nullptr;
    int checkedCount = 0;

    using BaseTask::BaseTask;
    void Init(Qwest* qwest) override;
    void TaskStart() override;
};

// Moves the hero to a pose and goes on at once.
class TeleportPlayerToPositionTask : public BaseTask {
public:
    Engine::Vector3 targetPosition;
    Engine::Quaternion targetRotarion = Engine::Quaternion::identity;

    using BaseTask::BaseTask;
    void TaskStart() override;
};

// Kill RequiredVictimsCount of anything but vehicles; the hero cannot use vehicles meanwhile.
class MassacreTask : public BaseTask {
public:
    int WeaponItemID = 0;
    int RequiredVictimsCount = 50;
    int currVictimsCount = 0;
    int defaultWeaponID = 0;
    std::string MarksTypeNPC = "Kill";
    int MarksCount = 5;
    Engine::Ref<Engine::GameObject> searchGo;

    using BaseTask::BaseTask;
    void TaskStart() override;
    void Finished() override;
    std::string TaskStatus() const override;
    void CheckForComplite(Game::Character::CharacterController::HitEntity* victim);

private:
    // The slot the quest's weapon went into, or -1 when none was equipped.
    int weaponSlot_ = -1;
    bool counting_ = false;
    Engine::Subscription kills_;

    void EquipQuestWeapon();
    void RestoreWeapon();
    // The police stand down and the bodies far from the hero go.
    static void CalmTheCity();
};

// Reach a combo of exactly RequiredComboCount, with one weapon when WeaponDependent.
class ComboTask : public BaseTask {
public:
    bool WeaponDependent = true;
    Game::Character::CharacterController::WeaponNameList RequiredWeapon =
        Game::Character::CharacterController::WeaponNameList::Any;
    int RequiredComboCount = 10;
    // Kept across attempts.
    int maxComboAchieved = 0;

    using BaseTask::BaseTask;
    void TaskStart() override;
    void Finished() override;
    std::string TaskStatus() const override;
    void CheckForComplite(const ::Game::Weapons::ComboManager::ComboInfo& combo);

private:
    Engine::Ref<::Game::Weapons::ComboManager> combos_;
    Engine::Subscription subscription_;
};

// Kill members of TargetFaction (anybody's kills count); each drops a quest pickup of PickupType; pick up
// InitialCountToCollect of them. Dying starts the count over.
class CollectItemsTask : public BaseTask {
public:
    int InitialCountToCollect = 1;
    QwestPickupType PickupType = QwestPickupType::Phone;
    Character::CharacterController::Faction TargetFaction = Character::CharacterController::Faction::NoneFaction;
    int itemsCollected = 0;
    int MarksCount = 2;
    std::string MarksTypeNPC = "Kill";
    std::string MarksTypePickUp = "Pickup";
    Engine::Ref<Engine::GameObject> searchGo;

    using BaseTask::BaseTask;
    void TaskStart() override;
    void Finished() override;
    void PlayerDeadEvent(DethType dethType) override;
    void NpcKilledEvent(const Engine::Vector3& position, Faction npcFaction,
                        Game::Character::CharacterController::HitEntity* victim,
                        Game::Character::CharacterController::HitEntity* killer) override;
    void PickedQwestItemEvent(const Engine::Vector3& position, QwestPickupType pickupType, BaseTask* relatedTask) override;
    std::string TaskStatus() const override;
};

// Buy an item in the shop; an owned single item skips the task. Meanwhile the shop's highlights guide to it.
class BuyGameItemTask : public BaseTask {
public:
    int ItemID = 0;
    int AddMoneyBeforeStartTask = 0;
    bool InGems = false;
    Engine::Ref<Items::GameItem> targetItem;

    using BaseTask::BaseTask;
    void TaskStart() override;
    void BuyItemEvent(Items::GameItem* item) override;
    void Finished() override;
};

// Wait for the arena tutorial to reach State.
class ArenaTutorialTask : public BaseTask {
public:
    Game::Missions::ArenaTutorial::TutorialState State = Game::Missions::ArenaTutorial::TutorialState::None;

    using BaseTask::BaseTask;
    void TaskStart() override;
    void Finished() override;

private:
    Engine::Subscription subscription_;
};

// Walk into the arena: a point marker shows the way, entering a closed room starts the arena tutorial.
class EnterArenaTask : public BaseTask {
public:
    Engine::Vector3 HighlightPoint;
    float AdditionalPointRadius = 0.0f;
    Engine::Ref<QwestPoint> point;

    using BaseTask::BaseTask;
    void TaskStart() override;
    void Finished() override;

private:
    Engine::Subscription rooms_;
};

// A street race of the race manager, offered through the race adapter. It fails the quest when a rival takes
// the race's winning place before the hero finishes, when the hero dies, or when he stays out of his race car
// for the quest countdown; at the finish the quest pays the race's reward for the hero's place.
class RaceTask : public BaseTask {
public:
    using RaceState = Game::Missions::RaceState;
    // Seconds the hero may stay out of his race car.
    static constexpr float OutOfCarSeconds = 30.0f;

    int RaceNumber = 0;
    RaceState raceState = RaceState::BeforeStart;
    Engine::Ref<Engine::GameObject> searchGo;
    int playerPlace = 0;

    using BaseTask::BaseTask;
    void TaskStart() override;
    void Cancel() override;
    void Finished() override;
    void GetOutVehicleEvent(Vehicle::DrivableVehicle* vehicle) override;
    void GetIntoVehicleEvent(Vehicle::DrivableVehicle* vehicle) override;
    void PlayerDeadEvent(DethType dethType) override;
    void CheckForLose(int opponentPlace, int place);
    void CheckForComplete(RaceState state);

private:
    void Unsubscribe();
    void EndOutOfCarCountdown();
    Engine::Subscription raceStateChanged_;
    Engine::Subscription racerFinished_;
};

}  // namespace Game::GlobalComponent::Qwest
