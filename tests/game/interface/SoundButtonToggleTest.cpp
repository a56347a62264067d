// The settings screen's audio controls: a toggle writes the setting itself, a slider shows it, and a follower
// keeps its source at the effective volume.
#include "game/foundation/GameplayUtils.h"
#include "game/interface/audio/BaseSoundController.h"
#include "game/interface/audio/GeneralAudioManager.h"
#include "game/interface/audio/SoundButtonToggle.h"
#include "game/interface/audio/SoundSliderController.h"
#include "tests/game/interface/SoundWorld.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Game::Managers::BaseSoundController;
using Game::Managers::SoundButtonToggle;
using Game::Managers::SoundType;

namespace {

// Exercises the audio controls against the shared sound settings that SoundWorld resets before
// each test. Toggle and Slider build the controls on inactive objects, so their type and links are
// in place before activation. The tests then act on a control, a setting or the game's pause, and
// check that the setting, the toggle, the slider and the source volumes agree. Most changes are
// expected within the call itself; Step is there to let new components start.
class SoundButtonToggleTest : public SoundTesting::SoundWorld {
protected:
    // Returns the control under test, while the engine toggle beside it goes into the toggle
    // field. A second call would overwrite that field.
    SoundButtonToggle* Toggle(SoundType type, Engine::UI::Slider* slider) {
        GameObject* object = CreateObject("Toggle");
        object->SetActive(false);
        toggle = object->AddComponent<Engine::UI::Toggle>();
        auto* control = object->AddComponent<SoundButtonToggle>();
        control->Type = type;
        control->ValueSlider = slider;
        object->SetActive(true);
        return control;
    }
    Engine::UI::Slider* Slider(SoundType type) {
        GameObject* object = CreateObject("Slider");
        object->SetActive(false);
        auto* slider = object->AddComponent<Engine::UI::Slider>();
        object->AddComponent<Game::Managers::SoundSliderController>()->soundType = type;
        object->SetActive(true);
        return slider;
    }
    Engine::UI::Toggle* toggle = nullptr;
};

TEST_F(SoundButtonToggleTest, MusicOffAndOnAgainComesBackAtAHalfAndMovesTheSlider) {
    // Set before the slider exists, so the 0.3 it shows can only have been read from the setting.
    Settings().SetMusicValue(0.3f);
    auto* slider = Slider(SoundType::Music);
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
    auto* control = Toggle(SoundType::Music, slider);
    Step();
    EXPECT_TRUE(toggle->isOn());
    control->ToggleAction(false);
    EXPECT_EQ(Settings().GetMusicValue(), 0.0f);
    EXPECT_EQ(slider->value(), 0.0f);
    EXPECT_FALSE(toggle->isOn());
    // Turning on from a slider at 0 gives the fixed value 0.5; the earlier 0.3 is not remembered.
    control->ToggleAction(true);
    EXPECT_EQ(Settings().GetMusicValue(), 0.5f);
    EXPECT_EQ(slider->value(), 0.5f);
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(SoundButtonToggleTest, OnWithTheSliderUpKeepsTheSliderAndAGameSoundToggleShowsOffWhilePaused) {
    auto* slider = Slider(SoundType::Sound);
    // Moves the slider without telling its listeners, so the setting stays at the 1 given by
    // SoundWorld and the two values can be told apart afterwards.
    slider->SetValueWithoutNotify(0.8f);
    auto* control = Toggle(SoundType::GameSound, slider);
    Step();
    control->ToggleAction(true);
    // With the slider above 0 there is nothing to bring back: the half used for a silent slider
    // must not appear in either value.
    EXPECT_EQ(Settings().GetSoundValue(), 1.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.8f);
    // A pause mutes game sounds, so a toggle of type GameSound shows off although the setting is
    // still 1, and shows on again at resume.
    Game::GlobalComponent::GameplayUtils::PauseGame();
    EXPECT_FALSE(toggle->isOn());
    Game::GlobalComponent::GameplayUtils::ResumeGame();
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(SoundButtonToggleTest, AFollowerKeepsItsSourceAtTheEffectiveVolumeAndOneWithoutASourceDoesNothing) {
    Settings().SetSoundValue(0.5f);
    Settings().SetMusicValue(0.4f);
    GameObject* object = CreateObject("Engine");
    auto* source = object->AddComponent<Engine::AudioSource>();
    auto* game = object->AddComponent<BaseSoundController>();
    game->IsInGameSound = true;
    // VolumeEffect scales the setting for this one source: 0.5 × 0.6 = 0.3.
    game->VolumeEffect = 0.6f;
    GameObject* radio = CreateObject("Radio");
    auto* radioSource = radio->AddComponent<Engine::AudioSource>();
    auto* music = radio->AddComponent<BaseSoundController>();
    music->IsMusicPlayer = true;
    // Counted before the Step in which the new components start, so the difference shows who
    // subscribed. The in-game follower does not use this list, and the one without a source adds
    // no entry.
    const std::size_t followers = Settings().SoundChanged.count();
    CreateWith<BaseSoundController>("Silent");
    Step();
    EXPECT_EQ(Settings().SoundChanged.count(), followers + 1) << "only the radio follows the sound list";
    EXPECT_FLOAT_EQ(source->volume(), 0.5f * 0.6f);
    EXPECT_FLOAT_EQ(radioSource->volume(), 0.5f * 0.4f);
    Game::GlobalComponent::GameplayUtils::PauseGame();
    EXPECT_EQ(source->volume(), 0.0f);
    EXPECT_FLOAT_EQ(radioSource->volume(), 0.5f * 0.4f) << "the pause leaves other sounds alone";
    Game::GlobalComponent::GameplayUtils::ResumeGame();
    EXPECT_FLOAT_EQ(source->volume(), 0.5f * 0.6f);
}

TEST_F(SoundButtonToggleTest, TwoInterfaceSoundsAtOnceOnlyTheFirstPlays) {
    GameObject* object = CreateObject("Ui");
    object->SetActive(false);
    auto* source = object->AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    auto* ui = object->AddComponent<Game::Managers::GeneralAudioManager>();
    ui->audioSource = source;
    // 8000 samples on one channel at 8000 Hz last one second, the same for each clip.
    ui->dialogOpeningAudio = Engine::AudioClip::Create("Open", 8000, 1, 8000);
    ui->dialogClosingAudio = Engine::AudioClip::Create("Close", 8000, 1, 8000);
    object->SetActive(true);
    EXPECT_EQ(Game::Managers::GeneralAudioManager::Instance(), ui);
    ui->PlayDialogOpeningAudio();
    EXPECT_TRUE(source->isPlaying()) << "busy from the request on, so the next one is dropped";
    ui->PlayDialogClosingAudio();
    Step();
    EXPECT_TRUE(source->isPlaying());
    // 1.1 s is past the end of the first clip but well inside a second one, so a queued closing
    // clip would still be heard here.
    RunFor(1.1);
    EXPECT_FALSE(source->isPlaying()) << "one second of sound: the closing clip never queued behind it";
}

}  // namespace
