#pragma once
// The mech's animator driver, on the mech itself: the move stick becomes "Forward" and "Turn", a turn button
// or the stick pulled fully back fires one turn trigger until released, and "Fire" while standing still and
// looking where the guns may shoot sets the shooting pose. The animation moves the mech.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Game::Mech {

class DrivableMech;

struct MechInputs {
    Engine::Vector3 camMove;
    // x sideways, y forward.
    Engine::Vector2 move;
    Engine::Vector3 lookPos;
    bool right90 = false;
    bool left90 = false;
    bool rotate180 = false;
    bool fire = false;
};

class MechAnimationController : public Engine::Behaviour {
    ENGINE_COMPONENT(MechAnimationController)
public:
    static constexpr float turnBackInputValue = -0.9f;
    static constexpr float DisableAnimatorDelay = 2.8f;
    static constexpr const char* ForwardParameter = "Forward";
    static constexpr const char* TurnParameter = "Turn";
    static constexpr const char* UpTrigger = "Up";
    static constexpr const char* DownTrigger = "Down";
    static constexpr const char* Right90Trigger = "Right90";
    static constexpr const char* Left90Trigger = "Left90";
    static constexpr const char* Turn180Trigger = "Turn180";
    static constexpr const char* MakeShootBool = "MakeShoot";

    bool isSpider = false;

    void Move(const MechInputs& inputs);
    // Upright at the mech's own heading, animator on, "Up".
    void StandUp();
    // "Down", and the animator off 2.8 s later.
    void Down();
    void DisableAnimator();
    // Upright at the mech's own heading.
    void ResetMechPosition();

    Engine::Animator* animator() const { return animator_.Get(); }
    bool MakeShoot() const { return makeShoot; }
    bool ButtonsAvailableForUse() const { return buttonsAvailableForUse; }

    void Awake() override;

private:
    Engine::Routine DisableLater();

    Engine::Ref<Engine::Animator> animator_;
    Engine::Ref<DrivableMech> drivableMech;
    int forwardId = 0, turnId = 0, upId = 0, downId = 0, right90Id = 0, left90Id = 0, turn180Id = 0, makeShootId = 0;
    bool makeShoot = false;
    bool buttonsAvailableForUse = true;
};

}  // namespace Game::Mech
