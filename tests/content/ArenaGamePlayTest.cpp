// The arena in "GamePlay" through the player loop: the arena quest from its start marker through the gate, the
// tutorial fight (kills scripted as hits of the hero), the free roulette spin and the way out; and a wave run
// that reaches wave 3, earns a wave chip stored with its check value, and still has it after the scene loads
// again. A frame of the roulette mid-spin is kept as arena_roulette_spin.png in the working directory.
#include "tests/content/DrawnFrames.h"
#include "tests/content/QuestsGamePlayWorld.h"

#include "content/data/ArenaModes.h"
#include "content/scenes/ArenaScene.h"

#include "game/city/world/ClosedRoom.h"
#include "game/economy/RouletteCell.h"
#include "game/economy/RouletteChipsCheck.h"
#include "game/economy/RoulettePanel.h"
#include "game/economy/SurvivalRouletteController.h"
#include "game/economy/WaveRouletteController.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/GameplayUtils.h"
#include "game/hero/Player.h"
#include "game/hero/damage/HitEntity.h"
#include "game/interface/UIGameController.h"
#include "game/interface/hud/MiniMap.h"
#include "game/missions/ArenaTutorial.h"
#include "game/missions/ArenaWave.h"
#include "game/missions/GameMode.h"
#include "game/missions/GameModeManager.h"
#include "game/missions/LoadSceneInterpreter.h"
#include "game/missions/Manager.h"
#include "game/missions/NPCGeneratorInterpreter.h"
#include "game/missions/ResultTableShower.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/Qwest.h"
#include "game/quests/QwestCompletePanel.h"
#include "game/quests/QwestProfile.h"
#include "game/quests/QwestTasks.h"

#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>

using Engine::GameObject;
using Engine::Vector3;
using Game::GlobalComponent::AppPreferences;
using Game::Missions::ArenaTutorial;
using Game::Missions::ArenaWave;
using Game::Missions::Manager;
using namespace Game::GlobalComponent::Qwest;
using State = ArenaTutorial::TutorialState;

