// The city with its colliders and navigation areas, the sun, and the scene's lighting and fog.
#include "content/scenes/SceneLighting.h"
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"

namespace Content {

bool BuildCityStep(GamePlayBuild& build) {
    // Stored in the build state because later steps read the hero's start and the street lamps
    // from it.
    build.city = City::CityBuilder::Build();

    Engine::GameObject* sun = Engine::GameObject::Create("Sun");
    sun->transform()->SetRotation(Engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
    auto* light = sun->AddComponent<Engine::Light>();
    light->SetType(Engine::LightType::Directional);
    light->SetColor({1.0f, 0.96f, 0.88f, 1.0f});
    light->SetIntensity(1.0f);
    auto* lighting = sun->AddComponent<SceneLighting>();
    lighting->ambientLight = {0.42f, 0.45f, 0.50f, 1.0f};
    lighting->skyColor = {0.36f, 0.56f, 0.84f, 1.0f};
    lighting->equatorColor = {0.72f, 0.80f, 0.88f, 1.0f};
    lighting->groundColor = {0.40f, 0.38f, 0.35f, 1.0f};
    lighting->fog = true;
    lighting->fogMode = Engine::FogMode::Linear;
    // Same colour as the equator above, so far buildings fade into the horizon without a visible
    // edge.
    lighting->fogColor = {0.72f, 0.80f, 0.88f, 1.0f};
    // Linear fog: none up to 450 m, half at 1425 m and full at 2400 m. That is 100 m short of the
    // main camera's far plane, so geometry is fully fogged before it is clipped.
    lighting->fogStartDistance = 450.0f;
    lighting->fogEndDistance = 2400.0f;
    return true;
}

}  // namespace Content
