// The rewarded help offers through the static facade (which never has a video), the helps themselves when a
// reward does arrive, and the internet check's offline popup.
#include "tests/game/ads/AdsWorld.h"
#include "tests/support/MessageLog.h"

#include "game/ads/advertising/ADWRAPPER.h"
#include "game/ads/analytics/CheckInternetConnection.h"
#include "game/ads/offers/HelpfulAds.h"
#include "game/ads/offers/Coin_Rewarded.h"
#include "game/ads/offers/FreeMoneyManager.h"
#include "game/ads/offers/Gem_Rewarded.h"
#include "game/ads/offers/HelpfullAdsManager.h"
#include "game/ads/offers/RewardedVideo_onDailyReward.h"
#include "game/economy/DailyRewardsManager.h"
#include "game/foundation/AppPreferences.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/interface/UniversalYesNoPanel.h"

#include "engine/core/Application.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace AdsTest;
using namespace Game::GlobalComponent::HelpfulAds;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerManager;

// Sets up a hero whose maximum health is 200, so that a quarter is 50, and a message log that
// takes the helps' on-screen text. The manager is made per test by MakeManager.
class HelpfullAdsManagerTest : public AdsWorld {
protected:
    void SetUp() override {
        AdsWorld::SetUp();
        players = CreateWith<PlayerManager>("Players");
        hero = CreateObject("Hero")->AddComponent<Player>();
        hero->Initialization(true);
        hero->Health.Setup(200, 200);
        players->Player = hero;
        messages = Engine::Testing::CreateMessageLog();
    }
    void TearDown() override {
        // The event is static and its handlers point at objects of this test's world, so it is
        // emptied before that world is torn down.
        ADWRAPPER::OnRewardedAdCompleteEvent.Clear();
        AdsWorld::TearDown();
    }
    // The manager with its helps as children, collected when it wakes.
    HelpfullAdsManager* MakeManager() {
        Engine::GameObject* object = CreateObject("HelpfullAds");
        object->SetActive(false);
        heal = CreateObject("Heal", object)->AddComponent<HealingAds>();
        heal->Message = "Watch a video for health?";
        gems = CreateObject("Gems", object)->AddComponent<MoneyAds>();
        // The kind is set on this one component. A lookup therefore has to read the instance's
        // setting, not go by the class.
        gems->AdsType = HelpfullAdsType::FreeGems;
        gems->ByGems = true;
        manager = object->AddComponent<HelpfullAdsManager>();
        object->SetActive(true);
        return manager;
    }
    // The number of handlers on the facade's event is the tests' way to see whether an offer or a
    // routine has left a subscription behind.
    static std::size_t Registrations() { return ADWRAPPER::OnRewardedAdCompleteEvent.count(); }

    PlayerManager* players = nullptr;
    Player* hero = nullptr;
    Game::GlobalComponent::InGameLogManager* messages = nullptr;
    HelpfullAdsManager* manager = nullptr;
    HealingAds* heal = nullptr;
    MoneyAds* gems = nullptr;
};

TEST_F(HelpfullAdsManagerTest, AHealOfferThroughTheFacadeAnswersFalseAtOnceAndShowsNothing) {
    MakeManager();
    // A dialog is present so that an offer would have something to show; that it stays hidden then
    // means it was not used, not that there was none.
    auto* dialog = CreateObject("Dialog")->AddComponent<Game::UI::UniversalYesNoPanel>();
    // Optional, so that no answer at all can be told from the answer false. Nothing steps the
    // world between the offer and the check, so the answer has to come inside the call.
    std::optional<bool> answer;
    manager->OfferAssistance(HelpfullAdsType::Heal, [&](bool given) { answer = given; });
    ASSERT_TRUE(answer.has_value()) << "answered in the call";
    EXPECT_FALSE(*answer);
    EXPECT_FALSE(manager->IsReady());
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(Registrations(), 0u);
}

TEST_F(HelpfullAdsManagerTest, GetAdsByTypeFindsAMoneyHelpByItsConfiguredKind) {
    MakeManager();
    EXPECT_EQ(manager->GetAdsByType(HelpfullAdsType::FreeGems), gems);
    EXPECT_EQ(manager->GetAdsByType(HelpfullAdsType::Money), nullptr) << "its kind is the editor's";
    EXPECT_EQ(manager->GetAdsByType(HelpfullAdsType::Heal), heal);
    // A help fresh from its constructor is of kind Money, so the null above comes from the kind
    // set in MakeManager, not from the class lacking one.
    EXPECT_EQ(MoneyAds().HelpType(), HelpfullAdsType::Money);
    EXPECT_EQ(manager->GetAdsByType(HelpfullAdsType::Ressurect), nullptr);
}

