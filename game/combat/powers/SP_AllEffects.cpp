/*
 * Polls the hero's buttons each frame and turns them into two super powers, a drawn beam and
 * sprint particles. The two powers share PlayFlag: firing either closes it and starts Reopen,
 * which opens it again. The first power is spread over the animation clip, whose events call
 * ActivateDamage and SuperPowerEnd1 after SuperPower1 has set the trigger. The beam and the sprint
 * particles ignore the gate and are updated on every pass.
 */
#include "game/combat/powers/SP_AllEffects.h"

#include "game/camera/Controls.h"
#include "game/camera/InputManager.h"
#include "game/combat/powers/HeroPowers.h"
#include "game/hero/Player.h"

#include "engine/animation/Animator.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <cmath>

namespace Game::Character::CharacterController {

using Game::Character::Controls;

// Clip events find their methods by these strings, so a renamed method still has to be registered
// under the name the clips use.
void SP_AllEffects::DeclareMessages(Engine::MessageTable& m) {
    m.Add("SuperPowerEnd1", &SP_AllEffects::SuperPowerEnd1);
    m.Add("ActivateDamage", &SP_AllEffects::ActivateDamage);
    m.Add("RenderLaser", &SP_AllEffects::RenderLaser);
}

void SP_AllEffects::Start() {
    playerControls = GetComponent<Game::Character::CharacterController::Player>();
    animator = GetComponent<Engine::Animator>();
    mainCamera = Engine::Camera::main();
    if (Engine::LineRenderer* line = lineRenderer.Get()) {
        line->SetStartWidth(laserWidth);
        line->SetEndWidth(laserWidth);
        line->SetStartColor(color);
        line->SetEndColor(color);
    }
    if (usedSprintParticle) PlaySprint(false);
}

// Enabling opens the gate at once, whatever was left of the cooldown.
void SP_AllEffects::OnEnable() { PlayFlag = true; }

void SP_AllEffects::OnDisable() {
    if (Engine::GameObject* hand = SuperPower1Hand.Get()) hand->SetActive(false);
}

void SP_AllEffects::Update() {
    // The buttons are read as held, so a power kept pressed fires again whenever the gate opens.
    // With both held the first power wins, and its closing of the gate keeps the third out.
    if (PlayFlag && Controls::GetButton(Controls::SuperPower1)) {
        SuperPower1();
    } else if (PlayFlag && Controls::GetButton(Controls::SuperPower3)) {
        StartRoutine(SuperPower3());
    }

    if (Controls::GetButton(Controls::Lazer)) {
        if (Engine::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(true);
        RenderLaser();
    } else {
        // RenderLaser only ever switches the two end effects on, so releasing the button is what
        // hides them.
        if (Engine::Transform* end = endEffect.Get()) end->gameObject()->SetActive(false);
        if (Engine::Transform* start = startEffect.Get()) start->gameObject()->SetActive(false);
        if (Engine::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(false);
    }
    Sprint();
}

Engine::Routine SP_AllEffects::Reopen() {
    co_await Engine::WaitRealSeconds(Cooldown);
    PlayFlag = true;
}

void SP_AllEffects::SuperPower1() {
    PlayFlag = false;
    StartRoutine(Reopen());
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("superPower1");
    Engine::Log::Debug("SuperPower1");
    temp = HeroPowers::Show(SuperPower1Start.Get(), transform()->position(), Engine::Quaternion::identity,
                            HeroPowers::CopyLifeTime);
    if (Engine::GameObject* hand = SuperPower1Hand.Get()) hand->SetActive(true);
}

void SP_AllEffects::ActivateDamage() {
    Game::Character::SP_VomDamage* damage = PowerDamage.Get();
    if (!damage) return;
    damage->SetEnabled(true);
    StartRoutine(DisableDamage());
}

// Switching the component off again prepares the next blast, since it is the enabling that sets
// one off.
Engine::Routine SP_AllEffects::DisableDamage() {
    co_await Engine::WaitSeconds(DamageTime);
    if (Game::Character::SP_VomDamage* damage = PowerDamage.Get()) damage->SetEnabled(false);
}

void SP_AllEffects::SuperPowerEnd1() {
    if (Engine::GameObject* hand = SuperPower1Hand.Get()) hand->SetActive(false);
    temp = HeroPowers::Show(SuperPower1End.Get(), transform()->position(), Engine::Quaternion::identity,
                            HeroPowers::CopyLifeTime);
}

// The input call is repeated at 0, 0.1, 0.2 and 0.3 s and once more after the loop at 0.4 s, just
// before the animation trigger. The gate closes before the first wait; otherwise Update would
// start another wind-up on the next frame while the button is held.
Engine::Routine SP_AllEffects::SuperPower3() {
    PlayFlag = false;
    StartRoutine(Reopen());
    for (int i = 0; i < WindUpSteps; ++i) {
        if (auto* input = Game::Character::Input::InputManager::Instance()) input->SetHorizontalInput();
        co_await wait;
    }
    if (auto* input = Game::Character::Input::InputManager::Instance()) input->SetHorizontalInput();
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("superPower3");
    temp = HeroPowers::Show(SuperPower3Aura.Get(), transform()->position(), transform()->rotation(),
                            HeroPowers::CopyLifeTime);
    if (Engine::GameObject* ball = SuperPower3Start.Get()) {
        const Engine::Transform* at = SuperPower3SpawnPoint.Get();
        // The ball's own handler moves it and ends it.
        temp1 = Engine::Object::Instantiate(ball, at ? at->position() : transform()->position(), HeroPowers::AfterCamera());
        temp1->SetActive(true);
    }
}

void SP_AllEffects::RenderLaser() {
    const Engine::Transform* from = LazerStartPoint.Get();
    if (!from) return;
    const Engine::Vector3 start = from->position() + offset;
    // All layers but Character: if that were layer 8, 1 << 8 is 256 and the complement clears just
    // that bit.
    const int mask = ~(1 << Engine::LayerMask::NameToLayer("Character"));
    Engine::RaycastHit hit;
    // Triggers (sensors, his own fists) are no surface for the beam to end on.
    const bool met = Engine::Physics::Raycast(start, from->forward(), hit, maxLength, mask, Engine::QueryTriggerInteraction::Ignore);
    // A miss counts as 0 m and leaves through the same test as a hit that is too near, so
    // hit.point() below is read only after a real hit. A hit at 1.4 m rounds to 1 and is skipped;
    // one at 1.6 m rounds to 2 and is drawn.
    const float distance = met ? hit.distance() : 0.0f;
    // Half to even, as the beam was always rounded: nothing hit, or a hit closer than 1.5 m, keeps the last drawing.
    if (std::nearbyint(distance) <= 1.0f) return;
    if (Engine::Transform* end = endEffect.Get()) {
        end->SetPosition(hit.point());
        end->gameObject()->SetActive(true);
        if (Engine::Transform* begin = startEffect.Get()) {
            begin->SetPosition(start);
            begin->gameObject()->SetActive(true);
        }
    }
    if (Engine::LineRenderer* line = lineRenderer.Get()) {
        // Positions 0 and 1 are written next, so the line needs at least two points.
        if (line->positionCount() < 2) line->SetPositionCount(2);
        line->SetPosition(0, start);
        line->SetPosition(1, hit.point());
    }
}

void SP_AllEffects::PlaySprint(bool play) {
    for (const auto& ref : SprintParticle) {
        if (Engine::ParticleSystem* particles = ref.Get()) play ? particles->Play() : particles->Stop();
    }
}

// Keeps the particles going for 1.3 s after the sprint ends, so short breaks do not make them
// flicker. If he stops and sprints again 0.5 s later, state 2 goes back to 1 with the particles
// still playing, and Play is not called again. If the time runs out first, they stop and the next
// sprint starts from state 0.
void SP_AllEffects::Sprint() {
    const Game::Character::CharacterController::Player* hero = playerControls.Get();
    const bool sprinting = hero && hero->IsSprinting();
    switch (sprintEffectState) {
    case 0:
        if (sprinting) {
            if (usedSprintParticle) PlaySprint(true);
            sprintEffectState = 1;
        }
        break;
    case 1:
        if (!sprinting) {
            timeLeft = 1.3f;
            sprintEffectState = 2;
        }
        break;
    default:
        timeLeft -= Engine::Time::deltaTime();
        // The timer is tested before the sprint: if he starts again in the very frame it runs out,
        // the particles stop and state 0 plays them anew on the next frame.
        if (timeLeft < 0.0f) {
            if (usedSprintParticle) PlaySprint(false);
            sprintEffectState = 0;
        } else if (sprinting) {
            sprintEffectState = 1;
        }
        break;
    }
}

}  // namespace Game::Character::CharacterController
