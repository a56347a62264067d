#pragma once
// GameInput: base of the input presets, components beside the InputManager that fill its slots every frame.
#include "game/camera/InputFilter.h"
#include "game/camera/InputTypes.h"

#include "engine/core/Behaviour.h"

#include <array>
#include <optional>

namespace Game::Character::Input {

using InputArray = std::array<Input, InputTypeCount>;

class GameInput : public Engine::Behaviour {
    ENGINE_COMPONENT(GameInput)
public:
    // Whether the manager clears the slots before each frame's update.
    bool ResetInputArray() const { return resetInputArray; }
    virtual InputPreset PresetType() const = 0;
    void Awake() override;
    virtual void UpdateInput(InputArray& inputs) = 0;
    // Pushes one movement sample: (0, 0) into the pad filter.
    virtual void UpdateInputMove();

    // Stores the value in the slot and marks it valid, unless the slot is disabled.
    static void SetInput(InputArray& inputs, InputType type, Input::Box value);
    // The nearest hit point through the screen point whose collider the camera collision classes as a
    // collision; nothing when nothing was hit, the origin when only other colliders were.
    static std::optional<Engine::Vector3> FindWaypointPosition(const Engine::Vector2& screenPoint);

protected:
    bool resetInputArray = false;
    InputFilter mouseFilter{10, 0.5f};
    InputFilter padFilter{10, 0.6f};
    float doubleClickTimeout = 0.0f;
};

}  // namespace Game::Character::Input
