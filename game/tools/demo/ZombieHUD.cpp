/*
 * Registers itself in Instance, where a dying zombie finds the counter to raise.
 */
#include "game/tools/demo/ZombieHUD.h"

#include "engine/core/GameObject.h"

namespace Game::Character::Demo {

void ZombieHUD::Awake() {
    Instance = this;
    if (!text) text = GetComponent<Engine::UI::Text>();
}

}  // namespace Game::Character::Demo
