// What the game camera shows on top of the picture: the underwater look (the hero's surface sensor feeds it), the
// speed lines in front of the camera, the per-layer culling distances (props go before buildings), the pen-drawing
// filter (off until something turns it on) and the street-light job over the city's lamp posts.
#include "content/ProjectSettings.h"
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "game/interface/quality/LayerCullingScript.h"
#include "game/interface/quality/LightPoleSingle.h"
#include "game/interface/quality/LightPolesManager.h"
#include "game/interface/quality/PostEffectDrawingCrosshatch.h"
#include "game/interface/quality/SpeedEffect.h"
#include "game/interface/quality/UnderwaterEffect.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Shader.h"

#include <array>
#include <string>

namespace Content {

namespace {

using Engine::GameObject;

// Just outside the view at rest (the holder's lines 2 m ahead), well inside it at speed (6 m ahead).
constexpr std::array<Engine::Vector2, 6> kLineSpots = {{{2.7f, 0.9f}, {2.7f, -0.9f}, {-2.7f, 0.9f}, {-2.7f, -0.9f},
                                                        {0.0f, 1.6f}, {0.0f, -1.6f}}};
// Props and small movable things are culled nearer than the view distance; the rest go to the far plane.
constexpr int kPropDistance = 120;
constexpr int kSmallDynamicDistance = 90;

// A strand of light: unlit white, a little transparent, drawn after the scene.
std::shared_ptr<Engine::Material> LineMaterial() {
    static const std::shared_ptr<Engine::Material> material = [] {
        auto m = Engine::Material::Create("Unlit/Transparent");
        m->SetColor("_Color", {1.0f, 1.0f, 1.0f, 0.35f});
        return m;
    }();
    return material;
}

void SpeedLines(Engine::Camera& camera) {
    GameObject* holder = GameObject::Create("SpeedLines", camera.transform());
    holder->transform()->SetLocalPosition({0.0f, 0.0f, -8.0f});
    auto* effect = holder->AddComponent<Game::GlobalComponent::SpeedEffect>();
    for (std::size_t i = 0; i < kLineSpots.size(); ++i) {
        GameObject* line = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
        line->SetName("Line" + std::to_string(i));
        line->transform()->SetParent(holder->transform(), false);
        line->transform()->SetLocalPosition({kLineSpots[i].x, kLineSpots[i].y, 10.0f});
        line->transform()->SetLocalScale({0.02f, 0.02f, 1.0f});
        line->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(LineMaterial());
        effect->lines.emplace_back(line->transform());
    }
}

void LayerCulling(Engine::Camera& camera) {
    auto* culling = camera.gameObject()->AddComponent<Game::GlobalComponent::LayerCullingScript>();
    culling->mCamera = &camera;
    culling->layerDistances.assign(Game::GlobalComponent::LayerCullingScript::LayerCount, 0);
    culling->layerDistances[static_cast<std::size_t>(ProjectSettings::Layer("SimpleStaticObject"))] = kPropDistance;
    culling->layerDistances[static_cast<std::size_t>(ProjectSettings::Layer("SmallDynamic"))] = kSmallDynamicDistance;
}

void StreetLights(GamePlayBuild& build) {
    GameObject* managerObject = GameObject::Create("LightPolesManager", build.managers->transform());
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<LightPolesJob::LightPolesManager>();
    for (GameObject* lamp : build.city.streetLights)
        manager->poles.emplace_back(lamp->AddComponent<LightPolesJob::LightPoleSingle>());
    managerObject->SetActive(true);
}

}  // namespace

bool BuildCameraEffectsStep(GamePlayBuild& build) {
    Engine::Camera* camera = build.camera ? build.camera->GetComponent<Engine::Camera>() : nullptr;
    if (!camera || !build.managers) throw Engine::Error("the camera effects need the game camera: put their step after \"camera\"");
    auto* underwater = GameObject::Create("UnderwaterEffect", build.managers->transform())
                           ->AddComponent<Game::GlobalComponent::UnderwaterEffect>();
    underwater->FogColor = {0.06f, 0.27f, 0.36f, 1.0f};
    underwater->afterWaterCamFlags = camera->clearFlags();
    SpeedLines(*camera);
    LayerCulling(*camera);
    auto* crosshatch = camera->gameObject()->AddComponent<Game::PostEffect::PostEffectDrawingCrosshatch>();
    crosshatch->SetEnabled(false);
    StreetLights(build);
    return true;
}

}  // namespace Content
