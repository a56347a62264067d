/*
 * Runs a chain from one timed release to one impact. Start waits, then frees the hero's body; the
 * first collision sets once and goes through Collide, explode and rb_unfreeze_and_addForce in
 * turn. These public steps do not test once, so calling one directly runs the rest of the chain
 * again.
 */
#include "game/missions/Cs_hero_land_mm.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/DOTween.h"

namespace Game::Missions {

Engine::Routine Cs_hero_land_mm::StartJump() {
    co_await Engine::WaitSeconds(delayInStartJump);
    // A kinematic body ignores gravity, so he does not fall until this.
    if (Engine::RigidBody* body = heroRB.Get()) body->SetIsKinematic(false);
}

void Cs_hero_land_mm::OnCollisionEnter(const Engine::Collision& collision) {
    if (once) return;
    once = true;
    const Engine::GameObject* other = collision.gameObject();
    Engine::Log::Info("Landing on {}", other ? other->name() : std::string("nothing"));
    Collide();
}

void Cs_hero_land_mm::Collide() {
    if (Engine::Animator* a = animator.Get()) a->SetBool("OnGround", true);
    explode();
}

void Cs_hero_land_mm::explode() {
    landingEvent.Invoke();
    if (Engine::GameObject* effect = particle.Get()) Instantiate(effect, transform()->position(), transform()->rotation());
    rb_unfreeze_and_addForce();
}

void Cs_hero_land_mm::rb_unfreeze_and_addForce() {
    Engine::Transform* debris = rbParent.Get();
    if (!debris) return;
    // Tweens still running on the debris would go on moving it against the physics.
    Engine::DOTween::KillWithChildren(debris);
    for (int i = 0; i < debris->childCount(); ++i) {
        auto* body = debris->GetChild(i)->gameObject()->GetComponent<Engine::RigidBody>();
        if (!body) continue;
        body->SetIsKinematic(false);
        // The blast is centred on this object, and debris without a rigid body is left alone.
        body->AddExplosionForce(explosionForce, transform()->position(), explosionRadius);
    }
}

}  // namespace Game::Missions
