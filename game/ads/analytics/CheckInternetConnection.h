#pragma once
// Watches the device's network: 8 s after the first frame and then every 5 s of game time; the first check that
// finds it offline ends the checking and, when the remote switch EnableInternetChkScreen is on, shows the popup
// that asks the player to connect (its button quits). Also covers an interstitial with a loading screen.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Game::Ads {

class CheckInternetConnection : public Engine::Behaviour {
    ENGINE_COMPONENT(CheckInternetConnection)
public:
    static constexpr float InitDelay = 3.0f;
    static constexpr float CheckPeriod = 5.0f;

    Engine::Ref<Engine::GameObject> InternetCanvas;
    Engine::Ref<Engine::GameObject> InternetPopup;
    Engine::Ref<Engine::GameObject> LoadingScreen;

    // The live component, or null.
    static CheckInternetConnection* Instance();

    // The popup's button: quits the game.
    void CloseGame();
    // The covered interstitial.
    void ShowAdmobIntersitial_WithAdvertisement();
    // Starts the checking.
    void Init();

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine CheckRoutine();
    Engine::Routine CoveredInterstitial();
    void Cover(bool shown);
};

}  // namespace Game::Ads
