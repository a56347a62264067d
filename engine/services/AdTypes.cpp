/*
 * Defines the fixed banner sizes, computes the adaptive one from the screen, and prints responses
 * and errors as text.
 */
#include "engine/services/AdTypes.h"

#include "engine/core/Screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {

const AdSize AdSize::Banner{320, 50, AdSize::Type::Standard};
const AdSize AdSize::MediumRectangle{300, 250, AdSize::Type::Standard};
const AdSize AdSize::IABBanner{468, 60, AdSize::Type::Standard};
const AdSize AdSize::Leaderboard{728, 90, AdSize::Type::Standard};

// Width 320 gives height 50, 468 gives 73 and 728 gives 90 by the clamp. On a screen 1080 pixels
// high at 320 dpi, which is 540 units, the cap is 81 and lowers that 90 to 81.
AdSize AdSize::CurrentOrientationAnchoredAdaptive(int width) {
    width = std::max(width, 0);
    int height = std::clamp(static_cast<int>(std::lround(width * 50.0 / 320.0)), 50, 90);
    // An unknown dpi counts as 160, which also avoids dividing by zero.
    const float dpi = Screen::dpi() > 0.0f ? Screen::dpi() : 160.0f;
    const int screenHeightDp = static_cast<int>(static_cast<float>(Screen::height()) / dpi * 160.0f);
    const int cap = screenHeightDp * 15 / 100;
    if (cap >= 50) height = std::min(height, cap);
    return {width, height, Type::AnchoredAdaptive};
}

std::string ResponseInfo::ToString() const {
    if (empty()) return "{ no response }";
    return fmt::format("{{ ResponseId: {}, Adapter: {}, AdUnitId: {}, TestAd: {} }}", responseId_, adapter_, adUnitId_,
                       testAd_);
}

std::string AdError::ToString() const { return fmt::format("Code: {}, Message: {}, Domain: {}", code_, message_, domain_); }

}  // namespace Engine
