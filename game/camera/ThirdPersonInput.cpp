/*
 * Fills the input slots from axes and buttons on each UpdateInput call. Rotation and buttons go in
 * as read, while movement passes through padFilter first.
 */
#include "game/camera/ThirdPersonInput.h"

#include "game/camera/CursorLock.h"

#include "engine/math/Mathf.h"

namespace Game::Character::Input {

void ThirdPersonInput::UpdateInput(InputArray& inputs) {
    Engine::Vector2 rotate(Controls::GetAxis(HorizontalR), Controls::GetAxis(VerticalR));
    // The mouse stands in only while the rotate axes rest and the pointer is locked. An axis in
    // use wins, and a free pointer does not turn the camera.
    if (rotate.sqrMagnitude() < Engine::Mathf::Epsilon && CursorLock::IsLocked())
        rotate = Engine::Vector2(Controls::GetAxis(MouseX), Controls::GetAxis(MouseY));
    SetInput(inputs, InputType::Rotate, rotate);
    SetInput(inputs, InputType::Reset, Controls::GetButton(ResetButton));
    // The sample goes in before value is read, so Move already takes in this update's axes.
    padFilter.AddSample(Controls::GetAxis(Horizontal), Controls::GetAxis(Vertical));
    SetInput(inputs, InputType::Move, padFilter.value());

    struct Held {
        std::string_view name;
        InputType slot;
    };
    // Each row ties a button to its slot, so another held button needs only a new row.
    static constexpr Held held[] = {
        {AimButton, InputType::Aim},           {FireButton, InputType::Fire},
        {CrouchButton, InputType::Crouch},     {WalkButton, InputType::Walk},
        {JumpButton, InputType::Jump},         {SprintButton, InputType::Sprint},
        {JabButton, InputType::MeleeArm},      {CrossButton, InputType::MeleeFoot},
        {ShootRopeButton, InputType::ShootRope}, {FlyButton, InputType::FlyY},
        {ActionButton, InputType::Action},     {SuperPower1Button, InputType::superPower1},
    };
    for (const Held& h : held) SetInput(inputs, h.slot, Controls::GetButton(h.name));
}

void ThirdPersonInput::UpdateInputMove() {
    padFilter.AddSample(1.0f, 1.0f);
    mouseFilter.AddSample(1.0f, 1.0f);
}

}  // namespace Game::Character::Input
