#pragma once
// The city template's arrest bar holder; it has no behaviour (nothing sets Instace).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Game::Tools {

class Busted : public Engine::Behaviour {
    ENGINE_COMPONENT(Busted)
public:
    static inline Engine::Ref<Busted> Instace;

    float bustedSpeed = 0.0f;
    Engine::Ref<Engine::UI::Image> bustedBar;
    bool isBusting = false;

};

}  // namespace Game::Tools
