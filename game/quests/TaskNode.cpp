/*
 * Turns quest nodes placed in the scene into the task objects that run the quest. It takes two
 * passes: ToPo creates a task from a node's settings, then ProceedTaskLinks connects the tasks.
 * The second pass needs the complete task list, because a link may lead forwards or backwards.
 * Tasks and nodes are matched by index, so both lists must keep the same order.
 */
#include "game/quests/TaskNode.h"

#include "game/quests/BaseTask.h"
#include "game/quests/QwestTasks.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"

#include <algorithm>

#include <fmt/format.h>

namespace Game::GlobalComponent::Qwest {

std::shared_ptr<BaseTask> TaskNode::ToPo() { return std::make_shared<BaseTask>(); }

// A link left empty on the node becomes a null pointer on the task.
void TaskNode::ProceedTaskLinks(BaseTask& task, const Tasks& tasks, const Nodes& nodes) {
    task.NextTask = GetBaseTask(NextTask.Get(), tasks, nodes);
    task.PrevTask = GetBaseTask(PrevTask.Get(), tasks, nodes);
}

// Finds the node's place in the node list and returns the task at that same place: the third node
// yields the third task. The result is a plain pointer, so the shared pointers in the list must
// keep the tasks alive while links are in use.
BaseTask* TaskNode::GetBaseTask(const TaskNode* node, const Tasks& tasks, const Nodes& nodes) const {
    if (!node) return nullptr;
    const auto found = std::find(nodes.begin(), nodes.end(), node);
    const auto index = static_cast<std::size_t>(found - nodes.begin());
    // Fails for a node outside this list as well as for a task list shorter than the node list;
    // reading on would go past the end.
    if (found == nodes.end() || index >= tasks.size()) {
        const TaskNode* next = NextTask.Get();
        const Engine::Transform* parent = transform()->parent();
        throw Engine::Error(fmt::format("TaskNode-Task corresponding failed {4}->{0}({1})-{2}({3}) ", gameObject()->name(),
                                        GetInstanceID(), next ? next->gameObject()->name() : std::string(),
                                        next ? next->GetInstanceID() : 0, parent ? parent->gameObject()->name() : std::string()));
    }
    return tasks[index].get();
}

// Copies the settings common to the task kinds. Links are left out because their targets may not
// exist yet.
void TaskNode::ToPoBase(BaseTask& task) const {
    task.TaskText = TaskText;
    task.DialogData = DialogData;
    task.EndDialogData = EndDialogData;
    task.AdditionalTimer = AdditionalTimer;
}

// Without a point the node's own position serves, so a node can mark the place itself. The
// position is read once, during conversion; moving the point later does not move the task.
Engine::Vector3 TaskNode::PositionOf(const Engine::Ref<Engine::Transform>& point) const {
    const Engine::Transform* at = point.Get();
    return at ? at->position() : transform()->position();
}

std::shared_ptr<BaseTask> ArenaTutorialTaskNode::ToPo() {
    auto task = std::make_shared<ArenaTutorialTask>();
    task->State = ResultState;
    ToPoBase(*task);
    return task;
}

std::shared_ptr<BaseTask> BuyGameItemTaskNode::ToPo() {
    auto task = std::make_shared<BuyGameItemTask>();
    task->AddMoneyBeforeStartTask = AddMoneyBeforeStartTask;
    task->ItemID = ItemID;
    task->InGems = InGems;
    ToPoBase(*task);
    return task;
}

// Progress and the search object are not node settings, so the new task starts with nothing
// collected.
std::shared_ptr<BaseTask> CollectItemTaskNode::ToPo() {
    auto task = std::make_shared<CollectItemsTask>();
    task->InitialCountToCollect = ItemCount;
    task->PickupType = QwestPickupType;
    task->TargetFaction = TagetFaction;
    task->MarksCount = MarksCount;
    task->MarksTypeNPC = MarksTypeNPC;
    task->MarksTypePickUp = MarksTypePickUp;
    ToPoBase(*task);
    return task;
}

std::shared_ptr<BaseTask> ComboTaskNode::ToPo() {
    auto task = std::make_shared<ComboTask>();
    task->WeaponDependent = WeaponDependent;
    task->RequiredWeapon = RequiredWeapon;
    task->RequiredComboCount = RequiredComboCount;
    ToPoBase(*task);
    return task;
}

std::shared_ptr<BaseTask> CounterTaskNode::ToPo() {
    auto task = std::make_shared<CounterTask>();
    task->TaskChecksCount = Counts;
    ToPoBase(*task);
    return task;
}

// The return link joins the usual two here rather than in ToPo, since it can lead to any task in
// the list and needs them all created.
void CounterTaskNode::ProceedTaskLinks(BaseTask& task, const Tasks& tasks, const Nodes& nodes) {
    TaskNode::ProceedTaskLinks(task, tasks, nodes);
    if (auto* counter = dynamic_cast<CounterTask*>(&task)) counter->ReturnTask = GetBaseTask(ReturnTask.Get(), tasks, nodes);
}

// Shared by the two driving kinds: LeaveACarAtPointTask inherits these fields from
// DriveToPointTask, and its extra ones are set by its own ToPo.
template <typename Task>
void DriveToPointTaskNode::CopyDrive(Task& task) const {
    task.PointPosition = PositionOf(PointPosition);
    task.SpecificVehicleName = VehicleName;
    task.PointRadius = PointRadius;
    task.VehicleType = VehicleType;
}

std::shared_ptr<BaseTask> DriveToPointTaskNode::ToPo() {
    auto task = std::make_shared<DriveToPointTask>();
    CopyDrive(*task);
    ToPoBase(*task);
    return task;
}

std::shared_ptr<BaseTask> LeaveACarAtPointTaskNode::ToPo() {
    auto task = std::make_shared<LeaveACarAtPointTask>();
    CopyDrive(*task);
    task->AtPointDialog = AtPointDialog;
    // This is the distance for getting out of the vehicle, separate from PointRadius, which
    // CopyDrive has already set.
    task->Range = LeaveRange;
    ToPoBase(*task);
    return task;
}

std::shared_ptr<BaseTask> EnterArenaTaskNode::ToPo() {
    auto task = std::make_shared<EnterArenaTask>();
    task->HighlightPoint = PositionOf(HighlightPoint);
    task->AdditionalPointRadius = AdditionalPointRadius;
    ToPoBase(*task);
    return task;
}

// The victim count starts at zero and no weapon slot is recorded yet; the task keeps both itself
// once it runs.
std::shared_ptr<BaseTask> MassacreTaskNode::ToPo() {
    auto task = std::make_shared<MassacreTask>();
    task->WeaponItemID = WeaponItemID;
    task->RequiredVictimsCount = RequiredVictimsCount;
    task->MarksCount = MarksCount;
    task->MarksTypeNPC = MarksTypeNPC;
    ToPoBase(*task);
    return task;
}

std::shared_ptr<BaseTask> ReachPointTaskNode::ToPo() {
    auto task = std::make_shared<ReachPointTask>();
    task->PointPosition = PositionOf(PointPosition);
    task->AdditionalPointRadius = AdditionalPointRadius;
    ToPoBase(*task);
    return task;
}

std::shared_ptr<BaseTask> StealAVehicleTaskNode::ToPo() {
    auto task = std::make_shared<StealAVehicleTask>();
    task->SpecificVehicleName = VehicleName;
    task->VehicleType = VehicleType;
    task->countVisualMarks = MarksCount;
    task->markVisualType = MarksType;
    ToPoBase(*task);
    return task;
}

// With no target the stored position and rotation stay as they are, so they act as the fallback.
void TeleportPlayerToPositionTaskNode::UpdatePostions() {
    const Engine::Transform* target = m_TargetPoint.Get();
    if (!target) return;
    m_TargetPositon = target->position();
    m_TargetRotation = target->rotation();
}

std::shared_ptr<BaseTask> TeleportPlayerToPositionTaskNode::ToPo() {
    // This has to precede the copying below, or the task would get the pose stored before the
    // target was read.
    if (m_LoadPositionFromTargetTransform) UpdatePostions();
    auto task = std::make_shared<TeleportPlayerToPositionTask>();
    task->targetPosition = m_TargetPositon;
    task->targetRotarion = m_TargetRotation;
    ToPoBase(*task);
    return task;
}

// The race number is the one setting of its own; race state and place keep their defaults,
// BeforeStart and 0.
std::shared_ptr<BaseTask> RaceTaskNode::ToPo() {
    auto task = std::make_shared<RaceTask>();
    task->RaceNumber = raceNumber;
    ToPoBase(*task);
    return task;
}

}  // namespace Game::GlobalComponent::Qwest
