#pragma once
// The body and accessory slots the clothes system fills, and the renderers of a model's body slots.
#include "engine/core/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Game::Character::CharacterController {

enum class SkinSlot {
    Head = 0, Face = 1, Body = 2, Arms = 3, Forearms = 4, Hands = 5, Thighs = 6, Shins = 7, Foots = 8, ExternalBody = 9,
    ExternalFoots = 10, ExternalForearms = 11,
    Hat = 100, Glass = 101, Mask = 102, LeftBracelet = 103, RightBracelet = 104, LeftHuckle = 105, RightHuckle = 106,
    LeftPalm = 107, RightPalm = 108, LeftToe = 109, RightToe = 110,
};

class SlotRenderer {
public:
    Engine::Ref<Engine::SkinnedMeshRenderer> HeadRenderer;
    Engine::Ref<Engine::SkinnedMeshRenderer> FaceRenderer;
    Engine::Ref<Engine::SkinnedMeshRenderer> BodyRenderer;
    Engine::Ref<Engine::SkinnedMeshRenderer> ArmsRenderer;
    Engine::Ref<Engine::SkinnedMeshRenderer> ForearmsRenderer;
    Engine::Ref<Engine::SkinnedMeshRenderer> HandsRenderer;
    Engine::Ref<Engine::SkinnedMeshRenderer> ThighsRenderer;
    Engine::Ref<Engine::SkinnedMeshRenderer> ShinsRenderer;
    Engine::Ref<Engine::SkinnedMeshRenderer> FootsRenderer;
    Engine::Ref<Engine::SkinnedMeshRenderer> ExternalBodyRenderer;
    Engine::Ref<Engine::SkinnedMeshRenderer> ExternalFootsRenderer;

    // The renderer of a body slot (Head … ExternalFoots); none for any other slot, ExternalForearms included.
    Engine::SkinnedMeshRenderer* GetRenderer(SkinSlot slot) const;
};

}  // namespace Game::Character::CharacterController
