// Ambient sound zones: a sphere zone by the hero's distance, nesting, the box zone's soft stop, and the game-sound
// volume they follow.
#include "game/foundation/GameplayUtils.h"
#include "game/foundation/PoolManager.h"
#include "game/interface/audio/AmbientSoundPoint.h"
#include "tests/game/interface/SoundWorld.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Game::GlobalComponent::AmbientPoint;
using Game::GlobalComponent::AmbientSoundPoint;
using Game::GlobalComponent::GameplayUtils;
using Game::GlobalComponent::PoolManager;

namespace {

// Zones are judged against a hero who is just an object moved along the x axis, while the zones
// stay at the origin, so his x is his distance.
class AmbientSoundPointTest : public SoundTesting::SoundWorld {
protected:
    void SetUp() override {
        SoundWorld::SetUp();
        CreateWith<PoolManager>("Pools");
        Engine::Templates::Register("AmbientSound", [](GameObject& root) {
            // The source must not start by itself, or isPlaying would say nothing about the zone's
            // decision.
            root.AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
        });
        hero = CreateObject("Hero");
    }
    // A zone with one sound (min 0.1, max 0.9) at the origin, under a root that holds "AudioSorses".
    AmbientSoundPoint* Zone(const std::string& name, GameObject* parent = nullptr, float radius = 10.0f) {
        // A nested zone is placed under the outer zone's object and gets no "AudioSorses" holder
        // of its own; only a zone without a parent gets a fresh root with one.
        GameObject* root = parent;
        if (!root) {
            root = CreateObject(name + "Root");
            CreateObject("AudioSorses", root);
        }
        GameObject* object = CreateObject(name, root);
        // Kept inactive until the radius, template, hero and sound are all set, so the zone does
        // not come alive half configured.
        object->SetActive(false);
        auto* zone = object->AddComponent<AmbientSoundPoint>();
        zone->SwitchingDistance = radius;
        zone->SoundPrefab = Engine::Templates::Get("AmbientSound");
        zone->player = hero->transform();
        AmbientPoint sound;
        sound.Name = "Park";
        sound.AmbientSound = Engine::AudioClip::Create("Park", 8000, 1, 8000);
        sound.MinVolume = 0.1f;
        sound.MaxVolume = 0.9f;
        zone->AmbientPoints.push_back(sound);
        object->SetActive(true);
        return zone;
    }
    void HeroAt(float x) { hero->transform()->SetPosition({x, 0, 0}); }
    static Engine::AudioSource* SourceOf(AmbientSoundPoint* zone) { return zone->AmbientPoints[0].AudioSource.Get(); }
    GameObject* hero = nullptr;
};

TEST_F(AmbientSoundPointTest, ASphereZonePlaysFadesAndStopsByTheHerosDistance) {
    auto* zone = Zone("Park");
    // With a radius of 10 the fade turns at 0.9 x 10 = 9 m: 8.9 fades up, 9.5 plays but fades
    // down, and 10.5 is outside and stops.
    HeroAt(8.9f);
    RunFor(1.05);
    ASSERT_NE(SourceOf(zone), nullptr);
    EXPECT_EQ(SourceOf(zone)->gameObject()->name(), "Park_0");
    EXPECT_EQ(SourceOf(zone)->maxDistance(), 10.0f);
    EXPECT_TRUE(zone->IsPlaing);
    EXPECT_TRUE(SourceOf(zone)->isPlaying());
    EXPECT_FALSE(zone->muting) << "8.9 m is within 0.9 of the radius: fading up";
    // The volume is compared with a later reading instead of a fixed number, so the test checks
    // the direction of the fade and not its speed.
    const float up = zone->AmbientPoints[0].CurrentVolume;
    RunFor(1.0);
    EXPECT_GT(zone->AmbientPoints[0].CurrentVolume, up);
    HeroAt(9.5f);
    RunFor(0.55);
    EXPECT_TRUE(zone->IsPlaing);
    EXPECT_TRUE(zone->muting) << "9.5 m: still playing, fading down";
    const float down = zone->AmbientPoints[0].CurrentVolume;
    RunFor(0.4);
    EXPECT_LT(zone->AmbientPoints[0].CurrentVolume, down);
    HeroAt(10.5f);
    RunFor(0.55);
    // Leaving the sphere stops the source within this short run, unlike the box zone, which fades
    // out first.
    EXPECT_FALSE(zone->IsPlaing);
    EXPECT_FALSE(SourceOf(zone)->isPlaying());
}

TEST_F(AmbientSoundPointTest, WhileAnInnerZonePlaysTheOuterOneFadesToItsMinimum) {
    auto* outer = Zone("City", nullptr, 50.0f);
    auto* inner = Zone("Fountain", outer->gameObject(), 5.0f);
    // At 1 m the hero is well inside both zones. By distance alone the outer one would fade up, so
    // its muting must come from the inner zone playing.
    HeroAt(1.0f);
    // Long enough for both fades to come close to their ends, 0.1 for the outer zone and 0.9 for
    // the inner.
    RunFor(12.0);
    EXPECT_TRUE(outer->IsPlaing);
    EXPECT_TRUE(inner->IsPlaing);
    EXPECT_TRUE(outer->muting);
    EXPECT_FALSE(inner->muting);
    EXPECT_NEAR(outer->AmbientPoints[0].CurrentVolume, 0.1f, 0.05f);
    EXPECT_GT(inner->AmbientPoints[0].CurrentVolume, 0.8f);
}

// Found playing a setting s at s² after a pause: the zones multiplied the broadcast value by the setting again.
TEST_F(AmbientSoundPointTest, AfterAPauseAZoneIsHeardAtTheSettingAgain) {
    Settings().SetSoundValue(0.5f);
    auto* zone = Zone("Park");
    HeroAt(1.0f);
    RunFor(1.05);
    GameplayUtils::PauseGame();
    EXPECT_EQ(zone->currentVolume, 0.0f);
    GameplayUtils::ResumeGame();
    // Resuming broadcasts the setting itself, 0.5; applying the setting once more would give 0.25.
    EXPECT_FLOAT_EQ(zone->currentVolume, 0.5f);
    // The source takes the restored volume in the next step. It is heard at the fade volume times
    // the setting, for example 0.9 x 0.5 = 0.45 when fully faded up.
    Step();
    EXPECT_FLOAT_EQ(SourceOf(zone)->volume(), zone->AmbientPoints[0].CurrentVolume * 0.5f);
}

TEST_F(AmbientSoundPointTest, PausedTheFadeStandsStill) {
    auto* zone = Zone("Park");
    HeroAt(1.0f);
    RunFor(1.05);
    GameplayUtils::PauseGame();
    const float at = zone->AmbientPoints[0].CurrentVolume;
    RunFor(1.0);
    // Exact equality is right here: the world keeps stepping for a second, but the fade must not
    // touch the value at all.
    EXPECT_EQ(zone->AmbientPoints[0].CurrentVolume, at);
    // The pause was set through a static call and not on an object of this test, so it is lifted
    // before the test ends.
    GameplayUtils::ResumeGame();
}

TEST_F(AmbientSoundPointTest, LeavingABoxZoneFadesItOutThenStopsItsSounds) {
    auto* zone = Zone("Waterfront");
    zone->CurrZoneType = AmbientSoundPoint::ZoneType::Box;
    // Only serves as the argument for the trigger handlers, which the test calls by hand instead
    // of moving the hero into contact.
    auto* body = hero->AddComponent<Engine::BoxCollider>();
    HeroAt(100.0f);
    RunFor(1.05);
    EXPECT_FALSE(zone->IsPlaing) << "a box zone plays on contact only";
    zone->OnTriggerEnter(*body);
    // The hero is still 100 m away, so distance plays no part in a box zone.
    EXPECT_TRUE(zone->IsPlaing);
    EXPECT_TRUE(SourceOf(zone)->isPlaying());
    // Starts the fade from the maximum, so it has the whole way from 0.9 down to 0.1 to go.
    zone->AmbientPoints[0].CurrentVolume = 0.9f;
    zone->OnTriggerExit(*body);
    // The flag drops at once while the source plays on, so for a box zone IsPlaing does not tell
    // whether anything can still be heard.
    EXPECT_FALSE(zone->IsPlaing);
    RunFor(5.0);
    EXPECT_TRUE(SourceOf(zone)->isPlaying()) << "still fading";
    EXPECT_LT(zone->AmbientPoints[0].CurrentVolume, 0.9f);
    RunFor(15.0);
    EXPECT_FALSE(SourceOf(zone)->isPlaying());
    // The source is stopped only once the fade has practically reached the minimum of 0.1.
    EXPECT_LE(zone->AmbientPoints[0].CurrentVolume, 0.101f);
}

}  // namespace
