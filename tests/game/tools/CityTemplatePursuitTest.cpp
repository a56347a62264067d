// The city template's pursuit and radio: the star pursuit's re-anchoring, escape and car spawns, the radio call's
// 13 s, the pooled-vehicle marker and the template manager's destructible car; without the manager none acts.
#include "game/tools/citytemplate/MPoliceController.h"
#include "game/tools/citytemplate/MPooler.h"
#include "game/tools/citytemplate/PoliceRadio.h"

#include "game/city/world/ZudoroController.h"

#include "tests/support/TestWorld.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Vector3;
using Game::Tools::MPoliceController;
using Game::Tools::MPooler;
using Game::Tools::PoliceRadio;
using Game::Tools::PoolName;
using Game::World::ZudoroController;

namespace {

// Place puts its objects on this layer and Pursuit builds ignoreMask as 1 << 8 from it. Both sides
// must use the same number: the places on this layer are the ones the pursuit takes its cars'
// positions from.
constexpr int kPlaceLayer = 8;

// Shared by the pursuit, radio and pooler tests. The pointers below stay null until WithManager or
// Pursuit fills them, so a test that reads manager or zone has to call the matching helper first.
class CityTemplateWorld : public Engine::Testing::TestWorld {
protected:
    // The template manager and its player at the origin.
    ZudoroController* WithManager() {
        player = CreateObject("Player");
        manager = CreateWith<ZudoroController>("Manager");
        manager->player = player->transform();
        Engine::Log::SetEnabled(true);  // the manager's start switches the log off; the tests read it
        return manager;
    }
    GameObject* Place(const Vector3& at) {
        GameObject* place = CreateObject("Place");
        place->SetLayer(kPlaceLayer);
        place->transform()->SetPosition(at);
        place->AddComponent<Engine::BoxCollider>();
        return place;
    }
    // A pursuit, inactive until started; escape radii 100 and 200 m, three star images.
    MPoliceController* Pursuit() {
        GameObject* object = CreateObject("Pursuit");
        // Switched off before the component is added, so the fields below are filled in before the
        // pursuit is enabled. The test's own SetActive(true) then marks time zero for the
        // durations it checks.
        object->SetActive(false);
        auto* pursuit = object->AddComponent<MPoliceController>();
        // One radius per star, in order: star 1 uses 100 and star 2 uses 200. There are three star
        // images but two radii, so the third image belongs to a star count that has no distance.
        pursuit->escapeDistance = {100, 200};
        pursuit->ignoreMask = 1 << kPlaceLayer;
        GameObject* canvas = Engine::UI::DefaultControls::CreateCanvas("Stars");
        for (int i = 0; i < 3; ++i) {
            GameObject* star = Engine::UI::DefaultControls::CreateImage(Engine::UI::DefaultControls::StandardResources(),
                                                                        canvas->transform());
            pursuit->stars.emplace_back(star->GetComponent<Engine::UI::Image>());
        }
        zone = CreateObject("EscapeZone");
        zone->SetActive(false);
        pursuit->policeEscapeArea = zone;
        GameObject* car = CreateObject("PoliceCarTemplate");
        // The template stands far from all the places used here, so a car found at a place was
        // moved there and did not just keep the template's position.
        car->transform()->SetPosition({0, -100, 0});
        pursuit->policeCars.emplace_back(car);
        return pursuit;
    }
    GameObject* player = nullptr;
    GameObject* zone = nullptr;
    ZudoroController* manager = nullptr;
};

using MPoliceControllerTest = CityTemplateWorld;

// The place at 80 m and the 12 s would be enough for a car if a manager existed: the escape test
// gets its car from the same distance within 6 s. The pursuit object itself stays active, so the
// missing manager does not end it.
TEST_F(MPoliceControllerTest, WithoutTheManagerAPursuitLogsOneLineAndNothingActs) {
    MPoliceController* pursuit = Pursuit();
    Place({80, 0, 0});
    Engine::Testing::LogCapture log;
    pursuit->gameObject()->SetActive(true);
    RunFor(12.0);
    EXPECT_EQ(log.Count("no city template manager"), 1);
    EXPECT_FALSE(pursuit->activePoint);
    EXPECT_TRUE(pursuit->activePoliceCars.empty());
    EXPECT_TRUE(pursuit->gameObject()->activeSelf());
}

TEST_F(MPoliceControllerTest, TheAnchorCatchesUpWithThePlayerFirstAfterSixtyFiveSeconds) {
    WithManager();
    MPoliceController* pursuit = Pursuit();
    // With no car templates the 65 s run exercises the anchor alone.
    pursuit->policeCars.clear();
    pursuit->gameObject()->SetActive(true);
    ASSERT_TRUE(pursuit->activePoint);
    EXPECT_EQ(pursuit->activePoint->name(), "Active Police Point");
    // 50 m lies inside the smallest escape radius of 100 m, so the pursuit goes on instead of
    // ending as an escape before the anchor can move.
    player->transform()->SetPosition({50, 0, 0});
    RunFor(64.9);
    EXPECT_EQ(pursuit->activePoint->transform()->position(), Vector3::zero);
    // The counter is not plain elapsed time: it still reads 60 at 64.9 s. By 65.1 s the anchor and
    // the escape zone have jumped to the player together and the counter is back at 0.
    EXPECT_EQ(pursuit->tTime, 60);
    RunFor(0.2);
    EXPECT_EQ(pursuit->activePoint->transform()->position(), Vector3(50, 0, 0));
    EXPECT_EQ(zone->transform()->position(), Vector3(50, 0, 0));
    EXPECT_EQ(pursuit->tTime, 0);
}

// The manager's count of cars already sent decides the outcome. With 0 sent one car comes and the
// count becomes 1; with 1 sent none comes and the count stays 1.
TEST_F(MPoliceControllerTest, OneCarPerStarComesFromThePlaceBeyondFiftyMetres) {
    const struct {
        int countBefore;
        int cars;
    } cases[] = {{0, 1}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.countBefore);
        WithManager()->policeCarCount = c.countBefore;
        // At 30 m this place is nearer than the 50 m limit, so the car has to appear at the other
        // one, 80 m away.
        Place({30, 0, 0});
        GameObject* far = Place({0, 0, 80});
        MPoliceController* pursuit = Pursuit();
        pursuit->gameObject()->SetActive(true);
        // A single car is out within 6 s in the escape test, so 16 s also shows that no second one
        // follows.
        RunFor(16.0);
        ASSERT_EQ(static_cast<int>(pursuit->activePoliceCars.size()), c.cars);
        EXPECT_EQ(manager->policeCarCount, c.countBefore + c.cars);
        if (c.cars) {
            EXPECT_EQ(pursuit->activePoliceCars[0]->transform()->position(), far->transform()->position());
        }
        // Clears the world between the cases, or the second would also find the first one's
        // manager, places and pursuit. Destroying the root objects takes their children along, and
        // the Step after the loop lets the deferred destruction happen.
        for (Engine::Transform* t : Engine::FindObjectsOfType<Engine::Transform>(true))
            if (!t->parent()) Engine::Object::Destroy(t->gameObject());
        Step();
    }
}

