/*
 * Replaces a box with a spawned copy of its pieces in a single Break call, which is reachable by
 * message name.
 */
#include "game/city/world/BreakBoxScript.h"

#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"

namespace Game::World {

void BreakBoxScript::DeclareMessages(Engine::MessageTable& table) { table.Add("Break", &BreakBoxScript::Break); }

void BreakBoxScript::Break() {
    const Engine::Vector3 at = transform()->position();
    if (Engine::GameObject* pieces = breakedBox.Get()) {
        Engine::GameObject* made = Engine::Object::Instantiate(pieces, at, transform()->rotation());
        // Switched on explicitly, so the template itself may be kept inactive.
        made->SetActive(true);
        for (Engine::RigidBody* body : made->GetComponentsInChildren<Engine::RigidBody>())
            body->AddExplosionForce(BurstForce, at, BurstRadius);
    }
    // Runs even when no template is bound: the box then disappears without pieces.
    Engine::Destroy(gameObject());
}

}  // namespace Game::World
