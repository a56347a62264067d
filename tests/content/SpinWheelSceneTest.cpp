// The spin wheel scene "V7EruriDoza" played on real frame time with the game frozen: a spin's turn and sound, what
// the segment under the pointer pays (once), the nudge between segments, the reward panel and its video.
#include "tests/content/MenuWorld.h"


#include "game/ads/advertising/Q7AdManager.h"
#include "game/economy/SpinWheel.h"
#include "game/economy/SpinWheelRewardPanel.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>

using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::GlobalComponent::AppPreferences;
using Game::Shop::SpinWheel;

namespace {

class SpinWheelScene : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        money->SetInfoValue(PlayerInfoType::Money, 1000);
        Engine::SceneManager::LoadSceneImmediate("V7EruriDoza");
        wheel = Engine::FindObjectOfType<SpinWheel>();
        ASSERT_NE(wheel, nullptr);
    }
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        TestWorld::TearDown();
    }
    // The wheel standing at `degrees` with its spin over, read as a stop reads it.
    void StopAt(float degrees) {
        wheel->spinning = false;
        wheel->currentSpeed = 0.0f;
        wheel->wheel->SetLocalEulerAngles({0.0f, 0.0f, degrees});
        wheel->OnSpinComplete();
    }
    int Money() const { return money->GetInfoValue(PlayerInfoType::Money); }
    bool RewardShown() const { return wheel->rewardPanel->activeSelf(); }

    SpinWheel* wheel = nullptr;
};

}  // namespace

// Opened over a frozen game, silent, already spinning at a speed of the range.
TEST_F(SpinWheelScene, OpensFrozenAndSilentWithASpinUnderWay) {
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Engine::AudioListener::volume(), 0.0f);
    EXPECT_TRUE(wheel->spinning);
    EXPECT_TRUE(wheel->isMoved);
    EXPECT_FALSE(wheel->spinWheelTapText->activeSelf());
    EXPECT_GE(wheel->currentSpeed, 200.0f);
    EXPECT_LE(wheel->currentSpeed, 600.0f);
    EXPECT_TRUE(wheel->audioSource->isPlaying()) << "the spinning sound";
}

// From speed v, slowing by 50 per second, the wheel turns about v * v / 100 degrees before its first stop.
TEST_F(SpinWheelScene, ASpinTurnsAboutTheSquareOfItsSpeedOverAHundredDegrees) {
    for (const float v : {200.0f, 420.0f, 600.0f}) {
        SCOPED_TRACE(v);
        wheel->ResetSpinWheel();
        wheel->minSpeed = wheel->maxSpeed = v;
        wheel->MoveWheel();
        double turned = 0.0;
        float last = wheel->wheel->localEulerAngles().z;
        for (int frame = 0; frame < 5000; ++frame) {
            const float before = wheel->currentSpeed;
            Frame(0.02);
            const float now = wheel->wheel->localEulerAngles().z;
            turned += std::fmod(now - last + 720.0f, 360.0f);
            last = now;
            if (!wheel->spinning || wheel->currentSpeed > before) break;  // stopped, or stopped and nudged on
        }
        EXPECT_NEAR(turned, v * v / 100.0, v * v / 100.0 * 0.01 + 10.0);
    }
}

// The segment under the pointer pays its name's amount, into the money and into "coins", and the panel shows the
// win on three lines; between two segments the wheel is nudged on and nothing is paid.
TEST_F(SpinWheelScene, TheSegmentUnderThePointerPaysItsAmount) {
    struct Case {
        float degrees;
        int pays;  // 0: between segments
    };
    for (const Case c : {Case{0.0f, 100}, Case{45.0f, 250}, Case{60.0f, 250}, Case{90.0f, 500}, Case{180.0f, 1000},
                         Case{-45.0f, 300}, Case{22.5f, 0}, Case{-67.5f, 0}}) {
        SCOPED_TRACE(c.degrees);
        wheel->ResetSpinWheel();
        AppPreferences::SetInt("coins", 40);
        money->SetInfoValue(PlayerInfoType::Money, 1000);
        StopAt(c.degrees);
        if (c.pays == 0) {
            EXPECT_TRUE(wheel->spinning) << "nudged on";
            EXPECT_GE(wheel->currentSpeed, 20.0f);
            EXPECT_LT(wheel->currentSpeed, 50.0f);
            EXPECT_FALSE(wheel->isRewarded);
            EXPECT_FALSE(RewardShown());
            EXPECT_EQ(Money(), 1000);
            continue;
        }
        EXPECT_EQ(wheel->rewardXAmount, c.pays);
        EXPECT_EQ(Money(), 1000 + c.pays);
        EXPECT_TRUE(RewardShown());
        EXPECT_FALSE(wheel->spinPanel->activeSelf());
        EXPECT_EQ(AppPreferences::GetInt("coins"), 40 + c.pays);
        auto* panel = wheel->rewardPanel->GetComponent<Game::Shop::SpinWheelRewardPanel>();
        EXPECT_EQ(panel->rewardText->text(), "YOU GOT\n<color=green>$" + std::to_string(c.pays) + "</color>\nIN GAME CASH");
    }
}

