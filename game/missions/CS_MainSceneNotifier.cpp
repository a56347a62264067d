/*
 * Answers the "sceneEnded" message by setting the scene camera's depth to -50 and then telling the
 * cutscene controller, each step skipped when its target is absent.
 */
#include "game/missions/CS_MainSceneNotifier.h"

#include "game/missions/MainCutsceneController.h"

#include "engine/render/Camera.h"

namespace Game::Missions {

void CS_MainSceneNotifier::DeclareMessages(Engine::MessageTable& table) { table.Add("sceneEnded", &CS_MainSceneNotifier::sceneEnded); }

void CS_MainSceneNotifier::sceneEnded() {
    if (Engine::Camera* camera = sceneCamera.Get()) camera->SetDepth(-50.0f);
    if (MainCutsceneController* controller = MainCutsceneController::Instance()) controller->bossSceneEnded();
}

}  // namespace Game::Missions
