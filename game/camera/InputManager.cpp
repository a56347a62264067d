/*
 * Keeps the table of input slots and picks the preset that fills it. Awake prepares the slots and
 * selects a preset. From then on GameUpdate clears the slots when the preset asks for it,
 * reselects if the wanted kind has changed, and lets the preset write the table that GetInput
 * reads.
 */
#include "game/camera/InputManager.h"

#include "game/camera/CameraInstance.h"

namespace Game::Character::Input {

namespace {
Engine::Ref<InputManager> g_instance;
}

InputManager* InputManager::Instance() {
    if (InputManager* m = g_instance.Get()) return m;
    InputManager* m = CameraInstance::CreateInstance<InputManager>(ObjectName);
    g_instance = m;
    return m;
}

void InputManager::Awake() {
    g_instance = this;
    for (int i = 0; i < InputTypeCount; ++i) {
        inputs[static_cast<std::size_t>(i)] = Input{};
        inputs[static_cast<std::size_t>(i)].Type = static_cast<InputType>(i);
    }
    SetInputPreset(InputPreset);
    EnableInputGroup(InputGroup::All, true);
}

void InputManager::Start() { MobileInput = true; }

void InputManager::OnDestroy() {
    // Another hub may have taken over the pointer in its Awake, so only the current holder clears
    // it.
    if (g_instance == this) g_instance = nullptr;
}

void InputManager::GameUpdate() {
    IsValid = true;
    GameInput* preset = currInput.Get();
    // Clearing has to come before UpdateInput, or it would invalidate the values just written.
    if (preset && preset->ResetInputArray()) ResetInputArray();
    if (!preset || preset->PresetType() != InputPreset) {
        // If no component of the wanted kind exists this changes nothing: an earlier preset goes
        // on filling the slots, and the search is repeated next frame.
        SetInputPreset(InputPreset);
        preset = currInput.Get();
    }
    if (preset) preset->UpdateInput(inputs);
}

const Input& InputManager::GetInput(InputType type) const {
    const int i = static_cast<int>(type);
    if (i < 0 || i >= InputTypeCount) throw Engine::Error("input slot " + std::to_string(i) + " is outside 0..19");
    return inputs[static_cast<std::size_t>(i)];
}

void InputManager::SetInputPreset(PresetKind preset) {
    GameInputs.clear();
    for (GameInput* g : GetComponents<GameInput>()) GameInputs.emplace_back(g);
    for (const Engine::Ref<GameInput>& g : GameInputs) {
        GameInput* candidate = g.Get();
        if (candidate && candidate->PresetType() == preset) {
            currInput = candidate;
            InputPreset = preset;
            return;
        }
    }
}

void InputManager::EnableInputGroup(InputGroup group, bool enable) {
    const auto set = [&](int from, int to) {
        for (int i = from; i <= to; ++i) inputs[static_cast<std::size_t>(i)].Enabled = enable;
    };
    switch (group) {
        case InputGroup::CameraMove: set(0, 5); break;
        case InputGroup::Character:
            set(6, 17);
            set(19, 19);
            break;
        case InputGroup::All: set(0, InputTypeCount - 1); break;
        case InputGroup::None: break;
    }
}

void InputManager::ResetInputArray() {
    // Only Valid is cleared; Value, Type and Enabled survive.
    for (Input& slot : inputs) slot.Valid = false;
}

void InputManager::SetHorizontalInput() {
    if (GameInput* preset = currInput.Get()) preset->UpdateInputMove();
}

}  // namespace Game::Character::Input
