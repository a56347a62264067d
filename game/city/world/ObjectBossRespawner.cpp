/*
 * Holds back the base respawner until an active quest named QuestName has a current task whose
 * text is TaskName. OnEnable checks once and, if that fails, repeats CheckTheTask by name each
 * second; a match stops the timer and calls EnableSteps.
 */
#include "game/city/world/ObjectBossRespawner.h"

#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/quests/BaseTask.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/Qwest.h"

using Game::Enemy::HumanoidStatusNPC;

namespace Code::Game::Object_Respawner {

void ObjectBossRespawner::DeclareMessages(Engine::MessageTable& table) {
    table.Add("CheckTheTask", &ObjectBossRespawner::CheckTheTask);
}

void ObjectBossRespawner::OnEnable() {
    // Clears any earlier timer, so enabling again cannot leave two running.
    CancelInvoke("CheckTheTask");
    waiting_ = true;
    CheckTheTask();
    // The first check may already have released the respawner, and then no timer is needed.
    if (waiting_ && isActiveAndEnabled()) InvokeRepeating("CheckTheTask", 1.0f, 1.0f);
}

void ObjectBossRespawner::OnDisable() { CancelInvoke("CheckTheTask"); }

void ObjectBossRespawner::CheckTheTask() {
    using ::Game::Character::CharacterController::Faction;
    Engine::GameObject* boss = ObjectPrefab.Get();
    const auto* status = boss ? boss->GetComponentInChildren<::HumanoidStatusNPC>(true) : nullptr;
    if (!status || status->Faction != Faction::Boss) return;  // not a boss: never spawns, keeps looking
    std::string found;
    // A quest without a current task is passed over, and the search goes on to the others.
    for (const auto* quest : ::Game::GlobalComponent::Qwest::GameEventManager::Instance().ActiveQwests) {
        if (!quest || quest->Name != QuestName) continue;
        if (const auto* task = quest->GetCurrentTask(); task && task->TaskText == TaskName) {
            found = task->TaskText;
            Engine::Log::Info("{}", found);
        }
    }
    if (found != TaskName) return;
    // Cleared before EnableSteps, so OnEnable sees the release when the call returns.
    waiting_ = false;
    CancelInvoke("CheckTheTask");
    EnableSteps();
}

}  // namespace Code::Game::Object_Respawner
