#pragma once
// A stat shown as a whole number.
#include "game/hero/damage/CharacterStatDisplay.h"

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Game::Character::Stats {

class StatText : public CharacterStatDisplay {
    ENGINE_COMPONENT(StatText)
public:
    Engine::Ref<Engine::UI::Text> text;

    // The label set in the editor, else the one on this object; without one it logs and disables the display.
    Engine::UI::Text* Text();

    void UpdateDisplayValue() override;
    void OnChanged(float amount) override { (void)amount; }
};

}  // namespace Game::Character::Stats
