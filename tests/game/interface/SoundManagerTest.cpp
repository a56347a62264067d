// The sound settings: what each list is told and when, the pause's mute, and stored settings put right.
#include "tests/game/interface/SoundWorld.h"

#include "game/foundation/BaseProfile.h"
#include "game/foundation/GameplayUtils.h"

#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

using Engine::Testing::LogCapture;
using Game::GlobalComponent::BaseProfile;
using Game::GlobalComponent::GameplayUtils;
using Game::Managers::SoundManager;
using Game::Managers::SoundType;
using SoundTesting::Follower;

namespace {

// Checks the sound settings from both ends: Followers subscribed through Follow record what they
// are told, and the getters and the stored profile show what is kept. Setting a value, pausing and
// muting each produce a broadcast, and the recorded lists fix its value and how often it comes.
// The settings object is shared and outlives each test, so subscriptions are counted relative to a
// starting number. The stored-settings test builds its own SoundManager instead, because reading
// the profile happens at construction.
class SoundManagerTest : public SoundTesting::SoundWorld {
protected:
    // Subscribes after the fixture's reset, so heard starts empty and holds just what the test
    // causes.
    Follower* Follow(SoundType type) {
        auto* follower = CreateWith<Follower>("Follower");
        Settings().AddValueChangeByType(type, Engine::Delegate<float>(follower, &Follower::Hear));
        return follower;
    }
};

TEST_F(SoundManagerTest, ASettingIsToldBeforeItIsStoredSoAFollowerSeesTheOldOne) {
    auto* sound = Follow(SoundType::Sound);
    auto* game = Follow(SoundType::GameSound);
    auto* music = Follow(SoundType::Music);
    std::vector<float> seenWhileTold;
    auto* reader = CreateWith<Follower>("Reader");
    // Reads the setting from inside the broadcast, the one moment when the told value and the kept
    // value differ.
    Settings().GameSoundChanged += Engine::Delegate<float>::Keyed(reader, [&](float) {
        seenWhileTold.push_back(Settings().GetSoundValue());
    });
    Settings().SetSoundValue(0.5f);
    // One sound value feeds the general list and the game list, once each; the music list stays
    // silent.
    EXPECT_EQ(sound->heard, std::vector<float>{0.5f});
    EXPECT_EQ(game->heard, std::vector<float>{0.5f});
    EXPECT_TRUE(music->heard.empty());
    // The listeners were told 0.5 while the getter still returned 1.0.
    EXPECT_EQ(seenWhileTold, std::vector<float>{1.0f});
    EXPECT_EQ(Settings().GetSoundValue(), 0.5f);
    EXPECT_EQ(BaseProfile::SoundVolume(), 0.5f);
    Settings().SetValueByType(0.25f, SoundType::Music);
    EXPECT_EQ(music->heard, std::vector<float>{0.25f});
    EXPECT_EQ(BaseProfile::MusicVolume(), 0.25f);
    // The lambda holds a reference to a local vector, and the settings object lives on after this
    // test, so the entry must go before the vector does.
    Settings().GameSoundChanged.RemoveAllKeyed(reader);
}

TEST_F(SoundManagerTest, PausingMutesOnlyTheGameSoundAndAMuteWriteReBroadcasts) {
    Settings().SetSoundValue(0.6f);
    auto* sound = Follow(SoundType::Sound);
    auto* game = Follow(SoundType::GameSound);
    auto* music = Follow(SoundType::Music);
    GameplayUtils::PauseGame();
    EXPECT_EQ(game->heard, std::vector<float>{0.0f});
    // Pausing tells the general list again too, with its volume unchanged at 0.6; the game list
    // alone hears 0.
    EXPECT_EQ(sound->heard, std::vector<float>{0.6f});
    EXPECT_EQ(Settings().GetSoundValue(), 0.6f) << "the setting stands whatever the switches say";
    GameplayUtils::ResumeGame();
    EXPECT_EQ(game->heard, (std::vector<float>{0.0f, 0.6f}));
    Settings().SetMusicMuted(true);
    EXPECT_EQ(music->heard, std::vector<float>{0.0f});
    // A mute is broadcast as 0 but leaves the setting at 1, which is how unmuting can announce 1
    // again.
    EXPECT_EQ(Settings().GetMusicValue(), 1.0f);
    Settings().SetMusicMuted(false);
    EXPECT_EQ(music->heard, (std::vector<float>{0.0f, 1.0f}));
}

TEST_F(SoundManagerTest, ADestroyedFollowerIsDroppedAndNeverTold) {
    auto* gone = Follow(SoundType::GameSound);
    auto* kept = Follow(SoundType::GameSound);
    const std::size_t before = Settings().GameSoundChanged.count();
    DestroyImmediate(gone->gameObject());
    Settings().SetSoundValue(0.3f);
    // Counted after a broadcast, so it does not matter whether the entry goes at destruction or at
    // the next telling.
    EXPECT_EQ(Settings().GameSoundChanged.count(), before - 1);
    EXPECT_EQ(kept->heard, std::vector<float>{0.3f});
}

// A fresh settings object reads the profile: what is stored there may be anything.
TEST_F(SoundManagerTest, StoredSettingsOutsideTheRangeOrNotNumbersArePutRightWrittenBackAndLoggedOnce) {
    struct Case {
        const char* stored;
        float read;
        bool logged;
    };
    // A number out of range is clamped to the nearer end (7 becomes 1, −1 becomes 0), while a
    // wrong type or unreadable text falls back to 1. Nothing stored also reads as 1 but is no
    // error.
    const Case cases[] = {
        {nullptr, 1.0f, false},
        {R"({"$content":0.4,"$type":"System.Double"})", 0.4f, false},
        {R"({"$content":7.0,"$type":"System.Double"})", 1.0f, true},
        {R"({"$content":-1.0,"$type":"System.Double"})", 0.0f, true},
        {R"({"$content":"loud","$type":"System.String"})", 1.0f, true},
        {"not json", 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "nothing");
        // Clears what the previous case wrote back, which would otherwise be read as this case's
        // input.
        Engine::Prefs::DeleteAll();
        if (c.stored) Engine::Prefs::SetString(BaseProfile::FullKey("SoundVolume"), c.stored);
        // The capture has to exist before the manager, whose constructor does the reading and
        // logging.
        LogCapture log;
        SoundManager fresh;
        EXPECT_EQ(fresh.GetSoundValue(), c.read);
        EXPECT_EQ(fresh.GetMusicValue(), 1.0f);
        EXPECT_EQ(log.Count("SoundManager", Engine::LogLevel::Error), c.logged ? 1 : 0);
        EXPECT_EQ(BaseProfile::SoundVolume(), c.read) << "written back";
    }
}

}  // namespace
