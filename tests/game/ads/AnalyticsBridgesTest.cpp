// The small bridges of the analytics side: the crash and statistics plug-in, the follow-us bonus, the frame-rate
// statistics.
#include "tests/support/TestWorld.h"

#include "game/ads/analytics/CrashListener.h"
#include "game/ads/analytics/FPSCountersController.h"
#include "game/ads/offers/FollowUs.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Game::GlobalComponent::AppPreferences;

// Tests three separate pieces that share no state: the crash listener's marker, level text and
// timed requests, the follow-us buttons that pay a bonus once, and the counter that sorts frame
// times into normal ones and spikes. The component tests run in a TestWorld and advance game time
// with Step and RunFor. The sorting test feeds frame times directly and needs no world.
class CrashListenerTest : public Engine::Testing::TestWorld {};

TEST_F(CrashListenerTest, TheStatisticsMarkerIsSetOnceOffThePhone) {
    ASSERT_FALSE(AppPreferences::HasKey(Game::Ads::CrashListener::SavedStatisticsKey));
    // Asking for the id is what writes the marker: the key is absent before this call and holds 1
    // after it.
    EXPECT_EQ(Game::Ads::CrashListener::appId(), "1");
    EXPECT_EQ(AppPreferences::GetInt(Game::Ads::CrashListener::SavedStatisticsKey), 1) << "no plug-in here, the marker all the same";
}

TEST_F(CrashListenerTest, TheLevelReadsNullUntilThePlayersCountersExist) {
    EXPECT_EQ(Game::Ads::CrashListener::getLoadedLevel(), "null");
    auto* counters = CreateObject("PlayerInfo")->AddComponent<Game::Character::PlayerInfoManager>();
    Step();
    Game::Character::PlayerInfoManager::SetLevel(7);
    EXPECT_EQ(Game::Ads::CrashListener::getLoadedLevel(), "7");
    (void)counters;
}

TEST_F(CrashListenerTest, TheComponentAsksForTheCrashHandlerAfter1And3SecondsAndSurvivesSceneChanges) {
    // Set before the component exists, so that its messages get through even if they are logged at
    // Debug level.
    Engine::Log::SetLevel(Engine::LogLevel::Debug);
    Engine::Testing::LogCapture log;
    CreateObject("CrashListener")->AddComponent<Game::Ads::UseOfCrashListner>();
    // The checks sit on either side of each request: none at 0.9 s, one at 1.1 s, two at 3.1 s and
    // still two at 8.1 s.
    RunFor(0.9);
    EXPECT_EQ(log.Count("crash handler asked for"), 0);
    RunFor(0.2);
    EXPECT_EQ(log.Count("crash handler asked for"), 1);
    // The load falls between the two requests, so the second one shows that the wait carried on
    // across it.
    LoadScene("AfterStarter", [] {});
    RunFor(2.0);
    EXPECT_EQ(log.Count("crash handler asked for"), 2);
    EXPECT_NE(Engine::GameObject::Find("CrashListener"), nullptr);
    RunFor(5.0);
    EXPECT_EQ(log.Count("crash handler asked for"), 2);
}

class FollowUsTest : public Engine::Testing::TestWorld {
protected:
    // Builds the player's counters and the component with its caption and links. Whether the bonus
    // is taken has to be set before this call, since the caption is already checked right after
    // it.
    Game::FollowUs::FollowUs* MakeButtons(int bonus) {
        CreateObject("PlayerInfo")->AddComponent<Game::Character::PlayerInfoManager>();
        Engine::GameObject* object = CreateObject("FollowUs");
        follow = object->AddComponent<Game::FollowUs::FollowUs>();
        follow->bonus = bonus;
        follow->bonusText = CreateObject("Caption")->AddComponent<Engine::UI::Text>();
        follow->vkPageLink = "https://vk.example/superhero";
        follow->fbPageLink = "https://facebook.example/superhero";
        // The first frame runs after all the fields are set, so the component starts with its
        // caption object and links in place.
        Step();
        return follow;
    }
    std::string Caption() const { return follow->bonusText->text(); }
    Game::FollowUs::FollowUs* follow = nullptr;
};

