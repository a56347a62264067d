/*
 * Keeps the shown amount inside its range and asks the subclass to draw it, either when the amount
 * is set or on a repeating timer that Awake starts.
 */
#include "game/hero/damage/CharacterStatDisplay.h"

#include "engine/core/Messages.h"

namespace Game::Character::Stats {

void CharacterStatDisplay::DeclareMessages(Engine::MessageTable& table) {
    table.Add("SlowUpdate", &CharacterStatDisplay::SlowUpdate);
}

void CharacterStatDisplay::Setup(float maxValue, float currentValue) {
    if (maxValue > 0.0f) max = maxValue;
    // Runs after the maximum is replaced because it clamps against it: Setup(200, 150) over a max
    // of 100 stores 150, not 100.
    SetCurrent(currentValue);
}

void CharacterStatDisplay::SetCurrent(float value) {
    if (max > 0.0f) value = value < 0.0f ? 0.0f : (value > max ? max : value);
    current = value;
    UpdateDisplayValue();
}

void CharacterStatDisplay::SetMax(float value) {
    if (value > 0.0f) max = value;
}

void CharacterStatDisplay::Awake() {
    if (DoSlowUpdate) InvokeRepeating("SlowUpdate", SlowUpdateRate, SlowUpdateRate);
}

}  // namespace Game::Character::Stats
