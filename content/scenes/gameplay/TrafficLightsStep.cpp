// The traffic lights on the city's light places: three bulbs over each pole and an invisible barrier on
// "TrafficPseudoObstacles" across the incoming lanes at the stop line, lit with red. The north-south lights
// run in the opposite phase to the east-west ones, so a junction is never green both ways.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "content/ProjectSettings.h"
#include "content/city/CityGenerator.h"

#include "game/city/traffic/TrafficLight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"

#include <map>
#include <memory>
#include <tuple>

using Game::Traffic::TrafficLight;

namespace Content {

using Engine::GameObject;
using Engine::Vector3;

namespace {

constexpr float kRedTime = 20.0f, kYellowTime = 4.0f, kGreenTime = 20.0f;

GameObject* Bulb(GameObject* pole, const char* name, float height, const Engine::Color& color) {
    static std::map<std::tuple<float, float, float>, std::shared_ptr<Engine::Material>> materials;
    auto& material = materials[{color.r, color.g, color.b}];
    if (!material) {
        material = Engine::Material::Create("Unlit/Color");
        material->SetColor(color);
    }
    GameObject* bulb = GameObject::Create(name, pole->transform());
    bulb->transform()->SetLocalPosition({0, height, 0.4f});
    bulb->transform()->SetLocalScale({0.28f, 0.28f, 0.1f});
    bulb->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMeshes::Get(Engine::PrimitiveType::Sphere));
    bulb->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    return bulb;
}

}  // namespace

bool BuildTrafficLightsStep(GamePlayBuild& build) {
    if (build.city.trafficLightPlaces.empty()) return true;
    static const City::CityLayout layout = City::CityGenerator::Generate();
    const int barrierLayer = ProjectSettings::Layer(TrafficLight::TrafficObstaclesLayerName);
    for (std::size_t i = 0; i < build.city.trafficLightPlaces.size() && i < layout.trafficLights.size(); ++i) {
        GameObject* pole = build.city.trafficLightPlaces[i];
        const City::TrafficLightPlace& place = layout.trafficLights[i];
        const City::Junction& junction = layout.junctions[static_cast<std::size_t>(place.junction)];
        const bool northSouth = place.arm == City::ArmNorth || place.arm == City::ArmSouth;
        // The incoming half of the road, from the kerb beside the pole to the centre line.
        const float across = northSouth ? junction.halfX : junction.halfZ;

        pole->SetActive(false);
        auto* light = pole->AddComponent<TrafficLight>();
        light->RedFirst = northSouth;
        GameObject* red = Bulb(pole, "Red", 3.9f, {1, 0.1f, 0.1f, 1});
        GameObject* yellow = Bulb(pole, "Yellow", 3.6f, {1, 0.85f, 0.1f, 1});
        GameObject* green = Bulb(pole, "Green", 3.3f, {0.1f, 1, 0.2f, 1});
        GameObject* barrier = GameObject::Create("Barrier", pole->transform());
        barrier->SetLayer(barrierLayer);
        barrier->transform()->SetLocalPosition({0.5f + across * 0.5f, 1.0f, 0.0f});
        auto* box = barrier->AddComponent<Engine::BoxCollider>();
        box->SetSize({across, 2.0f, 1.0f});
        // On a kinematic body: a barrier switching with the light is no static geometry of the navigation mesh.
        auto* body = barrier->AddComponent<Engine::RigidBody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        light->LightAndObjects = {
            {TrafficLight::TrafficLightColor::Red, kRedTime, {red, barrier}},
            {TrafficLight::TrafficLightColor::Yellow, kYellowTime, {yellow}},
            {TrafficLight::TrafficLightColor::Green, kGreenTime, {green}},
        };
        pole->SetActive(true);
    }
    return true;
}

}  // namespace Content
