#pragma once
// On the interface root's object: the panels of the upgrade screen, handed to the upgrade manager when a hero
// is set up.
#include "game/hero/UpgradeManager.h"

#include "engine/core/Behaviour.h"

#include <vector>

namespace Game::UI {

class UISetUpHelper : public Engine::Behaviour {
    ENGINE_COMPONENT(UISetUpHelper)
public:
    std::vector<Game::Character::Stats::UpgradePanel> Panels;
};

}  // namespace Game::UI
