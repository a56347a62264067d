/*
 * Handles the thrown axe from flight to recall. Update spins it while activated is set; a contact
 * on a damaging layer schedules Catch, spawns the blast, freezes the body and ends the spin. Catch
 * then hands over to ThrowController, which starts the pull.
 */
#include "game/combat/weapons/Aws.h"

#include "game/combat/effects/Explosion.h"
#include "game/combat/powers/HeroPowers.h"
#include "game/combat/weapons/ThrowController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"

using Game::Character::CharacterController::HeroPowers;

namespace Game::Weapons {

namespace {
Engine::Ref<Aws> g_instance;
}

// OnCollisionEnter schedules Catch by this name, so the two strings must stay the same.
void Aws::DeclareMessages(Engine::MessageTable& m) { m.Add("Catch", &Aws::Catch); }

Aws* Aws::Instance() {
    if (!g_instance.Get()) g_instance = Engine::Object::FindObjectOfType<Aws>();
    if (!g_instance.Get()) g_instance = Engine::GameObject::Create("AxeWeaponScript")->AddComponent<Aws>();
    if (!g_instance.Get()) Engine::Log::Error("Singleton<Aws> instance has been not found.");
    return g_instance.Get();
}

void Aws::Awake() {
    if (!g_instance.Get()) g_instance = this;
    rigid = GetComponent<Engine::RigidBody>();
}

void Aws::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void Aws::Update() {
    if (!activated) return;
    Engine::Transform* t = transform();
    // Multiplying on the right turns the axe about its own axis, whatever its tilt. At 720 degrees
    // per second, a frame of 1/60 s adds 12 degrees.
    t->SetLocalRotation(t->localRotation() * Engine::Quaternion::AngleAxis(rotationSpeed * Engine::Time::deltaTime(), Engine::Vector3::forward));
}

void Aws::OnCollisionEnter(const Engine::Collision& collision) {
    const Engine::GameObject* other = collision.collider() ? collision.collider()->gameObject() : collision.gameObject();
    // DamageLayers holds one bit per layer: layer 3 is tested against 1 << 3 = 8.
    if (!other || !(DamageLayers & (1 << other->layer()))) return;
    Invoke("Catch", RecallDelay);
    SpawnExplosion(transform());
    if (Engine::RigidBody* body = rigid.Get()) {
        body->Sleep();
        body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousSpeculative);
        // A kinematic body is no longer moved by forces or gravity, so the axe stays where it
        // struck.
        body->SetIsKinematic(true);
    }
    activated = false;
}

void Aws::SpawnExplosion(Engine::Transform* a) {
    Game::Effects::Explosion* original = ExplosionDamageObj.Get();
    if (!original || !a) return;
    Engine::Log::Info("axe explosion");
    // Not pooled: one copy per impact, gone after 3 s.
    temp1 = HeroPowers::SpawnCopy(original->gameObject(), a->position())->transform();
}

void Aws::Catch() {
    if (auto* thrower = Game::Weapons::ThrowController::Instance()) thrower->WeaponStartPull();
}

void Aws::colliderEnable(bool value) {
    if (auto* own = GetComponent<Engine::Collider>()) own->SetEnabled(value);
}

}  // namespace Game::Weapons
