#pragma once
// What a later visit of the menu finds in the profile: the first-run benchmark's two marks and the privacy notice
// confirmed. Tests that open "MainMenu" on its own store them first, or the menu sends them to the benchmark.
#include "game/ads/advertising/PrivacyViewController.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/BaseProfile.h"

namespace BenchmarkDone {

inline void Store() {
    Game::GlobalComponent::AppPreferences::SetInt("firstTimePerformance123", 10);
    Game::GlobalComponent::BaseProfile::StoreValue(true, Game::Ads::PrivacyViewController::PerformanceDetectedKey);
    Game::GlobalComponent::BaseProfile::StoreValue(true, Game::Ads::PrivacyViewController::ConfirmedKey);
}

}  // namespace BenchmarkDone
