#pragma once
// A test world whose sound settings start at 1 with every switch off: the settings object lives for the whole
// run, so each test puts it back through its own setters.
#include "game/interface/audio/SoundManager.h"

#include "tests/support/TestWorld.h"

namespace SoundTesting {

class SoundWorld : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        ResetSettings();
    }
    static void ResetSettings() {
        auto& settings = Game::Managers::SoundManager::instance();
        settings.SetSoundMuted(false);
        settings.SetGameSoundMuted(false);
        settings.SetMusicMuted(false);
        settings.SetSoundValue(1.0f);
        settings.SetMusicValue(1.0f);
    }
    static Game::Managers::SoundManager& Settings() { return Game::Managers::SoundManager::instance(); }
};

// Keeps every value it is told.
class Follower : public Engine::Behaviour {
    ENGINE_COMPONENT(Follower)
public:
    std::vector<float> heard;
    void Hear(float value) { heard.push_back(value); }
};

}  // namespace SoundTesting