TEST_F(MPoliceControllerTest, EscapingTheStarsRadiusEndsThePursuitAndRemovesItsCars) {
    WithManager()->normalPeopleKilled = 4;
    Place({0, 0, 80});
    MPoliceController* pursuit = Pursuit();
    pursuit->gameObject()->SetActive(true);
    // One star selects the 100 m radius. The player later moves to 150 m, which is outside it but
    // inside the 200 m of two stars, so the escape depends on the current star's own radius.
    pursuit->UpdateStars(1);
    EXPECT_TRUE(zone->activeSelf());
    RunFor(6.0);
    ASSERT_EQ(pursuit->activePoliceCars.size(), 1u);
    // A Ref turns false once its object is destroyed, which the check below relies on. It is
    // copied now because the pursuit empties its list when it ends.
    const Engine::Ref<GameObject> car = pursuit->activePoliceCars[0];
    player->transform()->SetPosition({150, 0, 0});
    RunFor(5.0);
    EXPECT_FALSE(pursuit->gameObject()->activeSelf());
    EXPECT_FALSE(car);
    EXPECT_TRUE(pursuit->activePoliceCars.empty());
    EXPECT_EQ(manager->normalPeopleKilled, 0);
    EXPECT_EQ(manager->policeCarCount, 1);  // never lowered
    EXPECT_FALSE(zone->activeSelf());
    EXPECT_EQ(pursuit->stars[0]->color(), Engine::Color(1, 1, 1, 1));
}

