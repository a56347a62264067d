#include "content/templates/camera/GameCameraRig.h"

#include "content/ProjectSettings.h"

#include "game/camera/CameraCollision.h"
#include "game/camera/CameraEvent2.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CarConfig.h"
#include "game/camera/CollisionConfig.h"
#include "game/camera/CursorLock.h"
#include "game/camera/DeadCameraMode.h"
#include "game/camera/DeadConfig.h"
#include "game/camera/EffectManager.h"
#include "game/camera/EmptyCameraMode.h"
#include "game/camera/EmptyConfig.h"
#include "game/camera/ExplosionCFX.h"
#include "game/camera/Fall.h"
#include "game/camera/FireKick.h"
#include "game/camera/FlyCameraMode.h"
#include "game/camera/FlyConfig.h"
#include "game/camera/InputManager.h"
#include "game/camera/ShopCameraMode.h"
#include "game/camera/Stomp.h"
#include "game/camera/ThirdPersonCameraModeBIG.h"
#include "game/camera/ThirdPersonConfigBIG.h"
#include "game/camera/ThirdPersonInput.h"
#include "game/camera/VehicleCameraMode.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"

using Game::Character::CursorLock;

namespace Content {

namespace Cfg = Game::Character::Config;
namespace Fx = Game::Character::CameraEffects;
namespace Modes = Game::Character::Modes;

namespace {

// The sphere the camera volumes react to, riding on the camera (a kinematic body, so the static volumes
// notice it).
void AddCameraTrigger(Engine::GameObject* camera) {
    Engine::GameObject* trigger = Engine::GameObject::Create("CameraTrigger", camera->transform());
    trigger->SetLayer(ProjectSettings::Layer("CameraTrigger"));
    auto* sphere = trigger->AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(0.3f);
    sphere->SetIsTrigger(true);
    auto* body = trigger->AddComponent<Engine::RigidBody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    trigger->AddComponent<Game::Character::CameraTrigger>();
}

// The effects whose springs and kick the scene tunes; the other kinds are made with their defaults when
// first asked for.
void AddTunedEffects(Engine::GameObject* rig) {
    auto* fall = rig->AddComponent<Fx::Fall>();  // a dip of about half a metre, settled within the second
    fall->Mass = 1.0f;
    fall->Strength = 40.0f;
    fall->Damping = 5.0f;
    fall->Force = 3.0f;
    fall->ForceFrames = 2;
    fall->FadeIn = 0.05f;
    fall->FadeOut = 0.4f;

    auto* stomp = rig->AddComponent<Fx::Stomp>();  // a quick bounce from 0.3 m up
    stomp->Mass = 1.0f;
    stomp->Distance = 0.3f;
    stomp->Strength = 120.0f;
    stomp->Damping = 6.0f;
    stomp->FadeIn = 0.1f;

    auto* blast = rig->AddComponent<Fx::ExplosionCFX>();  // a shove toward the blast and a hard shake
    blast->Mass = 1.0f;
    blast->Distance = 0.5f;
    blast->Strength = 80.0f;
    blast->Damping = 4.0f;
    blast->Size = 2.0f;
    blast->Speed = 25.0f;
    blast->Length = 1.2f;
    blast->FadeIn = 0.05f;
    blast->FadeOut = 0.6f;

    auto* kick = rig->AddComponent<Fx::FireKick>();  // up in 40 ms, settled in a third of a second
    kick->KickTime = 0.04f;
    kick->Length = 0.35f;
}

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
    AddMode<Modes::VehicleCameraMode, Cfg::CarConfig>(root, "VehicleCamera");
    AddMode<Modes::FlyCameraMode, Cfg::FlyConfig>(root, "FlyCamera");

    Engine::GameObject* rigObject = Engine::GameObject::Create("CameraRig", root);
    rig.camera = Engine::GameObject::Create("MainCamera", rigObject->transform());
    rig.camera->SetTag("MainCamera");
    rig.camera->transform()->SetPosition(at);
    auto* view = rig.camera->AddComponent<Engine::Camera>();
    view->SetFarClipPlane(2500.0f);
    view->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    view->SetBackgroundColor({0.55f, 0.70f, 0.88f, 1.0f});
    rig.camera->AddComponent<Engine::AudioListener>();
    // On the view itself: while a screen hides the game camera (the shop) the pointer is free for it.
    rig.camera->AddComponent<CursorLock>();
    // The trauma shake that blows and blasts add to (impulse sources); it moves only the view, under the
    // camera effects, which move the camera itself.
    rig.camera->AddComponent<Engine::CameraShake>();
    AddCameraTrigger(rig.camera);

    rigObject->AddComponent<Cfg::CollisionConfig>();
    rigObject->AddComponent<Game::Character::CameraCollision>();
    rigObject->AddComponent<Fx::EffectManager>();
    AddTunedEffects(rigObject);
    rig.manager = rigObject->AddComponent<Game::Character::CameraManager>();
    rig.manager->ViewCamera = view;
    rig.manager->CameraTarget = target;
    rig.manager->ActivateModeOnStart = thirdPerson;
    rig.root->SetActive(true);
    return rig;
}

}  // namespace Content