TEST_F(HelpfullAdsManagerTest, APaidHealBringsHealthFromBelowZeroToOneThenAQuarterMore) {
    MakeManager();
    hero->Health.Current = -5.0f;
    // A reward arriving on the facade's event, as a paying facade would raise it.
    manager->lastHelpfulAds = heal;
    // The facade turns offers down, so the test does by hand what an accepted one needs: it names
    // the help to pay and subscribes RewardDone. Without lastHelpfulAds the reward would not be
    // tied to the heal.
    ADWRAPPER::OnRewardedAdCompleteEvent += Engine::Delegate<>(manager, &HelpfullAdsManager::RewardDone);
    ADWRAPPER::OnRewardedAdCompleteEvent.Invoke();
    // The reward event has been raised, but the health must not move yet: the checks at 0.4 s and
    // 0.6 s lie either side of the half second.
    RunFor(0.4);
    EXPECT_EQ(hero->Health.Current, -5.0f) << "half a second later";
    RunFor(0.2);
    // From -5, health is first lifted to 1 and then raised by 200 x 0.25 = 50, which makes 51.
    // Adding the quarter straight to -5 would give 45.
    EXPECT_FLOAT_EQ(hero->Health.Current, 51.0f) << "1, then + 200 x 0.25";
    EXPECT_NE(Engine::Testing::MessageLogText(*messages).find("+25% HP"), std::string::npos)
        << Engine::Testing::MessageLogText(*messages);
    // The subscription is checked half a second after the heal was seen, to give the routine time
    // to reach its end.
    RunFor(0.5);
    EXPECT_EQ(Registrations(), 0u) << "the routine unsubscribes";
}

TEST_F(HelpfullAdsManagerTest, APaidResurrectionChangesNothing) {
    MakeManager();
    auto* resurrect = CreateObject("Resurrect")->AddComponent<RessurectAds>();
    hero->Health.Current = 20.0f;
    // Called directly on a help that is no child of the manager, so the unchanged 20 is the result
    // of this method alone.
    resurrect->HelpAccepted();
    EXPECT_EQ(hero->Health.Current, 20.0f);
}

TEST_F(HelpfullAdsManagerTest, TheFreeMoneyButtonsStayOffAndTheirPressesOfferTheirKind) {
    MakeManager();
    // The two holders differ on purpose: here the button sits on a child and has to be searched
    // for, while the gems holder carries its button itself.
    Engine::GameObject* coinsHolder = CreateObject("FreeMoney");
    auto* coinsButton = CreateObject("Button", coinsHolder)->AddComponent<Engine::UI::Button>();
    coinsHolder->SetActive(false);
    auto* coins = coinsHolder->AddComponent<FreeMoneyManagerImproved>();
    coins->MoneyButton = coinsHolder;
    coinsHolder->SetActive(true);
    Engine::GameObject* gemsHolder = CreateObject("FreeGems");
    auto* gemsButton = gemsHolder->AddComponent<Engine::UI::Button>();
    auto* freeGems = gemsHolder->AddComponent<FreeMoneyManager>();
    freeGems->MoneyButton = gemsHolder;
    freeGems->ByGems = true;
    Step();
    EXPECT_EQ(coins->button.Get(), coinsButton) << "the first button among the children";
    EXPECT_FALSE(coinsButton->interactable()) << "no video is ever ready through the facade";
    EXPECT_FALSE(gemsButton->interactable());

    Engine::Testing::LogCapture log;
    // The checks have left the button off, so it is forced on first; otherwise its being off after
    // the press would prove nothing.
    coinsButton->SetInteractable(true);
    coins->ButtonClick();
    EXPECT_FALSE(coinsButton->interactable()) << "off until the next check";
    freeGems->ButtonClick();
    // One line for 7 and one for 8 show that the two presses asked for different kinds, and that
    // each asked once.
    EXPECT_EQ(log.Count("No rewarded ad for help 7"), 1);
    EXPECT_EQ(log.Count("No rewarded ad for help 8"), 1);
}

