// The package car swap of "GamePlayPackageCars": the swap manager under "Managers" with the package's follow
// camera rig beside the game camera, the hero and the holder that carries him in a package car.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "content/templates/vehicles/PackageCarTemplate.h"

#include "game/camera/CameraManager.h"
#include "game/vehicles/FCarManager.h"
#include "game/vehicles/PackageFollowCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"

namespace Content {

bool BuildPackageCarsStep(GamePlayBuild& build) {
    if (!build.managers || !build.camera) return true;
    Engine::GameObject* managerObject = Engine::GameObject::Create("FCarManager", build.managers->transform());
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<Game::Vehicle::FCarManager>();
    Engine::GameObject* rig = Engine::Object::Instantiate(Engine::Templates::Get(Vehicles::PackageCarTemplate::CameraName));
    rig->SetName(Vehicles::PackageCarTemplate::CameraName);
    rig->SetActive(false);
    manager->rccCamera = rig;
    manager->rccCameraScript = rig->GetComponent<Game::Vehicle::PackageFollowCamera>();
    manager->rccCameraComponent = rig->GetComponent<Engine::Camera>();
    manager->origCamera = build.camera;
    if (auto* cameras = build.camera->GetComponentInParent<Game::Character::CameraManager>(true))
        manager->origCamManager = cameras->gameObject();
    // The hero built by the hero step: the player manager only names its hero once the scene starts.
    manager->playerGO = build.hero;
    manager->playerContainer = Engine::GameObject::Create("PlayerContainer", managerObject->transform());
    managerObject->SetActive(true);
    return true;
}

}  // namespace Content
