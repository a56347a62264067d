/*
 * Registers the hero's assets: a list of stat icons drawn in code, and templates for the get-up
 * animator, the ragdoll wake-up, a test pedestrian and the driver status. The templates build on
 * each other by name: the pedestrian refers to the wake-up template, which in turn takes its
 * animator from the get-up template. Layers, tags, clips and sounds are also looked up by name, so
 * the project settings and libraries must know them when a builder runs.
 */
#include "content/templates/hero/HeroAssets.h"

#include "content/ProjectSettings.h"
#include "content/animation/HumanoidClips.h"
#include "content/audio/SoundLibrary.h"
#include "content/figures/HumanoidFigure.h"
#include "content/figures/HumanoidRagdoll.h"

#include "game/city/npc/DriverStatus.h"
#include "game/city/npc/RagdollStatus.h"
#include "game/hero/AnimationController.h"
#include "game/hero/CharacterWaterSensor.h"
#include "game/hero/Human.h"
#include "game/hero/RagdollWakeUper.h"
#include "game/hero/StatIconList.h"
#include "game/hero/SurfaceSensor.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"

#include "engine/core/DataAsset.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <cmath>
#include <functional>
#include <memory>

using Game::Enemy::RagdollStatus;

using Game::Enemy::DriverStatus;

using Game::Character::CharacterController::CharacterWaterSensor;
using Game::Character::CharacterController::Human;
using Game::Character::CharacterController::RagdollWakeUper;
using Game::Character::CharacterController::SurfaceSensor;
using Game::Character::Stats::StatsList;

namespace Content::Hero {

namespace {

constexpr int kIconSize = 32;

// A round badge in the stat's colour with a white symbol drawn where `mark` says (coordinates -1 … 1).
std::shared_ptr<Engine::Sprite> Icon(const Engine::Color& badge, const std::function<bool(float, float)>& mark) {
    auto texture = std::make_shared<Engine::Texture2D>(kIconSize, kIconSize, false);
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            // Samples the middle of each pixel, which keeps the badge symmetric: for 32 pixels, x
            // = 0 gives -0.96875 and x = 31 gives 0.96875.
            const float u = (static_cast<float>(x) + 0.5f) / kIconSize * 2.0f - 1.0f;
            const float v = (static_cast<float>(y) + 0.5f) / kIconSize * 2.0f - 1.0f;
            Engine::Color c(0, 0, 0, 0);
            // Pixels outside the unit circle stay transparent and never reach mark, so a symbol
            // can't stick out of the badge.
            if (u * u + v * v <= 1.0f) c = mark(u, v) ? Engine::Color(1, 1, 1, 1) : badge;
            texture->SetPixel(x, y, c);
        }
    }
    texture->Apply();
    return Engine::Sprite::Create(texture, 100.0f);
}

bool Chevrons(float u, float v) {  // speed: two arrow heads pointing right
    for (float offset : {-0.3f, 0.25f}) {
        const float d = std::fabs(u - offset - (0.35f - std::fabs(v)));
        if (d < 0.12f && std::fabs(v) < 0.5f) return true;
    }
    return false;
}

// The shaft runs up to v = 0.2 and the head starts at 0.1, an overlap that leaves no gap. The
// head's half width is 0.45 at its base and shrinks to 0 at v = 0.6.
bool Arrow(float u, float v) {  // acceleration: an arrow up
    if (std::fabs(u) < 0.12f && v > -0.55f && v < 0.2f) return true;
    return v >= 0.1f && v < 0.6f && std::fabs(u) < (0.6f - v) * 0.9f;
}

// Two bars 0.3 thick and 1.1 long that cross in the centre.
bool Cross(float u, float v) {  // durability: a plus
    return (std::fabs(u) < 0.15f && std::fabs(v) < 0.55f) || (std::fabs(v) < 0.15f && std::fabs(u) < 0.55f);
}

