#pragma once
// A second in-play ad timer that nothing starts: its routine, when run, covers the game with a loading dialog
// after InterstitialAfterMinutes seconds of game time (unless an overlay popup is open), nearly stops time and
// shows no ad itself; continue_button gives the time back.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Game::Ads {

class mInterAfterMinutes : public Engine::Behaviour {
    ENGINE_COMPONENT(mInterAfterMinutes)
public:
    static constexpr float SlowTimeScale = 0.01f;

    Engine::Ref<Engine::GameObject> adsLoadingDialog;
    Engine::Ref<Engine::GameObject> adsLoadingPanel;
    bool PlayFlag = true;
    static inline float InterstitialAfterMinutes = 60.0f;

    void continue_button();
    // Not started by any operation; runs itself again while PlayFlag is set.
    Engine::Routine InterstitialCall();

    static void DeclareMessages(Engine::MessageTable& table);
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game::Ads
