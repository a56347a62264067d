#include "content/templates/camera/DummyTargetWalker.h"

#include "content/figures/HumanoidFigure.h"

#include "game/camera/CameraManager.h"
#include "game/camera/InputManager.h"
#include "game/camera/Math.h"

#include "engine/animation/Animator.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"

namespace Content {

using Engine::Vector2;
using Engine::Vector3;
using Game::Character::Input::InputManager;
using Game::Character::Input::InputType;

Engine::GameObject* DummyTargetWalker::Create(const Vector3& position) {
    Engine::GameObject* target = Engine::GameObject::Create("DummyTarget");
    target->SetTag("Player");
    target->transform()->SetPosition(position);
    target->AddComponent<DummyTargetWalker>();
    // TryGet gives null where the template is not registered, and the capsule below takes over.
    if (Engine::GameObject* hero = Engine::Templates::TryGet(Figures::HumanoidFigure::kHeroTemplate)) {
        Engine::GameObject* figure = Engine::Instantiate(hero, target->transform());
        figure->SetName("Figure");
        figure->transform()->SetLocalPosition(Vector3::zero);
        return target;
    }
    Engine::GameObject* body = Engine::CreatePrimitive(Engine::PrimitiveType::Capsule);
    body->SetName("Marker");
    body->SetTag("Player");
    body->transform()->SetParent(target->transform(), false);
    // The capsule is 2 m tall and centred on its origin; raised by 1 m, its feet are at the
    // target's position.
    body->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    body->transform()->SetLocalScale({0.7f, 1.0f, 0.7f});
    auto material = Engine::Material::Create("Standard");
    material->SetColor(Engine::Color(0.85f, 0.2f, 0.15f, 1.0f));
    body->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    return target;
}

void DummyTargetWalker::Update() {
    InputManager* input = InputManager::Instance();
    Game::Character::CameraManager* cameras = Game::Character::CameraManager::Instance();
    Engine::Camera* view = cameras ? cameras->ViewCamera.Get() : nullptr;
    // The input hub or the view may not exist yet; the walker then stays where it is for this
    // frame.
    if (!input || !view) return;
    const Vector2 move = input->GetInput<Vector2>(InputType::Move, Vector2());
    const bool sprint = input->GetInput<bool>(InputType::Sprint, false);
    // The squared length is compared, so input shorter than 0.01 counts as standing still. The
    // walker then also skips the ground ray and keeps its height and heading.
    if (move.sqrMagnitude() < 1e-4f) {
        Animate(0.0f);
        return;
    }
    Animate(sprint ? 1.0f : 0.8f);
    const Vector3 forward = Game::Character::Utils::Math::VectorXZ(view->transform()->forward());
    const Vector3 right = Game::Character::Utils::Math::VectorXZ(view->transform()->right());
    // At 5 m/s and a frame of 0.02 s a full push moves 0.1 m, or 0.25 m when sprinting.
    Vector3 step = (right * move.x + forward * move.y) * speed * Engine::Time::deltaTime();
    if (sprint) step = step * sprintFactor;
    // The ray starts over the next position, not the present one, so the height fits the place
    // being stepped to. Triggers such as the camera volumes are ignored, or their tops could be
    // taken for ground. With no hit within 20 m the old height is kept.
    Vector3 next = transform()->position() + step;
    Engine::RaycastHit ground;
    // From knee height down: small steps are climbed, roofs overhead are not.
    if (Engine::Physics::Raycast(next + Vector3::up * 0.6f, Vector3::down, ground, 20.0f, Engine::Physics::DefaultRaycastLayers,
                                 Engine::QueryTriggerInteraction::Ignore))
        next.y = ground.point().y;
    transform()->SetPosition(next);
    // A step of zero length, as when time stands still, has no direction to look along, so the
    // heading is left alone. The ground's height goes into the position and not into the step, so
    // it does not tilt the figure.
    if (step.sqrMagnitude() > 0.0f) transform()->SetRotation(Engine::Quaternion::LookRotation(step, Vector3::up));
}

// The value is damped over 0.15 s, so starting, stopping and sprinting blend instead of jumping.
// The capsule has no animator and is passed over.
void DummyTargetWalker::Animate(float forward) {
    if (Engine::Animator* animator = GetComponentInChildren<Engine::Animator>())
        animator->SetFloat("Forward", forward, 0.15f, Engine::Time::deltaTime());
}

}  // namespace Content