// Parts are made before what refers to them: the model, sound source, splash, surface sensor and
// animation controller come first because Human takes pointers to them, and the water sensor comes
// last because it needs the Human.
void BuildTestPedestrian(Engine::GameObject& root) {
    using Audio::SoundLibrary;
    root.SetLayer(ProjectSettings::Layer("Character"));
    Engine::GameObject* model = Engine::GameObject::Create("Model", root.transform());
    Figures::HumanoidFigure::Build(*model, Figures::FigureLooks::Pedestrian(0));

    Figures::HumanoidFigure::AddUprightBody(root, 70.0f);

    auto* steps = root.AddComponent<Engine::AudioSource>();
    steps->SetPlayOnAwake(false);
    steps->SetSpatialBlend(1.0f);
    steps->SetMaxDistance(30.0f);

    // The splash loops once started but doesn't start by itself; Human and the water sensor are
    // both given this one system.
    Engine::GameObject* splash = Engine::GameObject::Create("Splash", root.transform());
    auto* particles = splash->AddComponent<Engine::ParticleSystem>();
    particles->main().playOnAwake = false;
    particles->main().loop = true;
    particles->main().startLifetime = Engine::MinMaxCurve(0.4f, 0.8f);
    particles->main().startSpeed = Engine::MinMaxCurve(1.0f, 2.5f);
    particles->main().startSize = Engine::MinMaxCurve(0.08f, 0.18f);
    particles->main().startColor = Engine::MinMaxGradient(Engine::Color(0.85f, 0.92f, 1.0f, 0.9f), Engine::Color(0.6f, 0.75f, 0.95f, 0.7f));
    particles->main().gravityModifier = 1.0f;
    particles->main().simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    particles->emission().rateOverTime = 25.0f;
    particles->shape().shapeType = Engine::ParticleSystemShapeType::Circle;
    particles->shape().radius = 0.4f;

    auto* surface = root.AddComponent<SurfaceSensor>();
    // Water counts as a surface here, unlike in the wake-up's ground mask below, which has the
    // same solid layers without it.
    surface->SurfaceLayerMask = ProjectSettings::LayerMaskOf({"Terrain", "SimpleStaticObject", "ComplexStaticObject", "Water"});
    surface->TransformPositionOffset = {0, 0.5f, 0};
    auto* controller = root.AddComponent<Game::Character::CharacterController::AnimationController>();
    controller->surfaceSensor = surface;

    auto* human = root.AddComponent<Human>();
    human->Faction = Game::Character::CharacterController::Faction::Civilian;
    human->Health.Setup(100.0f, 100.0f);
    human->rootModel = model;
    human->Ragdoll = Engine::Templates::Get(Figures::HumanoidRagdoll::kPedestrianTemplate);
    human->RagdollWakeUper = Engine::Templates::Get(RagdollWakeUperName);
    // One source serves both the footsteps and the human's other sounds, so its volume, range or
    // pitch can't be changed for one of them alone.
    human->footStepSource = steps;
    human->AudioSource = steps;
    human->footsteps = {SoundLibrary::Get("FootstepConcrete"), SoundLibrary::Get("FootstepGrass")};
    human->SwimSplashes = {SoundLibrary::Get("SwimSplash"), SoundLibrary::Get("FootstepWater")};
    human->WaterEffect = particles;
    human->animController = controller;

    auto* water = root.AddComponent<CharacterWaterSensor>();
    water->WaterEffect = particles;
    water->currentHitEntity = human;
}

// Only a carrier for the avatar and the get-up controller: the animator is disabled so that it
// doesn't play anything on this object.
void BuildGetUpAnimator(Engine::GameObject& root) {
    auto* animator = root.AddComponent<Engine::Animator>();
    animator->SetAvatar(Engine::HumanoidRig::StandardAvatar());
    animator->SetRuntimeAnimatorController(Animation::HumanoidClips::LoadController(GetUpController));
    animator->SetEnabled(false);
}

void BuildRagdollWakeUper(Engine::GameObject& root) {
    root.SetTag(ProjectSettings::Tag("Untweakable"));
    root.AddComponent<RagdollStatus>();
    auto* wakeUp = root.AddComponent<RagdollWakeUper>();
    wakeUp->RayLayerMask = ProjectSettings::LayerMaskOf({"Terrain", "SimpleStaticObject", "ComplexStaticObject"});
    // This is the animator of the template itself, not of a copy, so every wake-up built here
    // shares it and changing it would affect them all.
    wakeUp->WakeUpAnimController = Engine::Templates::Get(GetUpAnimatorName)->GetComponent<Engine::Animator>();
    // The hand-back waits for the whole clip.
    wakeUp->WakeUpFromBackAnimationLength = Animation::HumanoidClips::Get(GetUpFromBackClip)->length();
    // Both lengths are read from the clips, so an edited clip keeps its timing right with no
    // number to change here.
    wakeUp->WakeUpFromChestAnimLength = Animation::HumanoidClips::Get(GetUpFromChestClip)->length();
}

}  // namespace

// The order follows the lookups: the get-up animator comes before the wake-up that fetches it, and
// the wake-up before the pedestrian that refers to it.
void RegisterHeroAssets() {
    using Game::Character::Stats::StatIcon;
    using Game::Character::Stats::StatIconList;
    Engine::DataAssets::Register<StatIconList>(StatIconListName, [](StatIconList& list) {
        // Each entry ties a drawn badge to the stat it stands for and the label shown with it; a
        // new stat needs a symbol function like the three above.
        list.m_Details = {
            StatIcon{Icon({0.20f, 0.55f, 0.90f, 1}, Chevrons), StatsList::DrivingMaxSpeed, "Top speed"},
            StatIcon{Icon({0.95f, 0.60f, 0.15f, 1}, Arrow), StatsList::CarAcceleration, "Acceleration"},
            StatIcon{Icon({0.30f, 0.75f, 0.35f, 1}, Cross), StatsList::CarHealth, "Durability"},
        };
    });
    Engine::Templates::Register(GetUpAnimatorName, &BuildGetUpAnimator);
    // Hung under a knocked-down body's ragdoll hips; pooled.
    Engine::Templates::Register(RagdollWakeUperName, &BuildRagdollWakeUper);
    Engine::Templates::Register(TestPedestrianName, &BuildTestPedestrian);
    Engine::Templates::Register(HeroDriverStatusName, [](Engine::GameObject& root) {
        root.SetLayer(ProjectSettings::Layer("Character"));
        // The player's faction is set on the template, so copies of this status count as the
        // hero's side from the start.
        root.AddComponent<DriverStatus>()->Faction = Game::Character::CharacterController::Faction::Player;
    });
}

}  // namespace Content::Hero
