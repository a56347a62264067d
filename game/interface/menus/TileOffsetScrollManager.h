#pragma once
// Scrolls a material's texture along its V axis at scrollSpeed a second (a conveyor, a river).
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <string>

namespace Engine {
class Material;
}

namespace Game::UI {

class TileOffsetScrollManager : public Engine::Behaviour {
    ENGINE_COMPONENT(TileOffsetScrollManager)
public:
    std::shared_ptr<Engine::Material> targetMaterial;
    std::string textureProperty = "_MainTex";
    float scrollSpeed = 1.0f;
    Engine::Vector2 savedOffset;
    Engine::Vector2 currentOffset;
    float newOffsetY = 0.0f;

    void Start() override;
    void Update() override;
};

}  // namespace Game::UI
