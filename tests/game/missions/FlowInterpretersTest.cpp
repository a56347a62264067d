// The arena's flow rules through the game-mode engine: the hero's death ends the run, the arena scene comes and
// goes with the mode (the hero put into it alive), the minimap's signal, the tutorial's deferred dialog.
#include "game/missions/ArenaTutorial.h"
#include "game/missions/DeadIsEndGameInterpreter.h"
#include "game/missions/GameMode.h"
#include "game/missions/GameModeManager.h"
#include "game/missions/LoadSceneInterpreter.h"
#include "game/missions/Manager.h"
#include "game/missions/MapSettingInterpreter.h"
#include "game/missions/TutorialInterpreter.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerDieManager.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/interface/quality/WaitingPanelController.h"
#include "game/interface/hud/MiniMap.h"
#include "game/quests/story/DialogManager.h"
#include "tests/support/TestWorld.h"

using Game::Missions::Manager;
using namespace Vorbek::GameModes::Inheritors;

namespace {

// Puts one interpreter at a time into a rule, a mode and a manager, then drives the mode through
// the static Manager facade and watches the hero, scene, minimap or tutorial respond. Run does the
// wiring and activates, so an interpreter has begun by the time it returns. Deactivate ends the
// mode, and each test checks what that undoes. Finals are counted by a subscription that lasts
// from SetUp to TearDown.
class FlowInterpretersTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Manager::Deactivate();
        finalSub = Manager::OnFinal += [this] { ++finals; };
    }
    void TearDown() override {
        Manager::Deactivate();
        // The handler captures this fixture, and the event is static and outlives it.
        Manager::OnFinal -= finalSub;
        TestWorld::TearDown();
    }
    // The interpreters are locals of the calling test, so each test deactivates the mode before it
    // returns; otherwise TearDown would end a mode whose rule points at destroyed objects.
    void Run(std::vector<Vorbek::GameModes::RuleInterpreter*> interpreters) {
        rule.m_RuleInterpreters = std::move(interpreters);
        mode.m_rules = {&rule};
        manager = CreateWith<Game::Missions::GameModeManager>("GameModes");
        manager->SetCurrentMod(&mode);
        Manager::Activate();
    }
    Game::Character::CharacterController::Player* MakeHero() {
        auto* players = CreateWith<Game::Character::CharacterController::PlayerManager>("Players");
        CreateWith<Game::Character::CharacterController::PlayerInteractionsManager>("Hub");
        auto* hero = CreateObject("Hero")->AddComponent<Game::Character::CharacterController::Player>();
        hero->Initialization(true);
        // The hero is initialised before the manager gets him, so nobody finds him there half set
        // up.
        players->Player = hero;
        return hero;
    }

    Vorbek::GameModes::Rule rule;
    Vorbek::GameModes::GameMode mode;
    Game::Missions::GameModeManager* manager = nullptr;
    int finals = 0;
    Engine::Subscription finalSub;
};

TEST_F(FlowInterpretersTest, TheHerosDeathEndsTheRunOnceAndTheNextDeathIsHandledAgain) {
    auto* deaths = CreateWith<Game::Character::CharacterController::PlayerDieManager>("Deaths");
    DeadIsEndGameInterpreter dead;
    Run({&dead});
    deaths->OnPlayerDie();
    deaths->OnPlayerDie();  // the same death
    // Two calls with no frame between them are one death, held back by the flag that the two steps
    // below let clear.
    EXPECT_EQ(finals, 1);
    Step(2);
    EXPECT_FALSE(deaths->deadEventTriggered);
    deaths->OnPlayerDie();
    EXPECT_EQ(finals, 2);
    // Out of force: the manager's own sequence again, and no end of a run.
    Step(2);
    // With the mode gone the death no longer ends a run, so the count stays at 2.
    Manager::Deactivate();
    deaths->OnPlayerDie();
    EXPECT_EQ(finals, 2);
}

