/*
 * Registers the pooled templates of pedestrians and of the traffic driver, each with a builder
 * that fills an empty root object. A pedestrian starts as a general NPC from DriverTemplates and
 * is then given its ragdoll and walking controller; the driver is put together here from a
 * trigger, a looping engine sound and the driver component.
 */
#include "content/templates/city/TrafficTemplates.h"

#include "content/ProjectSettings.h"
#include "content/animation/HumanoidClips.h"
#include "content/figures/FigureLook.h"
#include "content/figures/HumanoidRagdoll.h"
#include "content/templates/vehicles/DriverTemplates.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/city/npc/NPCRootMotion.h"
#include "game/city/npc/PedestrianHumanoidController.h"
#include "game/city/traffic/TrafficDriver.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"

using Game::Enemy::HumanoidStatusNPC;

namespace Content::City {

using Engine::GameObject;
using Game::Character::CharacterController::Faction;

namespace {

void BuildPedestrian(GameObject& root, int look) {
    // This has to come first: the BaseNPC, its root model and that model's Animator are read from
    // what it builds. The status and walk components are optional and skipped when absent.
    Vehicles::DriverTemplates::BuildNpc(root, Figures::FigureLooks::Pedestrian(look), Faction::Civilian, 100.0f);
    auto* npc = root.GetComponent<Game::Enemy::BaseNPC>();
    if (auto* status = root.GetComponent<HumanoidStatusNPC>())
        status->Ragdoll = Engine::Templates::Get(Figures::HumanoidRagdoll::kPedestrianTemplate);
    GameObject* model = npc->RootModel.Get();
    auto* animator = model->GetComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(Animation::HumanoidClips::Shared(TrafficTemplates::kPedestrianController));
    // The walk hands its own set back when the NPC calms down after a fight.
    if (auto* walk = root.GetComponentInChildren<Game::Enemy::PedestrianHumanoidController>(true))
        if (Engine::Animator* own = walk->AnimatorWithController.Get())
            own->SetRuntimeAnimatorController(Animation::HumanoidClips::Shared(TrafficTemplates::kPedestrianController));
}

void BuildTrafficDriver(GameObject& root) {
    root.SetLayer(ProjectSettings::Layer("Default"));
    auto* box = root.AddComponent<Engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({2.0f, 1.2f, 2.0f});
    auto* engine = root.AddComponent<Engine::AudioSource>();
    engine->SetLoop(true);
    engine->SetVolume(0.4f);
    engine->SetSpatialBlend(1.0f);
    auto* driver = root.AddComponent<Game::Traffic::TrafficDriver>();
    // A set bit means a layer to ignore, so the mask is the complement of the three blocking
    // layers. A new kind of obstacle belongs inside the braces.
    driver->EngineAudioSource = engine;
    // Cars, people and red-light barriers block; the road, kerbs and everything else do not.
    driver->ignore4RoadBlock = ~ProjectSettings::LayerMaskOf({"BigDynamic", "Character", "TrafficPseudoObstacles"});
}

}  // namespace

void TrafficTemplates::RegisterTemplates() {
    // The index doubles as the look number, so "Pedestrian_3" is built with look 3. It is captured
    // by value because the loop variable is gone once the loop ends.
    for (std::size_t i = 0; i < kPedestrians.size(); ++i)
        Engine::Templates::Register(kPedestrians[i], [look = static_cast<int>(i)](GameObject& root) { BuildPedestrian(root, look); });
    Engine::Templates::Register(kTrafficDriver, &BuildTrafficDriver);
}

}  // namespace Content::City
