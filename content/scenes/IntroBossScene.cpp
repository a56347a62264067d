// "IntroBoss": the intro's boss shot, loaded over "GamePlay" and held until the intro lets it in: the gang's boss
// on a rooftop lair high above the city, seen by a camera of its own; 3 s in, its timeline reports the shot's
// end, which puts the camera behind the game's and resumes the intro.
#include "content/scenes/StartupScenes.h"

#include "content/figures/FigureLook.h"
#include "content/figures/HumanoidFigure.h"
#include "content/templates/models/ModelBuilder.h"

#include "game/missions/CS_MainSceneNotifier.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/SignalReceiver.h"
#include "engine/timeline/TimelineAsset.h"

namespace Content {

void BuildIntroBossScene() {
    using Engine::GameObject;
    using Engine::Vector3;
    static const Models::ModelBuilder kit({{"Roof", {0.22f, 0.2f, 0.26f, 1.0f}}, {"Glow", {0.9f, 0.15f, 0.1f, 1.0f}}});
    const Vector3 lair(0.0f, 400.0f, 0.0f);
    GameObject* root = GameObject::Create("BossLair");
    root->transform()->SetPosition(lair);
    kit.AddPart(root, {.name = "Roof", .position = {0, -0.25f, 0}, .size = {12, 0.5f, 12}, .material = "Roof"});
    kit.AddPart(root, {.name = "Sign", .position = {0, 2.5f, -5.5f}, .size = {6, 2.5f, 0.3f}, .material = "Glow"});

    GameObject* boss = GameObject::Create("Boss", root->transform());
    boss->transform()->SetLocalPosition({0, 0, -2.0f});
    boss->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    Figures::HumanoidFigure::Build(*boss, Figures::FigureLooks::Gang(2));

    GameObject* cameraObject = GameObject::Create("BossCamera", root->transform());
    cameraObject->transform()->SetLocalPosition({1.5f, 2.6f, 5.0f});
    cameraObject->transform()->LookAt(lair + Vector3(0, 1.8f, -2.0f));
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetDepth(10.0f);
    camera->SetBackgroundColor({0.05f, 0.04f, 0.1f, 1.0f});

    GameObject* shot = GameObject::Create("BossShot", root->transform());
    auto* notifier = shot->AddComponent<Game::Missions::CS_MainSceneNotifier>();
    notifier->sceneCamera = camera;
    auto timeline = Engine::TimelineAsset::Create("BossShot");
    auto* signals = timeline->CreateSignalTrack("Signals");
    auto ended = Engine::SignalAsset::Create("sceneEnded");
    signals->CreateSignal(3.0, ended);
    shot->AddComponent<Engine::SignalReceiver>()->AddReaction(ended).AddBinding(notifier, "sceneEnded");
    auto* director = shot->AddComponent<Engine::PlayableDirector>();
    director->SetPlayableAsset(timeline);
    director->SetGenericBinding(signals, shot);
}

}  // namespace Content
