// The point-sound player: a kind configured nowhere is the one error it logs; the sound objects of a busy street
// are made when the scene starts, and that many play at once without the pool running dry.
#include "game/foundation/PoolManager.h"
#include "game/interface/audio/PointSoundManager.h"

#include "game/foundation/GameplayUtils.h"
#include "tests/game/interface/SoundWorld.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Testing::LogCapture;
using Game::GlobalComponent::AudioClipConfig;
using Game::GlobalComponent::PointSoundManager;
using Game::GlobalComponent::PoolManager;
using Game::GlobalComponent::TypeOfSound;

namespace {

// The pool manager is created first, then the sound player, which gets its template and one
// configured clip before any frame runs. Each test's first Step() starts them. After that the
// tests play sounds through `sounds` and read the effect from the pool, the log or the audio
// sources in the scene.
class PointSoundManagerTest : public SoundTesting::SoundWorld {
protected:
    void SetUp() override {
        SoundWorld::SetUp();
        pools = CreateWith<PoolManager>("Pools");
        // InUse() asks the pool for its configuration by this same name. If the two names drift
        // apart, InUse() finds nothing and reports 0 whatever is playing.
        Engine::Templates::Register("PointSound", [](GameObject& root) { root.AddComponent<Engine::AudioSource>(); });
        sounds = CreateWith<PointSoundManager>("Sounds");
        sounds->pointSound = Engine::Templates::Get("PointSound");
        // This entry has a type and no name, so it serves the lookups by TypeOfSound. The test of
        // names adds its own entries.
        AudioClipConfig crash;
        crash.type = TypeOfSound::CarHitCar;
        crash.clip = Engine::AudioClip::Create("Crash", 8000, 1, 8000);  // 1 s
        sounds->AudioClips.push_back(crash);
    }
    // Gives 0 when the pool has no configuration for the template, so a result of 0 alone does not
    // prove that the pool was set up.
    int InUse() const {
        const auto* config = pools->ConfigOf("PointSound");
        return config ? config->ItemsInUse() : 0;
    }
    PoolManager* pools = nullptr;
    PointSoundManager* sounds = nullptr;
};

}  // namespace

TEST_F(PointSoundManagerTest, AKindConfiguredNowhereIsAnErrorAndAConfiguredOneIsNot) {
    Step();
    LogCapture log;
    sounds->PlaySoundAtPoint({}, TypeOfSound::CarHitCar);
    EXPECT_EQ(log.Count("", Engine::LogLevel::Warning), 0);
    EXPECT_EQ(InUse(), 1);
    // No frame passes between the two calls, so the crash is still playing. The count must stay at
    // 1: the unconfigured type may not take an object from the pool.
    sounds->PlaySoundAtPoint({}, TypeOfSound::RopeShoot);
    EXPECT_EQ(log.Count("Wrong type", Engine::LogLevel::Error), 1);
    EXPECT_EQ(InUse(), 1) << "nothing more plays";
}

// A pile-up in traffic: 150 crashes within half a second, more than the 100 a pool grows to by itself.
TEST_F(PointSoundManagerTest, ABusyStreetsSoundsAllPlayOnObjectsMadeAtTheStart) {
    Step();
    // Read before the first sound, so the same total after 150 sounds shows that the pool added
    // nothing while they played.
    const int made = pools->TotalItemsCount;
    EXPECT_GE(made, 150) << "the sound objects are there before the first sound";
    LogCapture log;
    for (int i = 0; i < 150; ++i) {
        sounds->PlaySoundAtPoint({static_cast<float>(i), 0, 0}, TypeOfSound::CarHitCar);
        // Two frames pass after every 15th crash (i = 14, 29, up to 149), 20 frames in all. This
        // spreads the load over frames, yet the first one-second clip is still playing when the
        // last one starts, so all 150 objects are needed together.
        if (i % 15 == 14) Step(2);
    }
    EXPECT_EQ(InUse(), 150) << "every crash is heard";
    EXPECT_EQ(pools->TotalItemsCount, made) << "none made during play";
    EXPECT_EQ(log.Count("", Engine::LogLevel::Warning), 0) << "the pool never runs dry";
    // 1.1 s outlasts the one-second clip even for the crash started last, so every object must be
    // back in the pool.
    RunFor(1.1);
    EXPECT_EQ(InUse(), 0) << "each back after its clip";
}

