/*
 * Resets a transform and sets or clears an agent's stopped flag; the reset puts the position at
 * the world origin, while rotation and scale are reset relative to the parent.
 */
#include "game/tools/vehiclekit/ExtensionMethods2.h"

#include "engine/math/Quaternion.h"

namespace Game::Tools {

void ExtensionMethods2::ResetTransformation(Engine::Transform& transform) {
    transform.SetPosition(Engine::Vector3::zero);
    transform.SetLocalRotation(Engine::Quaternion::identity);
    transform.SetLocalScale(Engine::Vector3::one);
}

void ExtensionMethods2::stopNavmesh(Engine::NavMeshAgent& agent) {
    if (agent.isOnNavMesh()) agent.SetIsStopped(true);
}

void ExtensionMethods2::resumeNavmesh(Engine::NavMeshAgent& agent) {
    if (agent.isOnNavMesh()) agent.SetIsStopped(false);
}

}  // namespace Game::Tools
