#pragma once
// The demo's kill counter: dead zombies and worms, counted; nothing shows the counts.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Game::Character::Demo {

class ZombieHUD : public Engine::Behaviour {
    ENGINE_COMPONENT(ZombieHUD)
public:
    static inline Engine::Ref<ZombieHUD> Instance;

    Engine::Ref<Engine::UI::Text> text;
    int zombies = 0;
    int worms = 0;

    void Awake() override;
};

}  // namespace Game::Character::Demo
