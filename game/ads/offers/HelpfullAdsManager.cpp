/*
 * Runs one help offer from request to reward. OfferAssistance checks readiness, subscribes to the
 * video's completion, remembers the help and callback, and opens the dialog. SelectionChoosed then
 * shows the video or cancels the offer. When the video completes, RewardDone starts the routine
 * that applies the remembered help and unsubscribes. The remembered help and callback are single
 * slots, so a later offer replaces them.
 */
#include "game/ads/offers/HelpfullAdsManager.h"

#include "game/ads/advertising/ADWRAPPER.h"
#include "game/foundation/STATICS.h"
#include "game/interface/UniversalYesNoPanel.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <optional>
#include <string>

namespace Game::GlobalComponent::HelpfulAds {

using Game::Ads::ADWRAPPER;

namespace {
Engine::Ref<HelpfullAdsManager> g_instance;
}

HelpfullAdsManager* HelpfullAdsManager::Instance() {
    HelpfullAdsManager* manager = g_instance.Get();
    if (!manager) Engine::Log::Debug("HelpfullAdsManager is not initialized");
    return manager;
}

HelpfullAdsManager* HelpfullAdsManager::TryInstance() { return g_instance.Get(); }

void HelpfullAdsManager::DeclareMessages(Engine::MessageTable& table) {
    table.Add("SelectionChoosed", &HelpfullAdsManager::SelectionChoosed);
}

void HelpfullAdsManager::Awake() {
    // The manager that woke last becomes the instance.
    g_instance = this;
    if (helps.empty()) {
        for (HelpfulAds* help : gameObject()->GetComponentsInChildren<HelpfulAds>(true)) helps.emplace_back(help);
    }
    // With a length of 60 and a game time of 10 this gives -50, so the cooldown check passes as
    // soon as the time exceeds 10.
    lastHelpTime = Engine::Time::time() - HelpTimerLength;
}

void HelpfullAdsManager::OnDestroy() {
    Unregister();
    // Clears the pointer only if it still names this object, so that a newer manager stays
    // registered.
    if (g_instance == this) g_instance = nullptr;
}

bool HelpfullAdsManager::IsReady() const {
    return STATICS::verifyAds() && Engine::Time::time() > lastHelpTime + HelpTimerLength && ADWRAPPER::IsRewardReady();
}

HelpfulAds* HelpfullAdsManager::GetAdsByType(HelpfullAdsType type) const {
    for (const Engine::Ref<HelpfulAds>& help : helps) {
        // Empty references are skipped. HelpType is virtual, so a MoneyAds matches by its AdsType
        // value, and the first match in list order wins.
        if (HelpfulAds* h = help.Get(); h && h->HelpType() == type) return h;
    }
    return nullptr;
}

void HelpfullAdsManager::Register() {
    // One registration at most: a second accepted offer before the reward must not apply the help twice.
    Unregister();
    ADWRAPPER::OnRewardedAdCompleteEvent += Engine::Delegate<>(this, &HelpfullAdsManager::RewardDone);
}

void HelpfullAdsManager::Unregister() {
    // Remove reports whether it found an entry, so the empty loop repeats until no subscription of
    // this handler is left.
    while (ADWRAPPER::OnRewardedAdCompleteEvent.Remove(Engine::Delegate<>(this, &HelpfullAdsManager::RewardDone))) {
    }
}

void HelpfullAdsManager::OfferAssistance(HelpfullAdsType type, std::function<void(bool)> callback) {
    if (!IsReady()) {
        Engine::Log::Info("No rewarded ad for help {}", static_cast<int>(type));
        if (callback) callback(false);
        return;
    }
    // From here each way of ending the offer has to unsubscribe: the missing help below, a refusal
    // in SelectionChoosed, or the end of the reward routine.
    Register();
    HelpfulAds* help = GetAdsByType(type);
    if (!help) {
        Unregister();  // a missing help leaves nothing behind
        throw Engine::Error(std::string("HelpfullAds for ") + HelpfullAdsTypeName(type) + " type not found!");
    }
    lastHelpfulAds = help;
    lastCallback = std::move(callback);
    Game::UI::UniversalYesNoPanel* dialog = Game::UI::UniversalYesNoPanel::Instance();
    if (!dialog) {
        // Without a dialog the offer counts as declined: the cooldown restarts, the subscription
        // goes and the callback hears false.
        SelectionChoosed(false);
        return;
    }
    // The dialog's callbacks may run after this manager is destroyed, so they hold a reference
    // that is checked on use instead of a raw this.
    Engine::Ref<HelpfullAdsManager> self = this;
    dialog->DisplayOffer(std::nullopt, help->Message, [self] {
        if (HelpfullAdsManager* live = self.Get()) live->SelectionChoosed(true);
    }, [self] {
        if (HelpfullAdsManager* live = self.Get()) live->SelectionChoosed(false);
    });
}

void HelpfullAdsManager::SelectionChoosed(bool accepted) {
    lastHelpTime = Engine::Time::time();
    if (accepted) {
        // The subscription stays in place here because the reward arrives later through the
        // completion event.
        ADWRAPPER::ShowAdmobRewardedAd();
        return;
    }
    Unregister();
    if (lastCallback) lastCallback(false);
}

void HelpfullAdsManager::RewardDone() { StartRoutine(RewardAcceptet()); }

Engine::Routine HelpfullAdsManager::RewardAcceptet() {
    co_await Engine::WaitSeconds(RewardWait);
    Engine::Log::Info("Reward Accepted");
    // The help is looked up after the wait, so one destroyed in the meantime is skipped.
    if (HelpfulAds* help = lastHelpfulAds.Get()) help->HelpAccepted();
    co_await Engine::WaitSeconds(RewardWait);
    Unregister();
    Engine::Log::Info("RewardDone Disubcribe");
}

}  // namespace Game::GlobalComponent::HelpfulAds
