// The privacy notice: shown once after the first-run benchmark, with the music muted and the back key off until
// the player confirms.
#include "tests/support/TestWorld.h"

#include "game/ads/advertising/PrivacyViewController.h"
#include "game/foundation/BaseProfile.h"
#include "game/interface/BackButton.h"
#include "game/interface/audio/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

#include <gtest/gtest.h>

namespace {

using Game::Ads::PrivacyViewController;
using Game::GlobalComponent::BaseProfile;

// The music mute and BackButtonsActive live outside the test world, so a notice left open by one
// test would otherwise still be in force in the next.
class PrivacyViewControllerTest : public Engine::Testing::TestWorld {
protected:
    // Both values are put back before the base class takes the world down, since a test may end
    // with its notice still shown.
    void TearDown() override {
        Game::UI::BackButton::BackButtonsActive = true;
        Game::Managers::SoundManager::instance().SetMusicMuted(false);
        TestWorld::TearDown();
    }
    // Writes just the flags that are true. A false argument leaves the stored value as it is, so a
    // caller that needs a clean start must store false itself. The object stays inactive until its
    // fields are set, so the notice finds them filled in when it comes up, and the Step gives it
    // its first frame.
    PrivacyViewController* MakeNotice(bool detected, bool confirmed) {
        if (detected) BaseProfile::StoreValue(true, PrivacyViewController::PerformanceDetectedKey);
        if (confirmed) BaseProfile::StoreValue(true, PrivacyViewController::ConfirmedKey);
        Engine::GameObject* object = CreateObject("PrivacyNotice");
        object->SetActive(false);
        group = object->AddComponent<Engine::CanvasGroup>();
        notice = object->AddComponent<PrivacyViewController>();
        notice->m_CanvasGroup = group;
        notice->m_Link = "https://superhero-games.example/privacy";
        // 22050 samples at 44100 per second last 0.5 s. The waits of 0.3 s and 0.4 s in the
        // confirming test are chosen around this length.
        notice->m_AcceptSound = Engine::AudioClip::Create("Accept", 22050, 1, 44100);  // half a second
        object->SetActive(true);
        Step();
        return notice;
    }
    static bool MusicMuted() { return Game::Managers::SoundManager::instance().MusicMuted(); }

    Engine::CanvasGroup* group = nullptr;
    PrivacyViewController* notice = nullptr;
};

TEST_F(PrivacyViewControllerTest, ShowsOnlyAfterTheBenchmarkAndUntilConfirmed) {
    struct Case {
        bool detected;
        bool confirmed;
        bool shows;
    };
    // All four combinations are tried; detected without confirmed is the one that shows the
    // notice.
    for (const Case c : {Case{false, false, false}, Case{true, true, false}, Case{false, true, false}, Case{true, false, true}}) {
        SCOPED_TRACE(testing::Message() << "detected " << c.detected << ", confirmed " << c.confirmed);
        // The profile outlives the notice of the previous round, and MakeNotice cannot clear a
        // flag, so both are reset here.
        BaseProfile::StoreValue(false, PrivacyViewController::PerformanceDetectedKey);
        BaseProfile::StoreValue(false, PrivacyViewController::ConfirmedKey);
        MakeNotice(c.detected, c.confirmed);
        EXPECT_EQ(notice->gameObject()->activeSelf(), c.shows);
        EXPECT_FLOAT_EQ(group->alpha(), c.shows ? 1.0f : 0.0f);
        EXPECT_EQ(group->interactable(), c.shows);
        EXPECT_EQ(MusicMuted(), c.shows);
        EXPECT_EQ(Game::UI::BackButton::BackButtonsActive, !c.shows);
        Engine::DestroyImmediate(notice->gameObject());
        // Destroying a shown notice leaves the back key off, which would spoil the next round's
        // check.
        Game::UI::BackButton::BackButtonsActive = true;
    }
}

TEST_F(PrivacyViewControllerTest, ConfirmingStoresAtOnceAndClosesAfterTheAcceptSound) {
    MakeNotice(true, false);
    notice->Confirm();
    EXPECT_TRUE(BaseProfile::ResolveValueOrDefault(PrivacyViewController::ConfirmedKey, false)) << "stored before the sound";
    // The notice turns invisible at once, but its object must stay active to see the sound
    // through.
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_TRUE(MusicMuted()) << "until the sound is over";
    RunFor(0.3);
    EXPECT_TRUE(notice->gameObject()->activeSelf());
    EXPECT_FALSE(Game::UI::BackButton::BackButtonsActive);
    // 0.3 s and 0.4 s make 0.7 s, past the 0.5 s clip, so the closing has run by now.
    RunFor(0.4);
    EXPECT_FALSE(notice->gameObject()->activeSelf());
    EXPECT_TRUE(Game::UI::BackButton::BackButtonsActive);
    EXPECT_FALSE(MusicMuted());

    // A restart of the menu (the sound cut short, say): confirmed, so no notice.
    MakeNotice(true, false);
    // The false passed above wrote nothing, so the confirmation stored by Confirm() still stands
    // and keeps this second notice closed.
    EXPECT_FALSE(notice->gameObject()->activeSelf());
}

TEST_F(PrivacyViewControllerTest, DestroyingTheShownNoticeGivesTheMusicBack) {
    MakeNotice(true, false);
    ASSERT_TRUE(MusicMuted());
    Engine::DestroyImmediate(notice->gameObject());
    EXPECT_FALSE(MusicMuted());
    EXPECT_FALSE(Game::UI::BackButton::BackButtonsActive) << "only the closing routine gives the back key back";
}

}  // namespace

namespace {

// At a keyboard: while the notice is up Return presses its confirm button; confirmed, the focus goes back to the
// control that had it (the menu's Play).
TEST_F(PrivacyViewControllerTest, TheNoticeHoldsTheKeyFocusUntilConfirmedThenGivesItBack) {
    auto* events = CreateObject("EventSystem")->AddComponent<Engine::EventSystems::EventSystem>();
    Step();
    Engine::GameObject* play = CreateObject("Play");
    play->AddComponent<Engine::UI::Selectable>();
    // Play is selected before the notice comes up, so that there is an earlier focus to return to.
    events->SetSelectedGameObject(play);
    Engine::GameObject* confirm = CreateObject("Confirm");
    auto* confirmButton = confirm->AddComponent<Engine::UI::Selectable>();
    BaseProfile::StoreValue(true, PrivacyViewController::PerformanceDetectedKey);
    Engine::GameObject* object = CreateObject("PrivacyNotice");
    // Built by hand because m_KeyFocus has to be set before activation, which MakeNotice does not
    // do.
    object->SetActive(false);
    auto* shown = object->AddComponent<PrivacyViewController>();
    shown->m_CanvasGroup = object->AddComponent<Engine::CanvasGroup>();
    shown->m_KeyFocus = confirmButton;
    object->SetActive(true);
    Step();
    EXPECT_EQ(events->currentSelectedGameObject(), confirm) << "the notice's button holds the keys";
    shown->Confirm();
    // No frame runs between Confirm() and this check: the focus returns within the call, without
    // waiting for the notice to close.
    EXPECT_EQ(events->currentSelectedGameObject(), play) << "given back";
}

}  // namespace
