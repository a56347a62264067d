/*
 * Turns an object about z as a scrollbar moves: Start subscribes RotateObject, which maps the
 * value linearly, so 0.25 between 0 and 360 degrees gives 90.
 */
#include "game/interface/ScrollbarRotation.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace Game::UI {

void ScrollbarRotation::Start() {
    // Taken once, so a later change to maxRotation does not reach the dial.
    rotationRange = maxRotation - minRotation;
    if (Engine::UI::Scrollbar* bar = scrollbar.Get())
        bar->onValueChanged().AddListener(Engine::Delegate<float>(this, &ScrollbarRotation::RotateObject));
}

void ScrollbarRotation::RotateObject(float value) {
    if (Engine::GameObject* object = objectToRotate.Get())
        object->transform()->SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, minRotation + rotationRange * value));
}

}  // namespace Game::UI
