/*
 * Builds one quest from an authored node in two passes: first the tasks are created and chained in
 * child order, then each task node may relink its task with the whole list at hand. The finished
 * list moves into the quest, and the node's settings follow.
 */
#include "game/quests/QwestNode.h"

#include "game/quests/Qwest.h"
#include "game/quests/TaskNode.h"

#include "engine/core/GameObject.h"

namespace Game::GlobalComponent::Qwest {

std::shared_ptr<Qwest> QwestNode::ToPo() {
    TaskNode::Tasks tasks;
    TaskNode::Nodes nodes;
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto* node = transform()->GetChild(i)->GetComponent<TaskNode>();
        // Children without a task node, such as child quests, leave no gap in the chain: with task
        // nodes at children 0 and 2, the second task's PrevTask is the first.
        if (!node) continue;
        std::shared_ptr<BaseTask> task = node->ToPo();
        if (!tasks.empty()) {
            tasks.back()->NextTask = task.get();
            task->PrevTask = tasks.back().get();
        }
        tasks.push_back(std::move(task));
        nodes.push_back(node);
    }
    // The nodes' own links replace the order of the children.
    for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i]->ProceedTaskLinks(*tasks[i], tasks, nodes);

    // The move empties the list, so the linking above has to be done by now.
    auto qwest = std::make_shared<Qwest>(std::move(tasks));
    qwest->QwestTitle = QwestTitle;
    qwest->Rewards = Rewards;
    qwest->ShowQwestCompletePanel = ShowQwestCompletePanel;
    qwest->TimerValue = TimerValue;
    qwest->RepeatableQuest = RepeatableQuest;
    qwest->StartDialog = StartDialog;
    qwest->EndDialog = EndDialog;
    // A mark number of -1 means that the quest has no mark.
    qwest->MMMarkId = MMMark.Get() ? MMMark->GetSiblingIndex() : -1;
    qwest->StartPosition = StartPosition.Get() ? StartPosition->position() : transform()->position();
    qwest->AdditionalStartPointRadius = AdditionalPointRadius;
    return qwest;
}

}  // namespace Game::GlobalComponent::Qwest
