#include "game/interface/QualityManager.h"

#include "game/foundation/AppPreferences.h"

#include "engine/render/QualitySettings.h"
#include "engine/services/SystemInfo.h"

namespace Game::UI {

using Game::GlobalComponent::AppPreferences;

int QualityManager::QualityLvl() {
    const int level = Engine::QualitySettings::GetQualityLevel();
    return level >= 7 && level <= 9 ? level - 6 : 0;
}

int QualityManager::DefaultCountPedestrians(int memoryMegabytes) {
    if (memoryMegabytes <= 999) return 2;
    if (memoryMegabytes <= 2000) return 3;
    if (memoryMegabytes <= 3000) return 6;
    if (memoryMegabytes <= 4000) return 8;
    return 11;
}

int QualityManager::CountPedestrians() {
    return AppPreferences::GetInt("MaxCountPedestrians", DefaultCountPedestrians(Engine::SystemInfo::systemMemorySize()));
}

}  // namespace Game::UI
