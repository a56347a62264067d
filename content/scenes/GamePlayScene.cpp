// "GamePlay": a placeholder with the foundation's managers (pools, streaming, stash, switches) and a main camera
// as the streaming viewer, until the city and the hero exist.
#include "content/scenes/StartupScenes.h"

#include "content/city/CityBuilder.h"

#include "game/foundation/GameManager.h"
#include "game/foundation/GamePlayManager.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/SectorManager.h"
#include "game/foundation/StashManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Content {

void BuildGamePlayScene() {
    auto* camera = Engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0.0f, 2.0f, -5.0f});
    camera->AddComponent<Engine::Camera>();

    auto* managers = Engine::GameObject::Create("Managers");
    managers->AddComponent<GameManager>();
    managers->AddComponent<GamePlayManager>();
    Engine::GameObject::Create("PoolManager", managers->transform())->AddComponent<Game::GlobalComponent::PoolManager>();
    Engine::GameObject::Create("SectorManager", managers->transform())
        ->AddComponent<Game::GlobalComponent::SectorManager>();
    Engine::GameObject::Create("StashManager", managers->transform())
        ->AddComponent<Game::GlobalComponent::StashManager>();

    // The city, the sun, sky and fog, the traffic manager and a high view from the camera.
    City::CityBuilder::BuildGamePlayWorld(camera);
}

}  // namespace Content
