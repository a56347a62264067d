/*
 * Builds the scene that quest tests share and gives them short calls to play a quest through.
 * SetUp registers the marker templates and creates the managers, but no hub. A test then makes its
 * quests, passes them to MakeHub, starts one with Begin and moves it on with Task(...).Done().
 * Begin, MarkerOf and Enter work on the markers below the hub's object, so they need MakeHub
 * first. Effects are read back from the hub, the timer, the message log and the recorded dialogs.
 */
#pragma once
// A small quest scene: pools with the three marker templates, the hub, the countdown, the screen marks, the
// message log and the player's counters, plus a stand-in hero sensor for the markers' triggers.
#include "game/foundation/PlayerInfoManager.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/CharacterSensor.h"
#include "game/interface/hud/InGameLogManager.h"
#include "tests/support/MessageLog.h"
#include "game/interface/hud/UIMarkManager.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/Qwest.h"
#include "game/quests/QwestDialogPlayer.h"
#include "game/quests/QwestMarkers.h"
#include "game/quests/QwestTimerManager.h"
#include "tests/support/TestWorld.h"

#include "engine/core/Templates.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QuestTesting {

using namespace Game::GlobalComponent::Qwest;
using Engine::GameObject;
using Engine::Vector3;

// A task that does what the test tells it and remembers what it heard.
class ScriptTask : public BaseTask {
public:
    using BaseTask::BaseTask;
    // Entries stand in call order. Each override adds its entry before it calls the base class, so
    // the entry is already there while the base call or onStart runs.
    std::vector<std::string> heard;
    // Runs last in TaskStart, after the base class has started the task, so a test can call Done()
    // or StepBack() from inside the start. Left empty, it is skipped.
    std::function<void(ScriptTask&)> onStart;

    void TaskStart() override {
        heard.push_back("start");
        BaseTask::TaskStart();
        if (onStart) onStart(*this);
    }
    void Finished() override {
        heard.push_back("finished");
        BaseTask::Finished();
    }
    void Cancel() override {
        heard.push_back("cancel");
        BaseTask::Cancel();
    }
    // This and the next two overrides only record the event and do not pass it to BaseTask.
    void PlayerDeadEvent(DethType kind) override { heard.push_back("dead " + std::to_string(static_cast<int>(kind))); }
    void GetLevelEvent(int level) override { heard.push_back("level " + std::to_string(level)); }
    void BuyItemEvent(Game::Items::GameItem*) override { heard.push_back("buy"); }
    // Opens the base class's Next() to tests; on the last task of a quest this finishes the quest.
    void Done() { Next(); }
    void StepBack() { Back(); }
};

// Makes a quest whose tasks are named "<name> task 0", "<name> task 1" and so on, chained in that
// order. The quest's list shares ownership of the tasks, while the links between them are plain
// pointers that own nothing.
inline std::shared_ptr<Qwest> MakeQwest(const std::string& name, int tasks = 1, Vector3 start = {}) {
    std::vector<std::shared_ptr<BaseTask>> list;
    for (int i = 0; i < tasks; ++i) list.push_back(std::make_shared<ScriptTask>(name + " task " + std::to_string(i)));
    // Starting at 1 links each task with the one before it: three tasks give the pairs 0-1 and
    // 1-2. With one task or none the loop does nothing.
    for (std::size_t i = 1; i < list.size(); ++i) {
        list[i - 1]->NextTask = list[i].get();
        list[i]->PrevTask = list[i - 1].get();
    }
    // Moving the list moves the shared pointers, not the tasks, so the links set above stay valid.
    auto qwest = std::make_shared<Qwest>(std::move(list));
    qwest->Name = name;
    qwest->QwestTitle = name + " title";
    qwest->StartPosition = start;
    return qwest;
}

// The cast is unchecked, so this is only for quests whose tasks are ScriptTask, as MakeQwest
// builds them. An index past the end throws std::out_of_range.
inline ScriptTask& Task(Qwest& qwest, std::size_t index = 0) { return static_cast<ScriptTask&>(*qwest.TasksList.at(index)); }

