// Music and radio stations on the one shared source: resuming a station within its clip, the next clip, the
// station buttons, and the two managers taking turns without stopping each other's clip.
#include "game/camera/Controls.h"
#include "game/interface/audio/BackgroundMusic.h"
#include "game/interface/audio/MusicManager.h"
#include "game/interface/audio/RadioManager.h"
#include "tests/game/interface/SoundWorld.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/CrossPlatformInputManager.h"

#include <gtest/gtest.h>

using Engine::AudioClip;
using Engine::GameObject;
using Game::GlobalComponent::MusicManager;
using Game::GlobalComponent::MusicStation;
using Game::GlobalComponent::RadioManager;
using Game::GlobalComponent::StationPlayer;

namespace {

// Runs the music and radio managers against one AudioSource and checks which clip it holds, at
// what time, and whether it plays. The fixture creates the source and its BackgroundMusic first;
// Make then adds a manager with its stations, and a Step lets it place a clip. Stations are built
// from generated clips of known length, so the tests can seek near an end or run time forward and
// predict the outcome. Because the managers share the source, several tests look at which
// station's list the current clip belongs to.
std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    // At 1000 samples a second on one channel, 200 s becomes 200 000 samples.
    return AudioClip::Create(name, static_cast<int>(seconds * 1000.0f), 1, 1000);
}

MusicStation Station(const std::string& name, int clips, float seconds) {
    MusicStation station;
    station.Name = name;
    // Each clip is a separate object, so comparing pointers is enough to tell a resumed clip from
    // a new one.
    for (int i = 0; i < clips; ++i) station.AudioClips.push_back(Clip(name + std::to_string(i), seconds));
    return station;
}

class StationPlayerTest : public SoundTesting::SoundWorld {
protected:
    // The source and BackgroundMusic must be there before a test makes a manager. Play on awake is
    // off, so whatever plays was started by a manager or by BackgroundMusic.
    void SetUp() override {
        SoundWorld::SetUp();
        GameObject* player = CreateObject("BackgroundMusic");
        source = player->AddComponent<Engine::AudioSource>();
        source->SetPlayOnAwake(false);
        background = player->AddComponent<Game::UI::BackgroundMusic>();
    }
    // Stations are scene data, there before the manager wakes.
    template <typename T>
    T* Make(std::vector<MusicStation> stations) {
        GameObject* object = CreateObject("Stations");
        object->SetActive(false);
        T* manager = object->AddComponent<T>();
        manager->Stations = std::move(stations);
        object->SetActive(true);
        return manager;
    }
    Engine::AudioSource* source = nullptr;
    Game::UI::BackgroundMusic* background = nullptr;
};

TEST_F(StationPlayerTest, AStationLeftWithinItsClipResumesWhereItWouldBeElseANewClipStarts) {
    struct Case {
        double away;
        bool sameClip;
    };
    // The 200 s clip is left at about 20 s, with 180 s to go. After 30 s away, 30 + 1.5 = 31.5 is
    // below 180 and the clip resumes near 50 s; after 179 s, 180.5 is not, so another clip starts.
    for (const Case c : {Case{30.0, true}, Case{179.0, false}}) {
        SCOPED_TRACE(c.away);
        auto* music = Make<MusicManager>({Station("A", 2, 200.0f), Station("B", 2, 200.0f)});
        Step();
        ASSERT_TRUE(source->isPlaying());
        const int first = music->currentIndex;
        source->SetTime(20.0f);
        Step();
        const auto clip = source->clip();
        // Read after the Step, since the clip has moved a little past 20 s by then and the resume
        // point counts from here.
        const float left = source->time();
        music->NextStation();
        EXPECT_NE(music->currentIndex, first);
        RunFor(c.away);
        music->PrevStation();
        ASSERT_EQ(music->currentIndex, first);
        Step();
        if (c.sameClip) {
            EXPECT_EQ(source->clip(), clip);
            EXPECT_NEAR(source->time(), left + c.away, 0.1);
        } else {
            EXPECT_NE(source->clip(), clip) << "away + 1.5 s is not below the 180 s that were left";
        }
        // Removes this case's manager, so that it does not compete with the next one for the
        // shared source.
        DestroyImmediate(music->gameObject());
    }
}

