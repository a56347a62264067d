#pragma once
// A component without behaviour of its own.
#include "engine/core/Behaviour.h"

class EditorSceneInit : public Engine::Behaviour {
    ENGINE_COMPONENT(EditorSceneInit)
};
