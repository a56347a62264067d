#pragma once
// Quests authored as a tree of scene objects: a task node per task under its quest node. Each node kind copies
// its fields into its task kind; the links between tasks follow the nodes' own NextTask and PrevTask.
#include "game/hero/damage/Faction.h"
#include "game/hero/damage/WeaponNameList.h"
#include "game/missions/ArenaTutorial.h"
#include "game/quests/GameEventManager.h"
#include "game/vehicles/VehicleList.h"
#include "game/vehicles/VehicleType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::GlobalComponent::Qwest {

class BaseTask;

class TaskNode : public Engine::Behaviour {
    ENGINE_COMPONENT(TaskNode)
public:
    using Tasks = std::vector<std::shared_ptr<BaseTask>>;
    using Nodes = std::vector<TaskNode*>;

    std::string TaskText;
    Engine::Ref<TaskNode> PrevTask;
    Engine::Ref<TaskNode> NextTask;
    float AdditionalTimer = 0.0f;
    std::string DialogData;
    std::string EndDialogData;
    bool IsDebug = false;

    // Builds the task; a plain node builds a plain task with nothing copied.
    virtual std::shared_ptr<BaseTask> ToPo();
    // The task's links become the node's own (an unset link gives none).
    virtual void ProceedTaskLinks(BaseTask& task, const Tasks& tasks, const Nodes& nodes);

    // The task built from the node (the one at the node's place in the lists); none for none. A node missing
    // from the list raises an error naming both nodes and the quest node.
    BaseTask* GetBaseTask(const TaskNode* node, const Tasks& tasks, const Nodes& nodes) const;

protected:
    // Copies the fields every task has.
    void ToPoBase(BaseTask& task) const;
    // The transform's position, or the node's own when it is unset.
    Engine::Vector3 PositionOf(const Engine::Ref<Engine::Transform>& point) const;
};

class ArenaTutorialTaskNode : public TaskNode {
    ENGINE_COMPONENT(ArenaTutorialTaskNode)
public:
    Game::Missions::ArenaTutorial::TutorialState ResultState = Game::Missions::ArenaTutorial::TutorialState::None;

    std::shared_ptr<BaseTask> ToPo() override;
};

class BuyGameItemTaskNode : public TaskNode {
    ENGINE_COMPONENT(BuyGameItemTaskNode)
public:
    int AddMoneyBeforeStartTask = 0;
    int ItemID = 0;
    bool InGems = false;

    std::shared_ptr<BaseTask> ToPo() override;
};

class CollectItemTaskNode : public TaskNode {
    ENGINE_COMPONENT(CollectItemTaskNode)
public:
    int ItemCount = 0;
    Game::GlobalComponent::Qwest::QwestPickupType QwestPickupType = QwestPickupType::Phone;
    Character::CharacterController::Faction TagetFaction = Character::CharacterController::Faction::NoneFaction;
    int MarksCount = 2;
    std::string MarksTypeNPC = "Kill";
    std::string MarksTypePickUp = "Pickup";

    std::shared_ptr<BaseTask> ToPo() override;
};

class ComboTaskNode : public TaskNode {
    ENGINE_COMPONENT(ComboTaskNode)
public:
    bool WeaponDependent = true;
    Game::Character::CharacterController::WeaponNameList RequiredWeapon = Game::Character::CharacterController::WeaponNameList::Any;
    int RequiredComboCount = 10;

    std::shared_ptr<BaseTask> ToPo() override;
};

class CounterTaskNode : public TaskNode {
    ENGINE_COMPONENT(CounterTaskNode)
public:
    int Counts = 0;
    Engine::Ref<TaskNode> ReturnTask;

    std::shared_ptr<BaseTask> ToPo() override;
    void ProceedTaskLinks(BaseTask& task, const Tasks& tasks, const Nodes& nodes) override;
};

class DriveToPointTaskNode : public TaskNode {
    ENGINE_COMPONENT(DriveToPointTaskNode)
public:
    Engine::Ref<Engine::Transform> PointPosition;
    Vehicle::VehicleList VehicleName = Vehicle::VehicleList::None;
    float PointRadius = 2.0f;
    Game::Vehicle::VehicleType VehicleType = Game::Vehicle::VehicleType::Any;

    std::shared_ptr<BaseTask> ToPo() override;

protected:
    // The drive fields, shared with the leave-a-car node.
    template <typename Task>
    void CopyDrive(Task& task) const;
};

class LeaveACarAtPointTaskNode : public DriveToPointTaskNode {
    ENGINE_COMPONENT(LeaveACarAtPointTaskNode)
public:
    std::string AtPointDialog;
    float LeaveRange = 10.0f;

    std::shared_ptr<BaseTask> ToPo() override;
};

class EnterArenaTaskNode : public TaskNode {
    ENGINE_COMPONENT(EnterArenaTaskNode)
public:
    Engine::Ref<Engine::Transform> HighlightPoint;
    float AdditionalPointRadius = 0.0f;

    std::shared_ptr<BaseTask> ToPo() override;
};

class MassacreTaskNode : public TaskNode {
    ENGINE_COMPONENT(MassacreTaskNode)
public:
    int WeaponItemID = 0;
    int RequiredVictimsCount = 50;
    int MarksCount = 5;
    std::string MarksTypeNPC = "Kill";

    std::shared_ptr<BaseTask> ToPo() override;
};

class ReachPointTaskNode : public TaskNode {
    ENGINE_COMPONENT(ReachPointTaskNode)
public:
    Engine::Ref<Engine::Transform> PointPosition;
    float AdditionalPointRadius = 0.0f;

    std::shared_ptr<BaseTask> ToPo() override;
};

class StealAVehicleTaskNode : public TaskNode {
    ENGINE_COMPONENT(StealAVehicleTaskNode)
public:
    Vehicle::VehicleList VehicleName = Vehicle::VehicleList::None;
    Game::Vehicle::VehicleType VehicleType = Game::Vehicle::VehicleType::Any;
    int MarksCount = 0;
    std::string MarksType;

    std::shared_ptr<BaseTask> ToPo() override;
};

class TeleportPlayerToPositionTaskNode : public TaskNode {
    ENGINE_COMPONENT(TeleportPlayerToPositionTaskNode)
public:
    Engine::Vector3 m_TargetPositon;
    Engine::Quaternion m_TargetRotation = Engine::Quaternion::identity;
    bool m_LoadPositionFromTargetTransform = false;
    Engine::Ref<Engine::Transform> m_TargetPoint;
    bool UpdatePosition = false;

    // Copies the target point's position and rotation.
    void UpdatePostions();
    std::shared_ptr<BaseTask> ToPo() override;
};

class RaceTaskNode : public TaskNode {
    ENGINE_COMPONENT(RaceTaskNode)
public:
    int raceNumber = 0;

    std::shared_ptr<BaseTask> ToPo() override;
};

}  // namespace Game::GlobalComponent::Qwest
