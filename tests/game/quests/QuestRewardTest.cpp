// Rewards and the completion panel: what is paid and logged with and without VIP, gems, items and relations,
// the panel's lines, its pause and its close button, and the quest list with its marks and cancel button.
#include "tests/game/quests/QuestWorld.h"

#include "game/economy/GameItem.h"
#include "game/economy/ItemsManager.h"
#include "game/economy/ShopManager.h"
#include "game/foundation/GameplayUtils.h"
#include "game/interface/BackButton.h"
#include "game/quests/QwestCompletePanel.h"
#include "game/quests/QwestPanelManager.h"
#include "game/quests/QwestProfile.h"

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using Game::Shop::ShopManager;

using Game::UI::BackButton;
using Game::GlobalComponent::GameplayUtils;

using namespace QuestTesting;
using Game::Character::CharacterController::Faction;
using Game::Character::PlayerInfoManager;

// Builds a small completion panel by hand on top of the quest world. The root holds the panel
// component and stays active, while its child "Mission" is the part that is shown and hidden, with
// the header and the line container below it. A test either calls ShowCompletedQwestInfo itself or
// finishes a quest, then reads the result from the container's children.
class QuestRewardTest : public QuestWorld {
protected:
    void SetUp() override {
        QuestWorld::SetUp();
        Engine::Templates::Register("TestRewardLine", [](GameObject& root) {
            root.AddComponent<Engine::RectTransform>();
            // The text sits on the same object as the line component, which is why Lines and
            // LineColour can ask each child directly for its Text.
            auto* content = root.AddComponent<QwestCompleteLineContent>();
            content->TextSample = root.AddComponent<Engine::UI::Text>();
        });
        GameObject* root = CreateObject("CompletePanel");
        root->AddComponent<Engine::RectTransform>();
        panel = root->AddComponent<QwestCompletePanel>();
        GameObject* missionPanel = CreateObject("Mission", root);
        panel->MissionCompletePanel = missionPanel->AddComponent<Engine::RectTransform>();
        // Starts hidden, so an active object later proves that the panel opened it.
        missionPanel->SetActive(false);
        panel->HeaderText = CreateObject("Header", missionPanel)->AddComponent<Engine::UI::Text>();
        container = CreateObject("Content", missionPanel);
        panel->ContentContainer = container->AddComponent<Engine::RectTransform>();
        // The template has to be registered above before it can be fetched here.
        panel->LineWithTextSample = Engine::Templates::Get("TestRewardLine")->GetComponent<Engine::RectTransform>();
    }
    void TearDown() override {
        // The time scale and the back button flag are static and outlive the fixture. Several
        // tests end with the panel still open, so both are put back here.
        Engine::Time::SetTimeScale(1.0f);
        BackButton::BackButtonsActive = true;
        QuestWorld::TearDown();
    }
    // Reads the children in sibling order, so comparing the result checks order and count
    // together. A line left from an earlier showing would turn up as an extra entry.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < container->transform()->childCount(); ++i)
            lines.push_back(container->transform()->GetChild(i)->gameObject()->GetComponent<Engine::UI::Text>()->text());
        return lines;
    }
    // The index is the line's place in Lines() and is not checked, so the line must exist.
    Engine::Color LineColour(int index) const {
        return container->transform()->GetChild(index)->gameObject()->GetComponent<Engine::UI::Text>()->color();
    }
    // The money amount doubles as the gems amount when gems is true. Item and relations keep their
    // defaults.
    static UniversalReward Reward(int money, int exp, bool gems = false) {
        UniversalReward reward;
        reward.MoneyReward = money;
        reward.ExperienceReward = exp;
        reward.RewardInGems = gems;
        return reward;
    }

    QwestCompletePanel* panel = nullptr;
    GameObject* container = nullptr;
};

TEST_F(QuestRewardTest, MoneyCarriesTheVipBonusInItsTextAndTheCounterAddsIt) {
    PlayerInfoManager::SetVipLevel(1);  // 10 % on money, 20 % on experience
    Reward(100, 50).GiveReward();
    // The text keeps base and bonus apart while the counter holds the sum: 10 % of 100 is 10, so
    // 110 is paid. For experience 20 % of 50 is 10.
    EXPECT_TRUE(Logged("100 + 10 money"));
    EXPECT_TRUE(Logged("+50 + 10 EXP"));
    EXPECT_EQ(PlayerInfoManager::Money(), 110);
}

TEST_F(QuestRewardTest, GemsAreExactWhateverTheVipLevel) {
    PlayerInfoManager::SetVipLevel(3);
    Reward(500, 0, true).GiveReward();
    // At level 3 the log names a bonus of 150, 30 % of 500, but the counter receives the plain 500
    // and money stays untouched.
    EXPECT_EQ(PlayerInfoManager::Gems(), 500);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    EXPECT_TRUE(Logged("+500 + 150 Gems"));
}