// One payment per spin, however often the stop is read.
TEST_F(SpinWheelScene, ASpinPaysOnce) {
    StopAt(45.0f);
    wheel->OnSpinComplete();
    StopAt(90.0f);
    EXPECT_EQ(Money(), 1250);
    EXPECT_EQ(AppPreferences::GetInt("coins"), 250);
}

// A segment whose name is no amount pays nothing and the wheel moves on.
TEST_F(SpinWheelScene, ASegmentNamedWithoutAnAmountIsNudgedOn) {
    wheel->wheel->Find("250")->gameObject()->SetName("JACKPOT");
    Engine::Testing::LogCapture log;
    StopAt(45.0f);
    EXPECT_TRUE(log.Contains("\"JACKPOT\""));
    EXPECT_TRUE(wheel->spinning);
    EXPECT_EQ(Money(), 1000);
    EXPECT_FALSE(RewardShown());
}

// The pitch follows the speed: 0.5 at 200, 1.5 at 600, never below 0.3.
TEST_F(SpinWheelScene, ThePitchFollowsTheSpeedDownToAFloor) {
    auto* sound = wheel->audioSource.Get();
    ASSERT_NE(sound, nullptr);
    for (const auto& [speed, pitch] : {std::pair{200.0f, 0.5f}, std::pair{600.0f, 1.5f}}) {
        SCOPED_TRACE(speed);
        wheel->ResetSpinWheel();
        wheel->MoveWheel();
        wheel->currentSpeed = speed;  // the start speed drawn from [200, 600]
        Frame(0.0001);
        EXPECT_NEAR(sound->pitch(), pitch, 0.01f);
    }
    wheel->currentSpeed = 5.0f;
    Frame(0.02);
    EXPECT_FLOAT_EQ(sound->pitch(), 0.3f);
}

// The panel's video spins again: the prompt comes back and a tap starts a new spin; only while it is shown.
TEST_F(SpinWheelScene, AWatchedVideoBringsThePromptBackForANewSpin) {
    StopAt(0.0f);
    ASSERT_TRUE(RewardShown());
    Game::Ads::Q7AdManager::OnRewardedAdCompleteEvent.Invoke();
    EXPECT_FALSE(RewardShown());
    EXPECT_TRUE(wheel->spinPanel->activeSelf());
    EXPECT_TRUE(wheel->spinWheelTapText->activeSelf());
    EXPECT_TRUE(wheel->watchedRewardedAd);
    EXPECT_FALSE(wheel->spinning);
    EXPECT_EQ(Game::Ads::Q7AdManager::OnRewardedAdCompleteEvent.count(), 0u) << "the hidden panel no longer listens";

    wheel->spinWheelTapText->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_TRUE(wheel->spinning);
    EXPECT_FALSE(wheel->spinWheelTapText->activeSelf());
}

TEST_F(SpinWheelScene, ClosingUnloadsTheWheelAndGivesTheGameItsTimeAndSound) {
    // Over a game, as the ad break opens it.
    LoadScene("Game", [] {});
    Engine::SceneManager::LoadSceneImmediate("V7EruriDoza", Engine::LoadSceneMode::Additive);
    Step();
    wheel = Engine::FindObjectOfType<SpinWheel>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    wheel->CloseButton();
    Step(3);
    EXPECT_EQ(Engine::FindObjectOfType<SpinWheel>(), nullptr);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Engine::AudioListener::volume(), 1.0f);
}
