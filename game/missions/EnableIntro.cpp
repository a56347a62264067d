/*
 * Being enabled turns one object on, then the other off; an empty reference is skipped.
 */
#include "game/missions/EnableIntro.h"

#include "engine/core/GameObject.h"

namespace Game::Missions {

void EnableIntro::OnEnable() {
    if (Engine::GameObject* shown = intro.Get()) shown->SetActive(true);
    if (Engine::GameObject* hidden = preIntro.Get()) hidden->SetActive(false);
}

}  // namespace Game::Missions
