/*
 * Runs a once-a-second countdown whose end starts a break: a notice, then the spin wheel scene
 * over stopped game time. Opening the wheel ends the routine, so the next countdown depends on
 * adRoutine being raised, which calls initRoutine on the live timer. A skipped break stays in the
 * loop and counts down again by itself.
 */
#include "game/ads/advertising/GP_AD.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/ads/advertising/Q7AdManager.h"
#include "game/foundation/GameplayUtils.h"
#include "game/missions/MissionDependencyManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace Game::Ads {

namespace {
Engine::Ref<GP_AD> g_instance;

bool Paused() { return !Game::GlobalComponent::GameplayUtils::resume_STATE(); }
}  // namespace

GP_AD* GP_AD::Instance() { return g_instance.Get(); }

void GP_AD::DeclareMessages(Engine::MessageTable& table) {
    table.Add("ResetAdsTime", &GP_AD::ResetAdsTime);
    table.Add("adCall", &GP_AD::adCall);
    table.Add("initRoutine", &GP_AD::initRoutine);
}

void GP_AD::Awake() { g_instance = this; }

void GP_AD::OnDestroy() {
    // Only the registered timer clears the reference, so one destroyed after a newer timer has
    // woken leaves the newer one registered.
    if (g_instance == this) g_instance = nullptr;
}

void GP_AD::Start() {
    // The event is static and outlives the scene, so subscriptions of earlier timers are dropped
    // before this one is added.
    adRoutine.Clear();
    adRoutine += Engine::Delegate<>(this, &GP_AD::initRoutine);
    // Without an ad manager the first countdown keeps its 105 s.
    if (Q7AdManager* ads = Q7AdManager::Instance(); ads && ads->RegularGamePlayAdTime > MinRemoteStartTime)
        adTime = ads->RegularGamePlayAdTime;
    StartCountdown();
}

void GP_AD::ResetAdsTime() {
    Q7AdManager* ads = Q7AdManager::Instance();
    adTime = ads ? ads->RegularGamePlayAdTime : NoManagerAdTime;
    Engine::Log::Error("Ads Time has been Reset");
}

void GP_AD::adCall() {
    if (InterstialAdZ* trigger = interAdObj.Get()) {
        trigger->playAd();
        return;
    }
    InterstialAdZ::ShowInterstitial();
}

void GP_AD::initRoutine() {
    // Undoes the time scale 0 set by LoadSpinScene; without it the game-time waits of the next
    // break would not advance.
    Engine::Time::SetTimeScale(1.0f);
    StartCountdown();
}

void GP_AD::LoadSpinScene() {
    Engine::Time::SetTimeScale(0.0f);
    if (Engine::GameObject* notice = adLoadingNotifier.Get()) notice->SetActive(false);
    Engine::SceneManager::LoadSceneAsync(SpinSceneName, Engine::LoadSceneMode::Additive);
}

void GP_AD::StartCountdown() {
    // One countdown at a time: a restart replaces a running one.
    StopRoutine(countdown_);
    countdown_ = StartRoutine(GPAD_Routine());
}

// The countdown runs in real time (also while paused); the break's own steps in game time.
Engine::Routine GP_AD::GPAD_Routine() {
    for (;;) {
        co_await Engine::WaitRealSeconds(1.0f);
        // With adTime at 105, 104 ticks bring it down to 1 and the 105th starts the break.
        if (adTime >= 2) {
            --adTime;
            continue;
        }
        Engine::Log::Info("Gameplay Ad is Running.....");
        // Refilled before the waits, so a skipped break is followed by a full period.
        if (Q7AdManager* ads = Q7AdManager::Instance()) adTime = ads->RegularGamePlayAdTime;
        // Once cleared, a break stays skipped even when play resumes during its waits.
        loadSPIN_SCENE = !Paused();
        // At time scale 0 this game-time wait stands still, so a break that falls due then is held
        // here until time runs again.
        co_await Engine::WaitSeconds(NoticeDelay);
        if (Game::Missions::MissionDependencyManager::ruvoMissionFlag && !GameUtils::gpAdInMission)
            loadSPIN_SCENE = false;
        if (Paused()) loadSPIN_SCENE = false;
        if (loadSPIN_SCENE) {
            if (Engine::GameObject* notice = adLoadingNotifier.Get()) notice->SetActive(true);
        }
        co_await Engine::WaitSeconds(SettleDelay);
        if (loadSPIN_SCENE) {
            co_await Engine::WaitSeconds(WheelDelay);
            LoadSpinScene();
            co_return;  // the wheel's close runs adRoutine
        }
        co_await Engine::WaitSeconds(SkipDelay);
    }
}

}  // namespace Game::Ads
