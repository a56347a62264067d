#pragma once
// A component without behaviour of its own.
#include "engine/core/Behaviour.h"

namespace Game::GlobalComponent {

class EditorSceneInit : public Engine::Behaviour {
    ENGINE_COMPONENT(EditorSceneInit)
};

}  // namespace Game::GlobalComponent
