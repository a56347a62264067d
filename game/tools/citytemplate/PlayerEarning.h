#pragma once
// The city template's money display over the "coins" counter (shared with the spin wheel and the menu's weapon
// choice); a device without the key starts with 1000.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Game::Tools {

class PlayerEarning : public Engine::Behaviour {
    ENGINE_COMPONENT(PlayerEarning)
public:
    static inline Engine::Ref<PlayerEarning> Instance;
    static constexpr const char* CoinsKey = "coins";
    static constexpr int FirstCoins = 1000;

    Engine::Ref<Engine::UI::Text> playerEarning;

    void Awake() override;
    void UpdateEarning();
};

}  // namespace Game::Tools
