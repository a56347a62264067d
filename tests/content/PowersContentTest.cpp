// The power buttons and hit effects of "GamePlay": the super-power and power-up buttons under a finger, with their
// counts and offers, and blood that shows as pooled splashes at the hit point. The buttons are drawn too, kept
// as hud_powers.png in the test's working directory.
#include "content/ContentRegistry.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/interface/PowerButtons.h"

#include "game/combat/effects/BaseHitEffect.h"
#include "game/combat/powers/SP_RewardCnt.h"
#include "game/combat/powers/SuperPowersCountManager.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/damage/HitEntity.h"

#include "tests/content/DrawnFrames.h"
#include "tests/content/UltraQuality.h"
#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/InputSimulation.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Game::Character::CharacterController::ButtonPowerup;
using Game::Character::CharacterController::SP_RewardCnt;
using Game::Character::CharacterController::SuperPowersCountManager;
using Game::Character::CharacterController::superPowerD;

using Engine::GameObject;
using Engine::InputSimulation;
using Engine::Vector2;
using Engine::Vector3;
using Game::Character::CharacterController::HitEntity;
using Game::GlobalComponent::AppPreferences;

namespace {

// Drives the power HUD through the same path a player uses: a simulated touch lands on a button,
// the game code answers over the following frames, and the tests read back labels, stored
// preferences, virtual buttons and panels. SetUp only registers the content and the scene, so each
// test calls Load before it looks anything up. Charges live in AppPreferences, which the tests
// both read and overwrite to reach the empty state. Effects are judged by what the pool has handed
// out, and the last test judges pixels of a captured frame.
class PowersContent : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        Engine::SceneManager::RegisterSceneInSteps("PowersGamePlay",
                                                   [] { return Content::MakeGamePlaySteps({"traffic", "navigation"}); });
    }
    void TearDown() override {
        TestWorld::TearDown();
        // Registrations are held statically rather than by the scene, so they would reach the next
        // test if they were not cleared here.
        Engine::NavMesh::ClearRegistrations();
    }
    void Load() {
        // Quality and display size are set before the scene loads, so its objects start under
        // them. The frame and the forced canvas update come last, because Tap needs rectangles
        // that are already laid out.
        UltraQuality::Store();
        Engine::Screen::SetDisplaySize(1280, 720);
        Engine::SceneManager::LoadSceneImmediate("PowersGamePlay");
        Step();
        Engine::Canvas::ForceUpdateCanvases();
    }
    // A finger's tap on the centre of a HUD element.
    void Tap(Engine::Component* element) {
        // The element must have a RectTransform. Corners 0 and 2 are diagonal opposites, so their
        // average is the centre: (100, 20) and (180, 100) give (140, 60).
        const auto corners = element->GetComponent<Engine::RectTransform>()->GetWorldCorners();
        const Vector2 centre((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
        // Press and release each get a frame of their own, so the UI sees both; one tap therefore
        // advances the game by two frames.
        InputSimulation::TouchDown(1, centre);
        Step();
        InputSimulation::TouchUp(1);
        Step();
    }
    // The blood splashes out of the pool now.
    static std::vector<GameObject*> Splashes() {
        std::vector<GameObject*> out;
        auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
        for (auto* ps : Engine::Object::FindObjectsOfType<Engine::ParticleSystem>()) {
            GameObject* go = ps->gameObject();
            // Any particle system the pool has lent out counts, not just blood, so the exact
            // counts below need a scene with no other pooled effect running. Without a pool the
            // list is empty.
            if (pools && pools->IsInUse(go)) out.push_back(go);
        }
        return out;
    }
};

}  // namespace

TEST_F(PowersContent, ThePowerButtonsSpendTheirChargesUnderAFinger) {
    Load();
    SP_RewardCnt* powers = SP_RewardCnt::Instance();
    ASSERT_NE(powers, nullptr);
    // The sizes are asserted, not just expected, because the fixed indexes below would otherwise
    // read past the end.
    ASSERT_EQ(powers->PowerUps.size(), 5u);
    ASSERT_EQ(powers->ButtonString.size(), 5u);
    EXPECT_EQ(powers->ButtonString[0], "superPower1");
    EXPECT_EQ(powers->ButtonString[4], "ThrowAxe");
    EXPECT_NE(powers->ButtonCall.Get(), nullptr) << "the pusher on the same object";
    EXPECT_NE(powers->ThirdPersonCamera.Get(), nullptr);
    for (const ButtonPowerup& entry : powers->PowerUps) {
        EXPECT_EQ(entry.Count->text(), "2") << "the first start's grant";
        EXPECT_FALSE(entry.Ads->gameObject()->activeSelf());
    }
    EXPECT_FALSE(powers->rewardMsg->gameObject()->activeSelf());
    EXPECT_FALSE(powers->m_axeThrowButton->activeSelf()) << "until the fists' slot shows it";

    Tap(powers->PowerUps[0].PowerUpB.Get());
    // The default of 0 differs from the expected 1, so a key that was never written fails here
    // too.
    EXPECT_EQ(AppPreferences::GetInt("P_SuperP_1", 0), 1);
    EXPECT_EQ(powers->PowerUps[0].Count->text(), "1");
    EXPECT_TRUE(Engine::CrossPlatformInputManager::GetButton("superPower1")) << "held for the power to see";
    RunFor(0.5);
    EXPECT_FALSE(Engine::CrossPlatformInputManager::GetButton("superPower1"));

    // Empty: the badge, then the offer, which the close button hides again.
    RunFor(2.0);
    // The keys count from 1 and PowerUps from 0, so P_SuperP_2 belongs to index 1.
    AppPreferences::SetInt("P_SuperP_2", 0);
    Tap(powers->PowerUps[1].PowerUpB.Get());
    EXPECT_TRUE(powers->rewardMsg->gameObject()->activeSelf());
    EXPECT_FALSE(Engine::CrossPlatformInputManager::GetButton("superPower2"));
    Engine::Transform* close = powers->rewardMsg->transform()->Find("CLOSEButton");
    ASSERT_NE(close, nullptr);
    Tap(close->GetComponent<Engine::RectTransform>());
    EXPECT_FALSE(powers->rewardMsg->gameObject()->activeSelf());
}

