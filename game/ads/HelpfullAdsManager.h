#pragma once
// The scene's offers of help for a rewarded video (a heal, stamina, ammunition): an offer is recorded; no panel
// shows it and no video plays.
#include "engine/core/Behaviour.h"

#include <functional>
#include <vector>

namespace Game::Ads {

enum class HelpfullAdsType { None = 0, Heal = 1, Time = 2, Stamina = 3, Ammo = 6, FreeGems = 8 };

// One offer of help and what it pays.
class HelpfullAdsOffer {
public:
    HelpfullAdsType AdsType = HelpfullAdsType::None;
    int AddedMoney = 0;
};

class HelpfullAdsManager : public Engine::Behaviour {
    ENGINE_COMPONENT(HelpfullAdsManager)
public:
    // The scene's manager; null (with the log line "HelpfullAdsManager is not initialized") when none.
    static HelpfullAdsManager* Instance();
    // The same without the log line, for callers to whom no manager is the usual case.
    static HelpfullAdsManager* TryInstance();

    // Offers that help; the callback hears whether it was given. No rewarded ad is ever ready here: the offer
    // is logged ("No rewarded ad for help " + the kind's number) and the callback hears false at once.
    void OfferAssistance(HelpfullAdsType type, const std::function<void(bool)>& callback);
    // Whether a rewarded ad can be shown now: never here.
    bool IsReady() const { return false; }
    // The scene's offer of that kind; null when none.
    const HelpfullAdsOffer* GetAdsByType(HelpfullAdsType type) const;

    std::vector<HelpfullAdsOffer> Offers;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Ads