namespace {

// Steps the city and arena scenes frame by frame and supplies the moves both tests share: entering
// the gate, waiting for the arena, killing its enemies and pulling the roulette lever.
class ArenaGamePlay : public QuestsGamePlayWorld {
protected:
    void TearDown() override {
        // The running mode and the tutorial state are static, so they are reset here; otherwise
        // the next test would begin in the middle of a run.
        Manager::Deactivate();
        ArenaTutorial::SetState(State::None);
        QuestsGamePlayWorld::TearDown();
    }
    // Plays until the condition holds, at most `seconds` of game time (and as many frames twice over, for
    // while a dialog holds the clock).
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // Two limits apply: for 3 s the loop ends after 3 s of game time or 300 frames, whichever
        // comes first, so a stopped clock cannot hang the test. The condition is read after each
        // step, so at least one frame runs even if it already held, and a condition with side
        // effects acts once per frame.
        const double start = Engine::Time::timeAsDouble();
        for (int frame = 0; frame < static_cast<int>(seconds * 100.0) && Engine::Time::timeAsDouble() - start < seconds; ++frame) {
            Step();
            if (done()) return true;
        }
        return false;
    }
    // Records a missing object as a failure but still returns null, since GoogleTest's fatal
    // assertions cannot be used in a function that returns a value. Callers that go on to use the
    // object must allow for null.
    static GameObject* Find(const char* name) {
        GameObject* found = GameObject::Find(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static Engine::UI::Button* ButtonOf(const char* name) {
        GameObject* go = Find(name);
        return go ? go->GetComponent<Engine::UI::Button>() : nullptr;
    }
    // A button named `child` directly under the shown object `parent`.
    static Engine::UI::Button* ButtonOf(const char* parent, const char* child) {
        // Going through the parent tells apart buttons that share a name: the roulette panel and
        // the result panel each have a "BackButton".
        GameObject* go = Find(parent);
        Engine::Transform* found = go ? go->transform()->Find(child) : nullptr;
        EXPECT_NE(found, nullptr) << parent << "/" << child;
        return found ? found->gameObject()->GetComponent<Engine::UI::Button>() : nullptr;
    }
    static Game::Doors::ClosedRoom* Gate() {
        GameObject* gate = Find("ArenaGate");
        return gate ? gate->GetComponent<Game::Doors::ClosedRoom>() : nullptr;
    }
    // The hero walks up to the gate's door from the east; its cutscene takes him in.
    void EnterGate() {
        // With the gate at x = 100, the hero is turned towards it from 105.5 and then placed at
        // 103, three units east of it. The wait then needs no further input. A failed assertion
        // here leaves only this helper, so callers check HasFatalFailure afterwards.
        Game::Doors::ClosedRoom* gate = Gate();
        ASSERT_NE(gate, nullptr);
        const Vector3 front = gate->transform()->position() + Vector3(5.5f, 0, 0);
        Face(*Game::Character::CharacterController::PlayerInteractionsManager::Instance()->Player(), front,
             gate->transform()->position());
        PlaceHero(front - Vector3(2.5f, 0, 0));
        ASSERT_TRUE(RunUntil([&] { return Game::Doors::ClosedRoom::Current() == gate; }, 15.0)) << "the door takes him in";
    }
    // The asset must be registered before this is called, as the result is dereferenced at once.
    static Vorbek::GameModes::Inheritors::TeleportLoadSceneInterpreter& ArenaLoader() {
        return *Engine::DataAssets::Get<Vorbek::GameModes::Inheritors::TeleportLoadSceneInterpreter>(Content::ArenaModes::kLoadArena);
    }
    // "GamePlay"'s map (its map step's); without that step a map with its no-signal plate stands in for it.
    static Game::UI::MiniMap* AddMap() {
        if (Game::UI::MiniMap* scenes = Game::UI::MiniMap::Instance()) return scenes;
        auto* map = GameObject::Create("TestMiniMap")->AddComponent<Game::UI::MiniMap>();
        map->m_NoSignalPanel = GameObject::Create("NoSignal")->AddComponent<Engine::UI::Image>();
        // The plate starts hidden, so finding it active later shows that losing the signal
        // switched it on.
        map->m_NoSignalPanel->gameObject()->SetActive(false);
        return map;
    }
    static bool ArenaLoaded() { return Engine::SceneManager::GetSceneByName(Content::ArenaScene::kName).isLoaded(); }
    // The HUD is back over the arena with the hero in it.
    bool ReachArena() {
        // The loader is asked about the hero only once the scene is loaded; both must hold within
        // 10 s.
        return RunUntil([] { return ArenaLoaded() && ArenaLoader().PlayerInPosition(); }, 10.0);
    }
    // Every living enemy of the generator takes a deadly hit from the hero, until `done`.
    bool KillUntil(Game::Missions::NPCGeneratorInterpreter& zombies, const std::function<bool()>& done, double seconds) {
        // The hero is looked up once and kept for the whole run, so he must not be replaced while
        // the fight goes on.
        auto* hero = Game::Character::CharacterController::PlayerInteractionsManager::Instance()->Player();
        return RunUntil(
            [&] {
                // Loops over a copy, because a deadly hit may change the generator's own list
                // during the loop. The list is copied afresh each frame, so enemies that spawn
                // later are hit too. The 10000 damage is meant to kill in one blow.
                for (const auto& ref : std::vector(zombies.Entities)) {
                    if (auto* zombie = ref.Get())
                        zombie->OnHit(Game::Character::CharacterController::DamageType::MeleeHit, hero, 10000.0f,
                                      zombie->transform()->position(), Vector3(0, 0, 1), 0.0f);
                }
                // Checked after the hits, so a state changed by the last kill ends the wait in the
                // same frame.
                return done();
            },
            seconds);
    }
    // A pull of the lever from its rest to the far end, let go.
    static void Pull(Game::Shop::RoulettePanel& roulette) {
        // Imitates the slider's events in the order a finger causes them: the press and the start
        // of the drag see the lever near rest at 0.05, the release sees it at 0.95. Setting the
        // far value before BeginDrag would leave no pull to measure.
        Engine::UI::Slider* lever = roulette.m_Slider.Get();
        lever->SetValue(0.05f);
        roulette.MouseDown();
        roulette.BeginDrag();
        lever->SetValue(0.95f);
        roulette.EndDrag();
    }
};

}  // namespace

// Follows the static tutorial state through the whole quest: ClickTutorial on entering the gate,
// WinArena in the arena, RoulettleClick after the fight, and None once the roulette is left. Each
// stage relies on the one before it, so most waits are fatal assertions.
TEST_F(ArenaGamePlay, TheArenaQuestGoesFromTheGateThroughTheTutorialFightAndTheFreeSpinToTheWayOut) {
    // The window is opened first because a frame is drawn and captured later, during the spin.
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    LoadCityInPlay();
    Game::UI::MiniMap* map = AddMap();
    GameEventManager& hub = GameEventManager::Instance();
    Qwest* quest = hub.FindQwest("ArenaQuests");
    ASSERT_NE(quest, nullptr);
    // The hero is put back on the marker each frame until the quest turns active, so he cannot
    // drift off it while waiting.
    ASSERT_TRUE(RunUntil([&] { PlaceHero(quest->StartPosition); return hub.IsActive(quest); }, 3.0)) << "its marker starts it";
    // The cast checks that the quest's first task is the one for entering the arena. The pointer
    // is kept to compare its NextTask with the current task after the gate.
    auto* enter = dynamic_cast<EnterArenaTask*>(quest->GetCurrentTask());
    ASSERT_NE(enter, nullptr);
    ASSERT_NE(enter->TaskTarget(), nullptr) << "a marker at the gate";
    EXPECT_LT(Vector3::Distance(enter->TaskTarget()->position(), Gate()->transform()->position()), 12.0f);

    EnterGate();
    // An assertion that fails inside EnterGate returns from that helper alone; this stops the test
    // as well.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ArenaTutorial::State(), State::ClickTutorial);
    EXPECT_EQ(quest->GetCurrentTask(), enter->NextTask);
    // Uses GameObject::Find directly, since the fixture's Find would record a failure for each
    // frame in which the panel is not there yet.
    ASSERT_TRUE(RunUntil([] { return GameObject::Find("ArenaChoosePanel") && GameObject::Find("ArenaChoosePanel")->activeInHierarchy(); }, 2.0))
        << "the room's entry opens the arena";
    Engine::UI::Button* tutorial = ButtonOf("TutorialButton");
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->gameObject()->activeInHierarchy());
    EXPECT_FALSE(ButtonOf("StartButton")->interactable()) << "only the tutorial may start";

