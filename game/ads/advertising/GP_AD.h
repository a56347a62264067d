#pragma once
// The in-play ad timer: every RegularGamePlayAdTime real seconds of play (105 at the first start) it shows a
// notice, stops game time and opens the spin wheel "V7EruriDoza" over the game, unless the game is paused or a
// side mission runs. The wheel's close asks it for the interstitial and runs adRoutine to start the next
// countdown. Every interstitial request through the trigger restarts the countdown. It does not test the ad
// switches: the wheel opens on schedule while ads are off.
#include "game/ads/advertising/InterstialAdZ.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Game::Ads {

class GP_AD : public Engine::Behaviour {
    ENGINE_COMPONENT(GP_AD)
public:
    static constexpr const char* SpinSceneName = "V7EruriDoza";
    // The first countdown when the remote period is 20 s or less, and the period without an ad manager.
    static constexpr int FirstAdTime = 105;
    static constexpr int NoManagerAdTime = 150;
    static constexpr int MinRemoteStartTime = 20;
    // Game-time steps of a break: the notice, the pause before the wheel, the wheel; a skipped break's wait.
    static constexpr float NoticeDelay = 0.7f;
    static constexpr float SettleDelay = 0.5f;
    static constexpr float WheelDelay = 2.5f;
    static constexpr float SkipDelay = 1.0f;

    // Seconds left in the current countdown.
    int adTime = FirstAdTime;
    Engine::Ref<Engine::GameObject> adLoadingNotifier;
    // The trigger used after the wheel closes; optional.
    Engine::Ref<InterstialAdZ> interAdObj;
    // What the wheel's close runs: initRoutine of the live timer. Its subscription is skipped once that timer is
    // gone, so a close after the play scene ended restarts nothing.
    static inline Engine::Event<> adRoutine;
    // Whether the current break will open the wheel.
    bool loadSPIN_SCENE = false;

    // The live timer, or null.
    static GP_AD* Instance();

    // adTime = the ad manager's RegularGamePlayAdTime (150 without one); logs "Ads Time has been Reset".
    void ResetAdsTime();
    // The interstitial after the wheel: through interAdObj's loading panel when set.
    void adCall();
    // Time scale 1 and a new countdown.
    void initRoutine();
    // Time scale 0, notice off, the wheel scene loading additively.
    void LoadSpinScene();

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine GPAD_Routine();
    void StartCountdown();

    Engine::RoutineHandle countdown_;
};

}  // namespace Game::Ads
