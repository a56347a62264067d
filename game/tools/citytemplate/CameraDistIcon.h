#pragma once
// The city template's billboard sign: every tenth frame it faces the player and grows with his distance
// (height = distance / 6, kept within minY..maxY). Needs the template's manager.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace Game::Tools {

class CameraDistIcon : public Engine::Behaviour {
    ENGINE_COMPONENT(CameraDistIcon)
public:
    static constexpr float Width = 2.5f;

    Engine::Ref<Engine::SpriteRenderer> sp;
    float dist = 0.0f;
    float minY = 3.0f;
    float maxY = 10.0f;

    void Update() override;
};

}  // namespace Game::Tools
