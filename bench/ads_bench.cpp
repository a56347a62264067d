// The ads' share of a frame. Targets: one gated analytics event through GameUtils, its line written to the file,
// within 50 us; 200 banner and interstitial triggers enabled and then disabled in one frame, through the ad
// manager, within 1 ms.
#include "game/ads/advertising/AdmobInterstitial.h"
#include "game/ads/advertising/BigBannerZ.h"
#include "game/ads/advertising/DefaultBannerAdZ.h"
#include "game/ads/advertising/InterstialAdZ.h"
#include "game/ads/advertising/Q7AdManager.h"
#include "game/ads/advertising/SmallBanner.h"
#include "game/ads/analytics/GameUtils.h"

#include "engine/core/Core.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Game::Ads;

// Adds the process id to the name, so two benchmark processes running at once don't share a
// folder. Whatever an earlier process with the same id left there is deleted first, so the caller
// gets an empty folder and has to remove it afterwards.
std::filesystem::path FreshFolder(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_GatedEventThroughGameUtils(benchmark::State& state) {
    const auto dir = FreshFolder("ads-bench-events-");
    Engine::Runtime::Reset();
    Engine::Log::SetEnabled(false);
    Engine::Analytics::UseFolder(dir);
    GameUtils::FIREBASE_INITIALIZED = true;
    // The counter may already be above zero, since the library can call this function several
    // times to settle the iteration count. Only the difference is compared: 5000 iterations must
    // add exactly 5000 lines, otherwise the timing is reported as an error.
    const std::uint64_t before = Engine::Analytics::linesWritten();
    for (auto _ : state) GameUtils::Log_RewardVideo(RewardTypeE::spinWheel);
    if (Engine::Analytics::linesWritten() - before != static_cast<std::uint64_t>(state.iterations()))
        state.SkipWithError("an event was not written");
    GameUtils::FIREBASE_INITIALIZED = false;
    Engine::Runtime::Reset();
    Engine::Log::SetEnabled(true);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GatedEventThroughGameUtils)->Unit(benchmark::kMicrosecond);

// Builds the ad manager and 200 inactive trigger objects outside the timed loop, then measures
// switching them all on and off plus the frame that follows.
void BM_200TriggersEnabledAndDisabledInOneFrame(benchmark::State& state) {
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
    Engine::Runtime::Reset();
    Engine::Log::SetEnabled(false);
    Engine::ServiceSettings settings;
    settings.ads.loadDelay = 0.1;
    settings.ads.unitIds = {{"interstitial", "unit-inter"}, {"smallBanner", "unit-small"},
                            {"smallBanner2", "unit-small2"}, {"bigBanner", "unit-big"}};
    Engine::Services::SetSettings(settings);
    // The ad object as the start scene makes it, banners loaded.
    Engine::GameObject* root = Engine::GameObject::Create("AdManager");
    auto* ads = root->AddComponent<Q7AdManager>();
    ads->_smallBanner = Engine::GameObject::Create("SmallBanner", root->transform())->AddComponent<SmallBanner>();
    auto* second = Engine::GameObject::Create("SmallBanner2", root->transform())->AddComponent<SmallBanner>();
    second->adUnitIdE = adIdEnum::bannerId2;
    ads->_smallBanner2 = second;
    ads->_bigBannerScript = Engine::GameObject::Create("BigBanner", root->transform())->AddComponent<BigBanner>();
    Engine::GameObject* holder = Engine::GameObject::Create("Interstitial", root->transform());
    // Done before the component is added, so the interstitial is not enabled as soon as it is
    // attached.
    holder->SetActive(false);  // loads only when asked
    ads->_admobInterstitial = holder->AddComponent<AdmobInterstitial>();
    ads->ShowSmallBanner();
    ads->ShowBigBanner();
    // 20 frames of 0.02 s make 0.4 s of game time, well past the 0.1 s load delay set above, so
    // banner loading stays out of the measurement.
    for (int f = 0; f < 20; ++f) Engine::PlayerLoop::Frame(0.02);

    // A screen's worth of triggers: default banners, big banners and manual interstitials.
    std::vector<Engine::GameObject*> screens;
    for (int i = 0; i < 200; ++i) {
        Engine::GameObject* screen = Engine::GameObject::Create("Screen" + std::to_string(i));
        // Inactive before its trigger is attached, so the first enable falls inside the timed
        // loop, with the manual flag below already set.
        screen->SetActive(false);
        // The remainder spreads the kinds evenly: 67 default banners, 67 big banners and 66
        // interstitials.
        switch (i % 3) {
            case 0: screen->AddComponent<DefaultBannerAdZ>(); break;
            case 1: screen->AddComponent<BigBannerZ>(); break;
            default: screen->AddComponent<InterstialAdZ>()->manual = true; break;
        }
        screens.push_back(screen);
    }
    for (auto _ : state) {
        // Two separate passes, so all 200 are active together before the first is disabled, and no
        // frame runs in between.
        for (Engine::GameObject* screen : screens) screen->SetActive(true);
        for (Engine::GameObject* screen : screens) screen->SetActive(false);
        Engine::PlayerLoop::Frame(0.02);
    }
    Engine::Runtime::Reset();
    Engine::Services::SetSettings(Engine::ServiceSettings{});
    Engine::Time::SetClock(nullptr);
    Engine::Log::SetEnabled(true);
    // These flags are static and outlive the objects destroyed by the reset, so they are cleared
    // by hand for the next run.
    DefaultBannerAdZ::dBannerActive = BigBannerZ::bBannerActive = false;
}
BENCHMARK(BM_200TriggersEnabledAndDisabledInOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
