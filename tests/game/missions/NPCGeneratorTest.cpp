// The arena's NPC generators through the game-mode engine: spawn timing, the living cap, waves that end only when
// their data is used up and their enemies are dead, the tutorial fight's win, and clearing on a restart.
#include "game/missions/ArenaTutorial.h"
#include "game/missions/ArenaWave.h"
#include "game/missions/GameMode.h"
#include "game/missions/GameModeManager.h"
#include "game/missions/Manager.h"
#include "game/missions/NonstopNPCGeneratorInterpreter.h"
#include "game/missions/SimpleNPCGeneratorInterpreter.h"
#include "game/missions/TutorialNPCGeneratorInterpreter.h"
#include "game/missions/WaveNPCGeneratorInterpreter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/damage/HitEntity.h"
#include "tests/support/TestWorld.h"

#include <memory>
#include <string>
#include <vector>

using Game::Character::CharacterController::HitEntity;
using Game::Missions::ArenaWave;
using Game::Missions::GameModeManager;
using Game::Missions::Manager;
using Game::Missions::NPCGeneratorInterpreter;
using namespace Vorbek::GameModes::Inheritors;
using namespace Vorbek::SpawnSystem;

namespace {

// Each test configures one interpreter, hands it to Run() and then advances game time. Three data
// sets, A, B and C, hold two spawns each and use templates named after them, so a spawned body's
// name tells which set it came from. The fixture owns the sets and interpreters; rule, mode and
// tests work with raw pointers to them.
class NPCGeneratorTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The run state and the wave number are static, so what an earlier test left is cleared
        // first.
        Manager::Deactivate();
        ArenaWave::Reset();
        pools = CreateWith<Game::GlobalComponent::PoolManager>("Pools");
        for (const char* n : {"A", "B", "C"})
            Engine::Templates::Register(std::string("Arena") + n, [](Engine::GameObject& root) { root.AddComponent<HitEntity>(); });
        // A floor 40 units wide around the origin with its top at 0.5, the height of the spawn
        // point that Interpreter() sets.
        auto* ground = CreateObject("Floor")->AddComponent<Engine::BoxCollider>();
        ground->SetSize({40, 1, 40});
        for (const char* n : {"A", "B", "C"}) {
            auto data = std::make_unique<GenerableData>();
            data->m_Blocks = {GenerableBlock{false, {GenerableSubblock{2, Template(n), nullptr}}}};
            // The raw pointer has to be taken before the move below, which leaves data empty.
            sets[n] = data.get();
            owned.push_back(std::move(data));
        }
    }
    void TearDown() override {
        // The run is stopped while the world, the mode and the interpreters still exist.
        Manager::Deactivate();
        TestWorld::TearDown();
    }
    HitEntity* Template(const std::string& n) { return Engine::Templates::Get("Arena" + n)->GetComponent<HitEntity>(); }
    template <typename T>
    T* Interpreter() {
        // The fixture keeps ownership and the caller gets a plain pointer that stays valid until
        // the fixture is destroyed.
        auto i = std::make_unique<T>();
        i->m_SpawnPoints = {Vorbek::SpatialPoint{{0, 0.5f, 0}}};
        T* raw = i.get();
        interpreters.push_back(std::move(i));
        return raw;
    }
    // A manager running a mode of the one interpreter.
    void Run(NPCGeneratorInterpreter* interpreter) {
        // The mode must be complete and set on the manager before Activate, because the run starts
        // there. Rule and mode are members so that the pointers to them hold after this function
        // returns.
        rule.m_RuleInterpreters = {interpreter};
        mode.m_rules = {&rule};
        manager = CreateWith<GameModeManager>("GameModes");
        manager->SetCurrentMod(&mode);
        Manager::Activate();
    }
    static std::string Names(const NPCGeneratorInterpreter& g) {
        std::string out;
        // "Arena" takes five characters, so the letter at index 5 is the set: "ArenaB" gives "B".
        for (const auto& e : g.Entities) out += e->gameObject()->name().substr(5, 1);
        return out;
    }
    static void KillAll(NPCGeneratorInterpreter& g) {
        // A death removes the entity from Entities at once, so the loop goes over a copy; walking
        // the live list would change it underfoot.
        const auto living = g.Entities;
        for (const auto& e : living) e->Die();
    }

    Game::GlobalComponent::PoolManager* pools = nullptr;
    std::map<std::string, GenerableData*> sets;
    std::vector<std::unique_ptr<GenerableData>> owned;
    std::vector<std::unique_ptr<NPCGeneratorInterpreter>> interpreters;
    Vorbek::GameModes::Rule rule;
    Vorbek::GameModes::GameMode mode;
    GameModeManager* manager = nullptr;
};

