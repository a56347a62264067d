// The campaign's first play from end to end in "GamePlay", headless, on a fresh profile: the intro cutscene,
// the tutorial by scripted input, then the first zone mission walked into, its two waves knocked down and won;
// and after a restart of the scene the tutorial is not played again and the second zone is on offer.
#include "tests/content/TutorialGamePlayWorld.h"

#include "game/foundation/AppPreferences.h"
#include "game/foundation/GameFlowManagerExp.h"
#include "game/missions/Mission_Zone.h"
#include "game/missions/ZoneMissionManager.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

#include <string>
#include <vector>

using Engine::GameObject;
using Engine::Vector3;
using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::GameFlowManagerExp;
using Game::GlobalComponent::GameFlowSt;
using Game::Missions::Mission_Zone;
using Game::Missions::ZoneMissionManager;

namespace {

class ZoneMissionGamePlay : public TutorialGamePlayWorld {
protected:
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        TutorialGamePlayWorld::TearDown();
    }
    static ZoneMissionManager* Manager() {
        GameObject* root = GameObject::Find("ZoneMissions");
        return root ? root->GetComponent<ZoneMissionManager>() : nullptr;
    }
    static Mission_Zone* Zone(ZoneMissionManager& manager, int index) {
        return manager.Levels.at(static_cast<std::size_t>(index))->gameObject()->GetComponent<Mission_Zone>();
    }
    // Every wave of the zone out and knocked down in turn.
    void WinZone(Mission_Zone& zone) {
        const int waves = static_cast<int>(zone.WaveSystem.size());
        for (int w = 0; w < waves; ++w) {
            SCOPED_TRACE("wave " + std::to_string(w));
            const int amount = zone.WaveSystem[static_cast<std::size_t>(w)].AmountOfEnemies;
            const auto out = [&] {
                if (zone.CurrentWave != w || static_cast<int>(zone.enemyArray.size()) != amount) return false;
                for (const auto& e : zone.enemyArray)
                    if (!e.Get()) return false;
                return true;
            };
            for (int i = 0; i < 400 && !out(); ++i) Step();
            ASSERT_TRUE(out());
            const std::vector<Engine::Ref<Engine::Transform>> enemies = zone.enemyArray;
            for (const auto& e : enemies) {
                auto* status = e->gameObject()->GetComponent<Game::Enemy::HumanoidStatusNPC>();
                ASSERT_NE(status, nullptr);
                status->OnHit(Game::Character::CharacterController::DamageType::MeleeHit, hero, 10.0f * status->Health.Max,
                              e->position() + Vector3(0, 1, 0), Vector3::forward, 0.0f);
                Step();
            }
        }
    }
};

TEST_F(ZoneMissionGamePlay, AFreshProfileGoesThroughTheIntroAndTheTutorialToTheFirstZoneWonAndTheSecondAfterARestart) {
    Visit("GamePlay", false);
    GameFlowManagerExp* flow = GameFlowManagerExp::instance();
    ASSERT_NE(flow, nullptr);
    ASSERT_TRUE(flow->cutscene->activeSelf()) << "a fresh profile opens with the intro";
    // The boss shot comes over the game on its own camera while the intro waits for it.
    const auto bossOnScreen = [] {
        for (const Engine::Camera* camera : Engine::Camera::allCameras())
            if (camera->gameObject()->name() == "BossCamera" && camera->isActiveAndEnabled() && camera->depth() > 0.0f) return true;
        return false;
    };
    for (int i = 0; i < 500 && !bossOnScreen(); ++i) Step();
    EXPECT_TRUE(bossOnScreen());
    EXPECT_EQ(GameFlowSt::getICutscene(), 0);
    for (int i = 0; i < 2000 && GameFlowSt::getICutscene() < 1; ++i) Step();
    ASSERT_EQ(GameFlowSt::getICutscene(), 1) << "the intro ended";
    ASSERT_TRUE(tutorial->gameObject()->activeSelf());
    PlayTutorial();
    EXPECT_EQ(GameFlowSt::getTutorial(), 1);
    EXPECT_TRUE(flow->GP_AD_CONT->activeSelf()) << "regular play";
    EXPECT_EQ(Lines("tutorialComplete"), 1);

    ZoneMissionManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    Mission_Zone* first = Zone(*manager, 0);
    ASSERT_EQ(manager->tempZoneMLevel.Get(), first) << "the first zone on offer";
    RunFor(1.0);  // the flow puts him on his spawn point first
    PlaceHero(first->GotoLocation->position() + Vector3(1.0f, 0.2f, 0.0f));
    for (int i = 0; i < 150 && first->stateHandler == 0; ++i) Step();
    ASSERT_EQ(first->stateHandler, 1) << "started";
    WinZone(*first);
    for (int i = 0; i < 200 && !manager->levelComplete->activeSelf(); ++i) Step();
    ASSERT_TRUE(manager->levelComplete->activeSelf()) << "won";
    EXPECT_EQ(AppPreferences::GetInt(ZoneMissionManager::ClearedKey), 1);
    manager->levelComplete->transform()->Find("ContinueButton")->gameObject()->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    Step();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);

    // The game again: straight into regular play, the second zone on offer.
    Engine::SceneManager::LoadSceneImmediate("GamePlay");
    RunFor(1.0);
    flow = GameFlowManagerExp::instance();
    ASSERT_NE(flow, nullptr);
    EXPECT_FALSE(flow->cutscene->activeSelf());
    EXPECT_FALSE(flow->tutorial->activeSelf()) << "the tutorial is not played again";
    EXPECT_TRUE(flow->GP_AD_CONT->activeSelf()) << "regular play at once";
    manager = Manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->tempZoneMLevel.Get(), Zone(*manager, 1));
    EXPECT_TRUE(Zone(*manager, 1)->gameObject()->activeSelf());
    EXPECT_FALSE(Zone(*manager, 0)->gameObject()->activeSelf());
}

}  // namespace
