/*
 * Turns off collisions between each pair of colliders under its object, inactive ones included,
 * whenever it is enabled; a collider added afterwards is not covered until the next enabling.
 */
#include "content/figures/RagdollSelfCollision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <vector>

namespace Content::Figures {

void RagdollSelfCollision::OnEnable() {
    std::vector<Engine::Collider*> parts = gameObject()->GetComponentsInChildren<Engine::Collider>(true);
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j) Engine::Physics::IgnoreCollision(parts[i], parts[j]);
}

}  // namespace Content::Figures
