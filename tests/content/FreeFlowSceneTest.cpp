// The free-flow sample scene as authored: loadable by name, its clips strike where the fighter's chain lands,
// and played headless with the attack button held it fights until every enemy is down and its director stops.
#include "content/ContentRegistry.h"
#include "content/animation/HumanoidClips.h"
#include "content/scenes/FreeFlowScene.h"

#include "game/combat/samples/CombatScript.h"
#include "game/combat/samples/EnemyManager.h"
#include "game/combat/samples/EnemyScript2.h"

#include "tests/support/TestWorld.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/CameraShake.h"

#include <gtest/gtest.h>

using Game::Weapons::CombatScript;
using Game::Weapons::EnemyScript2;

using Game::Weapons::EnemyManager;

namespace {

// Two tests share a fixture that registers the content in a fresh world. The first reads only the
// clips' events and loads no scene. The second loads the scene, presses the attack button once,
// then steps until the director counts nobody alive, and afterwards compares the enemies with what
// the director says of them.
class FreeFlowScene : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
    }
    static std::vector<EnemyScript2*> Enemies() { return Engine::Object::FindObjectsOfType<EnemyScript2>(true); }
};

TEST_F(FreeFlowScene, EveryAttackClipStrikesOnceAndTheEnemyPunchHitsBack) {
    for (const char* clip : {"AirPunch", "AirKick", "AirKick2", "AirKick3", "EnemyPunch"}) {
        auto loaded = Content::Animation::HumanoidClips::Get(std::string("Animation/FreeFlow/") + clip);
        int strikes = 0;
        // Adds a bool, so each matching event counts as one: a clip without the event gives 0, one
        // with it twice gives 2, and both fail.
        for (const auto& e : loaded->events()) strikes += e.functionName == "HitEvent";
        EXPECT_EQ(strikes, 1) << clip;
    }
}

TEST_F(FreeFlowScene, HeadlessWithTheButtonHeldTheFighterPutsEveryEnemyDown) {
    Engine::SceneManager::LoadSceneImmediate(Content::kFreeFlowScene);
    Step();
    auto* fighter = Engine::Object::FindObjectOfType<CombatScript>();
    auto* director = Engine::Object::FindObjectOfType<EnemyManager>();
    auto* shake = Engine::Object::FindObjectOfType<Engine::CameraShake>();
    ASSERT_NE(fighter, nullptr);
    ASSERT_NE(director, nullptr);
    ASSERT_NE(shake, nullptr);
    ASSERT_EQ(Enemies().size(), 4u);
    EXPECT_EQ(director->AliveEnemyCount(), 4);

    fighter->attackButtonPressed();
    float mostTrauma = 0.0f;
    double seconds = 0.0;
    // The 60 s bound ends the loop when the fight stalls, so the checks below fail with the time
    // reached instead of the test hanging.
    while (director->AliveEnemyCount() > 0 && seconds < 60.0) {
        Step();
        seconds += kStep;
        // The peak is kept because a reading after the loop would tell only of the last moment.
        mostTrauma = std::max(mostTrauma, shake->trauma());
    }
    fighter->attackButtonReleased();
    EXPECT_EQ(director->AliveEnemyCount(), 0) << "after " << seconds << " s";
    // Stricter than the loop's bound: a fight won at 25 s passes the count above and fails here.
    EXPECT_LT(seconds, 20.0) << "three blows each, about one a second";
    for (EnemyScript2* enemy : Enemies()) {
        EXPECT_FALSE(enemy->IsAttackable()) << enemy->name();
        EXPECT_FALSE(director->IsAvailable(enemy));
    }
    EXPECT_GT(mostTrauma, 0.1f) << "the blows shake the camera";
    RunFor(3.0);
    EXPECT_EQ(director->runningRoutineCount(), 0) << "the director has stopped";
}

}  // namespace
