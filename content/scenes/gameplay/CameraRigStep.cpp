// The main camera, high over the city with a fly controller, until the hero and the camera manager exist.
#include "content/city/CityFlyCamera.h"
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Content {

bool BuildCameraRigStep(GamePlayBuild& build) {
    build.camera = Engine::GameObject::Create("Main Camera");
    build.camera->SetTag("MainCamera");
    build.camera->transform()->SetPosition({60.0f, 420.0f, -470.0f});
    build.camera->transform()->LookAt({0.0f, 0.0f, -60.0f});
    auto* view = build.camera->AddComponent<Engine::Camera>();
    view->SetFarClipPlane(2500.0f);
    view->SetNearClipPlane(0.5f);
    view->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    view->SetBackgroundColor({0.55f, 0.70f, 0.88f, 1.0f});
    build.camera->AddComponent<City::CityFlyCamera>();
    return true;
}

}  // namespace Content