TEST_F(NPCGeneratorTest, AnAttemptComesOnlyAfterMoreThanTheSpawnPeriod) {
    auto* simple = Interpreter<SimpleNPCGeneratorInterpreter>();
    simple->m_GenerableData = sets["A"];
    int spawned = 0;
    simple->OnEntityGenerate += [&](HitEntity* e) { spawned += e ? 1 : 0; };
    Run(simple);
    RunFor(1.0);
    // One second is not enough, since the elapsed time must exceed the period; the two steps below
    // carry it over.
    EXPECT_EQ(spawned, 0);
    Step(2);
    EXPECT_EQ(spawned, 1);
    RunFor(0.98);
    EXPECT_EQ(spawned, 1);  // leftover time is dropped
    // The wait begins anew at each spawn: 0.98 s was too short, and these 0.1 s take it past 1 s.
    RunFor(0.1);
    EXPECT_EQ(spawned, 2);
    RunFor(5);
    EXPECT_EQ(spawned, 2);  // the data set is used up, for good
    // The restart clears the two living entities but does not refill the set, so five more seconds
    // bring nothing.
    Manager::Restart();
    RunFor(5);
    EXPECT_EQ(spawned, 2);
    EXPECT_EQ(simple->EntityCount(), 0);
}

TEST_F(NPCGeneratorTest, NoGroundOrNoSpawnPointSpawnsNothing) {
    auto* simple = Interpreter<SimpleNPCGeneratorInterpreter>();
    simple->m_GenerableData = sets["A"];
    // The floor reaches 20 units from the origin, so there is nothing under a point at 100.
    simple->m_SpawnPoints = {Vorbek::SpatialPoint{{100, 50, 100}}};
    Run(simple);
    RunFor(3);
    EXPECT_EQ(simple->EntityCount(), 0);
    // Emptied while the mode is running, so the next attempts have to cope with a list that has no
    // entries.
    simple->m_SpawnPoints.clear();
    RunFor(3);
    EXPECT_EQ(simple->EntityCount(), 0);
}

TEST_F(NPCGeneratorTest, NonstopPausesAtMaxCountAndResumesWhenOneDies) {
    auto* nonstop = Interpreter<NonstopNPCGeneratorInterpreter>();
    auto big = std::make_unique<GenerableData>();
    // Fifty spawns are far more than the cap of 10, so stopping at 10 shows the cap at work and
    // not a used-up set.
    big->m_Blocks = {GenerableBlock{false, {GenerableSubblock{50, Template("A"), nullptr}}}};
    nonstop->dataArrays = {CycleGenerableDataArray{0, {big.get()}}};
    // At this period ten spawns fit well within the 3 s run below.
    nonstop->m_GenerateTime = 0.1f;
    Run(nonstop);
    RunFor(3);
    EXPECT_EQ(nonstop->EntityCount(), 10);
    nonstop->Entities.front()->Die();
    EXPECT_EQ(nonstop->EntityCount(), 9);
    // Long enough for one more attempt after the death, which fills the free place and brings the
    // count back to 10.
    RunFor(0.2);
    EXPECT_EQ(nonstop->EntityCount(), 10);
    // It goes on after the end of a run.
    Manager::Final();
    // Everyone alive at the end of the run is killed first, so whatever is counted below was
    // spawned after it.
    KillAll(*nonstop);
    RunFor(0.25);
    EXPECT_GT(nonstop->EntityCount(), 0);
}

