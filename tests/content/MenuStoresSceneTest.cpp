// The menu's stores, played through the player loop in "MainMenu": the hero store's carousel, purchases and
// selection, and its agreement with the heroes "GamePlay" places.
#include "tests/content/MenuWorld.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/hero/HeroRoster.h"


#include "game/economy/ST_Constants.h"
#include "game/economy/StoreManager_Player.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/foundation/gpStarter.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::GlobalComponent::AppPreferences;
using Game::Items::ST_Constants;
using Game::Shop::StoreManager_Player;

namespace {

class MenuStoresScene : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
    }
    // The menu with its hero store opened as the player opens it: the "Heroes" button.
    void OpenStore() {
        Engine::SceneManager::LoadSceneImmediate("MainMenu");
        Step(3);
        Engine::GameObject* open = Engine::GameObject::Find("Heroes");
        ASSERT_NE(open, nullptr);
        open->GetComponent<Engine::UI::Button>()->Press();
        Step(2);
        store = Engine::FindObjectOfType<StoreManager_Player>();
        ASSERT_NE(store, nullptr);
    }
    static bool Shown(const Engine::Ref<Engine::Transform>& t) { return t && t->gameObject()->activeInHierarchy(); }
    bool PriceShown() const { return store->BirdPriceText->gameObject()->activeInHierarchy(); }
    bool ModelShown(int i) const { return Shown(store->birdObjects[static_cast<std::size_t>(i)].BirdObject); }
    // Fills the store up to n figures (the scene has only the heroes of "GamePlay"), priced from the table.
    void GrowTo(int n) {
        while (static_cast<int>(store->birdObjects.size()) < n) {
            Game::Shop::BirdObjects bird;
            bird.name = "Figure" + std::to_string(store->birdObjects.size() + 1);
            store->birdObjects.push_back(bird);
        }
        store->CallDefault();
    }

    // The heroes of "GamePlay" with its bootstrap, without the rest of the game.
    void LoadHeroes() {
        LoadScene("HeroesOnly", [] {
            Content::GamePlayBuild build;
            Content::BuildHeroStep(build);
            Content::BuildGameFlowStep(build);
        });
        Step(2);
    }

    StoreManager_Player* store = nullptr;
};

}  // namespace

// The store shows the heroes of "GamePlay", in the bootstrap's order.
TEST_F(MenuStoresScene, ShowsTheHeroesOfGamePlayInItsOrder) {
    OpenStore();
    const auto& roster = Content::Hero::HeroRoster();
    ASSERT_EQ(store->birdObjects.size(), roster.size());
    for (std::size_t i = 0; i < roster.size(); ++i) EXPECT_EQ(store->birdObjects[i].BirdObject->gameObject()->name(), roster[i].templateName);
    EXPECT_EQ(std::string(roster[0].templateName), "Hero");
    EXPECT_EQ(std::string(roster[1].templateName), "Hero_Robot");

    LoadHeroes();
    auto* starter = Game::GlobalComponent::gpStarter::instance();
    ASSERT_NE(starter, nullptr);
    ASSERT_EQ(starter->Characters.size(), roster.size());
    for (std::size_t i = 0; i < roster.size(); ++i) EXPECT_EQ(starter->Characters[i]->gameObject()->name(), roster[i].templateName);
}

TEST_F(MenuStoresScene, AFreshStoreShowsTheFirstFigureSelectedWithoutAPrice) {
    OpenStore();
    EXPECT_EQ(AppPreferences::GetString("Bird1State"), "1");
    EXPECT_EQ(ST_Constants::getBirdSelect(), 0);
    EXPECT_EQ(store->StateOfBirdCounter, 0);
    EXPECT_TRUE(ModelShown(0));
    EXPECT_FALSE(ModelShown(1));
    EXPECT_TRUE(Shown(store->SelectedButton));
    EXPECT_FALSE(Shown(store->SelectButton));
    EXPECT_FALSE(Shown(store->BuyButton));
    EXPECT_FALSE(Shown(store->LockImage));
    EXPECT_FALSE(PriceShown());
    EXPECT_EQ(store->NameText->text(), "HERO   1/2");
}

// Buying with exactly the price leaves no money; a coin short opens one more dialog copy and changes nothing.
TEST_F(MenuStoresScene, BuyingWithExactlyThePriceLeavesNoMoneyAndAShortPurseChangesNothing) {
    OpenStore();
    store->RightButtonFun();
    Step();
    EXPECT_EQ(store->StateOfBirdCounter, 1);
    EXPECT_TRUE(ModelShown(1));
    EXPECT_FALSE(ModelShown(0));
    EXPECT_TRUE(PriceShown());
    EXPECT_EQ(store->BirdPriceText->text(), "500");
    EXPECT_TRUE(Shown(store->LockImage));

    money->SetInfoValue(PlayerInfoType::Money, 499);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        store->BuyBird();
        Step();
        int copies = 0;
        Engine::Transform* panel = store->NotEnoughStarDialog->parent();
        for (int i = 0; i < panel->childCount(); ++i)
            copies += panel->GetChild(i)->gameObject()->name() == "NotEnoughStarDialog(Clone)" && panel->GetChild(i)->gameObject()->activeSelf();
        EXPECT_EQ(copies, attempt);
    }
    EXPECT_EQ(money->GetInfoValue(PlayerInfoType::Money), 499);
    EXPECT_FALSE(AppPreferences::HasKey("Bird2State"));

    money->SetInfoValue(PlayerInfoType::Money, 500);
    store->BirdButton(1);  // by the figure's button this time
    store->BuyBird();
    Step();
    EXPECT_EQ(money->GetInfoValue(PlayerInfoType::Money), 0);
    EXPECT_EQ(AppPreferences::GetString("Bird2State"), "1");
    EXPECT_TRUE(Shown(store->SelectButton));
    EXPECT_FALSE(Shown(store->BuyButton));
    EXPECT_FALSE(PriceShown());
    EXPECT_EQ(ST_Constants::getBirdSelect(), 0) << "bought, not chosen";

    store->SelectBird();
    EXPECT_EQ(ST_Constants::getBirdSelect(), 1);
    EXPECT_TRUE(Shown(store->SelectedButton));
    EXPECT_FALSE(Shown(store->SelectButton));
}

