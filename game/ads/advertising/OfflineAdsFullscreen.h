#pragma once
// The game's own full-screen house ads: a panel whose close button turns up 5 s of real time after it is shown,
// and the kind that opens a web page when tapped. Nothing in the game shows them by itself; the scene places
// them and wires their buttons.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace Game::Ads {

enum class AdsResult { Failed = 0, Skipped = 1, Finished = 2 };

class OfflineAdsFullscreen : public Engine::Behaviour {
    ENGINE_COMPONENT(OfflineAdsFullscreen)
public:
    static constexpr float CloseButtonDelay = 5.0f;

    // Told how the last shown panel ended; one at a time, the latest ShowAd's.
    static inline std::function<void(AdsResult)> callback;

    Engine::Ref<Engine::GameObject> CloseButton;
    // Real time since start-up at which the close button shows.
    float timeToEnableCoseButton = 0.0f;

    void ShowAd(std::function<void(AdsResult)> onClosed);
    // Hides every house-ad panel beside this one and tells the stored callback the ad was skipped.
    void CloseButtonClick();
    virtual void Click() {}

    static void DeclareMessages(Engine::MessageTable& table);
    void Update() override;
};

class ExternalLinkFullscreen : public OfflineAdsFullscreen {
    ENGINE_COMPONENT(ExternalLinkFullscreen)
public:
    // The page a tap opens (through the platform's checked opener).
    std::string ExternalLink;

    void Click() override;
};

}  // namespace Game::Ads
