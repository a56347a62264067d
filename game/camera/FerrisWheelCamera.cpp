/*
 * Gathers mouse movement into two clamped angles in Update, then overwrites the object's whole
 * rotation with them in LateUpdate.
 */
#include "game/camera/FerrisWheelCamera.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Game::Character {

void FerrisWheelCamera::Update() {
    currentX = Engine::Mathf::Clamp(currentX + Engine::Input::GetAxis("Mouse X"), minX, maxX);
    currentY = Engine::Mathf::Clamp(currentY - Engine::Input::GetAxis("Mouse Y"), minY, maxY);
}

void FerrisWheelCamera::LateUpdate() {
    // The limits apply before mouseSens: maxY 60 with mouseSens 0.5 stops the tilt at 30 degrees.
    transform()->SetRotation(Engine::Quaternion::Euler(currentY * mouseSens, currentX * mouseSens, 0.0f));
}

}  // namespace Game::Character
