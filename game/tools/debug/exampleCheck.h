#pragma once
// Logs its object's creation, start and enabling, each in its own colour.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace Game::Tools {

class exampleCheck : public Engine::Behaviour {
    ENGINE_COMPONENT(exampleCheck)
public:
    Engine::Color clrAwake = Engine::Color::white;
    Engine::Color clrStart = Engine::Color::white;
    Engine::Color clrOnEnable = Engine::Color::white;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
};

}  // namespace Game::Tools
