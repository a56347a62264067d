/*
 * Chooses the opening stage of the gameplay scene and leads it to regularGP. Start picks the
 * cutscene, the tutorial or regular play from the counters; the messages cutsceneEndOrSkip and
 * tutorialEnd then move it on. Power-up ads are disallowed in Start and allowed again as the last
 * step of regularGP.
 */
#include "game/foundation/GameFlowManagerExp.h"

#include "game/foundation/GameFlowSt.h"
#include "game/foundation/gpStarter.h"

#include "engine/core/Log.h"

namespace Game::GlobalComponent {

namespace {

Engine::Ref<GameFlowManagerExp> g_instance;

void Activate(Engine::GameObject* root) {
    if (root) root->SetActive(true);
}

}  // namespace

GameFlowManagerExp* GameFlowManagerExp::instance() { return g_instance.Get(); }

void GameFlowManagerExp::DeclareMessages(Engine::MessageTable& table) {
    table.Add("cutsceneEndOrSkip", &GameFlowManagerExp::cutsceneEndOrSkip);
    table.Add("tutorialEnd", &GameFlowManagerExp::tutorialEnd);
    table.Add("regularGP", &GameFlowManagerExp::regularGP);
}

void GameFlowManagerExp::Awake() { g_instance = this; }

void GameFlowManagerExp::OnDestroy() {
    // Only the registered manager clears the reference, so destroying an older one leaves a newer
    // one in place.
    if (g_instance == this) g_instance = nullptr;
}

bool GameFlowManagerExp::playICutscene() const { return GameFlowSt::getICutscene() < 1; }

bool GameFlowManagerExp::playTutorial() const { return GameFlowSt::getTutorial() < 1; }

void GameFlowManagerExp::Start() {
    AllowPowerUpAds(*this, false);
    // Gives enableDisableCurrentCam a camera to act on before changeCurrentCamera is first called.
    currentCameraObject = defaultPlayCam;
    if (gpStarter* starter = gpStarter::instance()) playerObj = starter->GetCurrentCharacter();
    // The cutscene comes before the tutorial: with both counters at 0 only the cutscene root is
    // activated here, and the tutorial follows from cutsceneEndOrSkip.
    if (playICutscene()) {
        Activate(cutscene.Get());
    } else if (playTutorial()) {
        Activate(tutorial.Get());
    } else {
        regularGP();
    }
}

void GameFlowManagerExp::cutsceneEndOrSkip() {
    // Raising the counter from 0 to 1 makes playICutscene false the next time Start reads it.
    GameFlowSt::incICutscene();
    if (!playTutorial()) {
        regularGP();
    } else {
        Activate(tutorial.Get());
    }
}

void GameFlowManagerExp::regularGP() {
    // A scene without one of these roots still gets its hero placed.
    if (!Traffic.Get()) Engine::Log::Error("GameFlowManagerExp: no traffic root to switch on");
    Activate(Traffic.Get());
    if (!GP_AD_CONT.Get()) Engine::Log::Error("GameFlowManagerExp: no in-play ad timer to switch on");
    Activate(GP_AD_CONT.Get());
    Activate(cheatsButton.Get());
    if (!SpawnHero.Or(false)) Engine::Log::Error("GameFlowManagerExp: no spawn point manager to place the hero");
    AllowPowerUpAds(*this, true);
}

void GameFlowManagerExp::enableDisableCurrentCam(bool val) {
    if (Engine::GameObject* camera = currentCameraObject.Get()) camera->SetActive(val);
}

}  // namespace Game::GlobalComponent
