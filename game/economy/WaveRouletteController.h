#pragma once
// The wave roulette: its chips, which a progress reset takes back.
namespace Roulette {

class WaveRouletteController {
public:
    // Deletes "ChipsWave" and "ChipsCheetWave" where present, without saving.
    static void Clear();
};

}  // namespace Roulette
