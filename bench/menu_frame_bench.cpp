// The main menu's frames while "GamePlay" loads behind it: from the menu's first frame until the load is held at
// 90 % (its steps run and its navigation mesh built on the job workers), drawn at 1280 x 720 and paced at 30 frames
// a second as in a window. The longest frame is what a player sees as a hitch on the menu (target: 33 ms).
#include "content/ContentRegistry.h"

#include "game/ads/advertising/PrivacyViewController.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/BaseProfile.h"

#include "engine/core/Core.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

bool Held() {
    auto* navigation = Engine::NavigationSystem::Find();
    return navigation && !navigation->isBuilding() && navigation->world().HasMesh();
}

// A later visit: past the benchmark (else the menu leaves for it) and the privacy notice, at Ultra.
void ReturningProfile() {
    using Game::GlobalComponent::BaseProfile;
    Game::GlobalComponent::AppPreferences::SetInt("firstTimePerformance123", 10);
    BaseProfile::StoreValue(true, Game::Ads::PrivacyViewController::PerformanceDetectedKey);
    BaseProfile::StoreValue(true, Game::Ads::PrivacyViewController::ConfirmedKey);
    BaseProfile::StoreValue(9, "QualityLevel");
    BaseProfile::StoreValue(250, "FarClipPlane");
}

void BM_MenuWhileGamePlayPreloads(benchmark::State& state) {
    if (!Engine::Window::Open({"menu bench", 1280, 720, false, false, true, false})) {
        state.SkipWithError("no window (SDL_VIDEODRIVER=offscreen)");
        return;
    }
    constexpr double kFrame = 1.0 / 30.0;
    // Over every pass: the longest frame and which frame of its pass it was, the frames over 33 ms.
    double longest = 0, mean = 0;
    int frames = 0, over = 0, longestAt = -1;
    for (auto _ : state) {
        Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
        Engine::Runtime::Reset();
        Engine::Prefs::UseInMemory();
        ReturningProfile();
        Content::RegisterAll();
        Engine::SceneManager::LoadSceneImmediate("MainMenu");
        std::vector<double> took;
        const auto opened = Clock::now();
        while (!Held() && Clock::now() - opened < std::chrono::seconds(60)) {
            const auto started = Clock::now();
            Engine::PlayerLoop::Frame(kFrame);
            const auto d = Clock::now() - started;
            took.push_back(Milliseconds(d));
            std::this_thread::sleep_for(std::chrono::duration<double>(kFrame) - d);
        }
        if (!Held()) {
            state.SkipWithError("the load never held");
            break;
        }
        frames = static_cast<int>(took.size());
        for (int i = 0; i < frames; ++i) {
            if (took[i] > longest) longest = took[i], longestAt = i;
            mean += took[i] / static_cast<double>(frames) / static_cast<double>(state.max_iterations);
            over += took[i] > 33.0;
        }
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["mean_frame_ms"] = mean;
    state.counters["frames"] = frames;
    state.counters["frames_over_33ms"] = over;
    state.counters["longest_at_frame"] = longestAt;
    Engine::Runtime::Reset();
    Engine::Window::Close();
}
BENCHMARK(BM_MenuWhileGamePlayPreloads)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
