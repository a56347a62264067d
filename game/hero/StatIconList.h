#pragma once
// The icons and display names of the stats, as the shop's vehicle panel shows them.
#include "game/hero/BaseListScriptable.h"
#include "game/hero/StatsList.h"

#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace Game::Character::Stats {

class StatIcon {
public:
    std::shared_ptr<Engine::Sprite> icon;
    StatsList statType = StatsList::Health;
    std::string statShowName;

    const std::shared_ptr<Engine::Sprite>& Icon() const { return icon; }
    StatsList StatType() const { return statType; }
    const std::string& ShowedName() const { return statShowName; }
};

class StatIconList : public BaseListScriptable<StatIcon> {
public:
    // The first entry of that stat; an empty entry (no icon, Health, no name) when there is none.
    StatIcon GetDefinition(StatsList typeStat) const {
        for (const StatIcon& entry : m_Details) {
            if (entry.statType == typeStat) return entry;
        }
        return StatIcon{};
    }
};

}  // namespace Game::Character::Stats
