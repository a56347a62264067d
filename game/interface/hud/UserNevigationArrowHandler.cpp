/*
 * Lays a tiled line through the waypoints when the object is enabled, and leaves it alone until
 * the next enabling.
 */
#include "game/interface/hud/UserNevigationArrowHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Vector2.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

namespace Game::UI {

void UserNevigationArrowHandler::OnEnable() {
    LR = gameObject()->GetComponent<Engine::LineRenderer>();
    Engine::LineRenderer* line = LR.Get();
    if (!line) {
        Engine::Log::Error("No Line Renderer Attached");
        return;
    }
    line->SetTextureMode(Engine::LineTextureMode::Tile);
    line->SetAlignment(Engine::LineAlignment::TransformZ);
    const int count = static_cast<int>(Waypoints.size());
    // The count comes first, since SetPosition below needs its points to exist.
    line->SetPositionCount(count);
    // Tiling grows with the number of waypoints, not with the length of the line: a distance of
    // 1.5 and 4 waypoints give a scale of 6.
    if (auto material = line->material()) material->SetMainTextureScale(Engine::Vector2(distance * static_cast<float>(count), 1.0f));
    // A waypoint gone since authoring keeps the point where the line had it.
    for (int i = 0; i < count; ++i)
        if (Engine::Transform* point = Waypoints[static_cast<std::size_t>(i)].Get()) line->SetPosition(i, point->position());
}

}  // namespace Game::UI