class QuestWorld : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The three templates pair a trigger sphere with one marker component. MakeHub looks them
        // up by these names, so a name changed here has to change there too.
        Engine::Templates::Register("TestQwestStart", [](GameObject& root) {
            root.AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
            root.AddComponent<QwestStart>();
        });
        Engine::Templates::Register("TestQwestPoint", [](GameObject& root) {
            root.AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
            root.AddComponent<QwestPoint>();
        });
        Engine::Templates::Register("TestQwestVehiclePoint", [](GameObject& root) {
            root.AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
            root.AddComponent<QwestVehiclePoint>();
        });
        pools = CreateWith<Game::GlobalComponent::PoolManager>("Pools");
        info = CreateWith<Game::Character::PlayerInfoManager>("PlayerInfo");
        timer = CreateWith<QwestTimerManager>("Timer");
        timerText = CreateWith<Engine::UI::Text>("TimerText");
        // StartCountdown writes into this text, so it is connected before a test can start a
        // countdown.
        timer->TimerText = timerText;
        marks = CreateWith<Game::UI::UIMarkManager>("Marks");
        log = Engine::Testing::CreateMessageLog();
        // Room for 20 messages that last 1000 s keeps early messages readable for Logged() after
        // long simulated runs.
        log->MaxMessageCount = 20;
        log->MessageLifeTime = 1000.0f;
        sensor = CreateObject("HeroSensor");
        sensor->AddComponent<Game::Character::CharacterController::CharacterSensor>();
        sensorCollider = sensor->AddComponent<Engine::SphereCollider>();
        sensorCollider->SetIsTrigger(true);
        // A collider whose object has no CharacterSensor, unlike the hero's.
        stranger = CreateWith<Engine::SphereCollider>("Stranger");
        // Play is static and the lambda holds this fixture, so TearDown has to reset it before the
        // fixture is destroyed.
        QwestDialogPlayer::Play = [this](const std::string& text) { dialogs.push_back(text); };
    }
    void TearDown() override {
        QwestDialogPlayer::Play = nullptr;
        TestWorld::TearDown();
    }

    // The hub with this table; its Start (the offer) runs on the next frame.
    GameEventManager* MakeHub(std::vector<std::shared_ptr<Qwest>> table) {
        // The prefabs and the table are set before Frame(), because the hub's Start runs in that
        // frame and makes the offer from them.
        hub = CreateWith<GameEventManager>("Quests");
        hub->QwestStartPrefab = Engine::Templates::Get("TestQwestStart")->GetComponent<QwestStart>();
        hub->QwestPointPrefab = Engine::Templates::Get("TestQwestPoint")->GetComponent<QwestPoint>();
        hub->QwestVehiclePointPrefab = Engine::Templates::Get("TestQwestVehiclePoint")->GetComponent<QwestVehiclePoint>();
        // The lambda keeps its own copy of the list, which shares the quests. The hub therefore
        // works on the same Qwest objects as the test, and comparing pointers is valid.
        hub->QuestTable = [table] { return table; };
        Frame();
        return hub;
    }

    // The start marker placed for the quest, or null.
    QwestStart* MarkerOf(const Qwest* qwest) const {
        for (QwestStart* start : hub->gameObject()->GetComponentsInChildren<QwestStart>()) {
            if (start->Qwest == qwest) return start;
        }
        return nullptr;
    }
    // Calls the trigger handler directly, so no collider has to be moved and no physics step is
    // needed. The marker must not be null.
    void Enter(QwestStart* marker) { marker->OnTriggerEnter(*sensorCollider); }
    // Offered, then started through its marker.
    void Begin(Qwest& qwest) {
        QwestStart* marker = MarkerOf(&qwest);
        // A failed ASSERT leaves only this helper; the calling test goes on after it.
        ASSERT_NE(marker, nullptr) << qwest.Name << " has no start marker";
        Enter(marker);
    }
    // Finds the text anywhere in the log, so part of a message is enough.
    bool Logged(const std::string& text) const {
        return Engine::Testing::MessageLogText(*log).find(text) != std::string::npos;
    }

    Game::GlobalComponent::PoolManager* pools = nullptr;
    Game::Character::PlayerInfoManager* info = nullptr;
    QwestTimerManager* timer = nullptr;
    Engine::UI::Text* timerText = nullptr;
    Game::UI::UIMarkManager* marks = nullptr;
    Game::GlobalComponent::InGameLogManager* log = nullptr;
    GameObject* sensor = nullptr;
    Engine::SphereCollider* sensorCollider = nullptr;
    Engine::SphereCollider* stranger = nullptr;
    // Null until MakeHub has run.
    GameEventManager* hub = nullptr;
    std::vector<std::string> dialogs;
};

}  // namespace QuestTesting
