#pragma once
// The shop camera: glides (CameraSpeed of the remaining way per frame) to a viewpoint beside the item on
// display, looking at it. It has no parameter sets.
#include "game/camera/CameraMode.h"

namespace Game::Character::Modes {

class ShopCameraMode : public CameraMode {
    ENGINE_COMPONENT(ShopCameraMode)
public:
    float Indent = -2.0f;
    float CameraSpeed = 0.01f;
    Engine::Ref<Engine::GameObject> positionFinder;

    Modes::Type Type() const override { return Modes::Type::Shop; }
    void Init() override;
    void SetCameraTarget(Engine::Transform* target) override;
    void SetCameraConfigMode(const std::string&) override {}
    void GameUpdate() override;
    // Places the viewpoint (made once, "Position Finder") beside the target, looking at it.
    void PositionFinderInit();
};

}  // namespace Game::Character::Modes
