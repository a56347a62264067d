#pragma once
// The ad object's template, "AdManager": the ad manager with its two small banners (both in the top-right
// corner, the second on the second banner unit), the big banner, the interstitial and rewarded holders, and
// the controller that keeps a single copy across scenes. "Starter" makes the copy the game uses.
namespace Content::Ads {

class AdObject {
public:
    static constexpr const char* kTemplate = "AdManager";

    static void RegisterTemplate();
};

}  // namespace Content::Ads