    tutorial->onClick().Invoke();
    // The mode is active as soon as the click returns, while the arena scene needs further frames
    // to load.
    EXPECT_TRUE(Manager::IsActivated());
    EXPECT_EQ(Manager::CurrentMod(), Engine::DataAssets::Get<Vorbek::GameModes::GameMode>(Content::ArenaModes::kTutorialMode));
    ASSERT_TRUE(ReachArena());
    EXPECT_EQ(ArenaTutorial::State(), State::WinArena);
    EXPECT_FALSE(map->HasSignal()) << "no signal in the arena";
    EXPECT_TRUE(map->m_NoSignalPanel->gameObject()->activeSelf());
    EXPECT_TRUE(RunUntil([] { return Game::UI::UIGameController::Instance()->GamePanelObject->activeInHierarchy(); }, 3.0))
        << "the HUD is back for the fight";
    EXPECT_EQ(GameObject::Find("ArenaPanel"), nullptr) << "the arena panel gave way to it";
    // Dialogs can hold the clock, so they are finished before the fight, whose limit is counted in
    // game time.
    SitOutDialogs();

    auto& zombies = *Engine::DataAssets::Get<Game::Missions::NPCGeneratorInterpreter>(Content::ArenaModes::kTutorialZombies);
    // The wait ends on the tutorial's change of state and not on a count of kills, so it also
    // proves that the kills were credited to the fight.
    ASSERT_TRUE(KillUntil(zombies, [] { return ArenaTutorial::State() != State::WinArena; }, 20.0)) << "three zombies down";
    EXPECT_EQ(ArenaTutorial::State(), State::RoulettleClick);
    auto* survival = Roulette::SurvivalRouletteController::Instance();
    ASSERT_NE(survival, nullptr);
    // The chip is there in the frame the state changes; the result panel is looked for one step
    // later.
    EXPECT_EQ(survival->Spins(), 1) << "the free chip";
    Step();
    GameObject* resultPanel = Find("ArenaResultPanel");
    ASSERT_TRUE(resultPanel->activeInHierarchy()) << "the end of the run opens the result panel";
    EXPECT_EQ(resultPanel->GetComponent<Vorbek::GameModes::UI::GameModeResultPanel>()->TitleText()->text(), "Victory");
    EXPECT_FALSE(ButtonOf("RestartButton")->interactable());

