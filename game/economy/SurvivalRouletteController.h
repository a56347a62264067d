#pragma once
// The survival roulette. Only the profile reset's entry exists so far; completed with the items subsystem.
namespace Roulette {

class SurvivalRouletteController {
public:
    // Deletes "ChipsSurvival" and "ChipsCheetSurvival" where present, without saving.
    static void Clear();
};

}  // namespace Roulette
