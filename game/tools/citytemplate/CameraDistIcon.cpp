/*
 * Turns the sign to the player and sizes it by his distance, reading him through the shared
 * manager.
 */
#include "game/tools/citytemplate/CameraDistIcon.h"

#include "game/city/world/ZudoroController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Game::Tools {

void CameraDistIcon::Update() {
    if (Engine::Time::frameCount() % 10 != 0) return;
    Game::World::ZudoroController* manager = Game::World::ZudoroController::manager.Get();
    if (!manager || !manager->player) return;
    Engine::Transform* player = manager->player.Get();
    transform()->LookAt(player);
    // With the default bounds a distance of 30 gives 5, while 12 gives 2 and is raised to 3.
    dist = Engine::Mathf::Clamp(Engine::Vector3::Distance(transform()->position(), player->position()) / 6.0f, minY, maxY);
    if (sp) sp->SetSize({Width, dist});
}

}  // namespace Game::Tools
