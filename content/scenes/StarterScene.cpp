// "Starter": the start component, the services that live across scenes, the first-run benchmark, which stays
// off until the start component finds that no benchmark has run, and the loading screen from the first frame.
#include "content/scenes/BenchmarkContent.h"
#include "content/scenes/LoadingScreenContent.h"
#include "content/scenes/StartupScenes.h"
#include "content/templates/ads/AdObject.h"

#include "game/ads/analytics/AnalyticsCont.h"
#include "game/ads/analytics/CrashListener.h"
#include "game/ads/analytics/FirebaseInit.h"
#include "game/foundation/GameStart.h"
#include "game/foundation/MainThreadExecuter.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

using Game::GlobalComponent::GameStart;

namespace Content {

void BuildStarterScene() {
    // Live across scenes (each survives on its own).
    Engine::Object::Instantiate(Engine::Templates::Get(Ads::AdObject::kTemplate))->SetName(Ads::AdObject::kTemplate);
    Engine::GameObject::Create("PlayerInfo")->AddComponent<Game::Character::PlayerInfoManager>();
    Engine::GameObject::Create("MainThreadExecuter")->AddComponent<Game::GlobalComponent::MainThreadExecuter>();
    // The analytics service, kept for the whole run: its one fetch of the remote values may answer after this
    // scene has gone, and scene code logs through it later. The play clock of the quit report keeps itself.
    Engine::GameObject* firebase = Engine::GameObject::Create("FirebaseInit");
    firebase->AddComponent<Game::Ads::FirebaseInit>();
    Engine::DontDestroyOnLoad(firebase);
    Engine::GameObject::Create("AnalyticsCont")->AddComponent<Game::Ads::AnalyticsCont>();
    // The crash and statistics bridge, on from here for the whole run.
    Engine::GameObject::Create("CrashListener")->AddComponent<Game::Ads::UseOfCrashListner>();

    auto* root = Engine::GameObject::Create("GameStart");
    auto* benchmark = Engine::GameObject::Create("Benchmark", root->transform());
    benchmark->SetActive(false);
    BenchmarkContent::Build(benchmark->transform());

    auto* start = root->AddComponent<GameStart>();
    start->sceneName = "MainMenu";
    start->loadingBar = BuildLoadingScreenCanvas().bar;
    start->timeToFillBar = 3.0f;
    start->performanceObject = benchmark;
}

}  // namespace Content
