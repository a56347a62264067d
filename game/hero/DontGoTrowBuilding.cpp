#include "game/hero/DontGoTrowBuilding.h"

#include "game/hero/DontGoThroughThings.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <cmath>

namespace Game::Character::CharacterController {

void DontGoTrowBuilding::OnTriggerEnter(Engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    Engine::RigidBody* body = other.attachedRigidbody();
    Engine::Transform* moved = body ? body->transform() : other.transform();
    Engine::Vector3 candidate = moved->position();
    const int groundLayer = Engine::LayerMask::TryNameToLayer(GroundLayerName);
    Engine::RaycastHit hit;
    bool found = false;
    for (int i = 0; i < MaxTries; ++i) {
        const float angle = Engine::Random::Range(0.0f, 2.0f * Engine::Mathf::PI);
        const float step = static_cast<float>(Engine::Random::Range(5, 10));
        candidate = candidate + Engine::Vector3(std::cos(angle), 0.0f, std::sin(angle)) * step;
        if (!Engine::Physics::Raycast(candidate + Engine::Vector3::up * 10.0f, Engine::Vector3::down, hit)) {
            found = false;
            break;
        }
        found = true;
        const Engine::Collider* ground = hit.collider();
        if (ground && ground->gameObject()->layer() == groundLayer) break;
    }
    if (!found) return;
    const Engine::Vector3 target = hit.point() + Engine::Vector3::up;
    if (body) body->SetPosition(target);
    moved->SetPosition(target);
    // Put back is no move through the city: the tunnelling guard starts again from here, as after a respawn
    // (from inside the building its ray would find whatever stands between and stop him there).
    if (auto* guard = moved->GetComponent<DontGoThroughThings>()) guard->SetPrevPostion(target + guard->offset);
}

}  // namespace Game::Character::CharacterController
