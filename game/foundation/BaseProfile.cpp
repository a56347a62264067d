#include "game/foundation/BaseProfile.h"

#include "game/city/FactionsManager.h"
#include "game/economy/PlayerStoreProfile.h"
#include "game/economy/ShopManager.h"
#include "game/economy/SurvivalRouletteController.h"
#include "game/economy/WaveRouletteController.h"
#include "game/economy/WeaponNameList.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/hero/StatsList.h"
#include "game/missions/ArenaTutorial.h"
#include "game/missions/TrainingManager.h"
#include "game/quests/QwestProfileList.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

namespace {

template <typename E>
void AppendMemberNames(std::vector<std::string>& names) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto D) { names.emplace_back(D.name); });
}

}  // namespace

int BaseProfile::StoredLength(std::string_view key) {
    int count = ResolveValue<int>(LengthName(key), 0);
    if (count < 0 || count > MaxStoredArrayLength) {
        // A length no list of the game reaches: damaged data, not a reason to allocate or walk millions of keys.
        Engine::Log::Error("BaseProfile: ignoring stored list length {} under {}", count, FullKey(LengthName(key)));
        return 0;
    }
    return count;
}

void BaseProfile::ClearArray(std::string_view key) {
    int count = StoredLength(key);
    if (count == 0) return;
    for (int i = 0; i < count; ++i) AppPreferences::DeleteKey(FullKey(ElementName(key, i)));
    StoreValue(0, LengthName(key));
}

void BaseProfile::ClearValue(std::string_view key) { AppPreferences::DeleteKey(FullKey(key)); }

bool BaseProfile::HasKey(std::string_view key) { return AppPreferences::HasKey(FullKey(key)); }

void BaseProfile::ClearProfile() { AppPreferences::DeleteAll(); }

void BaseProfile::ClearBaseProfileWithoutSystemSettings() {
    std::vector<std::string> names;
    AppendMemberNames<StatsList>(names);
    AppendMemberNames<WeaponNameList>(names);
    AppendMemberNames<QwestProfileList>(names);
    names.emplace_back("SkipTraining");
    for (const auto& name : names) ClearValue(name);

    TrainingManager::ClearCompletedTrainingsInfo();
    ShopManager::ClearBI(false);
    Game::Shop::PlayerStoreProfile::ClearLoadout();
    Game::Character::CharacterController::FactionsManager::ClearPlayerRelations();
    Game::Character::PlayerInfoManager::ClearPlayerInfo();
    Roulette::SurvivalRouletteController::Clear();
    Roulette::WaveRouletteController::Clear();
    ArenaTutorial::ClearAll();
}

float BaseProfile::SoundVolume() { return static_cast<float>(ResolveValue<double>("SoundVolume", 1.0)); }
void BaseProfile::SetSoundVolume(float value) { StoreValue(static_cast<double>(value), "SoundVolume"); }
float BaseProfile::MusicVolume() { return ResolveValue<float>("MusicVolume", 1.0f); }
void BaseProfile::SetMusicVolume(float value) { StoreValue(value, "MusicVolume"); }
bool BaseProfile::SkipTraining() { return ResolveValue<bool>("SkipTraining", false); }
void BaseProfile::SetSkipTraining(bool value) { StoreValue(value, "SkipTraining"); }
