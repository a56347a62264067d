#pragma once
// Offers of help paid for by a rewarded ad (a heal, a vehicle repair). No ad network exists here, so no ad is
// ever ready: every offer answers false at once. Completed with the advertising and analytics subsystem.
#include "engine/core/Behaviour.h"

#include <functional>

enum class HelpfullAdsType { Heal = 1 };

class HelpfullAdsManager : public Engine::Behaviour {
    ENGINE_COMPONENT(HelpfullAdsManager)
public:
    // The scene's help manager; logs "HelpfullAdsManager is not initialized" and answers null when none.
    static HelpfullAdsManager* Instance();
    // Without a live one, null and nothing logged.
    static HelpfullAdsManager* TryInstance();

    // The callback gets true after the ad was watched and the help given, false when declined or when no ad
    // is ready (at once).
    void OfferAssistance(HelpfullAdsType type, const std::function<void(bool)>& callback);

    void Awake() override;
    void OnDestroy() override;
};