    // The free spin: the roulette button under the panel, the lever, the strip stops and pays.
    Engine::UI::Button* open = ButtonOf("SurvivalRouletteButton");
    ASSERT_TRUE(open->gameObject()->activeInHierarchy());
    open->onClick().Invoke();
    GameObject* panelObject = Find("RoulettePanel");
    ASSERT_TRUE(panelObject->activeInHierarchy());
    auto* roulette = panelObject->GetComponent<Game::Shop::RoulettePanel>();
    EXPECT_EQ(roulette->Controller(), survival);
    RunFor(0.2);
    Engine::UI::Button* back = ButtonOf("RoulettePanel", "BackButton");
    // Back stays locked while the free chip is unspent, and the check after the spin expects it to
    // be open again.
    EXPECT_FALSE(back->interactable()) << "no way back before the free spin";
    Pull(*roulette);
    // The chip is spent and the prize drawn when the lever is let go, before the strip stops. The
    // strip then has to come to rest on that prize, which the comparison with SelectedCell checks.
    EXPECT_EQ(survival->Spins(), 0);
    ASSERT_NE(roulette->NeedPrize, nullptr);
    // A short run gets the strip moving; the assertion after it makes sure the captured frame
    // really shows a spin.
    RunFor(0.3);
    ASSERT_TRUE(roulette->Spinning());
    // Capture is given a callback that steps the world, so the picture comes from a live frame of
    // the loop.
    EXPECT_TRUE(DrawnFrames::Capture("arena_roulette_spin.png", [this] { Step(); }).has_value()) << "a frame mid-spin";
    ASSERT_TRUE(RunUntil([&] { return !roulette->Spinning(); }, 20.0)) << "the strip stops";
    Step();
    EXPECT_EQ(roulette->SelectedCell->Prize(), roulette->NeedPrize) << "the drawn prize under the mark";
    EXPECT_TRUE(Find("GetPrizePanel")->activeInHierarchy());
    EXPECT_TRUE(back->interactable());

    // Leaving the roulette, not the end of the spin, completes the tutorial and the quest. The
    // checks that follow run without a step, so all of it has to happen within the click.
    back->onClick().Invoke();
    EXPECT_FALSE(panelObject->activeInHierarchy());
    EXPECT_EQ(ArenaTutorial::State(), State::None);
    EXPECT_TRUE(ArenaTutorial::IsCompleted());
    EXPECT_EQ(AppPreferences::GetInt(ArenaTutorial::CompletedKey, 0), 1);
    EXPECT_FALSE(hub.IsActive(quest)) << "the quest is done";
    EXPECT_EQ(QwestProfile::QwestStatus().count("ArenaQuests"), 1u);
    EXPECT_EQ(survival->Spins(), 0) << "the spent chip stays spent";
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(AppPreferences::GetInt(Roulette::SurvivalRouletteController::m_ChipsKey, -1), 0);
    QwestCompletePanel::Instance().HideQwestInfo();

