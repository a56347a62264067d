/*
 * Converts an interface point to screen space and back through one camera, leaving the object
 * alone when a reference is missing.
 */
#include "game/interface/FromUI_to_3d.h"

#include "engine/core/Transform.h"

namespace Game::UI {

void FromUI_to_3d::Start() {
    Engine::GameObject* object = Obj3D.Get();
    Engine::RectTransform* point = uiPoint.Get();
    Engine::Camera* camera = camera_.Get();
    if (!object || !point || !camera) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(point->transform()->position());
    // The whole vector is handed on, z included, so the object's depth comes from the interface
    // point.
    object->transform()->SetPosition(camera->ScreenToWorldPoint(screen));
}

}  // namespace Game::UI
