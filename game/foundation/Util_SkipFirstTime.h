#pragma once
// Hides its object the first two times it is enabled on an install ("Player_FirstTimeOpen" counts them).
#include "engine/core/Behaviour.h"

namespace Game::GlobalComponent {

class Util_SkipFirstTime : public Engine::Behaviour {
    ENGINE_COMPONENT(Util_SkipFirstTime)
public:
    static constexpr const char* FirstTimeOpenKey = "Player_FirstTimeOpen";
    void OnEnable() override;
};

}  // namespace Game::GlobalComponent
