#pragma once
// InputManager: the camera rig's input hub. Once per frame, before the camera mode runs, the active preset
// (a GameInput beside it; the game uses ThirdPersonInput) turns the virtual axes and buttons into the 20
// typed slots that the hero, the camera modes and the vehicles read. A slot is valid only in the frame its
// preset wrote it; a slot of a disabled group takes no writes and reads as its default.
#include "game/camera/GameInput.h"
#include "game/camera/InputTypes.h"

#include "game/foundation/KessaErrors.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Error.h"
#include "engine/core/Ref.h"

#include <string>
#include <variant>
#include <vector>

namespace Game::Character::Input {

using PresetKind = InputPreset;

class InputManager : public Engine::Behaviour {
    ENGINE_COMPONENT(InputManager)
public:
    static constexpr float DoubleClickTimeout = 0.25f;
    static constexpr const char* ObjectName = "CameraInput";

    bool FilterInput = true;
    PresetKind InputPreset = PresetKind::ThirdPerson;
    bool MobileInput = false;
    bool IsValid = false;

    // The live hub, else the one on the camera root's "CameraInput" child, made on demand.
    static InputManager* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The frame's refresh of the slots (called by the camera manager at the start of every frame).
    void GameUpdate();

    // The slot record (Engine::Error for a type outside 0..19).
    const Input& GetInput(InputType type) const;
    // The slot's value when it is valid, else the default; a value of another type raises InvalidCastError.
    template <typename T>
    T GetInput(InputType type, T defaultValue) const {
        const Input& slot = GetInput(type);
        if (!slot.Valid) return defaultValue;
        if (const T* v = std::get_if<T>(&slot.Value)) return *v;
        throw GlobalComponent::InvalidCastError("input slot " + std::to_string(static_cast<int>(type)) + " holds another type");
    }
    bool GetInput2(InputType type, bool defaultValue) const { return GetInput<bool>(type, defaultValue); }
    const InputArray& GetInputArray() const { return inputs; }
    GameInput* GetInputPresetCurrent() const { return currInput.Get(); }

    // Makes the first preset of that kind active (and the kind the wanted one); none of that kind: nothing.
    void SetInputPreset(PresetKind preset);
    // CameraMove = slots 0-5, Character = 6-17 and 19 (InputLast is in no group), All, None.
    void EnableInputGroup(InputGroup group, bool enable);
    void ResetInputArray();
    // The active preset pushes one movement sample into its filters.
    void SetHorizontalInput();

private:
    InputArray inputs{};
    std::vector<Engine::Ref<GameInput>> GameInputs;
    Engine::Ref<GameInput> currInput;
};

}  // namespace Game::Character::Input
