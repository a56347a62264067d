// The consent scene's manager: when it lets the game go on to the start-up scene, and the form while consent
// is required.
#include "tests/game/ads/AdsWorld.h"

#include "game/ads/advertising/CMP_Manager.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/ConsentInformation.h"
#include "engine/services/ServicePanel.h"

#include <gtest/gtest.h>

namespace {

using Game::Ads::CMP_Manager;

// Follows the consent manager from its creation to the moment the active scene changes to
// NextAfterConsent. The settings choose whether consent is required, how long the update takes and
// whether it fails, and tests change them before making the manager. Shows and Gone are the two
// outcomes watched: a service panel is up, or the game has moved on.
class CMP_ManagerTest : public AdsTest::AdsWorld {
protected:
    void SetUp() override {
        AdsWorld::SetUp();
        LoadScene("ConsentTest", [] {});
        // An empty scene under its own name lets the tests see the change without building the
        // real start-up scene.
        Engine::SceneManager::RegisterScene("NextAfterConsent", [] {});
    }
    void TearDown() override {
        // Reachability belongs to the application and not to the test, so an offline case would
        // otherwise carry over into the next one.
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        AdsWorld::TearDown();
    }
    CMP_Manager* MakeManager() {
        auto* manager = CreateObject("CMP_Manager")->AddComponent<CMP_Manager>();
        // Replaces the default scene name before any frame runs, so the manager can't leave for
        // another scene first.
        manager->sceneName = "NextAfterConsent";
        return manager;
    }
    // True for whichever service panel is on top; in these tests the consent form is the one
    // expected.
    static bool Shows() { return Engine::ServicePanels::Top() != nullptr; }
    static bool Gone() { return Engine::SceneManager::GetActiveScene().name() == "NextAfterConsent"; }
};

TEST_F(CMP_ManagerTest, TheDefaultNextSceneIsTheStarter) { EXPECT_EQ(CMP_Manager().sceneName, "Starter"); }

// Offline, or with consent given in an earlier run, the game goes on in its first frames, before any update answers.
struct EarlyCase {
    const char* name;
    bool offline;
    Engine::ConsentStatus stored;
};

class CMP_ManagerEarlyTest : public CMP_ManagerTest, public ::testing::WithParamInterface<EarlyCase> {};

TEST_P(CMP_ManagerEarlyTest, GoesOnInTheFirstFrames) {
    const EarlyCase& c = GetParam();
    Change([](Engine::ServiceSettings& s) {
        s.consent.required = true;
        // Three frames end long before 5 s, so moving on can't be the result of the update's
        // answer.
        s.consent.updateDelay = 5.0;
    });
    // Written before the manager exists, the way an earlier run would have left it.
    Engine::Prefs::SetInt(Engine::ConsentInformation::kStatusKey, static_cast<int>(c.stored));
    Engine::Application::SetInternetReachability(c.offline ? Engine::NetworkReachability::NotReachable
                                                           : Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    MakeManager();
    Step(3);
    EXPECT_TRUE(Gone());
    EXPECT_FALSE(Shows());
}

// Each case's name becomes part of a test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(CMP_Manager, CMP_ManagerEarlyTest,
                         ::testing::Values(EarlyCase{"OfflineNeverAsked", true, Engine::ConsentStatus::Unknown},
                                           EarlyCase{"ObtainedInAnEarlierRun", false, Engine::ConsentStatus::Obtained},
                                           EarlyCase{"NotRequiredInAnEarlierRun", false, Engine::ConsentStatus::NotRequired}),
                         [](const ::testing::TestParamInfo<EarlyCase>& info) { return std::string(info.param.name); });

TEST_F(CMP_ManagerTest, ARequiredConsentShowsTheFormAndTheAnswerLetsTheGameOn) {
    Change([](Engine::ServiceSettings& s) { s.consent.required = true; });
    MakeManager();
    ASSERT_GE(SecondsUntil([] { return Shows(); }, 2.0), 0.0) << "the form comes up";
    EXPECT_FALSE(Gone()) << "the game waits for the answer";
    // The panel closes by itself after kClose, 1 s; the other 2 s are margin.
    ASSERT_GE(SecondsUntil([] { return Gone(); }, kClose + 2.0), 0.0) << "answered (headless, by itself): on to the start";
    EXPECT_EQ(Engine::ConsentInformation::consentStatus(), Engine::ConsentStatus::Obtained);
}

TEST_F(CMP_ManagerTest, NotRequiredMovesOnWithoutAForm) {
    MakeManager();
    ASSERT_GE(SecondsUntil([] { return Gone(); }, 2.0), 0.0);
    EXPECT_FALSE(Shows());
}

// A failed update used to leave the game on the consent screen for good: it is tried once more, and the game goes
// on 10 s after the first failure.
TEST_F(CMP_ManagerTest, AFailedUpdateIsTriedOnceMoreThenTheGameGoesOn10SecondsLater) {
    Change([](Engine::ServiceSettings& s) {
        s.consent.required = true;
        s.consent.updateFails = true;
    });
    Engine::Testing::LogCapture log;
    MakeManager();
    // With the first failure coming soon after the start, 9.5 s is still short of the 10 s wait
    // and 10.5 s is past it. By the first check both attempts have failed, and the count of 2
    // rules out a third.
    RunFor(9.5);
    EXPECT_FALSE(Gone());
    EXPECT_EQ(log.Count("Consent information update failed"), 2) << "one retry, no more";
    RunFor(1.0);
    EXPECT_TRUE(Gone());
}

TEST_F(CMP_ManagerTest, ARetryThatSucceedsGoesOnAsUsual) {
    Change([](Engine::ServiceSettings& s) {
        s.consent.required = true;
        s.consent.updateFails = true;
    });
    MakeManager();
    RunFor(0.1);
    // From here on an update succeeds, so the next attempt can bring the form. Required stays
    // true, because Change edits the settings kept from before.
    Change([](Engine::ServiceSettings& s) { s.consent.updateFails = false; });
    ASSERT_GE(SecondsUntil([] { return Shows(); }, 2.0), 0.0) << "the retry brings the form";
    // Runs on towards the ten-second mark, where the fallback would act. Until then the game has
    // to be either at the form or already past it.
    RunFor(10.0 - 0.3);
    EXPECT_TRUE(Shows() || Gone());
    ASSERT_GE(SecondsUntil([] { return Gone(); }, kClose + 2.0), 0.0);
    // Obtained is the status an answered form leaves, so it tells this path from the fallback,
    // which moves on without an answer.
    EXPECT_EQ(Engine::ConsentInformation::consentStatus(), Engine::ConsentStatus::Obtained) << "gone on by the answer";
}

}  // namespace
