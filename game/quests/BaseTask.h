#pragma once
// Face of the quests for the floors below: a task's text and its game-event handlers.
// The base of the task kinds: a line of objective text, links to the next and the previous task, bonus
// seconds for a timed quest, start and end dialogs, the target the arrows show, and a handler for every game
// event (each does nothing here; the kinds override the ones they care about).
#include "game/quests/GameEventManager.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>

namespace Game::GlobalComponent::Qwest {

class Qwest;

// Tasks are held by shared pointers (a quest table may share one task between quests).
class BaseTask : public IEvent, public std::enable_shared_from_this<BaseTask> {
public:
    std::string TaskText;
    BaseTask* NextTask = nullptr;
    BaseTask* PrevTask = nullptr;
    // Seconds added to the running countdown when this task starts in a timed quest.
    float AdditionalTimer = 0.0f;
    std::string DialogData;
    std::string EndDialogData;
    // What the arrows and the minimap mark show while the task runs; none for nothing.
    Engine::Ref<Engine::Transform> Target;
    Qwest* CurrentQwest = nullptr;

    BaseTask() = default;
    explicit BaseTask(std::string taskText) : TaskText(std::move(taskText)) {}
    BaseTask(const BaseTask&) = delete;
    BaseTask& operator=(const BaseTask&) = delete;

    virtual void TaskStart() { StartDialog(DialogData); }
    virtual void Init(Qwest* qwest) { CurrentQwest = qwest; }
    virtual void Cancel() { Target = nullptr; }
    virtual void Finished() {
        StartDialog(EndDialogData);
        Target = nullptr;
    }
    virtual void BuyItemEvent(Items::GameItem* item) { (void)item; }
    virtual std::string TaskStatus() const { return TaskText; }
    virtual Engine::Transform* TaskTarget() const { return Target.Get(); }

    // Plays a dialog text when it is longer than the quest's minimum.
    static void StartDialog(const std::string& text);

protected:
    // The quest moves on to the next task, or back to the previous one.
    void Next();
    void Back();
};

}  // namespace Game::GlobalComponent::Qwest
