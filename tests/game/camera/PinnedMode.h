#pragma once
// A camera mode for tests: puts the camera at a fixed pose every frame (moving it at `velocity`), or,
// unpinned, leaves it alone; its parameter store is the one beside it, if any.
#include "game/camera/CameraMode.h"
#include "game/camera/Config.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

class PinnedMode : public Game::Character::Modes::CameraMode {
    ENGINE_COMPONENT(PinnedMode)
public:
    bool pin = true;
    Engine::Vector3 position = Engine::Vector3(0, 10, -5);
    Engine::Vector3 euler = Engine::Vector3(20, 30, 0);
    Engine::Vector3 velocity;

    Game::Character::Modes::Type Type() const override { return Game::Character::Modes::Type::Orbit; }
    void Init() override {
        CameraMode::Init();
        config = GetComponent<Game::Character::Config::Config>();
    }
    void PostUpdate() override {
        position += velocity * Engine::Time::deltaTime();
        if (!pin) return;
        cameraTransform()->SetPosition(position);
        cameraTransform()->SetRotation(Engine::Quaternion::Euler(euler));
    }
};
