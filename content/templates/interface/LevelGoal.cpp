/*
 * Builds a trigger sphere with a visible marker and reports a win when the hero's sensor enters
 * it.
 */
#include "content/templates/interface/LevelGoal.h"

#include "content/ProjectSettings.h"
#include "content/templates/models/ModelBuilder.h"

#include "game/hero/CharacterSensor.h"
#include "game/interface/UIGameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

namespace Content {

void LevelGoal::OnTriggerEnter(Engine::Collider& other) {
    // The sensor has to sit on the same object as the collider that enters; other colliders are
    // ignored.
    if (!other.gameObject()->GetComponent<Game::Character::CharacterController::CharacterSensor>()) return;
    if (Game::UI::UIGameController* ui = Game::UI::UIGameController::Instance()) ui->Win();
}

Engine::GameObject* LevelGoal::Build(const Engine::Vector3& at) {
    static const Models::ModelBuilder kit({{"Goal", {0.2f, 0.95f, 0.35f, 1.0f}}});
    Engine::GameObject* root = Engine::GameObject::Create("LevelGoal");
    root->transform()->SetPosition(at);
    root->SetLayer(ProjectSettings::Layer("Ignore Raycast"));
    auto* sphere = root->AddComponent<Engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(Radius);
    // The centre is raised by 0.75, so the sphere reaches from 0.75 below the root to 2.25 above
    // it.
    sphere->SetCenter({0.0f, Radius * 0.5f, 0.0f});
    // The ring's 3.0 width is twice Radius but written out, so a change of Radius has to be
    // repeated here.
    kit.AddPart(root, {.name = "Ring", .shape = Models::PartShape::Cylinder, .position = {0, 0.03f, 0}, .size = {3.0f, 0.06f, 3.0f}, .material = "Goal"});
    kit.AddPart(root, {.name = "Beam", .shape = Models::PartShape::Cylinder, .position = {0, 2.0f, 0}, .size = {0.25f, 4.0f, 0.25f}, .material = "Goal"});
    root->AddComponent<LevelGoal>();
    return root;
}

}  // namespace Content
