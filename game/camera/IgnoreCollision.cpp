/*
 * Turns on projection for the character joints found under the object at Awake, and tells whether
 * the marker applies to a camera mode; joints added later are not touched.
 */
#include "game/camera/IgnoreCollision.h"

#include "engine/physics/Joint.h"

#include <algorithm>

namespace Game::Character {

void IgnoreCollision::Awake() {
    for (Engine::CharacterJoint* joint : GetComponentsInChildren<Engine::CharacterJoint>(true)) joint->SetEnableProjection(true);
}

bool IgnoreCollision::AppliesTo(Game::Character::Modes::Type mode) const {
    return NeededCameraMods.empty() || std::find(NeededCameraMods.begin(), NeededCameraMods.end(), mode) != NeededCameraMods.end();
}

}  // namespace Game::Character
