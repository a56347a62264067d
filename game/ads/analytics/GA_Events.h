#pragma once
// The second analytics service (progression events): nothing is sent until the start-up initialises it.
#include "game/ads/PurchaseKinds.h"

#include "engine/services/ProgressionAnalytics.h"

#include <string_view>

namespace Game::Ads {

class GA_Events {
public:
    static void Initialize() { initialized_ = true; }
    static bool IsInitialized() { return initialized_; }

    // A zone mission as progression "MMission" with the level as score: started → Start, passed → Complete,
    // either failure → Fail; init (or anything else) sends nothing.
    static void levelEvent(missionStatusEnum status, int level);
    // A mission family's progression, scored with its number.
    static void progEventRuvo(std::string_view family, int number, Engine::ProgressionStatus status);

private:
    static inline bool initialized_ = false;
};

}  // namespace Game::Ads
