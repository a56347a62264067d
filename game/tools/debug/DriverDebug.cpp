#include "game/tools/debug/DriverDebug.h"

#include "engine/core/GameObject.h"

namespace Game::Tools {

void DriverDebug::OnEnable() {
    if (Engine::Transform* placed = target.Get()) placed->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

}  // namespace Game::Tools
