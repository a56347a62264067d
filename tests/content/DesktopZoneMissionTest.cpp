// The first zone mission at the desktop: the player walks into the zone at the keys (D takes the hero right,
// to its go-to point), the enemy counter shows and the gang's first wave comes out, set on him, and comes for him.
#include "tests/content/DesktopPlay.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/hero/Player.h"
#include "game/missions/Mission_Zone.h"
#include "game/missions/ZoneMissionManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

using Engine::Vector3;
using Game::Missions::Mission_Zone;
using Game::Missions::ZoneMissionManager;

TEST_F(DesktopPlay, TheFirstZoneStartsAsHeWalksInAndItsGangComesForHim) {
    LoadGamePlay();
    if (HasFatalFailure()) return;
    Engine::GameObject* root = Engine::GameObject::Find("ZoneMissions");
    ASSERT_NE(root, nullptr);
    auto* manager = root->GetComponent<ZoneMissionManager>();
    Mission_Zone* zone = manager->tempZoneMLevel.Get();
    ASSERT_NE(zone, nullptr) << "a fresh profile offers the first zone";
    ASSERT_EQ(zone, manager->Levels[0]->gameObject()->GetComponent<Mission_Zone>());
    ASSERT_GT(Vector3::Distance(HeroPosition(), zone->GotoLocation->position()), 30.0f) << "he starts outside it";

    KeyDown(SDL_SCANCODE_D);
    for (int i = 0; i < 400 && zone->stateHandler == 0; ++i) PlayFrames(1);
    KeyUp(SDL_SCANCODE_D);
    ASSERT_EQ(zone->stateHandler, 1) << "walked into the zone";
    EXPECT_TRUE(ZoneMissionManager::missionIn_ProgressS);

    // The first wave comes out, counted on the HUD, every one of them set on the hero.
    const int wave = zone->WaveSystem[0].AmountOfEnemies;
    Play(0.25 * wave + 0.5);
    ASSERT_EQ(static_cast<int>(zone->enemyArray.size()), wave);
    EXPECT_EQ(zone->TotalEnemyCounter, wave);
    EXPECT_TRUE(zone->TextSubject->gameObject()->activeInHierarchy());
    EXPECT_EQ(zone->TextSubject->GetChild(0)->gameObject()->GetComponent<Engine::UI::Text>()->text(), std::to_string(wave));
    for (const auto& e : zone->enemyArray) {
        ASSERT_NE(e.Get(), nullptr);
        auto* npc = e->gameObject()->GetComponent<Game::Enemy::BaseNPC>();
        ASSERT_NE(npc, nullptr);
        auto* smart = dynamic_cast<Game::Enemy::SmartHumanoidController*>(npc->CurrentController());
        ASSERT_NE(smart, nullptr) << "alarmed";
        EXPECT_EQ(smart->enemyTarget.Get(), Hero());
    }
    EXPECT_FALSE(zone->failFlag);

    // They walk the ground to him (found under him through his ground-and-obstacle layers) and fight.
    const float full = Hero()->Health.Current;
    auto allClose = [&] {
        for (const auto& e : zone->enemyArray)
            if (e.Get() && Vector3::Distance(HeroPosition(), e->position()) > 3.0f) return false;
        return true;
    };
    for (int i = 0; i < 400 && !allClose(); ++i) PlayFrames(1);
    EXPECT_TRUE(allClose()) << "the wave closes in";
    Play(4.0);
    EXPECT_LT(Hero()->Health.Current, full) << "and hits him";
}