TEST_F(QuestRewardTest, AnUnknownItemGivesNothingAndAKnownOneIsOwned) {
    auto* shop = CreateWith<ShopManager>("Shop");
    auto* database = CreateWith<Game::Items::ItemsManager>("Items");
    auto* item = CreateObject("Jacket", database->gameObject())->AddComponent<Game::Items::GameItem>();
    item->ID = 77;
    item->ShopVariables.Name = "Red jacket";
    // The item is already a child of the database and has its ID when Init runs.
    database->Init();
    UniversalReward reward;
    reward.ItemRewardID = 78;
    // 78 matches no item, so a non-zero ID alone does not make a reward. The ID has to resolve.
    EXPECT_FALSE(reward.IsHaveReward());
    reward.GiveReward();
    // An unknown ID also leaves no message behind.
    EXPECT_EQ(Engine::Testing::MessageLogText(*log), "");
    reward.ItemRewardID = 77;
    EXPECT_TRUE(reward.IsHaveReward());
    reward.GiveReward();
    EXPECT_TRUE(Logged("Red jacket"));
    EXPECT_TRUE(shop->BoughtAlredy(item));
    reward.GiveReward();
    EXPECT_EQ(shop->GetBIValue(77, false), 1) << "a single item is owned once";
}

TEST_F(QuestRewardTest, ThePanelListsMoneyExperienceAndRelationsInOrder) {
    PlayerInfoManager::SetVipLevel(1);
    UniversalReward reward = Reward(500, 30);
    // One relation of each sign: a positive one gives a green plus line, a negative one a red
    // minus line, and zero gives no line. The size of the change is not in the text.
    reward.RelationRewards = {{Faction::Police, 2.0f}, {Faction::Gang, -2.0f}, {Faction::Mafia, 0.0f}};
    panel->ShowCompletedQwestInfo("Mission Complete", reward);
    EXPECT_TRUE(panel->MissionCompletePanel->gameObject()->activeSelf());
    EXPECT_EQ(panel->HeaderText->text(), "Mission Complete");
    // Level 1 adds 10 % of 500 = 50 money and 20 % of 30 = 6 experience. Two relation lines
    // follow, four in all.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"+500 + 50 money!", "+30 + 6 EXP!", "+Police respect", "-Gang respect"}));
    EXPECT_EQ(LineColour(0), QwestCompletePanel::White);
    EXPECT_EQ(LineColour(2), QwestCompletePanel::Green);
    EXPECT_EQ(LineColour(3), QwestCompletePanel::Red);
    // Showing the panel takes away the back buttons and pauses the game, and hiding it must undo
    // both.
    EXPECT_FALSE(BackButton::BackButtonsActive);
    EXPECT_TRUE(GameplayUtils::OnPause());

    panel->HideQwestInfo();
    EXPECT_FALSE(panel->MissionCompletePanel->gameObject()->activeSelf());
    EXPECT_FALSE(GameplayUtils::OnPause());
    EXPECT_TRUE(BackButton::BackButtonsActive);
}

TEST_F(QuestRewardTest, AGemsRewardShowsNoBonusAndASecondShowingReplacesTheLines) {
    PlayerInfoManager::SetVipLevel(1);
    panel->ShowCompletedQwestInfo("First", Reward(500, 0, true));
    EXPECT_EQ(Lines(), std::vector<std::string>{"+500 gems!"});
    // The panel is not hidden in between, and no frame passes, so the old line must be gone as
    // soon as the call returns. The bonus keeps its fraction: 20 % of 7 is 1.4.
    panel->ShowCompletedQwestInfo("Second", Reward(0, 7));
    EXPECT_EQ(Lines(), std::vector<std::string>{"+7 + 1.4 EXP!"});
    EXPECT_EQ(panel->HeaderText->text(), "Second");
}

TEST_F(QuestRewardTest, ARewardOfNothingShowsNoPanelAndDoesNotPause) {
    // A default reward has nothing to list, so the call must leave the object hidden, the flag
    // unset and time running.
    panel->ShowCompletedQwestInfo("Nothing", UniversalReward{});
    EXPECT_FALSE(panel->MissionCompletePanel->gameObject()->activeSelf());
    EXPECT_FALSE(panel->rewardShow);
    EXPECT_FALSE(GameplayUtils::OnPause());
}

