/*
 * Turns touches on the map image into offsets from the map camera. A press stores its place,
 * Update counts how long it is held and gives up on a drag, and a full hold places the user mark;
 * a release clicks the mark under the pointer.
 */
#include "game/interface/hud/TouchPadForUserMark.h"

#include "game/interface/hud/MiniMap.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {

Engine::Vector3 TouchPadForUserMark::PointerOffset(const Engine::Vector2& p) const {
    const Engine::RectTransform* rect = MainRect.Get();
    const MiniMap* map = miniMap.Get();
    const Engine::Camera* camera = map ? map->MiniMapCamera.Get() : nullptr;
    if (!rect || !camera) return Engine::Vector3::zero;
    const Engine::Rect r = rect->rect();
    if (r.width() <= 0.0f || r.height() <= 0.0f) return Engine::Vector3::zero;
    const float size = camera->orthographicSize();
    // The view spans 2 * size units across the rectangle, corrected by the screen's ratio to the
    // ideal resolution. Size 550 on a width of 1000 gives 1.1 units per pixel at the ideal width
    // and 0.55 at twice that.
    const float kx = 2.0f * size / r.width() / (static_cast<float>(Engine::Screen::width()) / resolutionIdeal.x);
    const float ky = 2.0f * size / r.height() / (static_cast<float>(Engine::Screen::height()) / resolutionIdeal.y);
    const Engine::Vector3 at = rect->transform()->position();
    return {(p.x - at.x) * kx, 0.0f, (p.y - at.y) * ky};
}

void TouchPadForUserMark::OnPointerDown(Engine::EventSystems::PointerEventData& eventData) {
    lastPointerPosition = eventData.position();
    // Fixed at the press, so a small drift during the hold does not shift the mark.
    lastMarkPosition = PointerOffset(lastPointerPosition);
    touching = true;
}

void TouchPadForUserMark::OnPointerUp(Engine::EventSystems::PointerEventData& eventData) {
    if (MiniMap* map = miniMap.Get()) map->MarkOnClick(PointerOffset(eventData.position()));
    touching = false;
    touchTimer = 0.0f;
}

void TouchPadForUserMark::Update() {
    if (!touching) return;
    const Engine::Vector3 pointer = Engine::Input::mousePosition();
    const Engine::Vector3 pressed(lastPointerPosition.x, lastPointerPosition.y, 0.0f);
    if (Engine::Vector3::Distance(pointer, pressed) > DraggingTolerance) {
        touching = false;
        touchTimer = 0.0f;
    }
    if (!touching) return;
    if (TouchTime > touchTimer) {
        // The timer grows by 0.01 per frame, so a TouchTime of 0.5 takes about 50 frames.
        touchTimer += 0.01f;
    } else {
        if (MiniMap* map = miniMap.Get()) map->LocateUserMark(lastMarkPosition);
        // Ends the hold, so one press places the mark once.
        touching = false;
        touchTimer = 0.0f;
    }
}

}  // namespace Game::UI
