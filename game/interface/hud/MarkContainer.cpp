/*
 * Ties a screen mark's view to its target and applies a kind's settings to both view and record.
 * SetupMark can be called again to change the kind, and FreeResources ends the view's life.
 */
#include "game/interface/hud/MarkContainer.h"

#include "game/interface/hud/MarkListBase.h"
#include "game/interface/hud/UIMarkViewBase.h"

#include "engine/core/GameObject.h"

namespace Game::GlobalComponent {

MarkContainer::MarkContainer(UIMarkViewBase* view, Engine::Transform* markTarget, const MarkDetails& details)
    : mark(view), target(markTarget) {
    SetupMark(details);
}

void MarkContainer::SetupMark(const MarkDetails& details) {
    if (UIMarkViewBase* view = mark.Get()) {
        view->SetIconSprite(details.icon);
        view->SetIconColor(details.color);
        view->transform()->SetLocalScale(details.scale);
    }
    // These are set even without a view, and the 2D offset gets a zero z.
    MinDistanceView = details.hideDistance;
    offset = Engine::Vector3(details.offset.x, details.offset.y, 0.0f);
}

void MarkContainer::FreeResources() {
    if (UIMarkViewBase* view = mark.Get()) Engine::Destroy(view->gameObject());
    // Cleared so that a second call finds no view and destroys nothing.
    mark = nullptr;
}

}  // namespace Game::GlobalComponent
