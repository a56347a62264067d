#pragma once
// The scene's offers of help for a rewarded video: when the hero runs short of something an offer asks whether
// a video is ready and the cooldown has passed, shows the yes/no dialog with the help's message, shows the video
// on yes, and applies the help half a second after the video paid. The video side goes through the static facade
// ADWRAPPER, which never has one ready: every offer ends at once with false.
#include "game/ads/offers/HelpfulAds.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <vector>

namespace Game::GlobalComponent::HelpfulAds {

class HelpfullAdsManager : public Engine::Behaviour {
    ENGINE_COMPONENT(HelpfullAdsManager)
public:
    static constexpr float RewardWait = 0.5f;

    // Cooldown between two offers, from the last answer to the dialog.
    float HelpTimerLength = 0.0f;
    // The helps; collected from the children when none are set.
    std::vector<Engine::Ref<HelpfulAds>> helps;
    // Game time of the last answer; set so the first offer needs no wait.
    float lastHelpTime = 0.0f;
    std::function<void(bool)> lastCallback;
    Engine::Ref<HelpfulAds> lastHelpfulAds;

    // The scene's manager; null (with the log line "HelpfullAdsManager is not initialized") when none.
    static HelpfullAdsManager* Instance();
    // The same without the log line, for callers to whom no manager is the usual case.
    static HelpfullAdsManager* TryInstance();

    // Ads verified, the cooldown over, and a video ready.
    bool IsReady() const;
    // The first help of that kind; null when none.
    HelpfulAds* GetAdsByType(HelpfullAdsType type) const;
    // Makes an offer. The callback hears false when it is refused, declined or impossible, never true (an
    // accepted help applies itself). A kind without a help raises an Engine::Error.
    void OfferAssistance(HelpfullAdsType type, std::function<void(bool)> callback);
    // The dialog's answer: the cooldown restarts; yes shows the video, no tells the caller false.
    void SelectionChoosed(bool accepted);
    // The completion handler: the help half a second later.
    void RewardDone();

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine RewardAcceptet();
    void Register();
    void Unregister();
};

}  // namespace Game::GlobalComponent::HelpfulAds
