#pragma once
// Link buttons of the menu: the developer's store page and the privacy page (both settings).
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"

#include <string>

namespace Game::UI {

class MoreLinks : public Engine::Behaviour {
    ENGINE_COMPONENT(MoreLinks)
public:
    std::string moreGamesLink;
    std::string privacyPolicyLink;

    void moreGames();
    void privacyPolicy();
    void youtube() {}

    static void DeclareMessages(Engine::MessageTable& table);
};

}  // namespace Game::UI
