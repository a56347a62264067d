#pragma once
// A display that records what its stat tells it.
#include "game/hero/damage/CharacterStatDisplay.h"

#include <vector>

namespace HeroTest {

class RecordingDisplay : public Game::Character::Stats::CharacterStatDisplay {
    ENGINE_COMPONENT(RecordingDisplay)
public:
    int draws = 0;
    std::vector<float> drawn;
    std::vector<float> changes;

    void UpdateDisplayValue() override {
        ++draws;
        drawn.push_back(current);
    }
    void OnChanged(float amount) override { changes.push_back(amount); }
};

}  // namespace HeroTest
