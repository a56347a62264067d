// The story boss's respawner: he appears only while his quest stands at his task, checked every second.
#include "game/city/world/ObjectBossRespawner.h"

#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/foundation/PoolManager.h"
#include "game/quests/BaseTask.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/Qwest.h"
#include "tests/support/TestWorld.h"

#include "engine/core/Templates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Game::Enemy::HumanoidStatusNPC;

namespace {

using Code::Game::Object_Respawner::ObjectBossRespawner;
using Engine::GameObject;
using Engine::Templates;
using Game::Character::CharacterController::Faction;
using Game::GlobalComponent::PoolManager;
using Game::GlobalComponent::RespawnedObjectType;
using Game::GlobalComponent::Qwest::BaseTask;
using Game::GlobalComponent::Qwest::GameEventManager;
using Game::GlobalComponent::Qwest::Qwest;

class BossRespawner : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Builds a template recipe for one faction. The faction is captured by value because the
        // inner function is handed to Templates and used after this call has returned.
        auto npc = [](Faction faction) {
            return [faction](GameObject& root) { root.AddComponent<HumanoidStatusNPC>()->Faction = faction; };
        };
        Templates::Register("Boss", npc(Faction::Boss));
        Templates::Register("Thug", npc(Faction::Gang));
        CreateWith<PoolManager>("Pools");
        hub = CreateWith<GameEventManager>("Hub");
    }

    // An active quest at the task with the given text (its other task is "Talk to Ma").
    Qwest& ActiveQuest(const std::string& name, const std::string& at) {
        std::vector<std::shared_ptr<BaseTask>> tasks{std::make_shared<BaseTask>("Talk to Ma"),
                                                     std::make_shared<BaseTask>("Beat the Boss")};
        // `quests` keeps ownership, since the hub stores a plain pointer. The Qwest itself is on
        // the heap, so the returned reference stays valid when the vector grows.
        auto& quest = *quests.emplace_back(std::make_shared<Qwest>(std::move(tasks)));
        quest.Name = name;
        for (const auto& task : quest.TasksList)
            if (task->TaskText == at) quest.currentTask = task.get();
        hub->ActiveQwests.push_back(&quest);
        return quest;
    }
    static void MoveTo(Qwest& quest, const std::string& text) {
        for (const auto& task : quest.TasksList)
            if (task->TaskText == text) quest.currentTask = task.get();
    }

    ObjectBossRespawner* Make(const char* prefab, const std::string& quest, const std::string& task) {
        GameObject* go = CreateObject("BossSpot");
        // The object stays inactive until its fields are filled, because the respawner makes its
        // first check as soon as it is enabled and would otherwise find no prefab, quest or task.
        go->SetActive(false);
        auto* r = go->AddComponent<ObjectBossRespawner>();
        r->ObjectPrefab = Templates::Get(prefab);
        r->ObjectType = RespawnedObjectType::Entity;
        r->QuestName = quest;
        r->TaskName = task;
        go->SetActive(true);
        return r;
    }

    GameEventManager* hub = nullptr;
    std::vector<std::shared_ptr<Qwest>> quests;
};

TEST_F(BossRespawner, HeComesWithinASecondOfHisQuestReachingHisTask) {
    Qwest& story = ActiveQuest("Family", "Talk to Ma");
    auto* r = Make("Boss", "Family", "Beat the Boss");
    // Long enough for several of the one-second checks, which find the quest still at "Talk to
    // Ma".
    RunFor(3.0);
    EXPECT_EQ(r->GetControlledObject(), nullptr) << "his quest is at another task";
    MoveTo(story, "Beat the Boss");
    // One check interval plus a small margin, so the wait is enough wherever between two checks
    // the task changed.
    RunFor(1.05);
    ASSERT_NE(r->GetControlledObject(), nullptr);
    EXPECT_TRUE(r->GetControlledObject()->activeSelf());
}

// The spot is made for the quest "Family" in each row. The second row has two active quests of
// that name, the first of them at the wrong task, so a search that stopped at the first matching
// name would fail it. The row with the empty task name has no active quest at all.
TEST_F(BossRespawner, WhoAndWhenHeIsReleased) {
    struct Case {
        const char* what;
        const char* prefab;
        std::vector<std::pair<std::string, std::string>> active;  // quest name, its current task
        std::string task;
        bool spawned;
    };
    const Case cases[] = {
        {"the quest at the task", "Boss", {{"Family", "Beat the Boss"}}, "Beat the Boss", true},
        {"one of two quests of that name at the task", "Boss", {{"Family", "Talk to Ma"}, {"Family", "Beat the Boss"}},
         "Beat the Boss", true},
        {"another quest at that task", "Boss", {{"Rivals", "Beat the Boss"}}, "Beat the Boss", false},
        {"an empty task name releases at once", "Boss", {}, "", true},
        {"not a boss: never", "Thug", {{"Family", "Beat the Boss"}}, "Beat the Boss", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the hub's list of plain pointers; the quests of earlier rows stay alive in
        // `quests` until the fixture goes.
        hub->ActiveQwests.clear();
        for (const auto& [name, at] : c.active) ActiveQuest(name, at);
        auto* r = Make(c.prefab, "Family", c.task);
        RunFor(1.5);
        EXPECT_EQ(r->GetControlledObject() != nullptr, c.spawned);
        // Stops this row's respawner, so that it does not react to the quests set up for the next
        // row.
        r->gameObject()->SetActive(false);
    }
}

// Released while the base respawner declines (it still keeps his first boss): no second one comes, and the check
// does not run again until the respawner is enabled anew.
TEST_F(BossRespawner, AReleaseTheBaseDeclinesWaitsForTheNextEnable) {
    ActiveQuest("Family", "Beat the Boss");
    auto* r = Make("Boss", "Family", "Beat the Boss");
    // No time has passed since Make: the first check is made at the moment of enabling.
    GameObject* first = r->GetControlledObject();
    ASSERT_NE(first, nullptr);
    r->gameObject()->SetActive(false);
    r->gameObject()->SetActive(true);
    EXPECT_EQ(r->GetControlledObject(), first) << "still his: no second boss";
    // Returning the boss to the pool also ends the respawner's hold on him. The spot is now empty
    // and the quest still stands at the task, yet the checking stopped with the declined release
    // above, so three more seconds change nothing.
    PoolManager::Instance().ReturnToPool(first);
    RunFor(3.0);
    EXPECT_EQ(r->GetControlledObject(), nullptr) << "not checked again after the release";
    r->gameObject()->SetActive(false);
    r->gameObject()->SetActive(true);
    EXPECT_NE(r->GetControlledObject(), nullptr) << "enabled anew";
}

}  // namespace
