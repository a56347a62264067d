/*
 * Follows the first touch from its start to its end to tell a tap from a drag, and sends a tap as
 * a ray from the camera into the world to place the pin. Enabling and disabling the component also
 * switches the indicator.
 */
#include "game/tools/citytemplate/GuidanceIcon.h"

#include "game/city/world/ZudoroController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

namespace Game::Tools {

using Engine::TouchPhase;

void GuidanceIcon::OnEnable() {
    if (indicator) indicator->SetActive(false);
}

void GuidanceIcon::OnDisable() {
    // The indicator comes back only if a pin is currently set to show.
    if (indicator && LocationIcon && LocationIcon->gameObject()->activeSelf()) indicator->SetActive(true);
}

void GuidanceIcon::Update() {
    if (Engine::Input::touchCount() == 0) return;
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    switch (touch.phase()) {
        case TouchPhase::Began:
            mouseDownPos = touch.position();
            isDragging = false;
            break;
        case TouchPhase::Moved:
            // Measured from where the touch began, and kept once set, so a finger that returns to
            // its start still counts as dragging.
            if (!isDragging && (touch.position() - mouseDownPos).magnitude() > DragPixels) isDragging = true;
            break;
        case TouchPhase::Ended:
            if (!isDragging) Tap(touch.position());
            isDragging = false;
            break;
        default:
            break;
    }
}

void GuidanceIcon::Tap(const Engine::Vector2& at) {
    if (!cam || !LocationIcon) return;
    Engine::RaycastHit hit;
    // A tap that hits nothing leaves the pin as it was.
    if (!Engine::Physics::Raycast(cam->ScreenPointToRay(Engine::Vector3(at.x, at.y, 0)), hit)) return;
    Game::World::ZudoroController* manager = Game::World::ZudoroController::manager.Get();
    if (!manager || !manager->player) {
        Engine::Log::Warning("GuidanceIcon: no city template manager with a player; no pin");
        return;
    }
    LocationIcon->SetPosition(hit.point());
    // A tap near the player moves the pin as well but hides it.
    const bool far = Engine::Vector3::Distance(hit.point(), manager->player->position()) > NearPlayer;
    LocationIcon->gameObject()->SetActive(far);
}

}  // namespace Game::Tools