// The star count is held between 1 and the number of escape distances, here 2. Asking for 7 keeps
// 2, whose 200 m radius gives a zone 400 wide; asking for -3 keeps 1, giving 2 x 100 = 200. This
// works on a pursuit that has not been activated and has no manager.
TEST_F(MPoliceControllerTest, StarsOutsideTheEscapeDistancesAreKeptWithinThem) {
    MPoliceController* pursuit = Pursuit();
    const Engine::Color untouched = pursuit->stars[2]->color();
    const struct {
        int asked, kept;
        float zoneWidth;
    } cases[] = {{2, 2, 400}, {7, 2, 400}, {0, 1, 200}, {-3, 1, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        pursuit->UpdateStars(c.asked);
        EXPECT_EQ(pursuit->activeStar, c.kept);
        EXPECT_FLOAT_EQ(zone->transform()->localScale().x, c.zoneWidth);
        EXPECT_TRUE(zone->activeSelf());
        EXPECT_EQ(pursuit->stars[0]->color(), Engine::Color(0, 0, 1, 1));
        EXPECT_EQ(pursuit->stars[2]->color(), untouched);
    }
    // The last two cases kept one star, yet the second image is still blue from the earlier ones:
    // lowering the count does not take a colour back. The order of the cases matters for this
    // check.
    EXPECT_EQ(pursuit->stars[1]->color(), Engine::Color(0, 0, 1, 1));
}

using PoliceRadioTest = CityTemplateWorld;

TEST_F(PoliceRadioTest, TheCallPlaysChatterWithAPulsingButtonAndClosesAtThirteenSeconds) {
    for (const bool withClips : {true, false}) {
        SCOPED_TRACE(withClips);
        GameObject* popup = CreateObject("Radio");
        popup->SetActive(false);
        auto* source = popup->AddComponent<Engine::AudioSource>();
        auto* radio = popup->AddComponent<PoliceRadio>();
        radio->audioSource = source;
        // 44100 * 2 samples at 44100 Hz make a two second clip, much shorter than the call, so the
        // closing time does not come from the clip's length.
        if (withClips) radio->wirelessClip = {Engine::AudioClip::Create("Chatter", 44100 * 2, 1, 44100)};
        GameObject* button = CreateObject("Accept", popup);
        button->AddComponent<Engine::RectTransform>();
        radio->acceptButton = button->GetComponent<Engine::RectTransform>();
        Engine::Testing::LogCapture log;
        popup->SetActive(true);
        EXPECT_EQ(log.Count("no radio chatter clips"), withClips ? 0 : 1);
        EXPECT_EQ(source->clip() != nullptr, withClips);
        RunFor(0.2);
        EXPECT_GT(button->transform()->localScale().x, 1.0f);
        // 0.2 + 12.7 = 12.9 s, just before the call closes; the next 0.2 s reach 13.1 s. Without
        // clips the timing is the same, so the missing sound costs one log line and nothing else.
        RunFor(12.7);
        EXPECT_TRUE(popup->activeSelf());
        RunFor(0.2);
        EXPECT_FALSE(popup->activeSelf());
        // Closing puts the pulsing button back to its resting scale, whose z is 0 and not 1.
        EXPECT_EQ(button->transform()->localScale(), Vector3(1, 1, 0));
        EXPECT_FALSE(source->isPlaying());
    }
}

using MPoolerTest = CityTemplateWorld;

TEST_F(MPoolerTest, PlayerAndLuxuryCarPoolsPlaceTheOneCarTheHeliPoolTheHelicopter) {
    Engine::Testing::LogCapture log;
    GameObject* markerObject = CreateObject("Marker");
    markerObject->transform()->SetPosition({5, 0, 5});
    auto* marker = markerObject->AddComponent<MPooler>();
    marker->poolName = PoolName::PlayerCarPool;
    marker->DestrutivePooler();
    EXPECT_EQ(log.Count("no city template manager"), 1);

    WithManager();
    GameObject* carTemplate = CreateObject("WreckCar");
    carTemplate->SetActive(false);
    GameObject* heliTemplate = CreateObject("WreckHeli");
    heliTemplate->SetActive(false);
    manager->destructiveCarTemplate = carTemplate;
    manager->destructiveHeliTemplate = heliTemplate;
    // The positions all differ, so a car left where the previous case put it would fail. The boat
    // pool matches neither vehicle and has nothing to check but that the call returns.
    const struct {
        PoolName pool;
        Vector3 at;
        bool car, heli;
    } cases[] = {{PoolName::PlayerCarPool, {5, 0, 5}, true, false},
                 {PoolName::LuxuryCarPool, {9, 0, 1}, true, false},
                 {PoolName::HeliPool, {2, 8, 2}, false, true},
                 {PoolName::BoatPool, {7, 0, 7}, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pool));
        marker->poolName = c.pool;
        markerObject->transform()->SetPosition(c.at);
        marker->DestrutivePooler();
        if (c.car) {
            EXPECT_EQ(manager->destructiveCar->transform()->position(), c.at);
        }
        if (c.heli) {
            EXPECT_EQ(manager->destructiveHeli->transform()->position(), c.at);
        }
        if (c.car) {
            EXPECT_TRUE(manager->destructiveCar->activeSelf());
        }
    }
    // One car, moved; each placing shifts the cop bar by 0.015.
    int cars = 0;
    // The "(Clone)" suffix separates the placed copy from the template called WreckCar. Two cases
    // ask for the car and one copy exists, so the second request reuses the first copy.
    for (Engine::Transform* t : Engine::FindObjectsOfType<Engine::Transform>(true))
        cars += t->gameObject()->name() == "WreckCar(Clone)";
    EXPECT_EQ(cars, 1);
    // Two of the four cases place the car, so the shares move by 2 x 0.015 = 0.03. The helicopter,
    // the boat and the earlier call without a manager leave them alone.
    EXPECT_NEAR(manager->goodCopShare, 1.0f - 0.03f, 1e-5f);
    EXPECT_NEAR(manager->badCopShare, 0.03f, 1e-5f);
}

}  // namespace
