/*
 * One signed speed turns all the listed transforms every frame: a non-zero axis sets it directly,
 * otherwise it is blended back to the idle speed. Start's snapshot pairs with RotatableTransforms
 * by index, so the list must keep its order afterwards.
 */
#include "game/economy/PreviewRotator.h"

#include "game/camera/Controls.h"

#include "engine/math/Mathf.h"

namespace Game::Shop {

void PreviewRotator::Start() {
    defaultRotations.clear();
    // An empty reference still gets an entry, so later indices stay aligned.
    for (const Engine::Ref<Engine::Transform>& t : RotatableTransforms)
        defaultRotations.push_back(t.Get() ? t->localRotation() : Engine::Quaternion::identity);
}

void PreviewRotator::Update() {
    const float h = Game::Character::Controls::GetAxis(Game::Character::Controls::HorizontalR);
    drug = -h;
    if (h != 0.0f) {
        x = 0.0f;
        startRotationSpeed = rotationSpeed = h * kDragSpeed;
    } else if (rotationSpeed != normalRotationSpeed) {
        // Released at -150, the speed is -74.95 after 50 frames; Clamp01 holds the blend once x
        // passes 1.
        x += kEaseStep;
        rotationSpeed = startRotationSpeed + (normalRotationSpeed - startRotationSpeed) * Engine::Mathf::Clamp01(x);
    }
    for (const Engine::Ref<Engine::Transform>& t : RotatableTransforms)
        if (Engine::Transform* turned = t.Get()) turned->Rotate(Engine::Vector3::up, rotationSpeed);
}

void PreviewRotator::ResetRotators() {
    rotationSpeed = normalRotationSpeed;
    // Before Start has recorded them, only the rotations recorded so far come back.
    for (std::size_t i = 0; i < defaultRotations.size() && i < RotatableTransforms.size(); ++i)
        if (Engine::Transform* t = RotatableTransforms[i].Get()) t->SetLocalRotation(defaultRotations[i]);
}

}  // namespace Game::Shop
