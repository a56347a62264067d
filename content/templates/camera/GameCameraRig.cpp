#include "content/templates/camera/GameCameraRig.h"

#include "game/camera/CameraCollision.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CollisionConfig.h"
#include "game/camera/CursorLock.h"
#include "game/camera/DeadCameraMode.h"
#include "game/camera/DeadConfig.h"
#include "game/camera/EffectManager.h"
#include "game/camera/EmptyCameraMode.h"
#include "game/camera/EmptyConfig.h"
#include "game/camera/InputManager.h"
#include "game/camera/ShopCameraMode.h"
#include "game/camera/ThirdPersonCameraModeBIG.h"
#include "game/camera/ThirdPersonConfigBIG.h"
#include "game/camera/ThirdPersonInput.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Content {

namespace Cfg = Game::Character::Config;
namespace Modes = Game::Character::Modes;

namespace {

template <typename Mode, typename Store = void>
Mode* AddMode(Engine::Transform* root, const char* name) {
    Engine::GameObject* go = Engine::GameObject::Create(name, root);
    if constexpr (!std::is_void_v<Store>) go->AddComponent<Store>();
    return go->AddComponent<Mode>();
}

}  // namespace

GameCameraRigObjects GameCameraRig::Build(Engine::Transform* target, const Engine::Vector3& at) {
    GameCameraRigObjects rig;
    rig.root = Engine::GameObject::Create("GameCamera");
    // Assembled asleep: the manager registers its siblings when it wakes, so they must all be there.
    rig.root->SetActive(false);
    Engine::Transform* root = rig.root->transform();

    Engine::GameObject* input = Engine::GameObject::Create("CameraInput", root);
    input->AddComponent<Game::Character::Input::ThirdPersonInput>();
    input->AddComponent<Game::Character::Input::InputManager>();

    auto* thirdPerson = AddMode<Modes::ThirdPersonCameraModeBIG, Cfg::ThirdPersonConfigBIG>(root, "ThirdPersonCamera");
    AddMode<Modes::DeadCameraMode, Cfg::DeadConfig>(root, "DeadCamera");
    AddMode<Modes::ShopCameraMode>(root, "ShopCamera");
    AddMode<Modes::EmptyCameraMode, Cfg::EmptyConfig>(root, "EmptyCamera");

    Engine::GameObject* rigObject = Engine::GameObject::Create("CameraRig", root);
    rig.camera = Engine::GameObject::Create("MainCamera", rigObject->transform());
    rig.camera->SetTag("MainCamera");
    rig.camera->transform()->SetPosition(at);
    auto* view = rig.camera->AddComponent<Engine::Camera>();
    view->SetFarClipPlane(2500.0f);
    view->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    view->SetBackgroundColor({0.55f, 0.70f, 0.88f, 1.0f});
    rig.camera->AddComponent<Engine::AudioListener>();

    rigObject->AddComponent<Cfg::CollisionConfig>();
    rigObject->AddComponent<Game::Character::CameraCollision>();
    rigObject->AddComponent<Game::Character::CameraEffects::EffectManager>();
    rigObject->AddComponent<CursorLock>();
    rig.manager = rigObject->AddComponent<Game::Character::CameraManager>();
    rig.manager->ViewCamera = view;
    rig.manager->CameraTarget = target;
    rig.manager->ActivateModeOnStart = thirdPerson;
    rig.root->SetActive(true);
    return rig;
}

}  // namespace Content
