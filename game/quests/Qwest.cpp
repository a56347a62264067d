/*
 * Drives a quest through its tasks and tells the timer, the log, the dialog player and the event
 * hub about each step. Tasks call Next or Back, both of which end in MoveToTask, the one place
 * where a running quest changes its current task. Init has to run first, since it hands the quest
 * to its tasks. The parent and child links are raw pointers, so they keep no quest alive.
 */
#include "game/quests/Qwest.h"

#include "game/quests/QwestCompletePanel.h"
#include "game/quests/QwestDialogPlayer.h"
#include "game/quests/QwestLog.h"
#include "game/quests/QwestTimerManager.h"

#include <fmt/format.h>

namespace Game::GlobalComponent::Qwest {

void BaseTask::StartDialog(const std::string& text) { Qwest::StartSelectedDialog(text); }

void BaseTask::Next() {
    if (CurrentQwest) CurrentQwest->MoveToTask(NextTask);
}

void BaseTask::Back() {
    if (!CurrentQwest) return;
    // Stepping back from the first task would complete the quest and pay for nothing done; the quest fails
    // instead and is offered again at its start marker.
    if (!PrevTask) {
        GameEventManager::Instance().QwestFailed(CurrentQwest);
        return;
    }
    CurrentQwest->MoveToTask(PrevTask);
}

Qwest::Qwest(std::vector<std::shared_ptr<BaseTask>> tasks) : TasksList(std::move(tasks)) {
    if (!TasksList.empty()) currentTask = TasksList.front().get();
}

void Qwest::StartSelectedDialog(const std::string& text) {
    // The length counts bytes and must exceed the minimum: with 2, "ab" stays silent and "abc"
    // plays.
    if (text.empty() || static_cast<int>(text.size()) <= MinCharDialogLength) return;
    if (QwestDialogPlayer::Play) QwestDialogPlayer::Play(text);
}

void Qwest::AddChild(Qwest& child) {
    child.ParentQwest = this;
    QwestTree.push_back(&child);
}

void Qwest::Init() {
    StartSelectedDialog(StartDialog);
    // Every task is initialised before the first one starts, because TaskStart may already move
    // the quest on.
    for (const auto& task : TasksList) task->Init(this);
    if (IsTimeQwest()) QwestTimerManager::Instance().StartCountdown(TimerValue, this);
    QwestLog(MessageType::QuestStart, QwestTitle);
    // An empty quest completes at once; Complete also ends the countdown begun above.
    if (TasksList.empty()) {
        currentTask = nullptr;
        Complete();
        return;
    }
    currentTask = TasksList.front().get();
    currentTask->TaskStart();
}

void Qwest::MoveToTask(BaseTask* task) {
    if (currentTask) currentTask->Finished();
    if (!task) {
        Complete();
        return;
    }
    currentTask = task;
    if (IsTimeQwest() && task->AdditionalTimer > 0.0f) {
        QwestTimerManager::Instance().currentTimerValue += task->AdditionalTimer;
        // The timer gains the exact value while the log drops the fraction: 30.5 seconds are
        // logged as "30".
        QwestLog(MessageType::AddQuestTime, fmt::format("{}", static_cast<int>(task->AdditionalTimer)));
    }
    task->TaskStart();
    // Comes after currentTask has changed, so GetQwestTarget already answers for the new task.
    if (GameEventManager::HasInstance()) GameEventManager::Instance().RefreshQwestArrow();
}

void Qwest::Complete() {
    StartSelectedDialog(EndDialog);
    QwestLog(MessageType::QuestFinished, QwestTitle);
    if (IsTimeQwest()) QwestTimerManager::Instance().EndCountdown();
    Rewards->GiveReward();
    // A scene without the panel still resolves the quest: the reward is paid either way.
    if (ShowQwestCompletePanel) {
        if (QwestCompletePanel* panel = QwestCompletePanel::TryInstance()) panel->ShowCompletedQwestInfo("Mission Complete", *Rewards);
    }
    GameEventManager::Instance().QwestResolved(this);
}

Engine::Transform* Qwest::GetQwestTarget() const { return currentTask ? currentTask->TaskTarget() : nullptr; }

std::string Qwest::GetQwestStatus() const {
    return QwestTitle + ": " + (currentTask ? currentTask->TaskStatus() : std::string());
}

}  // namespace Game::GlobalComponent::Qwest
