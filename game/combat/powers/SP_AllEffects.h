#pragma once
// The hero's first and third super powers, his beam and his sprint particles. "superPower1" (held) shows the
// hand aura with its start and end effects and lets the clip's events pulse the power's blast; "superPower3"
// (held) winds up for 0.4 s and launches a ball along the camera. The two share one gate, open again 2 s of real
// time (pauses included) after either fired. While "lazer" is held a beam of light is drawn from the start point
// to whatever it meets within maxLength (no damage).
#include "game/combat/effects/SP_VomDamage.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Game::Character::CharacterController {
class Player;
}
namespace Engine {
class Animator;
class Camera;
class LineRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Game::Character::CharacterController {
class SP_AllEffects : public Engine::Behaviour {
    ENGINE_COMPONENT(SP_AllEffects)
public:
    static constexpr float Cooldown = 2.0f;  // real seconds
    static constexpr float DamageTime = 2.0f;
    static constexpr int WindUpSteps = 4;

    Engine::Ref<Game::Character::CharacterController::Player> playerControls;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Camera> mainCamera;

    bool usedSprintParticle = false;
    std::vector<Engine::Ref<Engine::ParticleSystem>> SprintParticle;
    float timeLeft = 1.3f;
    int sprintEffectState = 0;  // 0 idle, 1 sprinting, 2 fading

    Engine::Ref<Engine::Transform> LazerStartPoint;
    Engine::Vector3 offset;
    float maxLength = 50.0f;
    float laserWidth = 1.0f;
    Engine::Color color{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    Engine::Ref<Engine::Transform> startEffect;
    Engine::Ref<Engine::Transform> endEffect;
    float noise = 1.0f;

    // Kept disabled: each enabling sets off one blast at its place.
    Engine::Ref<Game::Character::SP_VomDamage> PowerDamage;
    Engine::Ref<Engine::GameObject> SuperPower1Start;
    Engine::Ref<Engine::GameObject> SuperPower1Hand;
    Engine::Ref<Engine::GameObject> SuperPower1End;
    Engine::Ref<Engine::Transform> SuperPower3SpawnPoint;
    Engine::Ref<Engine::GameObject> SuperPower3Start;
    Engine::Ref<Engine::GameObject> SuperPower3Aura;

    bool PlayFlag = true;
    // The wind-up's step, made once.
    Engine::WaitSeconds wait{0.1};
    // The last effect it showed, and the last ball it threw.
    Engine::Ref<Engine::GameObject> temp;
    Engine::Ref<Engine::GameObject> temp1;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Clip events.
    void SuperPowerEnd1();
    void ActivateDamage();
    void RenderLaser();

    static void DeclareMessages(Engine::MessageTable& m);

private:
    void SuperPower1();
    Engine::Routine SuperPower3();
    Engine::Routine Reopen();
    Engine::Routine DisableDamage();
    void Sprint();
    void PlaySprint(bool play);
};

}  // namespace Game::Character::CharacterController
