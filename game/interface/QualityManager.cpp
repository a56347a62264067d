/*
 * Maps the engine's quality level to the game's tier and keeps the traffic counts in
 * AppPreferences. A missing vehicle count falls back to the pedestrian count, and that one to a
 * number chosen by device memory. The setters store the count, refresh the slider and then update
 * a live TrafficManager.
 */
#include "game/interface/QualityManager.h"

#include "game/city/traffic/TrafficManager.h"
#include "game/city/traffic/TrafficSlider.h"
#include "game/foundation/AppPreferences.h"

#include "engine/render/QualitySettings.h"
#include "engine/services/SystemInfo.h"

namespace Game::UI {

using Game::GlobalComponent::AppPreferences;

int QualityManager::QualityLvl() {
    const int level = Engine::QualitySettings::GetQualityLevel();
    // Level 8 gives 8 - 6 = 2, while 6 and 10 lie outside the range and give 0.
    return level >= 7 && level <= 9 ? level - 6 : 0;
}

int QualityManager::DefaultCountPedestrians(int memoryMegabytes) {
    // The bounds are inclusive and tested in rising order: 2000 MB gives 3, 2001 MB gives 6.
    if (memoryMegabytes <= 999) return 2;
    if (memoryMegabytes <= 2000) return 3;
    if (memoryMegabytes <= 3000) return 6;
    if (memoryMegabytes <= 4000) return 8;
    return 11;
}

int QualityManager::CountPedestrians() {
    return AppPreferences::GetInt("MaxCountPedestrians", DefaultCountPedestrians(Engine::SystemInfo::systemMemorySize()));
}

// While no vehicle count is stored, a change to the pedestrian count changes this result too.
int QualityManager::CountVehicles() { return AppPreferences::GetInt("MaxCountVehicles", CountPedestrians()); }

void QualityManager::SetCountPedestrians(int count) {
    AppPreferences::SetInt("MaxCountPedestrians", count);
    Game::Traffic::TrafficSlider::UpdteValue();
    if (auto* traffic = Game::Traffic::TrafficManager::TryInstance()) traffic->MaxCountPedestrians = count;
}

void QualityManager::SetCountVehicles(int count) {
    AppPreferences::SetInt("MaxCountVehicles", count);
    Game::Traffic::TrafficSlider::UpdteValue();
    if (auto* traffic = Game::Traffic::TrafficManager::TryInstance()) traffic->MaxCountVehicles = count;
}

}  // namespace Game::UI
