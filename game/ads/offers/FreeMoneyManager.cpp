/*
 * Polls the help offers to keep a button's state current and turns a press into an offer. The base
 * class looks its button up on every check, while the improved one caches it in Awake. Both share
 * Offer and the polling set up by the base Awake.
 */
#include "game/ads/offers/FreeMoneyManager.h"

#include "game/ads/offers/HelpfullAdsManager.h"

#include "engine/core/Log.h"

namespace Game::GlobalComponent::HelpfulAds {

namespace {
// Runs on every poll, so it uses the lookup that does not log when there is no manager; that case
// counts as not ready.
bool Ready() {
    HelpfullAdsManager* manager = HelpfullAdsManager::TryInstance();
    return manager && manager->IsReady();
}

Engine::UI::Button* FirstButton(Engine::GameObject* holder) {
    if (!holder) return nullptr;
    if (auto* own = holder->GetComponent<Engine::UI::Button>()) return own;
    return holder->GetComponentInChildren<Engine::UI::Button>(true);
}
}  // namespace

void FreeMoneyManager::DeclareMessages(Engine::MessageTable& table) {
    table.Add("ButtonClick", &FreeMoneyManager::ButtonClick);
}

// SlowUpdate is virtual, so the lambda reaches a derived class's version and the timer needs no
// second setup.
void FreeMoneyManager::Awake() { slowUpdate_ = SlowUpdateProc([this] { SlowUpdate(); }, 1.0f); }

void FreeMoneyManager::FixedUpdate() { slowUpdate_.ProceedOnFixedUpdate(); }

void FreeMoneyManager::SlowUpdate() {
    if (Engine::UI::Button* b = FirstButton(MoneyButton.Get())) b->SetInteractable(Ready());
}

void FreeMoneyManager::Offer() {
    // With a null callback, a refused or declined offer is not reported back to the button.
    if (HelpfullAdsManager* manager = HelpfullAdsManager::Instance())
        manager->OfferAssistance(ByGems ? HelpfullAdsType::FreeGems : HelpfullAdsType::FreeMoney, nullptr);
}

void FreeMoneyManager::ButtonClick() {
    Engine::Log::Debug("FMM BC");
    Offer();
}

void FreeMoneyManagerImproved::Awake() {
    // The base call builds the timer that FixedUpdate drives; without it this class's SlowUpdate
    // would not be polled.
    FreeMoneyManager::Awake();
    button = FirstButton(MoneyButton.Get());
}

void FreeMoneyManagerImproved::SlowUpdate() {
    if (Engine::UI::Button* b = button.Get()) b->SetInteractable(Ready());
}

void FreeMoneyManagerImproved::ButtonClick() {
    Offer();
    if (Engine::UI::Button* b = button.Get()) b->SetInteractable(false);
}

}  // namespace Game::GlobalComponent::HelpfulAds
