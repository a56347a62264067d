/*
 * Registers the button handlers by name; moreGames and privacyPolicy each pass their configured
 * string straight to Application::OpenURL.
 */
#include "game/interface/menus/MoreLinks.h"

#include "engine/core/Application.h"

namespace Game::UI {

void MoreLinks::DeclareMessages(Engine::MessageTable& table) {
    table.Add("moreGames", &MoreLinks::moreGames);
    table.Add("privacyPolicy", &MoreLinks::privacyPolicy);
    table.Add("youtube", &MoreLinks::youtube);
}

void MoreLinks::moreGames() { Engine::Application::OpenURL(moreGamesLink); }

void MoreLinks::privacyPolicy() { Engine::Application::OpenURL(privacyPolicyLink); }

}  // namespace Game::UI