TEST_F(PowersContent, ThePowerUpButtonsCountDownFromTheirFirstFill) {
    Load();
    auto* charges = Engine::Object::FindObjectOfType<SuperPowersCountManager>();
    ASSERT_NE(charges, nullptr);
    ASSERT_EQ(charges->allSPowers.size(), std::size(Content::PowerButtons::PowerUps));
    RunFor(0.2);
    EXPECT_EQ(AppPreferences::GetInt("KX_SPower", 0), 10);
    // A reference, so showText and adObj are read live after each tap. The loop below relies on
    // total staying at the full amount while only the label counts down.
    const superPowerD& lazer = charges->allSPowers[0];
    EXPECT_EQ(lazer.name, "Lazer");
    EXPECT_EQ(lazer.showText->text(), std::to_string(lazer.total));

    Engine::Transform* button = charges->transform()->Find("LazerButton");
    ASSERT_NE(button, nullptr);
    for (int i = 0; i < lazer.total; ++i) Tap(button->GetComponent<Engine::RectTransform>());
    EXPECT_EQ(lazer.showText->text(), "0");
    EXPECT_TRUE(lazer.adObj->activeSelf());
    // Spending the last charge brings up the badge alone; it takes one more tap, made at zero, to
    // open the panel.
    EXPECT_FALSE(charges->confirmPanel->activeSelf());
    Tap(button->GetComponent<Engine::RectTransform>());
    ASSERT_TRUE(charges->confirmPanel->activeSelf());
    EXPECT_EQ(charges->confPanelText->text(),
              "Watch a Short Video to Unlock <color=red> " + std::to_string(lazer.total) + " </color> Special Powers again!");
    Tap(charges->confirmPanel->transform()->Find("CLOSEButton")->GetComponent<Engine::RectTransform>());
    EXPECT_FALSE(charges->confirmPanel->activeSelf());
}

TEST_F(PowersContent, BloodShowsAsPooledSplashesAtTheHitPointButNotAtTheLowestTier) {
    Load();
    auto* body = CreateWith<HitEntity>("Body");
    body->Initialization(true);
    // The points lie 2 units apart, so in the second round the first splash, still out, cannot
    // pass for the new one.
    for (const Vector3& point : {Vector3(10, 1, 20), Vector3(12, 1, 20)}) {
        body->OnHit(HitEntity::DamageType::Bullet, nullptr, 5, point, {0, 0, 1}, 0);
        Step();
        bool shown = false;
        for (GameObject* splash : Splashes())
            shown |= splash->transform()->position().Equals(point) &&
                     splash->GetComponent<Engine::ParticleSystem>()->particleCount() > 0;
        EXPECT_TRUE(shown) << "drops at the hit point";
        RunFor(1.0);
    }
    EXPECT_EQ(Splashes().size(), 2u) << "the first still out";
    // The hits are about 1 s apart. Here the splashes are roughly 5.5 s and 4.5 s old, so only the
    // first has passed 5 s; one more second takes the second past it.
    RunFor(3.5);
    EXPECT_EQ(Splashes().size(), 1u) << "the first is back in the pool after 5 s";
    RunFor(1.0);
    EXPECT_TRUE(Splashes().empty());

    // The tier changes only once the pool has everything back, so a splash found afterwards could
    // only come from the new hit.
    Engine::QualitySettings::SetQualityLevel(6);
    body->OnHit(HitEntity::DamageType::Bullet, nullptr, 5, {10, 1, 20}, {0, 0, 1}, 0);
    Step();
    EXPECT_TRUE(Splashes().empty());
}

TEST_F(PowersContent, TheButtonsAreDrawnAlongTheBottomOfTheScreen) {
    // The window matches the display size set in Load, which lets the pixel positions below be
    // written for 1280 by 720.
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    Load();
    SP_RewardCnt* powers = SP_RewardCnt::Instance();
    ASSERT_NE(powers, nullptr);
    RunFor(0.2);                   // the power-up charges are read
    powers->shootingState(false);  // the fists' slot: the axe's throw button shows
    AppPreferences::SetInt("P_SuperP_4", 0);
    powers->ShowRewardedAd(3);  // an empty power: its badge and the offer
    // The badge is switched on by hand, so this test shows how it is drawn, not when the game
    // raises it.
    powers->PowerUps[3].Ads->gameObject()->SetActive(true);
    std::string path;
    const auto image = DrawnFrames::Capture("hud_powers.png", [this] { Step(); }, &path);
    ASSERT_TRUE(image.has_value()) << path;
    // The offer's dark panel covers the centre; the power row's violet buttons sit at the bottom centre.
    const Engine::Color32 centre = image->At(640, 360);
    // The three channels can add up to 765, so under 150 means an average below 50 each.
    EXPECT_LT(centre.r + centre.g + centre.b, 150);
    // Rows count down from the top, so this is row 666, 54 pixels above the bottom edge.
    const Engine::Color32 power = image->At(640, 720 - 16 - 38);  // top row first
    // A grey or white pixel has equal channels and fails; the margin of 40 asks for a clear lean
    // to blue over green.
    EXPECT_GT(power.b, power.g + 40) << "a power button at the bottom centre";
}