// Drives the check through the engine's reachability setting and reads the result from two
// switches, the canvas and the popup inside it. Both start off, so a shown popup means the check
// turned on both.
class CheckInternetConnectionTest : public AdsWorld {
protected:
    void TearDown() override {
        // Reachability is set for the whole application, so a test that went offline has to put
        // the network back for those that follow.
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        AdsWorld::TearDown();
    }
    void MakeCheck() {
        check = MakeOffCheck();
        check->gameObject()->SetActive(true);
    }
    CheckInternetConnection* MakeOffCheck() {
        Engine::GameObject* object = CreateObject("InternetCheck");
        object->SetActive(false);
        canvas = CreateObject("InternetCanvas", object);
        canvas->SetActive(false);
        popup = CreateObject("InternetPopup", canvas);
        popup->SetActive(false);
        auto* c = object->AddComponent<CheckInternetConnection>();
        c->InternetCanvas = canvas;
        c->InternetPopup = popup;
        return c;
    }
    // The popup is a child of the canvas, so its own switch is not enough: with the canvas off it
    // would be on but unseen.
    bool PopupShown() const { return canvas->activeSelf() && popup->activeSelf(); }

    CheckInternetConnection* check = nullptr;
    Engine::GameObject* canvas = nullptr;
    Engine::GameObject* popup = nullptr;
};

TEST_F(CheckInternetConnectionTest, OfflineFromTheStartShowsThePopupEightSecondsAfterTheFirstFrame) {
    MakeAdObject();
    ads->EnableInternetChkScreen = true;
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    MakeCheck();
    // The eight seconds count from the first frame, so that frame is run on its own before the
    // time is measured: 7.9 s is just short, 8.1 s just past.
    Step();
    RunFor(7.9);
    EXPECT_FALSE(PopupShown());
    RunFor(0.2);
    EXPECT_TRUE(PopupShown());
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Runs to 14.1 s, past the check at 13 s, so the popup has stayed up through a check that
    // found the network back.
    RunFor(6.0);
    EXPECT_TRUE(PopupShown()) << "coming back online does not hide it";
}

TEST_F(CheckInternetConnectionTest, WithTheSwitchOffNoPopupAndTheCheckingEnds) {
    MakeAdObject();
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    MakeCheck();
    // Passes the first check at 8 s while the switch is still off, which is the moment that ends
    // the checking.
    RunFor(8.5);
    EXPECT_FALSE(PopupShown());
    ads->EnableInternetChkScreen = true;  // a later fetch turns it on
    // Runs on to 19.5 s. Had the checking gone on, the checks at 13 s and 18 s would have found
    // the switch on and the network gone, and shown the popup.
    RunFor(11.0);
    EXPECT_FALSE(PopupShown()) << "the checking already ended";
}

TEST_F(CheckInternetConnectionTest, GoingOfflineLaterShowsThePopupAtTheNextCheck) {
    MakeAdObject();
    ads->EnableInternetChkScreen = true;
    MakeCheck();
    Step();
    // The checks at 8, 13 and 18 s find the network there and must not end the checking, unlike a
    // check with the switch off. Offline from 20 s, the popup is due at 23 s: still hidden at 22.9
    // s, shown at 23.1 s.
    RunFor(20.0);
    EXPECT_FALSE(PopupShown());
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    RunFor(2.9);  // checks at 8, 13, 18, 23 s
    EXPECT_FALSE(PopupShown());
    RunFor(0.2);
    EXPECT_TRUE(PopupShown());
}

