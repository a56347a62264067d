#include "game/economy/SpinWheel.h"

#include "game/ads/advertising/GP_AD.h"
#include "game/ads/advertising/InterstialAdZ.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/SceneManager.h"

namespace Game::Shop {

using Game::Ads::GP_AD;

void SpinWheel::DeclareMessages(Engine::MessageTable& table) { table.Add("CloseButton", &SpinWheel::CloseButton); }

void SpinWheel::CloseButton() {
    if (Engine::GameObject* banner = bigBannerObj.Get()) banner->SetActive(false);
    if (GP_AD* timer = GP_AD::Instance()) {
        timer->adCall();
    } else {
        Game::Ads::InterstialAdZ::ShowInterstitial();
    }
    Engine::AudioListener::SetVolume(1.0f);
    Engine::SceneManager::UnloadSceneAsync(GP_AD::SpinSceneName);
    // A timer gone with its scene restarts nothing.
    GP_AD::adRoutine.Invoke();
}

}  // namespace Game::Shop
