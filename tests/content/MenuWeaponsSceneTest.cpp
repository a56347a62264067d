// The menu's weapon screen, played through the player loop in "MainMenu": the crate's models and their first-run
// locks, the unlock by videos and by coins, and the pick kept across visits.
#include "content/ContentRegistry.h"

#include "tests/content/BenchmarkDone.h"
#include "tests/support/AnalyticsFolder.h"
#include "tests/support/TestWorld.h"

#include "game/ads/advertising/Q7AdManager.h"
#include "game/ads/analytics/FirebaseInit.h"
#include "game/economy/WeaponSelection.h"
#include "game/foundation/AppPreferences.h"
#include "game/interface/menus/MenuController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using Game::GlobalComponent::AppPreferences;
using Game::Shop::WeaponSelection;
using Game::Shop::WeaponStats;

namespace {

class MenuWeaponsScene : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        BenchmarkDone::Store();
        Engine::Testing::UseFreshAnalyticsFolder("menu_weapons");
        // The analytics start-up object lives across scenes, as the start scene makes it.
        Engine::GameObject* analytics = CreateObject("Firebase");
        Engine::DontDestroyOnLoad(analytics);
        analytics->AddComponent<Game::Ads::FirebaseInit>();
    }
    // The menu with the weapon screen opened as the player opens it: the "Weapons" button.
    void Open() {
        Engine::SceneManager::LoadSceneImmediate("MainMenu");
        Step(3);
        Press("Weapons");
        // The crate opens 0.3 s after the screen.
        RunFor(1.0);
        screen = Engine::FindObjectOfType<WeaponSelection>();
        ASSERT_NE(screen, nullptr);
    }
    static void Press(const std::string& name) {
        Engine::GameObject* button = Engine::GameObject::Find(name);
        ASSERT_NE(button, nullptr) << name << " is not shown";
        button->GetComponent<Engine::UI::Button>()->Press();
    }
    // A weapon asked for with its button; the crate's lid drops, the model is swapped, the lid lifts again.
    void Show(int index) {
        Press(std::string("Show") + screen->weapons[static_cast<std::size_t>(index)]->name());
        RunFor(1.0);
    }
    std::string Name(int index) const { return screen->weapons[static_cast<std::size_t>(index)]->name(); }
    bool Locked() const { return screen->lockedPanel->activeInHierarchy(); }
    bool Selectable() const { return screen->selectButton->activeInHierarchy(); }
    static int Logged(const std::string& text) {
        std::ifstream in(Engine::Analytics::filePath());
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line.find(text) != std::string::npos;
        return n;
    }
    // The first locked model that needs two videos.
    int TwoVideoWeapon() const {
        for (int i = 0; i < static_cast<int>(screen->weapons.size()); ++i)
            if (screen->AdUnlockCount[static_cast<std::size_t>(i)] == 2 && !AppPreferences::HasKey(Name(i) + "Unlocked")) return i;
        return -1;
    }

    WeaponSelection* screen = nullptr;
};

}  // namespace

// A first start: the fist ("Punch"), the second and the third weapon are the player's; every other one is locked
// with its video count and price stored, and shown with them.
TEST_F(MenuWeaponsScene, AFirstStartLocksAllButTheSecondTheThirdAndPunch) {
    Open();
    ASSERT_GE(screen->weapons.size(), 5u);
    EXPECT_EQ(AppPreferences::GetInt("PunchUnlocked", 0), 1);
    int punch = -1;
    for (int i = 0; i < static_cast<int>(screen->weapons.size()); ++i) {
        const std::string name = Name(i);
        if (name == "Punch") punch = i;
        const bool open = i == 1 || i == 2 || name == "Punch";
        EXPECT_EQ(AppPreferences::HasKey(name + "Unlocked"), open) << name;
        EXPECT_EQ(AppPreferences::GetInt(name + "Ad", -1), screen->AdUnlockCount[static_cast<std::size_t>(i)]) << name;
        EXPECT_EQ(AppPreferences::GetInt(name + "Price", -1), screen->weapons[static_cast<std::size_t>(i)]->GetComponent<WeaponStats>()->price)
            << name;
    }
    ASSERT_GE(punch, 0) << "one of the models is the fist";
    // The stored pick (none yet: the first model) is shown, and it is the player's.
    EXPECT_EQ(screen->lastIndex, 0);
    EXPECT_TRUE(screen->weapons[0]->activeInHierarchy());
    EXPECT_TRUE(Selectable());

    const int locked = TwoVideoWeapon();
    ASSERT_GE(locked, 3);
    Show(locked);
    EXPECT_EQ(screen->lastIndex, locked) << "the crate's animation shows the weapon asked for";
    EXPECT_TRUE(screen->weapons[static_cast<std::size_t>(locked)]->activeInHierarchy());
    EXPECT_FALSE(screen->weapons[0]->activeInHierarchy());
    EXPECT_TRUE(Locked());
    EXPECT_FALSE(Selectable());
    const WeaponStats* stats = screen->weapons[static_cast<std::size_t>(locked)]->GetComponent<WeaponStats>();
    EXPECT_EQ(screen->priceText->text(), "PRICE : $" + std::to_string(stats->price));
    EXPECT_EQ(screen->remainVideoAdCountText->text(), "WATCH 2 ADs TO UNLOCK");
    EXPECT_FLOAT_EQ(screen->damageObj->transform()->localScale().x, stats->damage);
    EXPECT_FLOAT_EQ(screen->rangeObj->transform()->localScale().x, stats->range);
}

