#pragma once
// Base of the components that show one CharacterStat (a bar, a number, a bar over an NPC).
#include "engine/core/Behaviour.h"

namespace Game::Character::Stats {

class CharacterStatDisplay : public Engine::Behaviour {
    ENGINE_COMPONENT(CharacterStatDisplay)
public:
    float current = 0.0f;
    float max = 100.0f;
    // Redraw every SlowUpdateRate seconds, the first time one period after creation.
    bool DoSlowUpdate = false;
    float SlowUpdateRate = 0.5f;

    static void DeclareMessages(Engine::MessageTable& table);

    // A positive max replaces max; then current is set as SetCurrent does.
    void Setup(float maxValue, float currentValue);
    // current = value clamped to 0 … max while max is above 0, else the raw value; then redraws.
    void SetCurrent(float value);
    // A positive value replaces max; nothing is redrawn.
    void SetMax(float value);
    void SlowUpdate() { UpdateDisplayValue(); }

    // Draws current of max.
    virtual void UpdateDisplayValue() = 0;
    // The stat changed by amount (the requested amount, not the clamped difference).
    virtual void OnChanged(float amount) = 0;

    void Awake() override;
};

}  // namespace Game::Character::Stats
