#pragma once
// The survival roulette: its chips, which a progress reset takes back.
namespace Roulette {

class SurvivalRouletteController {
public:
    // Deletes "ChipsSurvival" and "ChipsCheetSurvival" where present, without saving.
    static void Clear();
};

}  // namespace Roulette