TEST_F(StationPlayerTest, AnEndedClipIsFollowedByAnotherOfTheStationFromTheStart) {
    auto* music = Make<MusicManager>({Station("A", 3, 4.0f)});
    Step();
    const auto clip = source->clip();
    source->SetTime(3.9f);
    // The clip has 0.1 s left, so its end falls inside this run and the next clip is about 0.2 s
    // in, which fits the limit of 0.5 below.
    RunFor(0.3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NE(source->clip(), clip);
    EXPECT_LT(source->time(), 0.5f);
    EXPECT_TRUE(music->isPlay);
}

TEST_F(StationPlayerTest, OneClipAlwaysKeepsIndexZeroAndTheDrawNeverLoops) {
    EXPECT_EQ(StationPlayer::GetRandomIndex(0, 1, 0), 0);
    EXPECT_EQ(StationPlayer::GetRandomIndex(0, 0, 0), 0);
    // With two candidates and index 0 excluded, 1 is the one valid answer; it is repeated because
    // the draw is random. With one candidate or none, the calls above must give 0 instead of
    // drawing for ever.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(StationPlayer::GetRandomIndex(0, 2, 0), 1);
}

// A station changes when its button is released: forward from +1, backward from −1, wrapping at both ends.
TEST_F(StationPlayerTest, TheRadioButtonsSwitchStationsOnRelease) {
    auto* music = Make<MusicManager>({Station("A", 1, 60.0f), Station("B", 1, 60.0f), Station("C", 1, 60.0f)});
    Step();
    const int start = music->currentIndex;
    Engine::CrossPlatformInputManager::SetAxis(Game::Character::Controls::Radio, 1.0f);
    Step(5);
    EXPECT_EQ(music->currentIndex, start) << "held: nothing yet";
    Engine::CrossPlatformInputManager::SetAxis(Game::Character::Controls::Radio, 0.0f);
    Step();
    EXPECT_EQ(music->currentIndex, (start + 1) % 3);
    // Each press needs a frame at −1 and a frame at 0 to count as a release. From start + 1, two
    // steps back end at start − 1, which is start + 2 modulo 3: a start of 0 goes 1, 0, 2.
    for (int i = 0; i < 2; ++i) {
        Engine::CrossPlatformInputManager::SetAxis(Game::Character::Controls::Radio, -1.0f);
        Step();
        Engine::CrossPlatformInputManager::SetAxis(Game::Character::Controls::Radio, 0.0f);
        Step();
    }
    EXPECT_EQ(music->currentIndex, (start + 2) % 3);
}

// Found ending the radio's clip just placed: the hero's entry turns the radio on, then the music off.
TEST_F(StationPlayerTest, TurningTheMusicOffLeavesTheRadioClipJustPlacedPlaying) {
    auto* music = Make<MusicManager>({Station("Song", 2, 120.0f)});
    auto* radio = Make<RadioManager>({Station("FM", 2, 120.0f)});
    Step();
    ASSERT_TRUE(music->isPlay);
    // The order matters: the radio takes the source while the music still counts as playing, so
    // DisableMusic must notice that the current clip is no longer its own.
    radio->EnableRadio();
    music->DisableMusic();
    Step();
    const auto placed = source->clip();
    const float at = source->time();
    // Shows that the clip belongs to the radio's station, not merely that something is playing.
    ASSERT_NE(std::find(radio->Stations[0].AudioClips.begin(), radio->Stations[0].AudioClips.end(), placed),
              radio->Stations[0].AudioClips.end());
    EXPECT_TRUE(source->isPlaying());
    RunFor(1.0);
    EXPECT_EQ(source->clip(), placed) << "no new clip from 0 a step later";
    // The time must have advanced by the full second; a restart of the same clip would pass the
    // check above but fail here.
    EXPECT_NEAR(source->time(), at + 1.0f, 0.1f);
    music->DisableMusic();
    EXPECT_FALSE(music->isPlay);
    EXPECT_TRUE(source->isPlaying()) << "a second DisableMusic does nothing";
    radio->DisableRadio();
    music->EnableMusic();
    Step();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NE(std::find(music->Stations[0].AudioClips.begin(), music->Stations[0].AudioClips.end(), source->clip()),
              music->Stations[0].AudioClips.end());
}

TEST_F(StationPlayerTest, ATimedQuestHoldsBothOffAndGivesTheMusicBackOnFoot) {
    auto* music = Make<MusicManager>({Station("Song", 2, 120.0f)});
    Make<RadioManager>({Station("FM", 2, 120.0f)});
    background->TimeQuestClip = Clip("TimeQuest", 30.0f);
    Step();
    background->PlayTimeQuestClip();
    // Asked for during the timed quest, the music must not start or replace the quest clip.
    music->EnableMusic();
    Step();
    EXPECT_FALSE(music->isPlay);
    EXPECT_EQ(source->clip(), background->TimeQuestClip);
    EXPECT_TRUE(source->loop());
    background->StopTimeQuestClip();
    Step();
    // Nobody calls EnableMusic again: ending the quest clip is what brings the music back.
    EXPECT_TRUE(music->isPlay);
    // A source left looping would repeat its clip without ending, and the station would not move
    // on to another.
    EXPECT_FALSE(source->loop());
    EXPECT_NE(source->clip(), background->TimeQuestClip);
}

TEST_F(StationPlayerTest, TheSharedSourceFollowsTheMusicSettingAtItsFactor) {
    Settings().SetMusicValue(0.8f);
    // The factor is 0.5, so a setting of 0.8 gives 0.4. No Step comes between, so the source
    // follows within the setter's call.
    EXPECT_FLOAT_EQ(source->volume(), 0.5f * 0.8f);
    Settings().SetMusicMuted(true);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
}

}  // namespace
