// The cheat panel: first-run counts, the counted path with and without the one-use mode, its badges, the
// panel shutting itself, the one-time path's health cheat, the teleport to the map's user mark, and stored
// counts that are no counts.
#include "game/ads/offers/CheatManager.h"
#include "game/ads/offers/CheatsDataManager.h"
#include "game/ads/offers/rewardVideoControllerZ.h"
#include "game/foundation/AppPreferences.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/interface/hud/MiniMap.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

using Engine::GameObject;
using Engine::Vector3;
using Game::Ads::CheatManager;
using Game::Ads::CheatsDataManager;
using Game::Ads::rewardVideoControllerZ;
using Game::GlobalComponent::AppPreferences;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerManager;

namespace {

using Type = CheatsDataManager::cheatType;

// Builds the smallest world a panel works in: a hero at 100 of 100 health, the cheat manager, and
// a video front whose not-available panel starts hidden, so its turning active tells a test that a
// press reached the front. The panel itself is left to Panel(), because some tests store counts
// before it wakes.
class CheatsTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The preferences and recentIndex are reached through static members and outlive one
        // test's objects. Left as they were, an earlier test's first-run mark or cheat index would
        // decide what the next panel does.
        AppPreferences::DeleteAll();
        CheatsDataManager::recentIndex = 0;
        players = CreateWith<PlayerManager>("Players");
        hero = CreateObject("Hero")->AddComponent<Player>();
        hero->Initialization(true);
        hero->Health.Setup(100, 100);
        players->Player = hero;
        cheats = CreateWith<CheatManager>("Cheats");
        front = CreateWith<rewardVideoControllerZ>("Front");
        notAvailable = CreateObject("NotAvailable");
        notAvailable->SetActive(false);
        front->RewardNotAvailablePanel = notAvailable;
    }
    // A cheat button: its label, the count badge with its text, the advert badge.
    Engine::Transform* Button() {
        // The order in which the children are made is part of the setup: Shows() and the panel's
        // countIndex and adIndex address them by position, and the count's text is read as the
        // first child of the count badge.
        Engine::Transform* button = CreateObject("CheatButton")->transform();
        CreateObject("Label", button->gameObject());
        GameObject* count = CreateObject("Count", button->gameObject());
        Engine::RectTransform::Create("CountText", count->transform())->gameObject()->AddComponent<Engine::UI::Text>();
        CreateObject("Ad", button->gameObject());
        return button;
    }
    // The object stays off while the component is added and filled in, so the panel wakes with its
    // mode, manager, front and buttons already set. The step then runs its first frame before a
    // test touches it.
    CheatsDataManager* Panel(bool oneUse = true) {
        GameObject* go = CreateObject("CheatsPanel");
        go->SetActive(false);
        auto* panel = go->AddComponent<CheatsDataManager>();
        panel->ONLY_GIVE_ONE = oneUse;
        panel->cheatManagerScript = cheats;
        panel->rewardController = front;
        // Positions in this list are the cheat indices the tests use: 0 vehicle, 1 health, 2
        // health with stamina, 3 money. Reordering it would make cheatButton(1) apply another
        // cheat.
        for (Type type : {Type::getVehicle, Type::health, Type::healthStamina, Type::money})
            panel->all_cheats.push_back({Button(), type, {}});
        go->SetActive(true);
        Step();
        return panel;
    }
    static bool Shows(const CheatsDataManager* panel, int cheat, int child) {
        // Reads the badge's own switch, so the answer does not depend on whether a parent is
        // active.
        return panel->all_cheats[static_cast<std::size_t>(cheat)]._transform->GetChild(child)->gameObject()->activeSelf();
    }

    PlayerManager* players = nullptr;
    Player* hero = nullptr;
    CheatManager* cheats = nullptr;
    rewardVideoControllerZ* front = nullptr;
    GameObject* notAvailable = nullptr;
};

}  // namespace

TEST_F(CheatsTest, TheFirstRunZeroesEveryCountOnceAndMarksIt) {
    for (int i = 0; i < 4; ++i) CheatsDataManager::setCheatCount(i, 7);
    Panel();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(CheatsDataManager::getCheatCount(i), 0) << i;
    EXPECT_EQ(AppPreferences::GetInt(CheatsDataManager::FirstRunKey), 10);
    CheatsDataManager::setCheatCount(2, 5);
    // The first panel has stored its mark by now, so this one must take the other path. A reset
    // tied to each panel's creation would turn the 5 back into 0.
    Panel();
    EXPECT_EQ(CheatsDataManager::getCheatCount(2), 5) << "a second panel resets nothing";
}

TEST_F(CheatsTest, StoredCountsThatAreNoCountsReadZero) {
    AppPreferences::SetInt(std::string(CheatsDataManager::CHEAT_COUNT) + "1", -5);
    AppPreferences::SetString(std::string(CheatsDataManager::CHEAT_COUNT) + "2", "lots");
    EXPECT_EQ(CheatsDataManager::getCheatCount(1), 0);
    EXPECT_EQ(CheatsDataManager::getCheatCount(2), 0);
    EXPECT_EQ(CheatsDataManager::getCheatCount(3), 0) << "missing";
    // The addition has to start from the count as getCheatCount reads it: 0 + 2 = 2, where adding
    // to the raw stored value would give -5 + 2 = -3.
    CheatsDataManager::addSubCheatCount(1, 2);
    EXPECT_EQ(CheatsDataManager::getCheatCount(1), 2) << "counted up from 0, not from -5";
}

