#pragma once
// The hero's super kick, a component on a child of the hero carrying the kick's trigger zone: whatever kickable
// stands in the zone can be kicked at the press of "SuperKick" (stamina, a 3 s cooldown, the "DoAbility"
// animation, the blow 0.5 s later), or at once when the hero sprints into it. What a blow does depends on the
// kind of target: a ragdoll for people, a push by the target's kind for bodies, cars, props.
#include "game/foundation/SlowUpdateProc.h"
#include "game/hero/ForceMultipliers.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <string_view>

namespace Engine {
class Collider;
class RigidBody;
}  // namespace Engine
namespace Game::Weapons {
class ThrowController;
class WeaponController;
}  // namespace Game::Weapons
namespace Game::Character::CharacterController {
class AnimationController;
class Player;
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Character {

class SuperKick : public Engine::Behaviour {
    ENGINE_COMPONENT(SuperKick)
public:
    static constexpr std::string_view SuperKickAxisName = "SuperKick";
    static constexpr float MaxKickDistance = 5.0f;
    static constexpr float Cooldown = 3.0f;
    // What a ragdoll part takes from a kick (a part is kicked down, not pushed).
    static constexpr float RagdollPartDamage = 1000.0f;

    // True while a kick runs; a get-in request is refused then.
    static inline bool isInKickState = false;

    Engine::Ref<Engine::GameObject> SuperKickButton;
    Engine::LayerMask KickableLayers = 0;
    float TimeOffsetForAnimation = 0.5f;
    float kickDamage = 100.0f;
    float HorizontalPushForce = 700.0f;
    float VerticalPushForce = 250.0f;
    bool IgnoreMass = true;
    int staminaForKick = 50;
    Game::Character::CharacterController::ForceMultipliers multipliers;
    Engine::Ref<Engine::RigidBody> MainRigidbody;
    bool debug = false;

    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
    Engine::Ref<Game::Weapons::WeaponController> weaponController;
    Engine::Ref<Game::Weapons::ThrowController> throwController;
    Engine::Ref<Game::Character::CharacterController::AnimationController> animationController;
    Engine::Ref<Game::Character::CharacterController::Player> player;
    Engine::Ref<Engine::GameObject> lastTarget;
    Engine::Vector3 hitPosition;
    float distance = 0.0f;
    float currentMultipler = 0.0f;
    float kickTimer = 0.0f;
    bool isAbleToKick = false;
    bool isGrounded = false;
    bool isEnoughStamina = false;
    bool isEnoughClose = false;

    bool KickConditions() const;
    // The blow on the held target.
    void Kick();
    // The push of a kicked body: (forward x horizontal + up x vertical) x (mass with IgnoreMass) x multiplier.
    void Push(Engine::RigidBody* body, float multiplier);
    // The force Push applies to a body.
    Engine::Vector3 PushForce(const Engine::RigidBody& body, float multiplier) const;
    // Clears the ready-to-kick state and the class-wide kick flag, hides the button, forgets the target.
    void Reset();
    // Shows the button exactly when a kick is possible.
    void EnableButton();

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("Kick", &SuperKick::Kick); }

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    // The kinds of target, in the order a blow tries them; each answers whether it took the blow.
    bool KickHuman(Engine::GameObject& target);
    bool KickNpcPart(Engine::GameObject& target);
    bool KickOwnBody(Engine::GameObject& target);
    bool KickParentBody(Engine::GameObject& target);
    bool KickProp(Engine::GameObject& target);
    Game::Character::CharacterController::HitEntity* Hero() const;
    void PlaySound(int type) const;
};

}  // namespace Game::Character
