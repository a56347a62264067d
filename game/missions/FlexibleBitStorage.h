#pragma once
// A resizable row of flags in the preference store under one key (the rampage's passed disks): Base64 text of
// the packed bytes beside the flag count, so the row can grow or shrink between versions. Every change is saved
// at once.
#include <cstdint>
#include <string>
#include <vector>

namespace Game::Missions {

class FlexibleBitStorage {
public:
    FlexibleBitStorage(int bitCount, std::string key);

    void SetBit(int index, bool value);
    bool GetBit(int index) const;
    void ClearAllBits();
    int GetCurrentBitCount() const { return bitCount; }
    void SaveToPlayerPrefs();

    void LoadFromPlayerPrefs(int newCount);
    void TruncatePlayerPrefsData(int newCount);
    std::vector<std::uint8_t> ConvertBitArrayToByteArray() const;
    static std::vector<bool> ConvertByteArrayToBitArray(const std::vector<std::uint8_t>& bytes, int count);

private:
    std::string DataKey() const { return storageKey + "_BitData"; }
    std::string CountKey() const { return storageKey + "_BitCount"; }
    // The stored flags, or none (with one warning) when the text is no Base64.
    std::vector<bool> ReadStoredBits(int count) const;

    std::vector<bool> bitArray;
    std::string storageKey;
    int bitCount = 0;
};

}  // namespace Game::Missions
