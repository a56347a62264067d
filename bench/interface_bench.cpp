// The sound settings' broadcasts and the ambient zones. Targets: a pause and its resume with 200 followers of the
// game sound, the profile writes included, within 2 ms; one frame's fade step of 30 playing zones within 0.1 ms.
#include "game/foundation/GameplayUtils.h"
#include "game/foundation/PoolManager.h"
#include "game/interface/audio/AmbientSoundPoint.h"
#include "game/interface/audio/BaseSoundController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/core/Templates.h"
#include "engine/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each benchmark builds its own scene on a manual clock, lets it run for a while untimed, and then
// measures one narrow operation. The first times a pause together with its resume, so every
// iteration ends in the state it began in and the next one has the same work to do. The second
// calls the zones' Update directly and rewinds their volumes before each pass.
void BM_PauseAndResumeWith200Followers(benchmark::State& state) {
    // The volume writes go to a store on disk, as the game's do.
    const auto dir = std::filesystem::temp_directory_path() / ("interface-bench-" + std::to_string(::getpid()));
    // The process id keeps runs at the same time apart, but ids are reused, so a folder left by an
    // earlier process is cleared first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
    Engine::Runtime::Reset();
    Engine::Prefs::Use(Engine::PreferenceStore::Open(dir / "prefs.sqlite"));
    for (int i = 0; i < 200; ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("Engine");
        // Inactive during set-up, so the source already has play-on-awake off and the controller
        // is already marked as game sound when the object becomes active.
        object->SetActive(false);
        object->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
        object->AddComponent<Game::Managers::BaseSoundController>()->IsInGameSound = true;
        object->SetActive(true);
    }
    // One frame runs before the timing starts, so start-up work of the 200 objects is not counted
    // in the first pause.
    Engine::PlayerLoop::Frame(0.02);
    for (auto _ : state) {
        Game::GlobalComponent::GameplayUtils::PauseGame();
        Game::GlobalComponent::GameplayUtils::ResumeGame();
    }
    Engine::Runtime::Reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PauseAndResumeWith200Followers)->Unit(benchmark::kMicrosecond);

void BM_FrameOf30PlayingZones(benchmark::State& state) {
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
    Engine::Runtime::Reset();
    Engine::GameObject::Create("Pools")->AddComponent<Game::GlobalComponent::PoolManager>();
    Engine::Templates::Register("BenchAmbientSound", [](Engine::GameObject& root) {
        root.AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
    });
    const auto clip = Engine::AudioClip::Create("Park", 8000, 1, 8000);
    Engine::GameObject* hero = Engine::GameObject::Create("Hero");
    std::vector<Game::GlobalComponent::AmbientSoundPoint*> zones;
    for (int i = 0; i < 30; ++i) {
        Engine::GameObject* root = Engine::GameObject::Create("Zone");
        Engine::GameObject::Create("AudioSorses", root->transform());
        root->SetActive(false);
        auto* zone = root->AddComponent<Game::GlobalComponent::AmbientSoundPoint>();
        // The hero and the zones all stay where they were created, so this distance leaves the
        // hero well within reach of every zone.
        zone->SwitchingDistance = 1000.0f;
        zone->SoundPrefab = Engine::Templates::Get("BenchAmbientSound");
        zone->player = hero->transform();
        // Three sounds in each of 30 zones make 90 points to fade in one pass.
        for (int s = 0; s < 3; ++s) {
            Game::GlobalComponent::AmbientPoint sound;
            sound.AmbientSound = clip;
            sound.MinVolume = 0.1f;
            sound.MaxVolume = 0.9f;
            zone->AmbientPoints.push_back(sound);
        }
        root->SetActive(true);
        zones.push_back(zone);
    }
    // 60 frames of 0.02 s give the zones 1.2 s of game time to start playing.
    for (int f = 0; f < 60; ++f) Engine::PlayerLoop::Frame(0.02);
    int playing = 0;
    // Counted once, before the timing. A result below 30 means that part of the measured time went
    // to zones that weren't playing, so check this counter before comparing times.
    for (auto* zone : zones) playing += zone->IsPlaing ? 1 : 0;
    for (auto _ : state) {
        // A zone that has reached its maximum holds there; the fade is measured from the minimum.
        for (auto* zone : zones)
            for (auto& point : zone->AmbientPoints) point.CurrentVolume = point.MinVolume;
        // Called directly, not through a player-loop frame, so the rest of the engine stays out of
        // the figure. The 90 volume resets above are timed with it.
        for (auto* zone : zones) zone->Update();
    }
    state.counters["playing"] = playing;
    Engine::Runtime::Reset();
}
BENCHMARK(BM_FrameOf30PlayingZones)->Unit(benchmark::kMicrosecond);

}  // namespace