TEST_F(QuestRewardTest, OpenedDuringADialogThePanelPausesWhenTimeRunsAgain) {
    // Stands in for a dialog that has already stopped time.
    Engine::Time::SetTimeScale(0.0f);
    panel->ShowCompletedQwestInfo("Mission Complete", Reward(5, 0));
    // The flag records the panel's own pause, so it stays false while time is stopped by something
    // else, even after a frame.
    EXPECT_FALSE(panel->timeWasFreezed);
    Frame();
    EXPECT_FALSE(panel->timeWasFreezed);
    Engine::Time::SetTimeScale(1.0f);
    // The first frame with time running again is where the panel takes its own pause.
    Frame();
    EXPECT_TRUE(panel->timeWasFreezed);
    EXPECT_TRUE(GameplayUtils::OnPause());
    panel->HideQwestInfo();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(QuestRewardTest, ACompletedQuestShowsItsRewardUnderMissionComplete) {
    auto quest = MakeQwest("Shown");
    quest->Rewards->MoneyReward = 25;
    MakeHub({quest});
    Begin(*quest);
    // Finishing the task ends the quest, and that opens the panel without the test calling it. No
    // VIP level is set, so the line has no bonus part.
    Task(*quest).Done();
    EXPECT_EQ(panel->HeaderText->text(), "Mission Complete");
    EXPECT_EQ(Lines(), std::vector<std::string>{"+25 money!"});
}

TEST_F(QuestRewardTest, WithoutAPanelAQuestStillResolves) {
    // Destroyed at once rather than at the end of a frame, because the next line already expects
    // Instance to throw.
    Engine::DestroyImmediate(panel->gameObject());
    EXPECT_THROW(QwestCompletePanel::Instance(), Engine::Error);
    auto quest = MakeQwest("NoPanel");
    quest->Rewards->MoneyReward = 25;
    MakeHub({quest});
    Begin(*quest);
    Task(*quest).Done();
    EXPECT_FALSE(hub->IsActive(quest.get()));
    // The payment does not depend on the panel being there.
    EXPECT_EQ(PlayerInfoManager::Money(), 25);
}

class QuestListTest : public QuestWorld {
protected:
    void SetUp() override {
        QuestWorld::SetUp();
        list = CreateObject("QuestList");
        // Inactive while it is being filled, so the first activation in Open finds all rows and
        // sprites in place.
        list->SetActive(false);
        manager = list->AddComponent<QwestPanelManager>();
        // Row 0 is the one shown when no quest is active, which leaves rows 1 to 3 for quests.
        for (int i = 0; i < 4; ++i) {
            GameObject* row = CreateObject("Row" + std::to_string(i), list);
            row->AddComponent<Engine::UI::Image>();
            CreateObject("Line", row)->AddComponent<Engine::UI::Text>();
            manager->Records.emplace_back(row->AddComponent<QwestUIRecord>());
        }
        manager->markSprite = Engine::Sprite::Create(nullptr);
        manager->defaultSprite = Engine::Sprite::Create(nullptr);
    }
    QwestUIRecord* Row(int i) const { return manager->Records[static_cast<std::size_t>(i)].Get(); }
    // Switching off first forces a real activation even when the list is already open. The rows
    // are brought up to date by that activation.
    void Open() {
        list->SetActive(false);
        list->SetActive(true);
    }

    GameObject* list = nullptr;
    QwestPanelManager* manager = nullptr;
};

TEST_F(QuestListTest, RowsShowTheActiveQuestsAndRowZeroShowsWhenThereAreNone) {
    Open();  // no hub: nothing changes, nothing fails
    auto a = MakeQwest("A"), b = MakeQwest("B"), c = MakeQwest("C");
    MakeHub({a, b, c});
    Open();
    EXPECT_TRUE(Row(0)->gameObject()->activeSelf());
    EXPECT_FALSE(Row(1)->gameObject()->activeSelf());
    // The order of starting decides the rows: A takes row 1, B row 2 and C row 3.
    Begin(*a);
    Begin(*b);
    Begin(*c);
    Open();
    EXPECT_FALSE(Row(0)->gameObject()->activeSelf());
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Row(i)->gameObject()->activeSelf()) << i;
    EXPECT_EQ(Row(2)->Qwest, b.get());
    EXPECT_EQ(Row(2)->gameObject()->GetComponentInChildren<Engine::UI::Text>()->text(), "B title: B task 0");
    EXPECT_EQ(Row(3)->GetComponent<Engine::UI::Image>()->sprite(), manager->markSprite) << "the last started is marked";
    EXPECT_EQ(Row(1)->GetComponent<Engine::UI::Image>()->sprite(), manager->defaultSprite);
}

TEST_F(QuestListTest, TappingMarksExceptDuringAMassacreAndCancelFailsTheQuest) {
    auto a = MakeQwest("A"), timed = MakeQwest("Timed");
    // The timer gives this quest a running countdown, which cancelling it has to end.
    timed->TimerValue = 30.0f;
    MakeHub({a, timed});
    Begin(*a);
    Begin(*timed);
    Open();
    hub->MassacreTaskActive = true;
    // With the massacre flag set the tap is ignored and the mark stays on the quest started last.
    // The same tap works once the flag is cleared.
    Row(1)->RecordClick();
    EXPECT_EQ(hub->MarkedQwest, timed.get());
    hub->MassacreTaskActive = false;
    Row(1)->RecordClick();
    EXPECT_EQ(hub->MarkedQwest, a.get());

    Row(2)->CancelQwest();
    EXPECT_FALSE(timer->countdown) << "the quest's countdown ends";
    EXPECT_FALSE(hub->IsActive(timed.get()));
    // A cancelled quest can be started again.
    EXPECT_TRUE(hub->IsAvailable(timed.get()));
}

TEST_F(QuestListTest, TheArrowSwitchIsStored) {
    EXPECT_TRUE(QwestProfile::QwestArrow());
    // The change goes in through the switch component and is read back from the profile. The check
    // before it pins the default as on.
    CreateObject("Switch")->AddComponent<QwestArrowToggle>()->Toggle(false);
    EXPECT_FALSE(QwestProfile::QwestArrow());
}