    // Out: the run ends, the door's way out, the HUD.
    ButtonOf("ArenaResultPanel", "BackButton")->onClick().Invoke();
    // The run ends within the click, but unloading the arena and leaving the gate take frames,
    // hence the wait.
    EXPECT_FALSE(Manager::IsActivated());
    ASSERT_TRUE(RunUntil([&] { return !ArenaLoaded() && Game::Doors::ClosedRoom::Current() == nullptr; }, 10.0))
        << "the arena scene unloaded, the hero out of the gate";
    EXPECT_TRUE(map->HasSignal()) << "the map's signal is back";
    auto* hero = Game::Character::CharacterController::PlayerInteractionsManager::Instance()->Player();
    // Back in the city the hero must stand within 10 units of the gate, which shows he was
    // returned from the arena's position.
    EXPECT_LT(Vector3::Distance(hero->transform()->position(), Gate()->transform()->position()), 10.0f) << "outside the gate";
    EXPECT_FALSE(hero->Dead);
}

// Checks that an earned chip is stored during the run itself and read back by a new controller
// after the scene is loaded again.
TEST_F(ArenaGamePlay, AWaveRunReachesWaveThreeAndItsChipIsStoredAndOutlivesTheScene) {
    LoadCityInPlay();
    // With the tutorial marked as done, the panel chooses the wave mode and the start button can
    // be used at once.
    ArenaTutorial::SetIsCompleted(true);
    EnterGate();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RunUntil([] { return GameObject::Find("ArenaChoosePanel") && GameObject::Find("ArenaChoosePanel")->activeInHierarchy(); }, 2.0));
    EXPECT_EQ(Manager::CurrentMod(), Engine::DataAssets::Get<Vorbek::GameModes::GameMode>(Content::ArenaModes::kWaveMode))
        << "the first mode is chosen when the panel opens";
    // Starting from zero means that the single chip counted later was earned in this run.
    ASSERT_EQ(Roulette::WaveRouletteController::Instance()->Spins(), 0);

    ButtonOf("StartButton")->onClick().Invoke();
    ASSERT_TRUE(ReachArena());
    auto& zombies = *Engine::DataAssets::Get<Game::Missions::NPCGeneratorInterpreter>(Content::ArenaModes::kWaveZombies);
    // The kills go on through one wave after another, up to 60 s of game time, until the wave
    // number reads 3.
    ASSERT_TRUE(KillUntil(zombies, [] { return ArenaWave::Number() == 3; }, 60.0)) << "wave " << ArenaWave::Number();
    EXPECT_EQ(Roulette::WaveRouletteController::Instance()->Spins(), 1) << "wave 3 pays a chip";
    // The label runs one ahead of the counter: with Number() at 3 it reads "4 Wave".
    EXPECT_EQ(Find("GameModeInfo")->transform()->Find("Info")->gameObject()->GetComponent<Engine::UI::Text>()->text(), "4 Wave");
    // In the store before the scene ends, with its check value.
    EXPECT_EQ(AppPreferences::GetInt(Roulette::WaveRouletteController::m_ChipsKey, -1), 1);
    // The check value is computed again from the count of 1 and compared with the stored one, so
    // count and check must have been written together.
    EXPECT_EQ(AppPreferences::GetInt(Roulette::WaveRouletteController::m_CheetKey, -1), Roulette::RouletteChipsCheck::Of(1));

    // The game starts over: the chip is read back.
    Manager::Deactivate();
    // The reload builds a new controller, so the instance is fetched again below instead of being
    // kept from before.
    LoadCity();
    RunFor(0.5);
    ASSERT_NE(Roulette::WaveRouletteController::Instance(), nullptr);
    // The count can match only if the new controller took it from the preferences, as no wave has
    // been played since the reload.
    EXPECT_EQ(Roulette::WaveRouletteController::Instance()->Spins(), 1);
    EXPECT_FALSE(ArenaLoaded());
}
