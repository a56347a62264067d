#pragma once
// Up to 32 flags kept under two plain preference keys: key + "_BitData" (the bits as decimal text) and
// key + "_BitCount" (the number of flags in use).
#include <string>

namespace Game::GlobalComponent {

class BitStorage {
public:
    int bitData = 0;
    std::string storageKey;
    int currentBitCount = 0;

    // Loads the flags; text under "_BitData" that is not a decimal integer raises ConversionError.
    BitStorage(int bitCount, std::string key);

    void LoadFromPlayerPrefs(int requestedBitCount);
    void SaveToPlayerPrefs();
    // Sets or clears flag index (0 ≤ index < count) and saves; any other index is ignored.
    void SetBit(int index, bool value);
    bool GetBit(int index) const;
    void ClearAllBits();
    void ClearExcessBits(int newBitCount);
    int GetCurrentBitCount() const { return currentBitCount; }
};

}  // namespace Game::GlobalComponent
