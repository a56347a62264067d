/*
 * Builds the quest markers from simple coloured shapes, a sphere trigger and one quest component
 * each, and registers the three builders by name so that markers can be made from templates. The
 * builders share one material kit and one trigger helper. The direction arrow is no template: a
 * call makes it directly under the caller's parent and hands it back with its model hidden.
 */
#include "content/templates/quests/QuestMarkers.h"

#include "content/ProjectSettings.h"
#include "content/templates/models/ModelBuilder.h"

#include "game/quests/DirectionArrow.h"
#include "game/quests/QwestMarkers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/SphereCollider.h"

#include <string>

namespace Content::Quests {

namespace {

using Engine::GameObject;
using Models::ModelBuilder;
using Models::PartShape;

// Made on the first call and shared by the builders from then on. A part's .material has to be one
// of the names listed here.
const ModelBuilder& Kit() {
    static const ModelBuilder kit({{"Gold", {1.0f, 0.78f, 0.1f, 1.0f}},
                                   {"Blue", {0.2f, 0.6f, 1.0f, 1.0f}},
                                   {"Green", {0.2f, 0.95f, 0.35f, 1.0f}},
                                   {"Arrow", {1.0f, 0.85f, 0.1f, 1.0f}}});
    return kit;
}

void Trigger(GameObject& root, float radius) {
    root.SetLayer(ProjectSettings::Layer("Ignore Raycast"));
    auto* sphere = root.AddComponent<Engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(radius);
    sphere->SetCenter({0.0f, radius * 0.5f, 0.0f});
}

void BuildStart(GameObject& root) {
    Trigger(root, QuestMarkers::TriggerRadius);
    // The ring's width of 3 is twice TriggerRadius, so it shows the trigger's reach; change the
    // two together.
    Kit().AddPart(&root, {.name = "Ring", .shape = PartShape::Cylinder, .position = {0, 0.03f, 0}, .size = {3.0f, 0.06f, 3.0f}, .material = "Gold"});
    Kit().AddPart(&root, {.name = "Gem", .shape = PartShape::Sphere, .position = {0, 2.2f, 0}, .size = {0.6f, 0.9f, 0.6f}, .material = "Gold"});
    root.AddComponent<Game::GlobalComponent::Qwest::QwestStart>();
}

void BuildPoint(GameObject& root) {
    Trigger(root, QuestMarkers::TriggerRadius);
    Kit().AddPart(&root, {.name = "Ring", .shape = PartShape::Cylinder, .position = {0, 0.03f, 0}, .size = {3.0f, 0.06f, 3.0f}, .material = "Blue"});
    Kit().AddPart(&root, {.name = "Beam", .shape = PartShape::Cylinder, .position = {0, 2.0f, 0}, .size = {0.25f, 4.0f, 0.25f}, .material = "Blue"});
    root.AddComponent<Game::GlobalComponent::Qwest::QwestPoint>();
}

void BuildVehiclePoint(GameObject& root) {
    Trigger(root, 2.0f);
    Kit().AddPart(&root, {.name = "Ring", .shape = PartShape::Cylinder, .position = {0, 0.03f, 0}, .size = {6.0f, 0.06f, 6.0f}, .material = "Green"});
    root.AddComponent<Game::GlobalComponent::Qwest::QwestVehiclePoint>();
}

}  // namespace

void QuestMarkers::RegisterTemplates() {
    Engine::Templates::Register(std::string(kQwestStart), &BuildStart);
    Engine::Templates::Register(std::string(kQwestPoint), &BuildPoint);
    Engine::Templates::Register(std::string(kQwestVehiclePoint), &BuildVehiclePoint);
}

GameObject* QuestMarkers::BuildDirectionArrow(GameObject* parent) {
    // A null parent is accepted: the arrow is then created without one.
    GameObject* arrow = GameObject::Create("DirectionArrow", parent ? parent->transform() : nullptr);
    auto* direction = arrow->AddComponent<Game::GlobalComponent::Qwest::DirectionArrow>();
    direction->Shift = {0.0f, 2.3f, 0.0f};
    // The model points along the arrow's forward axis.
    GameObject* model = GameObject::Create("Model", arrow->transform());
    Kit().AddPart(model, {.name = "Shaft", .shape = PartShape::Box, .position = {0, 0, -0.15f}, .size = {0.12f, 0.06f, 0.5f}, .material = "Arrow"});
    // Turned by 45 degrees, the square points a corner forwards as the tip. Half its diagonal is
    // about 0.21, so it ends near z = 0.33, ahead of the shaft's end at 0.1.
    Kit().AddPart(model, {.name = "Head", .shape = PartShape::Box, .position = {0, 0, 0.12f}, .size = {0.3f, 0.06f, 0.3f},
                          .euler = {0, 45, 0}, .material = "Arrow"});
    // Just the model is switched off; the arrow object stays active, and with it the component
    // that sits on it.
    model->SetActive(false);
    return arrow;
}

}  // namespace Content::Quests
