/*
 * Forwards the facade's one acting call, keeping the trigger's header out of ADWRAPPER.h.
 */
#include "game/ads/advertising/ADWRAPPER.h"

#include "game/ads/advertising/InterstialAdZ.h"

namespace Game::Ads {

void ADWRAPPER::ShowAd_Interstitial() { InterstialAdZ::ShowInterstitial(); }

}  // namespace Game::Ads
