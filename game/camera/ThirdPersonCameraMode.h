#pragma once
// A plain follow camera of type ThirdPerson: the camera stands at the target plus `offset` and looks at the
// target. The game selects the big third-person mode; the super powers change this one's offset. Completed
// with the super powers.
#include "game/camera/CameraMode.h"

namespace Game::Character::Modes {

class ThirdPersonCameraMode : public CameraMode {
    ENGINE_COMPONENT(ThirdPersonCameraMode)
public:
    Engine::Vector3 offset = Engine::Vector3(0.5f, 2.0f, 0.0f);

    Modes::Type Type() const override { return Modes::Type::ThirdPerson; }
    void PostUpdate() override;
};

}  // namespace Game::Character::Modes