// The first press of either button pays once; the caption's number is fixed text, whatever the bonus.
TEST_F(FollowUsTest, TheFirstPressOfEitherButtonPaysTheBonusOnce) {
    struct Case {
        int bonus;
        bool vkFirst;
    };
    for (const Case c : {Case{2000, true}, Case{2000, false}, Case{500, true}}) {
        SCOPED_TRACE(testing::Message() << c.bonus << (c.vkFirst ? " vk first" : " fb first"));
        // The taken mark is static and outlives the component. Without clearing it, the second
        // round would begin with the bonus already paid.
        Game::FollowUs::FollowUs::SetBonusUsed(false);
        MakeButtons(c.bonus);
        Game::Character::PlayerInfoManager::SetMoney(100);
        EXPECT_EQ(Caption(), "follow us to get bonuses 2000");
        std::vector<std::string> opened;
        const auto watch = Engine::Application::urlOpened().Add([&](const std::string& url) { opened.push_back(url); });
        // With a bonus of 500 the money goes from 100 to 600 here, and the two presses below leave
        // it at 600.
        c.vkFirst ? follow->openVkPage() : follow->openFBPage();
        EXPECT_EQ(Game::Character::PlayerInfoManager::Money(), 100 + c.bonus);
        EXPECT_EQ(Caption(), "follow us");
        follow->openVkPage();
        follow->openFBPage();
        EXPECT_EQ(Game::Character::PlayerInfoManager::Money(), 100 + c.bonus) << "the pages open, nothing more is paid";
        // One page from the paying press and two from the presses after it: a press opens its page
        // whether or not it pays.
        EXPECT_EQ(opened.size(), 3u);
        // The handler holds a reference to this round's list, so it has to go before the list
        // does.
        Engine::Application::urlOpened().Remove(watch);
        EXPECT_TRUE(Game::FollowUs::FollowUs::BonusUsed());
        // Both objects go at once because no frame runs before the next round builds its own pair.
        Engine::DestroyImmediate(follow->gameObject());
        Engine::DestroyImmediate(Engine::GameObject::Find("PlayerInfo"));
    }
}

TEST_F(FollowUsTest, ATakenBonusStaysTakenOnTheNextVisit) {
    Game::FollowUs::FollowUs::SetBonusUsed(true);
    MakeButtons(2000);
    EXPECT_EQ(Caption(), "follow us");
}

TEST(FPSCountersControllerTest, SortsFramesIntoTheBandAndTheSpikes) {
    Common::Analytics::FPSCountersController fps;
    // The mean is (16 + 16 + 16 + 40) / 4 = 22 ms and the upper bound 1.4 times that, 30.8 ms. The
    // 40 ms frame lies above it and is the one spike. As frame rates, 1 / 0.022 = 45.45 reads as
    // 45 and 1 / 0.016 = 62.5 as 62.
    for (float ms : {16.0f, 16.0f, 16.0f, 40.0f}) fps.AddFrame(ms / 1000.0f);
    EXPECT_NEAR(fps.movingAverageSec, 0.022f, 1e-6f);
    EXPECT_NEAR(fps.upperBound, 0.0308f, 1e-6f);
    EXPECT_EQ(fps.NormalFPS.HitsCount, 3) << "the first frame is the mean, so in the band";
    EXPECT_EQ(fps.SpikeFPS.HitsCount, 1);
    EXPECT_EQ(fps.GetPercentageFPSAtUpperBound(), 29);
    EXPECT_EQ(fps.GetMovingAverageFPS(), 45);
    EXPECT_EQ(fps.NormalFPS.GetFPS(), 62);

    Common::Analytics::FPSCountersController none;
    EXPECT_EQ(none.GetMovingAverageFPS(), 0) << "nothing counted yet";
    EXPECT_EQ(none.GetPercentageFPSAtUpperBound(), 0);
    EXPECT_EQ(none.SpikeFPS.GetFPS(), 0);
    // The first frame sets the mean to 50 ms and is in the band. The 10 ms frame then falls below
    // the band, which makes it neither normal nor a spike, so the two counts add up to 1.
    none.AddFrame(0.05f);
    none.AddFrame(0.01f);
    EXPECT_EQ(none.NormalFPS.HitsCount + none.SpikeFPS.HitsCount, 1) << "a frame shorter than the band counts nowhere";
}

// A component runs the measurement: 40 s from its start in time since the scene loaded, then the callback.
class FPSCountersRunner : public Engine::Behaviour {
    ENGINE_COMPONENT(FPSCountersRunner)
public:
    // The controller is no component itself, so a Behaviour has to run the routine it returns.
    Common::Analytics::FPSCountersController fps;
    bool done = false;
    void Begin() {
        // The callback captures this runner, so the runner must live until the measurement ends.
        StartRoutine(fps.StartCount([this] { done = true; }));
    }
};

class FPSCountersControllerRunTest : public Engine::Testing::TestWorld {};

TEST_F(FPSCountersControllerRunTest, AMeasurementStartedTenSecondsInRunsUntilFiftySecondsIn) {
    LoadScene("Measured", [] {});
    auto* runner = CreateObject("Runner")->AddComponent<FPSCountersRunner>();
    // Ten idle seconds before Begin tell a measurement timed from its own start from one timed
    // from the scene load, which would end at 40 s. The checks fall at 49.9 s and 50.1 s.
    RunFor(10.0);
    runner->Begin();
    RunFor(39.9);
    EXPECT_FALSE(runner->done);
    RunFor(0.2);
    EXPECT_TRUE(runner->done);
    // One frame per step over 40 s, with three frames of tolerance for those at either end.
    EXPECT_NEAR(runner->fps.frameCount, 40.0 / kStep, 3.0);
    EXPECT_NEAR(runner->fps.movingAverageSec, kStep, 1e-4);
}

}  // namespace
