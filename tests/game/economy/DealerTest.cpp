// The car dealer's unlock offer and the weapons showroom's slide and camera.
#include "game/camera/CameraManager.h"
#include "game/camera/CameraMode.h"
#include "game/economy/AmmoShop.h"
#include "game/economy/DealerCarUnlock.h"
#include "game/foundation/AppPreferences.h"

#include "tests/game/ads/AdsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>

using Game::Ads::Q7AdManager;
using Game::GlobalComponent::AppPreferences;
using Game::Shop::DealerCarUnlock;

namespace {

class DealerTest : public AdsTest::AdsWorld {
protected:
    // Three cars, the second of which shares the first's name (one key for both).
    DealerCarUnlock* MakeDealer(bool active = true) {
        Engine::GameObject* lot = CreateObject("Dealer");
        lot->SetActive(false);
        dealer = lot->AddComponent<DealerCarUnlock>();
        for (const char* name : {"CarA", "CarB", "CarC"}) {
            dealer->cars.emplace_back(CreateObject(name));
            dealer->carColliders.emplace_back(CreateObject(std::string("Blocker") + name));
        }
        dealer->unlockDialog = CreateObject("Dialog");
        dealer->unlockDialog->SetActive(false);
        dealer->headerText = CreateObject("Header")->AddComponent<Engine::UI::Text>();
        lot->SetActive(active);
        Step();
        return dealer;
    }
    bool Blocked(int i) const { return dealer->carColliders[static_cast<std::size_t>(i)]->activeSelf(); }

    DealerCarUnlock* dealer = nullptr;
};

}  // namespace

TEST_F(DealerTest, AKnownKeyDropsTheBlockerWithoutTheDialog) {
    AppPreferences::SetInt("CarB", 1);
    MakeDealer();
    EXPECT_TRUE(Blocked(0));
    EXPECT_FALSE(Blocked(1)) << "unlocked before: its blocker goes at the start";
    dealer->carColliders[1]->SetActive(true);
    dealer->UnlockCar(1, "Jeep");
    EXPECT_EQ(dealer->headerText->text(), "Unlock Jeep");
    EXPECT_FALSE(Blocked(1));
    EXPECT_FALSE(dealer->unlockDialog->activeSelf());
    dealer->UnlockCar(0, "Cervo");
    EXPECT_TRUE(dealer->unlockDialog->activeSelf()) << "a locked car is offered";
    dealer->UnlockCar(9, "Nothing");  // past the cars: logged, nothing happens
    EXPECT_EQ(dealer->carIndex, 9);
}

// Three presses while no video is loaded make one subscription; one reward unlocks the last car offered once
// and leaves none.
TEST_F(DealerTest, ThreePressesOneRewardOneUnlockAndNoSubscriptionLeft) {
    MakeAdObject();
    Step();
    MakeDealer();
    dealer->UnlockCar(0, "Cervo");
    dealer->UnlockCar(2, "Taxi");  // walked on to the next car before the reward
    for (int i = 0; i < 3; ++i) dealer->WatchRewardAd();
    EXPECT_EQ(Q7AdManager::OnRewardedAdCompleteEvent.count(), 1u);
    Q7AdManager::OnRewardedAdCompleteEvent.Invoke();
    EXPECT_EQ(AppPreferences::GetInt("CarC"), 1122);
    EXPECT_FALSE(AppPreferences::HasKey("CarA"));
    EXPECT_FALSE(Blocked(2));
    EXPECT_TRUE(Blocked(0));
    EXPECT_FALSE(dealer->unlockDialog->activeSelf());
    EXPECT_EQ(Q7AdManager::OnRewardedAdCompleteEvent.count(), 0u);
}

// A press that waits for a video and a dealer that goes away: the subscription goes with it, and a later
// reward calls nothing of it.
TEST_F(DealerTest, ADisabledDealerKeepsNoSubscription) {
    MakeDealer();
    dealer->UnlockCar(0, "Cervo");
    dealer->WatchRewardAd();  // no ad manager: only the subscription
    EXPECT_EQ(Q7AdManager::OnRewardedAdCompleteEvent.count(), 1u);
    dealer->gameObject()->SetActive(false);
    EXPECT_EQ(Q7AdManager::OnRewardedAdCompleteEvent.count(), 0u);
    Engine::DestroyImmediate(dealer->gameObject());
    EXPECT_NO_THROW(Q7AdManager::OnRewardedAdCompleteEvent.Invoke());
    EXPECT_FALSE(AppPreferences::HasKey("CarA"));
}

TEST_F(DealerTest, ReActivatingACarPutsItHomeAndShowsItTenSecondsLater) {
    MakeDealer();
    Engine::GameObject* car = dealer->cars[2].Get();
    dealer->carColliders[2]->transform()->SetPosition({5.0f, 0.0f, 3.0f});
    car->SetActive(false);
    dealer->ReActivateCar(2);
    EXPECT_EQ(car->transform()->position(), Engine::Vector3(5.0f, 0.0f, 3.0f));
    RunFor(9.9);
    EXPECT_FALSE(car->activeSelf());
    RunFor(0.2);
    EXPECT_TRUE(car->activeSelf());
}

namespace {

class AmmoShopTest : public Engine::Testing::TestWorld {};

}  // namespace

// A weapon 1.0 from home moves 0.1 a frame and stops in the step that leaves it closer than 0.1.
TEST_F(AmmoShopTest, LeavingTheDisplaySlidesTheWeaponBackAndRestoresTheCamera) {
    auto* cameras = CreateWith<Game::Character::CameraManager>("Cameras");
    auto* shop = CreateWith<Game::Shop::AmmoShop>("Showroom");
    Engine::GameObject* model = CreateObject("Pistol", shop->gameObject());
    model->transform()->SetLocalPosition({-1.0f, 0.2f, 0.3f});
    shop->lastMovableObject = model;
    Engine::Transform* target = CreateObject("HeroTarget")->transform();
    shop->oldCameraTarget = target;
    shop->DeInitShop();
    std::vector<float> xs;
    for (int i = 0; i < 12; ++i) {
        xs.push_back(model->transform()->localPosition().x);
        Step();
    }
    EXPECT_NEAR(xs[0], -0.9f, 1e-4f) << "the first step at once";
    EXPECT_NEAR(xs[1], -0.8f, 1e-4f);
    const float stopped = model->transform()->localPosition().x;
    EXPECT_LE(std::fabs(stopped), 0.1f + 1e-4f) << "stops once within 0.1 of home";
    Step(3);
    EXPECT_FLOAT_EQ(model->transform()->localPosition().x, stopped) << "and stays";
    EXPECT_FLOAT_EQ(model->transform()->localPosition().y, 0.2f);
    EXPECT_EQ(cameras->CameraTarget.Get(), target);
    shop->DeInitShop();  // twice: the same remembered state
    EXPECT_EQ(cameras->CameraTarget.Get(), target);

    shop->MoveWeaponImmediatly(model, true);
    EXPECT_FLOAT_EQ(model->transform()->localPosition().x, -1.0f);
}
