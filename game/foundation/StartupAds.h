#pragma once
// What the start-up scenes ask of the advertising and analytics services. The ads lend these when the program
// starts; without them the start-up shows no ads and starts no analytics.
#include "game/foundation/Hook.h"

namespace Game::GlobalComponent {

struct StartupAds {
    static inline Game::GlobalComponent::Hook<void()> ShowSmallBanner;
    static inline Game::GlobalComponent::Hook<void()> ShowBigBanner;
    // Asks the ad manager to load an app-open ad; raises when no ad manager exists.
    static inline Game::GlobalComponent::Hook<void()> LoadAppOpen;
    // Whether the app-open manager exists; asking creates it.
    static inline Game::GlobalComponent::Hook<bool()> AppOpenManagerExists;
    static inline Game::GlobalComponent::Hook<bool()> AppOpenReady;
    // Shows the app-open ad, unless this launch shows none.
    static inline Game::GlobalComponent::Hook<void()> ShowAppOpen;
    // Starts the progression analytics.
    static inline Game::GlobalComponent::Hook<void()> StartAnalytics;
};

}  // namespace Game::GlobalComponent
