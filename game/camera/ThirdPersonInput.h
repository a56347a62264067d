#pragma once
// The third-person preset: fills the slots from the virtual axes and buttons of the touch panels (and the
// desktop key map): rotate from the look axes (the mouse axes while the cursor is locked and the look axes
// are idle), move through the pad filter, and the held buttons.
#include "game/camera/Controls.h"
#include "game/camera/GameInput.h"

#include <string_view>

namespace Game::Character::Input {

class ThirdPersonInput : public GameInput {
    ENGINE_COMPONENT(ThirdPersonInput)
public:
    static constexpr std::string_view ResetButton = Controls::Reset;
    static constexpr std::string_view HorizontalR = Controls::HorizontalR;
    static constexpr std::string_view VerticalR = Controls::VerticalR;
    static constexpr std::string_view MouseX = Controls::MouseX;
    static constexpr std::string_view MouseY = Controls::MouseY;
    static constexpr std::string_view Horizontal = Controls::Horizontal;
    static constexpr std::string_view Vertical = Controls::Vertical;
    static constexpr std::string_view AimButton = Controls::Aim;
    static constexpr std::string_view FireButton = Controls::Fire;
    static constexpr std::string_view CrouchButton = Controls::Crouch;
    static constexpr std::string_view WalkButton = Controls::Walk;
    static constexpr std::string_view JumpButton = Controls::Jump;
    static constexpr std::string_view SprintButton = Controls::Sprint;
    static constexpr std::string_view JabButton = Controls::Jab;
    static constexpr std::string_view CrossButton = Controls::Cross;
    static constexpr std::string_view ShootRopeButton = Controls::ShootRope;
    static constexpr std::string_view FlyButton = Controls::Fly;
    static constexpr std::string_view ActionButton = Controls::Action;
    static constexpr std::string_view SuperPower1Button = Controls::SuperPower1;

    InputPreset PresetType() const override { return InputPreset::ThirdPerson; }
    void UpdateInput(InputArray& inputs) override;
    // Pushes (1, 1) into the pad and mouse filters.
    void UpdateInputMove() override;
};

}  // namespace Game::Character::Input
