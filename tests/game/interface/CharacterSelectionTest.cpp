// The character menu: heroes locked behind rewarded videos, the carousel, the blends to the weapon screen and
// back to the title.
#include "tests/game/interface/CharacterMenuWorld.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace CharacterMenuTesting {
namespace {

class CharacterSelectionTest : public CharacterMenuWorld {};

// Iron's total is changed while the carousel still sleeps, because the unlockers store their
// totals when the menu first opens; set later, it would come after the 3 was stored. The hidden
// heroes store theirs too. Remaining gives -99 for a missing key, so a hero that was skipped would
// fail here.
TEST_F(CharacterSelectionTest, AFirstVisitStoresEachHerosVideosAndShowsTheLockedOne) {
    BuildMenu(-100, [&] { unlockers[1]->totalAdsToUnlock = 5; });
    OpenCarousel();
    const int totals[] = {3, 5, 3};
    for (std::size_t i = 0; i < kHeroes.size(); ++i) {
        SCOPED_TRACE(kHeroes[i]);
        EXPECT_EQ(Remaining(i), totals[i]);
        EXPECT_EQ(AppPreferences::GetInt(std::string(kHeroes[i]) + "Total", -1), totals[i]);
    }
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(label->text(), "REMAINING ADS : 3");
    EXPECT_TRUE(watch->gameObject()->activeSelf());
    EXPECT_FALSE(select->gameObject()->activeSelf());
}

TEST_F(CharacterSelectionTest, AStoredCountIsKeptOnALaterVisit) {
    // Zero is a valid stored count and means unlocked. It must not be taken for a missing one, or
    // Iron would be locked again with 3 videos.
    AppPreferences::SetInt("Iron", 0);
    BuildMenu(1);
    OpenCarousel();
    EXPECT_EQ(Remaining(1), 0);
    EXPECT_TRUE(select->gameObject()->activeSelf()) << "an unlocked hero can be chosen";
    EXPECT_FALSE(watch->gameObject()->activeSelf());
}

// A stored "LastSelected" outside the heroes used to index past the arrays.
TEST_F(CharacterSelectionTest, TheLastChosenHeroIsShownAndAnIndexOutsideTheHeroesGivesTheFirst) {
    struct Case {
        int stored;
        int shown;
    };
    // -100 tells BuildMenu to store nothing, so the first case is a player without a last hero.
    // With three heroes the valid indexes are 0 to 2; 3 is the first one past the end, and like -1
    // and 42 it falls back to 0.
    for (const Case c : {Case{-100, 0}, Case{1, 1}, Case{2, 2}, Case{3, 0}, Case{-1, 0}, Case{42, 0}}) {
        SCOPED_TRACE(c.stored);
        ClearMenu();
        AppPreferences::DeleteAll();
        BuildMenu(c.stored);
        OpenCarousel();
        EXPECT_EQ(carousel->count, c.shown);
        for (std::size_t i = 0; i < kHeroes.size(); ++i) EXPECT_EQ(Shown(i), static_cast<int>(i) == c.shown);
    }
}

TEST_F(CharacterSelectionTest, NextAndPreviousWrapAroundTheHeroes) {
    BuildMenu();
    OpenCarousel();
    struct Case {
        bool next;
        int count;
    };
    // The cases build on each other, starting from hero 0: back wraps to 2, back again gives 1,
    // then forward gives 2, wraps to 0 and ends at 1.
    for (const Case c : {Case{false, 2}, Case{false, 1}, Case{true, 2}, Case{true, 0}, Case{true, 1}}) {
        c.next ? carousel->NextPlayer() : carousel->PreviousPlayer();
        EXPECT_EQ(carousel->count, c.count);
        for (std::size_t i = 0; i < kHeroes.size(); ++i) EXPECT_EQ(Shown(i), static_cast<int>(i) == c.count);
    }
}

TEST_F(CharacterSelectionTest, ChoosingAHeroBlendsToTheWeaponScreen) {
    AppPreferences::SetInt("Bat", 0);
    BuildMenu(2);
    OpenCarousel();
    // BuildMenu leaves the drift off, so it is switched on here; otherwise the later check that
    // the blend stops it would prove nothing.
    drift->SetEnabled(true);
    select->onClick().Invoke();
    EXPECT_TRUE(stand->activeSelf());
    EXPECT_EQ(AppPreferences::GetInt(MenuController::LastSelectedKey, -1), 2);
    EXPECT_TRUE(carousel->gameObject()->activeSelf()) << "nothing swaps before the screen is covered";

    // The blend animator of this menu has no clips that could end, so the test calls the end of
    // the blend itself. The swap of screens hangs on this call.
    BlackBlend::Instance()->OnEnd();
    EXPECT_TRUE(weapons->activeSelf());
    EXPECT_FALSE(carousel->gameObject()->activeSelf());
    EXPECT_FALSE(closeUps[2]->activeSelf());
    EXPECT_TRUE(closeUps[0]->activeSelf());
    EXPECT_FALSE(drift->enabled());
    EXPECT_EQ(camera->transform()->position(), weaponPose->position());
    EXPECT_FLOAT_EQ(camera->fieldOfView(), CharacterSelection::WeaponFieldOfView);
    // The swap must take its listener off the static event, or the next blend would run it a
    // second time.
    EXPECT_EQ(BlackBlend::OnDone.count(), 0u);
}

TEST_F(CharacterSelectionTest, GoingBackBlendsToTheTitle) {
    BuildMenu();
    // The title is active after BuildMenu, so it is hidden first to let the check below show that
    // going back turns it on.
    title->SetActive(false);
    OpenCarousel();
    carousel->GoBackToMenu();
    BlackBlend::Instance()->OnEnd();
    EXPECT_TRUE(title->activeSelf());
    EXPECT_FALSE(carousel->gameObject()->activeSelf());
    EXPECT_FALSE(weapons->activeSelf());
    EXPECT_EQ(BlackBlend::OnDone.count(), 0u);
}

// After a video watched in this visit, choosing a hero shows no interstitial; without one it does.
TEST_F(CharacterSelectionTest, ChoosingAHeroShowsAnInterstitialUnlessAVideoWasWatched) {
    for (const bool watched : {false, true}) {
        SCOPED_TRACE(watched);
        ClearMenu();
        AppPreferences::SetInt("Spider", 0);
        BuildMenu(0);
        WithAds();
        // An interstitial must be loaded in both rounds. Without this wait, the round with a
        // watched video could pass just because there was nothing to show.
        ASSERT_GE(SecondsUntil([&] { return inter->isReady(); }, 3.0), 0.0);
        OpenCarousel();
        hub->watchedRewarded = watched;
        select->onClick().Invoke();
        Step();
        EXPECT_EQ(FullScreen(), !watched);
        // The ad gets time to close before the next round destroys the menu and its ad object.
        RunFor(kClose + 1.0);
    }
}

class ItemUnlockerOnRewardedTest : public CharacterMenuWorld {};

TEST_F(ItemUnlockerOnRewardedTest, TheThirdVideoUnlocksTheHeroAndLogsIt) {
    BuildMenu();
    WithAds();
    OpenCarousel();
    // The hero starts with 3 videos left, so the first two leave 2 and 1 with the hero still
    // locked. The third brings 0, swaps the buttons and logs the event once.
    for (int left : {2, 1}) {
        WatchOneVideo();
        EXPECT_EQ(Remaining(0), left);
        EXPECT_EQ(label->text(), "REMAINING ADS : " + std::to_string(left));
        EXPECT_FALSE(select->gameObject()->activeSelf());
    }
    EXPECT_EQ(EventCount("Spider_Unlocked"), 0);
    WatchOneVideo();
    EXPECT_EQ(Remaining(0), 0);
    EXPECT_TRUE(select->gameObject()->activeSelf());
    EXPECT_FALSE(watch->gameObject()->activeSelf());
    EXPECT_TRUE(hub->watchedRewarded);
    EXPECT_EQ(EventCount("Spider_Unlocked"), 1);
    EXPECT_EQ(Remaining(1), 3) << "the other heroes are untouched";
}

// Each press used to add a listener: a press with no video ready left one behind, so the next video counted
// twice; a hero left behind by such a press was paid by a later video meant for someone else.
TEST_F(ItemUnlockerOnRewardedTest, AVideoCountsOnceAndOnlyForTheHeroItWasAskedFor) {
    // `spider` and `iron` are the videos each hero should still need after `run`; both start at 3.
    // `run` uses the menu and the ad object, so it may be called only after BuildMenu, WithAds and
    // OpenCarousel.
    struct Case {
        const char* name;
        std::function<void()> run;
        int spider;
        int iron;
    };
    const Case cases[] = {
        {"a press with nothing loaded, then one video",
         [this] {
             // Dropping the loaded video makes the press find nothing to show. The video after it
             // must count once, 3 - 1 = 2, not once for each press.
             ads->_admobRewardedScript->DestroyAd();
             watch->onClick().Invoke();
             WatchOneVideo();
         },
         2, 3},
        {"a press with nothing loaded, then another offer's video",
         [this] {
             ads->_admobRewardedScript->DestroyAd();
             watch->onClick().Invoke();
             // A failed ASSERT returns from this lambda only, so the checks after `run` still take
             // place.
             ASSERT_GE(SecondsUntil([&] { return rewarded->isReady(); }, 3.0), 0.0);
             ads->ShowAdmobRewardedAd();
             RunFor(kClose + 3.0);
         },
         3, 3},
        {"a press, then the next hero shown while the video plays",
         [this] {
             watch->onClick().Invoke();
             // Hiding Spider while its video plays drops its claim, and Iron never asked for one,
             // so the reward is paid to neither and both stay at 3.
             carousel->NextPlayer();
             RunFor(kClose + 3.0);
         },
         3, 3},
        {"a video for the second hero",
         [this] {
             carousel->NextPlayer();
             WatchOneVideo();
         },
         3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearMenu();
        AppPreferences::DeleteAll();
        BuildMenu();
        WithAds();
        OpenCarousel();
        c.run();
        EXPECT_EQ(Remaining(0), c.spider);
        EXPECT_EQ(Remaining(1), c.iron);
        // The event is static and outlives the menu, so a listener left here could be called in
        // the next case for a hero that no longer exists.
        EXPECT_EQ(Game::Ads::Q7AdManager::OnRewardedAdCompleteEvent.count(), 0u) << "no listener left behind";
        Step();
    }
}

// Three unlockers share one pair of buttons, so one listener per button means that only the shown
// hero is attached. Two steps forward hide two heroes in turn; a hero that failed to let go would
// raise the count.
TEST_F(ItemUnlockerOnRewardedTest, TheShownHeroOwnsTheSharedButtons) {
    BuildMenu();
    OpenCarousel();
    EXPECT_EQ(watch->onClick().listenerCount(), 1u);
    EXPECT_EQ(select->onClick().listenerCount(), 1u);
    carousel->NextPlayer();
    carousel->NextPlayer();
    EXPECT_EQ(watch->onClick().listenerCount(), 1u) << "a hidden hero lets go of the buttons";
    EXPECT_EQ(select->onClick().listenerCount(), 1u);
    carousel->gameObject()->SetActive(false);
    EXPECT_EQ(watch->onClick().listenerCount(), 0u);
}

}  // namespace
}  // namespace CharacterMenuTesting
