/*
 * Hands the template registry a lambda that turns a bare root into the ad object. The controller
 * and the manager go on the root, each ad holder gets a child object of its own, and the manager's
 * fields point to those holders.
 */
#include "content/templates/ads/AdObject.h"

#include "game/ads/advertising/AdsPrefabController.h"
#include "game/ads/advertising/Q7AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

namespace Content::Ads {

using namespace Game::Ads;

void AdObject::RegisterTemplate() {
    Engine::Templates::Register(kTemplate, [](Engine::GameObject& root) {
        root.AddComponent<AdsPrefabController>();
        auto* ads = root.AddComponent<Q7AdManager>();
        const auto child = [&root](const char* name) { return Engine::GameObject::Create(name, root.transform()); };
        ads->_smallBanner = child("SmallBanner")->AddComponent<SmallBanner>();
        SmallBanner* second = child("SmallBanner2")->AddComponent<SmallBanner>();
        // Both small banners are the same component, so the unit id is set here to tell them
        // apart; the first keeps its default.
        second->adUnitIdE = adIdEnum::bannerId2;
        ads->_smallBanner2 = second;
        ads->_bigBannerScript = child("BigBanner")->AddComponent<BigBanner>();
        ads->_admobInterstitial = child("Interstitial")->AddComponent<AdmobInterstitial>();
        ads->_admobRewardedScript = child("Rewarded")->AddComponent<AdmobRewardedAd>();
    });
}

}  // namespace Content::Ads