TEST_F(NPCGeneratorTest, WavesEndWhenTheirDataIsUsedUpAndTheirEnemiesDead) {
    auto* waves = Interpreter<WaveNPCGeneratorInterpreter>();
    // The first array serves one wave and the second then repeats its two sets, so waves 0 to 3
    // use A, B, C and B.
    waves->dataArrays = {CycleGenerableDataArray{1, {sets["A"]}}, CycleGenerableDataArray{0, {sets["B"], sets["C"]}}};
    std::vector<int> numbers;
    // Subscribed before Run() because the start itself reports -1 and then 0. The event is static
    // and the lambda refers to a local, so the handle is kept for removing it at the end.
    auto sub = ArenaWave::OnNumberUpdate += [&](int n) { numbers.push_back(n); };
    Run(waves);
    EXPECT_EQ(numbers, (std::vector<int>{-1, 0}));
    std::string used;
    // Each wave has two spawns a little over 1 s apart. The first is killed early and the number
    // must hold; after the second dies the set is empty and one step raises the number.
    for (int wave = 0; wave < 4; ++wave) {
        RunFor(1.05);
        ASSERT_EQ(waves->EntityCount(), 1);
        // Killing everyone while the set still has spawns does not end the wave.
        KillAll(*waves);
        RunFor(1.05);
        EXPECT_EQ(ArenaWave::Number(), wave);
        ASSERT_EQ(waves->EntityCount(), 1);
        used += Names(*waves);
        KillAll(*waves);
        Step();
        EXPECT_EQ(ArenaWave::Number(), wave + 1);
    }
    EXPECT_EQ(used, "ABCB");

    // A restart returns the living bodies; listeners see −1, then 0.
    RunFor(1.05);
    ASSERT_EQ(waves->EntityCount(), 1);
    // Kept before the restart empties the list. The body goes back to the pool instead of being
    // destroyed, so it can still be asked whether it is active.
    Engine::GameObject* body = waves->Entities.front()->gameObject();
    numbers.clear();
    Manager::Restart();
    EXPECT_EQ(numbers, (std::vector<int>{-1, 0}));
    EXPECT_EQ(waves->EntityCount(), 0);
    EXPECT_FALSE(body->activeSelf());

    // After the end of a run nothing more spawns and the wave is recorded.
    Manager::Final();
    // Unlike the nonstop generator, waves stop with the run, even though their second array still
    // has sets to repeat.
    RunFor(3);
    EXPECT_EQ(waves->EntityCount(), 0);
    // Without this the static event would keep calling a lambda whose vector is gone.
    ArenaWave::OnNumberUpdate -= sub;
}

TEST_F(NPCGeneratorTest, AClearedEntityIsNoLongerCountedWhenItsBodyDiesElsewhere) {
    auto* simple = Interpreter<NonstopNPCGeneratorInterpreter>();
    simple->dataArrays = {CycleGenerableDataArray{0, {sets["A"]}}};
    int deaths = 0;
    simple->OnEntityDegenerate += [&](HitEntity*) { ++deaths; };
    Run(simple);
    RunFor(1.05);
    ASSERT_EQ(simple->EntityCount(), 1);
    HitEntity* first = simple->Entities.front().Get();
    Manager::Restart();
    // The pool hands the same body to someone else, who kills it.
    auto* again = pools->GetFromPool<HitEntity>(Engine::Templates::Get("ArenaA"));
    // The test means something only if the pool returns this very body; the death of another one
    // would leave the count at 0 in any case.
    ASSERT_EQ(again, first);
    again->Die();
    // Clearing has to detach the generator from the body's death, and the restart itself must not
    // report one either.
    EXPECT_EQ(deaths, 0);
}

TEST_F(NPCGeneratorTest, TheTutorialFightIsWonWhenItsEnemiesAreDead) {
    auto* tutorial = Interpreter<TutorialNPCGeneratorInterpreter>();
    tutorial->m_GeneratorData = sets["A"];
    int finals = 0;
    auto sub = Manager::OnFinal += [&] { ++finals; };
    Run(tutorial);
    // Two periods of just over 1 s, enough for both spawns of the set.
    RunFor(2.1);
    ASSERT_EQ(tutorial->EntityCount(), 2);
    KillAll(*tutorial);
    Step();
    EXPECT_EQ(finals, 1);
    EXPECT_EQ(Game::Missions::ArenaTutorial::State(), Game::Missions::ArenaTutorial::TutorialState::RoulettleClick);
    RunFor(3);
    EXPECT_EQ(tutorial->EntityCount(), 0);
    // The win is reported once; later frames with no enemies left must not raise it again.
    EXPECT_EQ(finals, 1);
    // A restart fights again.
    Manager::Restart();
    RunFor(1.1);
    // The tutorial set starts over on a restart, unlike the simple generator's, which stays used
    // up.
    EXPECT_EQ(tutorial->EntityCount(), 1);
    // The event and the tutorial state are static and SetUp does not reset them, so the test puts
    // both back itself.
    Manager::OnFinal -= sub;
    Game::Missions::ArenaTutorial::SetState(Game::Missions::ArenaTutorial::TutorialState::None);
}

}  // namespace
