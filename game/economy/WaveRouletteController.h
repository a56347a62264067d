#pragma once
// The wave roulette. Only the profile reset's entry exists so far; completed with the items subsystem.
namespace Roulette {

class WaveRouletteController {
public:
    // Deletes "ChipsWave" and "ChipsCheetWave" where present, without saving.
    static void Clear();
};

}  // namespace Roulette