// The dialog copy's own button closes it, and the template stays for the next failure.
TEST_F(MenuStoresScene, TheDialogCopyClosesItselfAndTheTemplateStays) {
    OpenStore();
    store->RightButtonFun();
    money->SetInfoValue(PlayerInfoType::Money, 0);
    store->BuyBird();
    Step();
    Engine::GameObject* copy = Engine::GameObject::Find("NotEnoughStarDialog(Clone)");
    ASSERT_NE(copy, nullptr);
    copy->transform()->Find("OK")->GetComponent<Engine::UI::Button>()->Press();
    Step(2);
    EXPECT_EQ(Engine::GameObject::Find("NotEnoughStarDialog(Clone)"), nullptr);
    ASSERT_TRUE(store->NotEnoughStarDialog);
    store->BuyBird();
    Step();
    EXPECT_NE(Engine::GameObject::Find("NotEnoughStarDialog(Clone)"), nullptr);
}

// Sixteen figures of which the arrows cycle five; the label counts them all.
TEST_F(MenuStoresScene, TheArrowsCycleTheFirstCurrentItemsAndTheLabelCountsAll) {
    OpenStore();
    GrowTo(16);
    store->currentItems = 5;
    store->BirdButton(4);
    EXPECT_TRUE(store->NameText->text().ends_with("5/16")) << store->NameText->text();
    EXPECT_EQ(ST_Constants::getBirdView(), 4);
    RunFor(0.6);  // the arrow pause
    store->RightButtonFun();
    EXPECT_EQ(store->StateOfBirdCounter, 0);
    EXPECT_TRUE(store->NameText->text().ends_with("1/16"));
    // The arrows are paused for half a second of game time.
    EXPECT_FALSE(store->LeftButton->GetComponent<Engine::UI::Button>()->interactable());
    RunFor(0.6);
    EXPECT_TRUE(store->LeftButton->GetComponent<Engine::UI::Button>()->interactable());
    store->LeftButtonFun();
    EXPECT_EQ(store->StateOfBirdCounter, 4);
}

TEST_F(MenuStoresScene, FigureSevenCostsSixThousandAndIsOwnedButNotChosen) {
    OpenStore();
    GrowTo(16);
    store->BirdButton(6);
    EXPECT_EQ(store->BirdPriceText->text(), "6000");
    money->SetInfoValue(PlayerInfoType::Money, 6500);
    store->BuyBird();
    EXPECT_EQ(money->GetInfoValue(PlayerInfoType::Money), 500);
    EXPECT_EQ(AppPreferences::GetString("Bird7State"), "1");
    EXPECT_EQ(ST_Constants::getBirdSelect(), 0);
}

// Back after browsing to a locked figure shows the first owned one, whatever is stored.
TEST_F(MenuStoresScene, BackShowsTheFirstOwnedFigure) {
    OpenStore();
    store->RightButtonFun();
    EXPECT_TRUE(ModelShown(1));
    store->BackButton();
    Step();
    EXPECT_EQ(store->StateOfBirdCounter, 0);
    EXPECT_TRUE(ModelShown(0));
    EXPECT_FALSE(ModelShown(1));
    EXPECT_EQ(ST_Constants::getBirdSelect(), 0);
}

// A damaged profile's choice outside the figures: logged, the first owned figure shows, nothing crashes; the game's
// bootstrap plays hero 0 for it.
TEST_F(MenuStoresScene, AStoredHeroOutsideTheFiguresShowsTheFirstOwnedOne) {
    ST_Constants::setBirdSelect(40);
    Engine::Testing::LogCapture log;
    OpenStore();
    EXPECT_TRUE(log.Contains("\"BirdSelect_User\" = 40"));
    EXPECT_EQ(store->StateOfBirdCounter, 0);
    EXPECT_TRUE(ModelShown(0));
    EXPECT_EQ(store->NameText->text(), "HERO   1/2");

    LoadHeroes();
    EXPECT_TRUE(log.Contains("the chosen hero 40 is not in the scene"));
    auto* starter = Game::GlobalComponent::gpStarter::instance();
    ASSERT_NE(starter, nullptr);
    EXPECT_TRUE(starter->Characters[0]->gameObject()->activeSelf());
    EXPECT_FALSE(starter->Characters[1]->gameObject()->activeSelf());
}

// The robot chosen in the store is the hero who plays; the other waits inactive.
TEST_F(MenuStoresScene, TheChosenRobotPlaysAndTheHeroWaits) {
    ST_Constants::setBirdsStats(2, "1");
    OpenStore();
    store->BirdButton(1);
    store->SelectBird();
    LoadHeroes();
    auto* starter = Game::GlobalComponent::gpStarter::instance();
    ASSERT_NE(starter, nullptr);
    EXPECT_EQ(starter->CharacterIndex, 1);
    EXPECT_FALSE(starter->Characters[0]->gameObject()->activeSelf());
    EXPECT_TRUE(starter->Characters[1]->gameObject()->activeSelf());
}