// The hook shares the ad manager with other offers, so the tests tell its own videos from those
// asked for elsewhere. Payment is read from the stored day number, and once also from an analytics
// event.
class RewardedVideo_onDailyRewardTest : public AdsWorld {
protected:
    void SetUp() override {
        AdsWorld::SetUp();
        UseAnalytics();
        MakeAdObject();
        Step();
        Engine::GameObject* object = CreateObject("DailyVideo");
        hook = object->AddComponent<RewardedVideo_onDailyReward>();
        hook->rewardManager = object->AddComponent<Game::Shop::DailyRewardsManager>();
        notice = CreateObject("NoVideo", object);
        notice->SetActive(false);
        hook->videoNAMsg = notice;
    }
    // A missing entry reads 0, so 0 means that no day has been collected yet.
    static int Collected() {
        return Game::GlobalComponent::AppPreferences::GetInt(Game::Shop::DailyRewardsManager::DayCheckKey, 0);
    }
    // A video that someone else asked the ad manager for, watched to its reward.
    void OtherVideo() {
        // A failed ASSERT in this helper leaves the helper alone and the calling test goes on, so
        // look at the first failure reported. The wait is needed because a video may still be
        // loading when the helper is called.
        ASSERT_GE(SecondsUntil([&] { return rewarded->isReady(); }, 3.0), 0);
        ASSERT_TRUE(ads->ShowAdmobRewardedAd_result());
        ASSERT_GE(SecondsUntil([] { return !FullScreen(); }, 5.0), 0);
        // A short run after the screen is free, so that a reward handled a little late would still
        // be seen by the check that follows.
        RunFor(0.2);
    }

    RewardedVideo_onDailyReward* hook = nullptr;
    Engine::GameObject* notice = nullptr;
};

TEST_F(RewardedVideo_onDailyRewardTest, TheDailyHookIsPaidOnlyByItsOwnVideo) {
    // With no video ready, the press still records day 3 and shows the notice, but it must leave
    // no handler behind. Otherwise the reward of the other video below would collect the day.
    hook->WatchVideo(3);
    EXPECT_TRUE(notice->activeSelf()) << "nothing loaded yet";
    EXPECT_EQ(hook->RewardNo, 3);
    OtherVideo();
    EXPECT_EQ(Collected(), 0) << "another offer's video does not collect the day";

    ASSERT_GE(SecondsUntil([&] { return rewarded->isReady(); }, 3.0), 0);
    // Hidden by hand so that its staying hidden after the next press shows that this time a video
    // was there.
    notice->SetActive(false);
    hook->WatchVideo(4);
    EXPECT_FALSE(notice->activeSelf());
    ASSERT_GE(SecondsUntil([] { return Collected() == 1; }, 5.0), 0);
    ASSERT_GE(SecondsUntil([] { return !FullScreen(); }, 5.0), 0);
    // A second foreign video, now after the hook has been paid: a handler kept past its own reward
    // would raise the count to 2 and send the event again.
    OtherVideo();
    EXPECT_EQ(Collected(), 1) << "collected once, by its own video";
    EXPECT_EQ(EventCount("\"rewardGiven\":\"nextDayDR\""), 1);
}

TEST_F(RewardedVideo_onDailyRewardTest, WithoutAnAdManagerItShowsTheNoticeAndChangesNothingElse) {
    // SetUp has made the ad object, so it is destroyed here, and the step completes that before
    // the hook is used.
    Engine::Destroy(ads->gameObject());
    Step();
    hook->WatchVideo(2);
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_EQ(Collected(), 0);
    // With no manager to show a video, a handler added to its static event would wait there and be
    // paid by some later video.
    EXPECT_EQ(Q7AdManager::OnRewardedAdCompleteEvent.count(), 0u);
}

using Coin_RewardedTest = AdsWorld;

TEST_F(Coin_RewardedTest, TheFacadesCoinAndGemButtonsAreNeverInteractable) {
    auto* coins = CreateObject("Coins");
    auto* coinButton = coins->AddComponent<Engine::UI::Button>();
    coins->AddComponent<Game::GlobalComponent::Coin_Rewarded>()->RewardButton = coinButton;
    auto* gems = CreateObject("Gems");
    auto* gemButton = gems->AddComponent<Engine::UI::Button>();
    gems->AddComponent<Gem_Rewarded>()->RewardButton = gemButton;
    // Long enough for the components to check for a video after their first frame; the buttons
    // must be off after that as well.
    RunFor(1.5);
    EXPECT_FALSE(coinButton->interactable());
    EXPECT_FALSE(gemButton->interactable());
    EXPECT_EQ(ADWRAPPER::OnRewardedAdCompleteEvent.count(), 2u) << "both listen while enabled";
    // Disabling has to take both handlers off again. The event is static, so one left there would
    // still be called for a button that is switched off.
    coins->SetActive(false);
    gems->SetActive(false);
    EXPECT_EQ(ADWRAPPER::OnRewardedAdCompleteEvent.count(), 0u);
}

}  // namespace
