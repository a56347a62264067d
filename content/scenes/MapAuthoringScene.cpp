/*
 * Puts together the city, a sun with its ambient light, a flat UI rectangle that marks the
 * minimap's area, and a separate camera object for the snapshot. The rectangle and the camera are
 * not linked here by any pointer; each carries its own component for its part of the work.
 */
#include "content/scenes/MapAuthoringScene.h"

#include "content/city/CityBuilder.h"
#include "content/scenes/SceneLighting.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/hud/WorldSpaceForMiniMap.h"
#include "game/tools/editor/SnapShotForMiniMap.h"

namespace Content::MapAuthoringScene {

using Engine::GameObject;

void Build() {
    City::CityBuilder::Build();
    GameObject* sun = GameObject::Create("Sun");
    // Tilts the light 50 degrees downwards and turns it 30 degrees to the side, so shadows fall at
    // an angle to the world's axes.
    sun->transform()->SetRotation(Engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
    auto* light = sun->AddComponent<Engine::Light>();
    light->SetType(Engine::LightType::Directional);
    light->SetColor({1.0f, 0.96f, 0.88f, 1.0f});
    // The other lighting fields keep their defaults, so fog is off in this scene.
    sun->AddComponent<SceneLighting>()->ambientLight = {0.55f, 0.55f, 0.6f, 1.0f};

    // Lying flat: its local z points down, so a point at local z -h stands h above it.
    Engine::RectTransform* world = Engine::RectTransform::Create("MiniMapWorld");
    // Centred on the origin, the square covers -500 to 500 on both ground axes.
    world->SetSizeDelta({1000.0f, 1000.0f});
    world->transform()->SetPosition({0, 0, 0});
    world->transform()->SetEulerAngles({90, 0, 0});
    world->gameObject()->AddComponent<Game::MiniMap::WorldSpaceForMiniMap>();

    GameObject* capture = GameObject::Create("MiniMapSnapshot");
    capture->transform()->SetPosition({0, 0, -400});
    auto* camera = capture->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetFarClipPlane(1000.0f);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.10f, 0.16f, 0.22f, 1.0f});
    camera->SetEnabled(false);
    capture->AddComponent<Game::Tools::SnapShotForMiniMap>();
}

}  // namespace Content::MapAuthoringScene