// Two completed videos unlock a two-video weapon and log "Select_Weapon" once; the count goes down with each.
TEST_F(MenuWeaponsScene, TwoVideosUnlockAWeaponAndLogItOnce) {
    Open();
    const int locked = TwoVideoWeapon();
    ASSERT_GE(locked, 0);
    Show(locked);
    Game::Ads::Q7AdManager::OnRewardedAdCompleteEvent.Invoke();
    EXPECT_EQ(screen->remainVideoAdCountText->text(), "WATCH 1 ADs TO UNLOCK");
    EXPECT_TRUE(Locked());
    EXPECT_EQ(Logged("Select_Weapon"), 0);
    Game::Ads::Q7AdManager::OnRewardedAdCompleteEvent.Invoke();
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(Selectable());
    EXPECT_TRUE(AppPreferences::HasKey(Name(locked) + "Unlocked"));
    EXPECT_EQ(Logged("Select_Weapon"), 1);
    EXPECT_EQ(Logged(Name(locked)), 1) << "the event's parameter is named after the weapon";

    // Once the screen is left, a reward for another offer leaves the weapons alone.
    Press("Back");
    Step(2);
    const int before = AppPreferences::GetInt(Name(locked) + "Ad", -99);
    Game::Ads::Q7AdManager::OnRewardedAdCompleteEvent.Invoke();
    EXPECT_EQ(AppPreferences::GetInt(Name(locked) + "Ad", -99), before);
    EXPECT_EQ(Logged("Select_Weapon"), 1);
}

// Coins equal to the price unlock the weapon and stay as they were, also on the next visit; one coin short opens the
// reward panel and unlocks nothing.
TEST_F(MenuWeaponsScene, CoinsEqualToThePriceUnlockAndStay) {
    Open();
    const int locked = TwoVideoWeapon();
    ASSERT_GE(locked, 0);
    Show(locked);
    const int price = screen->weapons[static_cast<std::size_t>(locked)]->GetComponent<WeaponStats>()->price;
    ASSERT_GT(price, 0);
    AppPreferences::SetInt(WeaponSelection::CoinsKey, price - 1);
    Press("BuyWeapon");
    Step();
    EXPECT_TRUE(Locked());
    EXPECT_FALSE(AppPreferences::HasKey(Name(locked) + "Unlocked"));
    Engine::GameObject* reward = Game::UI::MenuController::Instance()->rewardPanel.Get();
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->activeInHierarchy());
    Press("CloseReward");
    EXPECT_FALSE(reward->activeInHierarchy());

    AppPreferences::SetInt(WeaponSelection::CoinsKey, price);
    Press("BuyWeapon");
    Step();
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(Selectable());
    EXPECT_EQ(AppPreferences::GetInt(WeaponSelection::CoinsKey, 0), price) << "the coins are compared, not spent";
    EXPECT_EQ(AppPreferences::GetInt(Name(locked) + "Ad", -1), 0);

    const std::string name = Name(locked);
    Open();
    Show(locked);
    EXPECT_TRUE(Selectable()) << name << " stays unlocked on the next visit";
    EXPECT_FALSE(Locked());
}

// Select stores the shown weapon and returns to the main panel; the next visit shows it first. The weapon already
// shown is not shown again (no sound, no listeners changed).
TEST_F(MenuWeaponsScene, ThePickIsStoredAndShownOnTheNextVisit) {
    Open();
    Show(2);
    ASSERT_EQ(screen->lastIndex, 2);
    const std::size_t listeners = screen->selectWeaponButton->onClick().listenerCount();
    screen->SelectWeapon(2);
    EXPECT_EQ(screen->selectWeaponButton->onClick().listenerCount(), listeners);
    Press("SelectWeapon");
    Step(2);
    EXPECT_EQ(AppPreferences::GetInt(WeaponSelection::SelectedWeaponKey, -1), 2);
    EXPECT_EQ(Engine::GameObject::Find("WeaponsPanel"), nullptr) << "the screen is left";
    EXPECT_NE(Engine::GameObject::Find("Weapons"), nullptr) << "for the main panel";

    Open();
    EXPECT_EQ(screen->lastIndex, 2);
    EXPECT_TRUE(screen->weapons[2]->activeInHierarchy());
}

// A stored pick past the models (another roster, a damaged store) shows the first weapon, logged.
TEST_F(MenuWeaponsScene, AStoredPickPastTheWeaponsShowsTheFirst) {
    AppPreferences::SetInt(WeaponSelection::SelectedWeaponKey, 40);
    Open();
    EXPECT_EQ(screen->lastIndex, 0);
    EXPECT_TRUE(screen->weapons[0]->activeInHierarchy());
}
