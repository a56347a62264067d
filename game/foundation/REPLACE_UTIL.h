#pragma once
// An editor helper that holds a template and placement points; its operation does nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::GlobalComponent {

class REPLACE_UTIL : public Engine::Behaviour {
    ENGINE_COMPONENT(REPLACE_UTIL)
public:
    Engine::Ref<Engine::GameObject> prefab;
    Engine::Ref<Engine::Transform> placePointsPar;

    void RUVO() {}
};

}  // namespace Game::GlobalComponent
