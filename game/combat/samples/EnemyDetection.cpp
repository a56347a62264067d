/*
 * While there is input, sweeps a sphere along its direction each frame and stores the transform it
 * hits as the current target.
 */
#include "game/combat/samples/EnemyDetection.h"

#include "game/combat/samples/CombatScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace Game::Weapons {

void EnemyDetection::Awake() {
    if (!combatScript) combatScript = GetComponentInParent<CombatScript>();
}

void EnemyDetection::Update() {
    // A zero direction casts nowhere.
    if (InputMagnitude() < 1e-6f) return;
    Engine::RaycastHit hit;
    if (Engine::Physics::SphereCast(transform()->position(), kRadius, inputDirection.normalized(), hit, kReach,
                                    layerMask)) {
        // Written only on a hit: after a miss or without input the earlier target stays.
        currentTarget = hit.transform();
    }
}

}  // namespace Game::Weapons
