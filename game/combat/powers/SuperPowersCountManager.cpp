/*
 * Keeps the hero's power-up charges in the stored preferences and mirrors them into the on-screen
 * counters. Each spend or refill writes the store first and then passes the value read back to the
 * display, so the stored count is the one that decides. An empty power-up goes through
 * showVideoOffer, which remembers its index in cacheIndex; confirmVideoPlay subscribes to the
 * reward, and videoSuccessful refills whatever cacheIndex names.
 */
#include "game/combat/powers/SuperPowersCountManager.h"

#include "game/ads/advertising/GP_AD.h"
#include "game/ads/analytics/GameUtils.h"
#include "game/ads/advertising/Q7AdManager.h"
#include "game/foundation/AppPreferences.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

using Game::Ads::GP_AD;
using Game::Ads::GameUtils;
using Game::Ads::Q7AdManager;
using Game::Ads::RewardTypeE;

namespace Game::Character::CharacterController {

using Game::GlobalComponent::AppPreferences;

namespace {
// Index 2 gives "KX_SPower2". The prefix with no number is a separate key, used by FirstFill for
// its marker.
std::string Key(int index) { return fmt::format("{}{}", SuperPowersCountManager::KeyPrefix, index); }
}  // namespace

void superPowerD::setCurrent(int num) {
    current = num;
    if (Engine::UI::Text* text = showText.Get()) text->SetText(std::to_string(num));
    if (num < 1) {
        if (Engine::GameObject* badge = adObj.Get()) badge->SetActive(true);
    }
}

// The badge is hidden before the count is shown: with a total of 0, setCurrent must be able to
// bring it back.
void superPowerD::filled(int num) {
    if (Engine::GameObject* badge = adObj.Get()) badge->SetActive(false);
    setCurrent(num);
}

int SuperPowersCountManager::getSPower(int index) { return AppPreferences::GetInt(Key(index), 0); }
void SuperPowersCountManager::setSPower(int index, int value) { AppPreferences::SetInt(Key(index), value); }
bool SuperPowersCountManager::canUseSPower(int index) { return getSPower(index) > 0; }

void SuperPowersCountManager::DeclareMessages(Engine::MessageTable& m) {
    m.Add("superPowerUsed", &SuperPowersCountManager::superPowerUsed);
    m.Add("superPowerUsedLog", &SuperPowersCountManager::superPowerUsedLog);
    m.Add("confirmVideoPlay", &SuperPowersCountManager::confirmVideoPlay);
    m.Add("videoSuccessful", &SuperPowersCountManager::videoSuccessful);
    m.Add("fillSuperPowers", &SuperPowersCountManager::fillSuperPowers);
    m.Add("resetGP_AD_timer", &SuperPowersCountManager::resetGP_AD_timer);
}

// Null for an index outside the list, which callers treat as nothing to do. The pointer goes
// straight into allSPowers, so it must not be kept across a change of the list's size.
superPowerD* SuperPowersCountManager::Power(int index) {
    return index >= 0 && index < static_cast<int>(allSPowers.size()) ? &allSPowers[static_cast<std::size_t>(index)] : nullptr;
}

void SuperPowersCountManager::Start() { StartRoutine(FirstFill()); }

Engine::Routine SuperPowersCountManager::FirstFill() {
    co_await Engine::WaitSeconds(0.1f);
    // The marker keeps later starts from refilling spent charges. With a total of 3 and one spent,
    // the next start skips the fill and shows the stored 2.
    if (AppPreferences::GetInt(KeyPrefix, 0) != FilledMarker) {
        for (std::size_t i = 0; i < allSPowers.size(); ++i) setSPower(static_cast<int>(i), allSPowers[i].total);
        AppPreferences::SetInt(KeyPrefix, FilledMarker);
    }
    for (std::size_t i = 0; i < allSPowers.size(); ++i) allSPowers[i].setCurrent(getSPower(static_cast<int>(i)));
}

void SuperPowersCountManager::superPowerUsed(int index) {
    superPowerD* power = Power(index);
    if (!power) return;
    const int charges = getSPower(index);
    // With one charge left the press still works: 0 is stored, the badge appears and the use is
    // logged. The next press finds 0 and opens the offer without logging a use.
    if (charges < 1) {
        showVideoOffer(index);
        return;
    }
    setSPower(index, charges - 1);
    power->setCurrent(getSPower(index));
    GameUtils::Log_PowerUpsUsed(power->name);
}

void SuperPowersCountManager::superPowerUsedLog(int index) {
    if (superPowerD* power = Power(index)) GameUtils::Log_PowerUpsUsed(power->name);
}

void SuperPowersCountManager::showVideoOffer(int index) {
    superPowerD* power = Power(index);
    if (!power) return;
    cacheIndex = index;
    if (Engine::UI::Text* text = confPanelText.Get())
        text->SetText(fmt::format("Watch a Short Video to Unlock <color=red> {} </color> Special Powers again!", power->total));
    if (Engine::GameObject* panel = confirmPanel.Get()) panel->SetActive(true);
}

void SuperPowersCountManager::confirmVideoPlay() {
    Q7AdManager::resetRewardAction();
    // The refill comes through this event, not from the call below, whose result only decides
    // whether the ad timer restarts now.
    Q7AdManager::OnRewardedAdCompleteEvent += Engine::Delegate<>(this, &SuperPowersCountManager::videoSuccessful);
    if (Q7AdManager* ads = Q7AdManager::Instance(); ads && ads->ShowAdmobRewardedAd_result()) resetGP_AD_timer();
}

void SuperPowersCountManager::videoSuccessful() {
    resetGP_AD_timer();
    Engine::Log::Info("videoSuccessful");
    fillSuperPowers(cacheIndex);
    if (Engine::GameObject* panel = confirmPanel.Get()) panel->SetActive(false);
    GameUtils::Log_RewardVideo(RewardTypeE::superPowers);
}

void SuperPowersCountManager::fillSuperPowers(int index) {
    superPowerD* power = Power(index);
    if (!power) return;
    // Sets the count to the total and does not add to it: 1 left of 3 becomes 3, not 4.
    setSPower(index, power->total);
    power->filled(getSPower(index));
}

void SuperPowersCountManager::resetGP_AD_timer() {
    if (GP_AD* timer = GP_AD::Instance()) timer->ResetAdsTime();
}

}  // namespace Game::Character::CharacterController