TEST_F(FlowInterpretersTest, TheArenaSceneComesWithTheModeAndTheHeroIsPutIntoItAlive) {
    auto* hero = MakeHero();
    CreateWith<Game::GlobalComponent::Quality::WaitingPanelController>("Waiting");
    int builds = 0;
    Engine::SceneManager::RegisterScene("TestArena", [&] {
        // Counts how often the scene is built, which tells a real reload from a scene that merely
        // stayed loaded.
        ++builds;
        Engine::GameObject::Create("ArenaFloor");
    });
    TeleportLoadSceneInterpreter arena;
    arena.m_LoadableScene = "TestArena";
    // 50 units from the origin, so the later move to the origin clearly puts the hero out of
    // position.
    arena.playerPoint = Vorbek::SpatialPoint{{30, 0, 40}};
    // Called by hand because the interpreter is a plain local; OnDisable at the end is its
    // counterpart.
    arena.OnEnable();
    hero->Dead = true;
    Run({&arena});
    // Checked before any frame has run: the hero is revived as the mode begins, not once the scene
    // has loaded.
    EXPECT_FALSE(hero->Dead);
    // Time for the scene to load and for the teleport that follows it.
    RunFor(2.0);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName("TestArena").isLoaded());
    EXPECT_TRUE(arena.PlayerInPosition());
    // A restart never reloads; a dead hero is brought back where he lies.
    hero->transform()->SetPosition({0, 0, 0});
    hero->Dead = true;
    Manager::Restart();
    RunFor(1.0);
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(hero->Dead);
    EXPECT_FALSE(arena.PlayerInPosition());
    // Leaving unloads it; coming back loads it anew and teleports again.
    Manager::Deactivate();
    RunFor(1.0);
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("TestArena").isLoaded());
    Manager::Activate();
    RunFor(2.0);
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(arena.PlayerInPosition());
    Manager::Deactivate();
    RunFor(1.0);
    arena.OnDisable();
}

TEST_F(FlowInterpretersTest, TheMinimapHasNoSignalWhileTheModeIsInForce) {
    auto* map = CreateWith<Game::UI::MiniMap>("MiniMap");
    map->m_NoSignalPanel = CreateObject("NoSignal")->AddComponent<Engine::UI::Image>();
    map->m_NoSignalPanel->gameObject()->SetActive(false);
    MapSettingInterpreter setting;
    setting.m_HasSignal = false;
    Run({&setting});
    EXPECT_FALSE(map->HasSignal());
    EXPECT_TRUE(map->m_NoSignalPanel->gameObject()->activeSelf());
    // By now the signal is already off. Remembering that state instead of the first would leave
    // the map without a signal after the mode ends.
    setting.RuleBegin();  // a second begin keeps the first remembered state
    Manager::Deactivate();
    EXPECT_TRUE(map->HasSignal());
    EXPECT_FALSE(map->m_NoSignalPanel->gameObject()->activeSelf());
}

TEST_F(FlowInterpretersTest, TheTutorialDialogWaitsAndDoesNotOpenAfterTheModeEnded) {
    auto* dialogs = CreateWith<Game::DialogSystem::DialogManager>("Dialogs");
    (void)dialogs;
    TutorialInterpreter tutorial;
    tutorial.m_DeferredCall = 2.0f;
    Run({&tutorial});
    // The state changes as soon as the mode begins; only the dialog waits out the 2 s.
    EXPECT_EQ(Game::Missions::ArenaTutorial::State(), Game::Missions::ArenaTutorial::TutorialState::WinArena);
    EXPECT_TRUE(tutorial.HasCoroutine);
    RunFor(1.0);
    // Ends the mode halfway through the delay. The 2 s that follow take the total to 3, past the
    // moment the dialog was due.
    Manager::Deactivate();
    RunFor(2.0);
    EXPECT_FALSE(tutorial.HasCoroutine);
    // The state is static and ending the mode is not relied on to reset it.
    Game::Missions::ArenaTutorial::SetState(Game::Missions::ArenaTutorial::TutorialState::None);
}

}  // namespace
