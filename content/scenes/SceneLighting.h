#pragma once
// A scene's lighting and fog, as the editor stores them per scene: applied when the scene wakes, so a scene
// built in load steps does not change the look of the scene still showing while it loads.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/RenderSettings.h"

namespace Content {

class SceneLighting : public Engine::Behaviour {
    ENGINE_COMPONENT(SceneLighting)
public:
    Engine::Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    Engine::Color skyColor{0.2f, 0.2f, 0.2f, 1.0f};
    Engine::Color equatorColor{0.2f, 0.2f, 0.2f, 1.0f};
    Engine::Color groundColor{0.2f, 0.2f, 0.2f, 1.0f};
    bool fog = false;
    Engine::FogMode fogMode = Engine::FogMode::Linear;
    Engine::Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;

    void Awake() override;
};

}  // namespace Content
