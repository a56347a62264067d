// The hero's super kick: its trigger zone in front of him, what it may kick, its button on the on-foot controls,
// and the sprint effects.
#include "content/ProjectSettings.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/combat/powers/SuperKick.h"
#include "game/combat/powers/SuperSprintEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

#include <string_view>

using Game::Character::CharacterController::SuperSprintEffects;

namespace Content {

namespace {

// Searches depth first: a child is tested before its own descendants, and those before the next
// sibling, so with duplicate names the first in that order wins. The parent itself is not tested.
// Null means no match.
Engine::Transform* FindBelow(Engine::Transform* parent, std::string_view name) {
    for (Engine::Transform* child : parent->children()) {
        if (child->name() == name) return child;
        if (Engine::Transform* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

// Streaks behind his feet while he sprints.
Engine::ParticleSystem* SprintStreaks(Engine::GameObject& hero) {
    Engine::GameObject* fx = Engine::GameObject::Create("SprintFX", hero.transform());
    fx->transform()->SetLocalPosition({0, 0.15f, -0.3f});
    auto* particles = fx->AddComponent<Engine::ParticleSystem>();
    auto& main = particles->main();
    main.playOnAwake = false;
    main.loop = true;
    main.startLifetime = Engine::MinMaxCurve(0.25f, 0.45f);
    main.startSpeed = Engine::MinMaxCurve(0.5f, 1.5f);
    main.startSize = Engine::MinMaxCurve(0.05f, 0.12f);
    main.startColor = Engine::MinMaxGradient(Engine::Color(0.75f, 0.85f, 1.0f, 0.8f), Engine::Color(0.5f, 0.7f, 1.0f, 0.5f));
    // Particles stay where they were emitted as he runs on; in local space they would move along
    // with him and leave no trail.
    main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    // At 40 a second and lifetimes of 0.25 to 0.45 seconds, about 14 streaks are alive at a time.
    particles->emission().rateOverTime = 40.0f;
    particles->shape().shapeType = Engine::ParticleSystemShapeType::Circle;
    particles->shape().radius = 0.3f;
    return particles;
}

}  // namespace

bool BuildKickStep(GamePlayBuild& build) {
    if (!build.hero) throw Engine::Error("the super kick needs the hero: put its step after \"hero\"");
    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    if (!hud) throw Engine::Error("the super kick button needs the HUD canvas: put its step after \"controls\"");
    // Inactive children are searched too, so the kick is found even if the template keeps it
    // switched off.
    auto* kick = build.hero->GetComponentInChildren<Game::Character::SuperKick>(true);
    if (!kick) throw Engine::Error("the hero template has no SuperKick child");

    // The zone: a box a stride deep in front of him, on a layer no ray looks at.
    Engine::GameObject* zone = kick->gameObject();
    zone->SetLayer(ProjectSettings::Layer("Ignore Raycast"));
    auto* box = zone->AddComponent<Engine::BoxCollider>();
    // A trigger reports what is inside it without pushing it away or blocking the hero.
    box->SetIsTrigger(true);
    // With the size below, the box reaches from 0.2 to 1.7 ahead of its origin (0.95 ± 0.75) and
    // from 0.1 to 1.7 in height (0.9 ± 0.8).
    box->SetCenter({0.0f, 0.9f, 0.95f});
    box->SetSize({1.2f, 1.6f, 1.5f});
    kick->KickableLayers =
        ProjectSettings::LayerMaskOf({"Character", "Ragdoll", "BigDynamic", "SmallDynamic", "SimpleStaticObject"});

    // The button may be nested at any depth under the panels, hence the recursive search.
    Engine::Transform* button = FindBelow(hud->Anchor(HudAnchor::Panels)->transform(), "SuperKickButton");
    if (!button) throw Engine::Error("no SuperKickButton on the on-foot controls: put the kick step after \"controls\"");
    kick->SuperKickButton = button->gameObject();
    // Hidden at the start; the kick was given the object itself, so it can show the button without
    // searching for it.
    button->gameObject()->SetActive(false);

    auto* sprint = build.hero->AddComponent<SuperSprintEffects>();
    sprint->particlesArray.emplace_back(SprintStreaks(*build.hero));
    auto* whoosh = build.hero->AddComponent<Engine::AudioSource>();
    whoosh->SetPlayOnAwake(false);
    whoosh->SetLoop(true);
    // Fully spatial, so the sound comes from the hero's position and fades with distance.
    whoosh->SetSpatialBlend(1.0f);
    sprint->sprintFxAudio = whoosh;
    return true;
}

}  // namespace Content
