/*
 * Passes control between the main timeline and the boss scene. Messages pause the timeline and
 * open the scene; bossSceneEnded resumes the timeline and schedules the unloading, which a skip
 * performs at once.
 */
#include "game/missions/MainCutsceneController.h"

#include "game/foundation/AddSceneScript.h"

#include "engine/core/Log.h"
#include "engine/timeline/PlayableDirector.h"

namespace Game::Missions {

namespace {
Engine::Ref<MainCutsceneController> g_instance;
}

MainCutsceneController* MainCutsceneController::Instance() { return g_instance.Get(); }

void MainCutsceneController::DeclareMessages(Engine::MessageTable& table) {
    table.Add("cutsceneStarted", &MainCutsceneController::cutsceneStarted);
    table.Add("pauseTimeline", &MainCutsceneController::pauseTimeline);
    table.Add("startBossScene", &MainCutsceneController::startBossScene);
    table.Add("bossSceneEnded", &MainCutsceneController::bossSceneEnded);
    table.Add("closeBossScene", &MainCutsceneController::closeBossScene);
    table.Add("skipButtonPressed", &MainCutsceneController::skipButtonPressed);
    table.Add("thisCutsceneEnded", &MainCutsceneController::thisCutsceneEnded);
}

void MainCutsceneController::Awake() { g_instance = this; }

void MainCutsceneController::OnDestroy() {
    // Clears the shared instance only if it is still this one, so a controller that woke later
    // keeps its place.
    if (g_instance == this) g_instance = nullptr;
}

void MainCutsceneController::cutsceneStarted() { cutsceneStartEvent.Invoke(); }

void MainCutsceneController::pauseTimeline() {
    Engine::Log::Info("pauseTimeline");
    if (Engine::PlayableDirector* timeline = mainTimeline.Get()) timeline->Pause();
}

void MainCutsceneController::startBossScene() {
    Engine::Log::Info("startScene");
    Game::GlobalComponent::AddSceneScript* loader = AdditionalScene.Get();
    // Opens the scene only while its load is still pending. With no loader, no load started or a
    // load already done, nothing happens.
    if (loader && loader->asyncLoad && !loader->asyncLoad.isDone()) loader->OpenScene();
}

void MainCutsceneController::bossSceneEnded() {
    if (Engine::PlayableDirector* timeline = mainTimeline.Get()) timeline->Play();
    // Scheduled by name, so renaming closeBossScene means changing this string too. The 3 second
    // delay lets the timeline run again before the scene goes.
    Invoke("closeBossScene", 3.0f);
}

void MainCutsceneController::closeBossScene() {
    if (Game::GlobalComponent::AddSceneScript* loader = AdditionalScene.Get()) loader->UnloadSceneAsync();
}

}  // namespace Game::Missions
