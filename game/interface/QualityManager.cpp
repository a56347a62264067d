#include "game/interface/QualityManager.h"

#include "engine/render/QualitySettings.h"

int QualityManager::QualityLvl() {
    const int level = Engine::QualitySettings::GetQualityLevel();
    return level >= 7 && level <= 9 ? level - 6 : 0;
}
