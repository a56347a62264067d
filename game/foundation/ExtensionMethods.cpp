#include "game/foundation/ExtensionMethods.h"

namespace Game::GlobalComponent {

void ExtensionMethods::DestroyChildrens(Engine::Transform* transform) {
    if (!transform) return;
    while (transform->childCount() > 0) {
        Engine::Transform* child = transform->GetChild(0);
        // Detaching lowers childCount at once; destruction waits for the frame's end, so without
        // this the loop would not finish.
        child->SetParent(nullptr, true);
        Engine::Destroy(child->gameObject());
    }
}

}  // namespace Game::GlobalComponent
