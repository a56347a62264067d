/*
 * Runs one quest's countdown at a time and keeps its label in step. StartCountdown arms the shared
 * state, FixedUpdate spends it and refreshes the text, and the countdown ends either at zero,
 * which fails the quest, or through EndCountdown or QwestCanceled. The rewarded time help reaches
 * the registered manager through a hook.
 */
#include "game/quests/QwestTimerManager.h"

#include "game/ads/offers/HelpfullAdsManager.h"
#include "game/foundation/Hook.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/QwestLog.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

using Game::GlobalComponent::HelpfulAds::HelpfullAdsManager;
using Game::GlobalComponent::HelpfulAds::HelpfullAdsType;

namespace Game::GlobalComponent::Qwest {

namespace {
Engine::Ref<QwestTimerManager> g_instance;

// The time help of the rewarded offers adds to the running countdown.
const HookInstaller timeHelp(HelpfulAds::TimeAds::AddQuestTime, [](float fraction) {
    if (QwestTimerManager* timer = g_instance.Get()) timer->AddAdditionalTimeOfProcentMaxTime(fraction);
});
}  // namespace

QwestTimerManager& QwestTimerManager::Instance() {
    QwestTimerManager* timer = g_instance.Get();
    if (!timer) throw Engine::Error("Qwest Timer Manager not found!");
    return *timer;
}

QwestTimerManager* QwestTimerManager::TryInstance() { return g_instance.Get(); }

void QwestTimerManager::Awake() { g_instance = this; }

// A manager that has already been replaced by a later Awake must not clear its successor's
// registration.
void QwestTimerManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

// Both parts round down and hours are not split off: 125.7 gives "02:05", 3600 gives "60:00".
std::string QwestTimerManager::Format(float seconds) {
    const float minutes = std::floor(seconds / 60.0f);
    const float rest = std::floor(std::fmod(seconds, 60.0f));
    return fmt::format("{:02}:{:02}", static_cast<int>(minutes), static_cast<int>(rest));
}

void QwestTimerManager::StartCountdown(float seconds, Qwest* qwest) {
    countdown = true;
    currentQwest = qwest;
    currentTimerValue = seconds;
    maxTimerValue = seconds;
    // A restart redraws even when the shown minutes and seconds happen to match.
    displayedMin = -1.0f;
    RefreshText();
    if (Engine::UI::Text* text = TimerText.Get()) text->gameObject()->SetActive(true);
}

void QwestTimerManager::EndCountdown() {
    countdown = false;
    currentQwest = nullptr;
    displayedMin = 0.0f;
    displayedSec = 0.0f;
    currentTimerValue = 0.0f;
    if (Engine::UI::Text* text = TimerText.Get()) {
        text->SetText("");
        text->gameObject()->SetActive(false);
    }
}

// The share is taken from the starting time, which stays unchanged, so repeated help adds equal
// amounts: 0.5 of a 60 s countdown adds 30 s each time.
void QwestTimerManager::AddAdditionalTimeOfProcentMaxTime(float fraction) {
    const float added = maxTimerValue * fraction;
    currentTimerValue += added;
    QwestLog(MessageType::AddQuestTime, fmt::format("{}", static_cast<int>(added)));
}

void QwestTimerManager::QwestCanceled(const Qwest* qwest) {
    // Cancelling some other quest must leave the running countdown alone.
    if (countdown && currentQwest == qwest) EndCountdown();
}

void QwestTimerManager::FixedUpdate() {
    if (!countdown) return;
    if (currentTimerValue > 0.0f) {
        currentTimerValue -= Engine::Time::fixedDeltaTime();
        if (currentTimerValue < HelpOfferSeconds) {
            if (HelpfullAdsManager* help = HelpfullAdsManager::TryInstance()) help->OfferAssistance(HelpfullAdsType::Time, nullptr);
        }
        // The step that reaches zero still returns here; the quest fails on the next step, so time
        // added in between keeps it alive.
        RefreshText();
        return;
    }
    Qwest* failed = currentQwest;
    if (GameEventManager::HasInstance()) GameEventManager::Instance().QwestFailed(failed);
    EndCountdown();
}

void QwestTimerManager::RefreshText() {
    // The last step can overshoot, for example 0.01 - 0.02, and flooring a negative value would
    // show minus one.
    const float shown = std::max(currentTimerValue, 0.0f);
    const float minutes = std::floor(shown / 60.0f);
    const float seconds = std::floor(std::fmod(shown, 60.0f));
    // Physics steps far outnumber the visible changes, so the label is set only when a whole
    // second changes.
    if (minutes == displayedMin && seconds == displayedSec) return;
    displayedMin = minutes;
    displayedSec = seconds;
    if (Engine::UI::Text* text = TimerText.Get()) text->SetText(Format(shown));
}

}  // namespace Game::GlobalComponent::Qwest