TEST_F(CheatsTest, InOneUseModeEveryButtonShowsTheAdvertBadgeAndAPressAsksTheFront) {
    CheatsDataManager* panel = Panel(true);
    // A stored count of 4 would give the count badge a reason to show; the one-use mode has to win
    // over it on all four buttons.
    CheatsDataManager::setCheatCount(1, 4);
    panel->refreshCheatStats();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(Shows(panel, i, panel->countIndex)) << i;
        EXPECT_TRUE(Shows(panel, i, panel->adIndex)) << i;
    }
    panel->cheatButton(1);
    EXPECT_TRUE(notAvailable->activeSelf()) << "the counted path's front has no video";
    EXPECT_EQ(rewardVideoControllerZ::itemID, 1);
    EXPECT_FLOAT_EQ(hero->Health.Max, 100.0f) << "nothing applied";
    EXPECT_EQ(CheatsDataManager::getCheatCount(1), 4);
    // The call takes no index, so the cheat it applies comes from what the press on button 1 left
    // behind. Called directly, it plays the part of a finished video, and the maximum goes from
    // 100 to 1000000.
    panel->giveRewardAfterVideo();
    EXPECT_FLOAT_EQ(hero->Health.Max, 1000000.0f) << "a watched video applies it once";
}

TEST_F(CheatsTest, CountedUsesAreSpentThenAVideoGivesThree) {
    CheatsDataManager* panel = Panel(false);
    CheatsDataManager::setCheatCount(3, 2);
    // The count was stored through a static call that is given no panel, so this button's badges
    // are brought up to date before they are read.
    panel->cheatRefresh(3);
    EXPECT_TRUE(Shows(panel, 3, panel->countIndex));
    EXPECT_FALSE(Shows(panel, 3, panel->adIndex));
    panel->cheatButton(3);
    EXPECT_EQ(CheatsDataManager::getCheatCount(3), 1);
    auto* text = panel->all_cheats[3]._transform->GetChild(panel->countIndex)->GetChild(0)->GetComponent<Engine::UI::Text>();
    EXPECT_EQ(text->text(), "1");
    EXPECT_FALSE(notAvailable->activeSelf());
    // The second use takes the count from 1 to 0 and must swap the badges in the same press, with
    // no refresh from the test. The next press then finds 0 and goes to the front instead of
    // counting down to -1.
    panel->cheatButton(3);
    EXPECT_EQ(CheatsDataManager::getCheatCount(3), 0);
    EXPECT_TRUE(Shows(panel, 3, panel->adIndex)) << "none left: the advert badge";
    panel->cheatButton(3);
    EXPECT_TRUE(notAvailable->activeSelf()) << "at 0 it goes to the video front";
    EXPECT_EQ(CheatsDataManager::getCheatCount(3), 0);
    // The same call that applied the cheat in one-use mode here adds uses instead, taking the
    // count from 0 to 3.
    panel->giveRewardAfterVideo();
    EXPECT_EQ(CheatsDataManager::getCheatCount(3), 3);
}

TEST_F(CheatsTest, TheOpenPanelShutsSevenSecondsAfterTheLastPress) {
    CheatsDataManager* panel = Panel();
    panel->mainCheatButton();
    ASSERT_TRUE(panel->toggle);
    RunFor(5.0);
    panel->cheatButton(1);  // a press starts the seven seconds again
    // This ends 11.5 s after the opening but 6.5 s after the press. Without the restart the panel
    // would have shut at 7 s; with it, the further 0.6 s reaches 7.1 s after the press and shuts
    // it.
    RunFor(6.5);
    EXPECT_TRUE(panel->toggle);
    RunFor(0.6);
    EXPECT_FALSE(panel->toggle);
}

TEST_F(CheatsTest, TheOneTimeHealthCheatSetsCurrentAndMaximumToAMillion) {
    CheatsDataManager* panel = Panel();
    panel->setUserReqCheatIndex(2);  // health and stamina; no trigger set: nothing is asked
    // Stamina is lowered so that a refill can be seen, and is later compared with its own maximum,
    // so the test does not rest on how large that maximum is.
    hero->stats.stamina.Set(3.0f);
    panel->giveOneTimeCheat();
    EXPECT_FLOAT_EQ(hero->Health.Current, 1000000.0f);
    EXPECT_FLOAT_EQ(hero->Health.Max, 1000000.0f);
    EXPECT_FLOAT_EQ(hero->stats.stamina.Current, hero->stats.stamina.Max);
}

TEST_F(CheatsTest, TheTeleportLandsUnderTheUserMarkAndWithNothingThereStays) {
    auto* map = CreateWith<Game::UI::MiniMap>("MiniMap");
    GameObject* mark = CreateObject("UserMark");
    map->UserMark = mark;
    cheats->m_StaticMask = 1;
    hero->transform()->SetPosition({0, 0, 0});
    // The mark's height of -300 is far below the ground made later. Landing at 10.5 therefore
    // shows that the mark supplies x and z, while the height comes from the surface found there.
    mark->transform()->SetPosition({50, -300, 20});
    Step();
    cheats->Teleport();
    EXPECT_EQ(hero->transform()->position(), Vector3(0, 0, 0)) << "nothing under the mark";

    GameObject* ground = CreateObject("Ground");
    ground->transform()->SetPosition({50, 10, 20});
    // The box is 1 high and centred at y = 10, so its top lies at 10 + 0.5 = 10.5, the height at
    // which the hero is expected.
    ground->AddComponent<Engine::BoxCollider>()->SetSize({10, 1, 10});
    Step();
    cheats->Teleport();
    EXPECT_NEAR(hero->transform()->position().x, 50.0f, 1e-3f);
    EXPECT_NEAR(hero->transform()->position().y, 10.5f, 1e-3f);
    EXPECT_NEAR(hero->transform()->position().z, 20.0f, 1e-3f);
}
