#pragma once
// Loads the resource "binary.fun" and writes its text to the engine log; a missing resource raises at start.
#include "engine/core/Behaviour.h"

namespace Game::GlobalComponent {

class FileDataLoad : public Engine::Behaviour {
    ENGINE_COMPONENT(FileDataLoad)
public:
    void Start() override;
};

}  // namespace Game::GlobalComponent