// Found playing every sound at s² after the first pause: the broadcast value was multiplied by the setting again.
TEST_F(PointSoundManagerTest, AfterAPauseSoundsPlayAtTheSettingTimesVolumeAgain) {
    // With a setting of 0.5 and a volume of 0.8 the expected result is 0.4. Applying the setting
    // twice would give 0.5 × 0.5 × 0.8 = 0.2, so the two cases cannot be confused after the
    // resume.
    sounds->Volume = 0.8f;
    Settings().SetSoundValue(0.5f);
    Step();
    Game::GlobalComponent::GameplayUtils::PauseGame();
    EXPECT_FLOAT_EQ(sounds->currentVolume, 0.0f) << "silent while paused";
    Game::GlobalComponent::GameplayUtils::ResumeGame();
    EXPECT_FLOAT_EQ(sounds->currentVolume, 0.5f * 0.8f);
    Settings().SetSoundValue(0.25f);
    EXPECT_FLOAT_EQ(sounds->currentVolume, 0.25f * 0.8f) << "a new setting, not the old one times the new";
    sounds->PlaySoundAtPoint({}, TypeOfSound::CarHitCar);
    // The pool also holds idle sources, so the one that plays is found by its state and clip name.
    // The assertion after the search ends the test before a null pointer could be used.
    GameObject* played = nullptr;
    for (auto* source : Engine::Object::FindObjectsOfType<Engine::AudioSource>())
        if (source->isPlaying() && source->clip() && source->clip()->name() == "Crash") played = source->gameObject();
    ASSERT_NE(played, nullptr);
    // Checks the source itself, because a correct currentVolume does not show that the value
    // reaches the sound: 0.25 × 0.8 = 0.2.
    EXPECT_FLOAT_EQ(played->GetComponent<Engine::AudioSource>()->volume(), 0.25f * 0.8f);
}

TEST_F(PointSoundManagerTest, AnUnknownNameIsAnErrorAndTheLastOfANamePlays) {
    // Both entries share one name and differ only in their clip, so the clip that plays tells
    // which entry was chosen.
    AudioClipConfig first, second;
    first.name = second.name = "Door";
    // 800 samples at 8000 per second last 0.1 s. That is long enough, because no frame passes
    // between playing the sound and looking for it.
    first.clip = Engine::AudioClip::Create("DoorA", 800, 1, 8000);
    second.clip = Engine::AudioClip::Create("DoorB", 800, 1, 8000);
    sounds->AudioClips.push_back(first);
    sounds->AudioClips.push_back(second);
    Step();
    LogCapture log;
    // The explicit string_view selects the lookup by name instead of the one by TypeOfSound.
    sounds->PlaySoundAtPoint({}, std::string_view("Bell"));
    EXPECT_EQ(log.Count("Wrong sound name", Engine::LogLevel::Error), 1);
    sounds->PlaySoundAtPoint({}, std::string_view("Door"));
    int doorB = 0, doorA = 0;
    for (auto* source : Engine::Object::FindObjectsOfType<Engine::AudioSource>()) {
        // Idle sources may have no clip, so they are skipped before the name is read.
        if (!source->isPlaying() || !source->clip()) continue;
        doorA += source->clip()->name() == "DoorA";
        doorB += source->clip()->name() == "DoorB";
    }
    EXPECT_EQ(doorA, 0);
    EXPECT_EQ(doorB, 1);
}
