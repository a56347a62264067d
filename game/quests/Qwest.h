#pragma once
// Face of the quests for the floors below: a quest's name and its current task, which the boss respawner reads.
// A quest: a title, a start point, start and end dialogs, an optional countdown, a reward and a fixed chain of
// tasks, with one parent and its child quests. It runs one task at a time; each task decides when it is done
// (moves to its next task), steps back (moves to its previous one) or fails the quest. Moving to no task
// completes the quest: its end dialog plays, the reward is paid, the completion panel shows and the hub
// resolves it.
#include "game/quests/BaseTask.h"
#include "game/quests/UniversalReward.h"

#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::GlobalComponent::Qwest {

class Qwest {
public:
    // A dialog text plays only when it is longer than this.
    static constexpr int MinCharDialogLength = 2;

    std::string Name;
    std::string QwestTitle;
    std::shared_ptr<UniversalReward> Rewards = std::make_shared<UniversalReward>();
    bool ShowQwestCompletePanel = true;
    float TimerValue = 0.0f;
    bool RepeatableQuest = false;
    int MMMarkId = -1;
    // The tasks in order; the quest shares them (a task may stand in several quests' lists).
    std::vector<std::shared_ptr<BaseTask>> TasksList;
    Qwest* ParentQwest = nullptr;
    std::vector<Qwest*> QwestTree;
    Engine::Vector3 StartPosition;
    float AdditionalStartPointRadius = 0.0f;
    std::string StartDialog;
    std::string EndDialog;

    Qwest() = default;
    explicit Qwest(std::vector<std::shared_ptr<BaseTask>> tasks);

    bool IsTimeQwest() const { return TimerValue > 0.0f; }

    // The start: start dialog, every task's Init, the countdown of a timed quest, the log line, and the first
    // task starts.
    void Init();
    // Finishes the current task and starts the given one; none completes the quest.
    void MoveToTask(BaseTask* task);
    BaseTask* GetCurrentTask() const { return currentTask; }
    Engine::Transform* GetQwestTarget() const;
    // Title, ": " and the current task's status.
    std::string GetQwestStatus() const;
    static void StartSelectedDialog(const std::string& text);
    // Makes q the child of this quest (both links).
    void AddChild(Qwest& child);

    BaseTask* currentTask = nullptr;

private:
    void Complete();
};

}  // namespace Game::GlobalComponent::Qwest
