#pragma once
// The hero store's price tables and its stored keys (plain preferences, no prefix): the chosen hero
// ("BirdSelect_User"), the owned figures ("Bird1State" …, "1" = owned), the preview dummy's choice and the
// store's small counters. Figures and characters are numbered from 1 (index + 1).
#include "game/foundation/AppPreferences.h"

#include <array>
#include <string>
#include <vector>

namespace Game::Items {

class ST_Constants {
public:
    static constexpr int BirdCount = 23;
    static constexpr int CharacterCount = 16;

    static constexpr const char* BirdSelectKey = "BirdSelect_User";
    static constexpr const char* BirdSelectViewKey = "BirdSelectView_User";
    static constexpr const char* CharacterSelectKey = "CharacterSelect_User";
    static constexpr const char* CharacterSelectViewKey = "CharacterSelectView_User";
    static constexpr const char* StarsKey = "Stars_user";
    static constexpr const char* TrophyKey = "Trophy_user";
    static constexpr const char* RetryKey = "GetStateOfRetry";
    static constexpr const char* SoundKey = "Sound";
    static constexpr const char* MusicKey = "Music";
    static constexpr const char* PickerSelectKey = "PickerSelect_User";
    static constexpr const char* PlayerLevel = "PlayerLevelPlay";

    // Prices in money as decimal digits, by figure number − 1.
    static const std::array<const char*, BirdCount>& BirdPrices();
    static const std::array<const char*, BirdCount>& BirdStates();
    static const std::array<const char*, CharacterCount>& CharacterPrices();
    static const std::array<const char*, CharacterCount>& CharacterStates();

    // The results of the two stats readers: refilled on every call.
    static inline std::vector<std::string> perks;
    static inline std::vector<std::string> Perks2;

    static int getBirdSelect() { return Get(BirdSelectKey); }
    // Not saved.
    static void setBirdSelect(int index) { Set(BirdSelectKey, index); }
    static int getBirdView() { return Get(BirdSelectViewKey); }
    static void setBirdView(int index) { Set(BirdSelectViewKey, index); }
    // Figure n (1 to 23): [price, stored state]; any other n: an empty list.
    static const std::vector<std::string>& getBirdsStats(int n);
    // Stores nothing for n outside 1 to 23.
    static void setBirdsStats(int n, const std::string& state);
    static const std::vector<std::string>& getCharactersStats(int n);
    static void setCharactersStats(int n, const std::string& state);

    static int getCharacterSelect() { return Get(CharacterSelectKey); }
    static void setCharacterSelect(int index) { Set(CharacterSelectKey, index); }
    static int getCharacterViewSelect() { return Get(CharacterSelectViewKey); }
    static void setCharacterViewSelect(int index) { Set(CharacterSelectViewKey, index); }
    static int getPickerSelect() { return Get(PickerSelectKey); }
    static void setPickerSelect(int value) { Set(PickerSelectKey, value); }
    static int getSound() { return Get(SoundKey); }
    static void setSound(int value) { Set(SoundKey, value); }
    static int getMusic() { return Get(MusicKey); }
    static void setMusic(int value) { Set(MusicKey, value); }
    static int GetStateOfRetry() { return Get(RetryKey); }
    static void SetStateOfRetry(int value) { Set(RetryKey, value); }

    static int getStars() { return Get(StarsKey); }
    static void setStars(int value) { Set(StarsKey, value); }
    static void incrementStars(int n) { Set(StarsKey, getStars() + n); }
    static void DecrementStars(int n) { Set(StarsKey, getStars() - n); }
    static void ResetPlayerPreff() { Set(StarsKey, 20000); }
    static int getTrophy() { return Get(TrophyKey); }
    static void setTrophy(int value) { Set(TrophyKey, value); }
    static void incrementTrophy(int n) { Set(TrophyKey, getTrophy() + n); }
    static void DecrementTrophy(int n) { Set(TrophyKey, getTrophy() - n); }

    static int getPlayerLevel() { return Get(PlayerLevel); }
    static void SetPlayerLevel(int n) { Set(PlayerLevel, n); }
    static void IncrementPlayerLevel() { Set(PlayerLevel, getPlayerLevel() + 1); }

private:
    static int Get(const char* key) { return Game::GlobalComponent::AppPreferences::GetInt(key, 0); }
    static void Set(const char* key, int value) { Game::GlobalComponent::AppPreferences::SetInt(key, value); }
};

}  // namespace Game::Items
