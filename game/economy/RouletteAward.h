#pragma once
// Spins paid at an odd survival minute or an odd wave number: none below 3, then 1, 2, 3 (7 to 39), 4 (41 on).
namespace Roulette {

inline int RouletteAward(int oddNumber) {
    if (oddNumber < 3 || oddNumber % 2 == 0) return 0;
    if (oddNumber == 3) return 1;
    if (oddNumber == 5) return 2;
    return oddNumber <= 39 ? 3 : 4;
}

}  // namespace Roulette
