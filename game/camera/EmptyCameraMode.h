#pragma once
// The empty camera: leaves the camera where it is (a cutscene moves it).
#include "game/camera/CameraMode.h"

namespace Game::Character::Modes {

class EmptyCameraMode : public CameraMode {
    ENGINE_COMPONENT(EmptyCameraMode)
public:
    Modes::Type Type() const override { return Modes::Type::None; }
    void Init() override;
};

}  // namespace Game::Character::Modes
