#include "game/economy/PP2.h"

#include "game/foundation/AppPreferences.h"

namespace Game::Shop {

using Game::GlobalComponent::AppPreferences;

std::string PP2::KindKey(const char* stem, int kind) {
    return std::string(stem) + std::to_string(prefixKey) + ruvoKey + std::to_string(kind);
}

std::string PP2::OptionKey(const char* stem, int kind, int index) {
    return KindKey(stem, kind) + "_" + std::to_string(index);
}

void PP2::set(int kind, int index) { AppPreferences::SetInt(KindKey("s", kind), index); }
int PP2::get(int kind) { return AppPreferences::GetInt(KindKey("s", kind), 0); }
void PP2::setEquip(int kind, int index) { AppPreferences::SetInt(KindKey("sEquip", kind), index); }
int PP2::getEquipped(int kind) { return AppPreferences::GetInt(KindKey("sEquip", kind), 0); }
void PP2::setSecondEquip(int kind, int index) { AppPreferences::SetInt(KindKey("s2Equip", kind), index); }
int PP2::getSecondEquipped(int kind) { return AppPreferences::GetInt(KindKey("s2Equip", kind), 0); }
void PP2::setItemUnlock(int kind, int index) { AppPreferences::SetInt(OptionKey("lock_", kind, index), UnlockedValue); }
bool PP2::getItemUnlockStatus(int kind, int index) { return AppPreferences::GetInt(OptionKey("lock_", kind, index), 0) == UnlockedValue; }
int PP2::getItemWatchVideos(int kind, int index) { return AppPreferences::GetInt(OptionKey("wrVideos_", kind, index), 0); }
void PP2::incrItemWatchVideos(int kind, int index) {
    AppPreferences::SetInt(OptionKey("wrVideos_", kind, index), getItemWatchVideos(kind, index) + 1);
}

}  // namespace Game::Shop
