// The car dealer's lot as "GamePlay"'s steps build it (the city, the HUD, the dealer): its yard off the street,
// inside a park and clear of the roads and the park's trees, three fenced cars in it; a car whose key the profile
// holds stands unfenced, a locked one is offered.
#include "content/ContentRegistry.h"
#include "content/city/CityGenerator.h"
#include "content/scenes/gameplay/DealerStep.h"
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "tests/support/TestWorld.h"

#include "game/economy/DealerCarUnlock.h"
#include "game/foundation/AppPreferences.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

using Content::City::Area;
using Game::GlobalComponent::AppPreferences;
using Game::Shop::DealerCarTrigger;
using Game::Shop::DealerCarUnlock;

namespace {

class DealerLotGamePlay : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
    }
    void LoadGame() {
        LoadScene("DealerLot", [] {
            Content::GamePlayBuild build;
            Content::BuildManagersStep(build);
            Content::BuildHudStep(build);
            Content::BuildDealerStep(build);
        });
        Step(3);
        dealer = Engine::FindObjectOfType<DealerCarUnlock>();
        ASSERT_NE(dealer, nullptr);
        ASSERT_EQ(dealer->cars.size(), 3u);
        ASSERT_EQ(dealer->carColliders.size(), 3u);
    }
    // The hero's arrival in a car's zone, as its trigger reports it.
    void Arrive(int car) {
        Engine::GameObject* hero = CreateObject("Visitor");
        hero->SetTag("Player");
        auto* body = hero->AddComponent<Engine::BoxCollider>();
        auto* zone = dealer->carColliders[static_cast<std::size_t>(car)]->GetComponentInChildren<DealerCarTrigger>(true);
        ASSERT_NE(zone, nullptr);
        zone->OnTriggerEnter(*body);
    }
    bool DialogShown() const { return dealer->unlockDialog && dealer->unlockDialog->activeInHierarchy(); }

    DealerCarUnlock* dealer = nullptr;
};

}  // namespace

// The yard lies inside a park, off every road (so off the parking lanes, which are road) and clear of the city's
// props and buildings; the three fences stand in it, side by side.
TEST_F(DealerLotGamePlay, TheYardLiesOffTheStreetInsideAPark) {
    LoadGame();
    const Content::City::CityLayout city = Content::City::CityGenerator::Generate();
    const Content::DealerYard yard = Content::FindDealerYard(Engine::GameObject::Find("PlayerStart")
                                                                 ? Engine::GameObject::Find("PlayerStart")->transform()->position()
                                                                 : Engine::Vector3::zero);
    ASSERT_TRUE(yard.found);
    bool inPark = false;
    for (const Content::City::Block& block : city.blocks)
        inPark = inPark || (block.kind == Content::City::BlockKind::Park &&
                            block.area.Inset(Content::City::CityMetrics::SidewalkWidth).Contains(yard.area.minX, yard.area.minZ) &&
                            block.area.Inset(Content::City::CityMetrics::SidewalkWidth).Contains(yard.area.maxX, yard.area.maxZ));
    EXPECT_TRUE(inPark);
    for (const Area& road : city.roadAreas) EXPECT_FALSE(road.Overlaps(yard.area));
    for (const Content::City::Prop& prop : city.props) EXPECT_FALSE(yard.area.Contains(prop.position.x, prop.position.z));
    for (const Content::City::Building& building : city.buildings) EXPECT_FALSE(building.footprint.Overlaps(yard.area));
    for (std::size_t i = 0; i < 3; ++i) {
        const Engine::Vector3 at = dealer->carColliders[i]->transform()->position();
        EXPECT_TRUE(yard.area.Contains(at.x, at.z)) << "fence " << i;
        const Engine::Vector3 car = dealer->cars[i]->transform()->position();
        EXPECT_TRUE(yard.area.Contains(car.x, car.z)) << "car " << i;
    }
}

// A car whose key the profile holds stands without its fence from the start, and its zone offers nothing; a locked
// car's zone opens the offer.
TEST_F(DealerLotGamePlay, AKnownKeyDropsTheBlockerAndOffersNothing) {
    LoadGame();
    const std::string key = dealer->cars[1]->name();
    ASSERT_FALSE(AppPreferences::HasKey(key));
    AppPreferences::SetInt(key, DealerCarUnlock::kUnlockedValue);
    LoadGame();
    EXPECT_TRUE(dealer->carColliders[0]->activeSelf());
    EXPECT_FALSE(dealer->carColliders[1]->activeSelf()) << key << " is the player's";
    EXPECT_TRUE(dealer->carColliders[2]->activeSelf());
    ASSERT_TRUE(dealer->unlockDialog);

    Arrive(1);
    EXPECT_FALSE(DialogShown()) << "no offer for a car of the player's";
    Arrive(2);
    EXPECT_TRUE(DialogShown());
}

