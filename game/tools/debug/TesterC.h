#pragma once
// Throws from its frame handler on the first frame and then every 61st, to show that the loop goes on.
#include "engine/core/Behaviour.h"

namespace Game::Tools {

class TesterC : public Engine::Behaviour {
    ENGINE_COMPONENT(TesterC)
public:
    int updatesBeforeException = 0;

    void Start() override { updatesBeforeException = 0; }
    void Update() override { throwExceptionEvery60Updates(); }

private:
    void throwExceptionEvery60Updates();
};

}  // namespace Game::Tools
