#pragma once
// The scene's offers of help for a rewarded video (a heal, stamina, ammunition): an offer is recorded; no panel
// shows it and no video plays.
#include "engine/core/Behaviour.h"

#include <functional>

namespace Game::Ads {

enum class HelpfullAdsType { None = 0, Heal = 1, Time = 2, Stamina = 3, Ammo = 6 };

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

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Ads
