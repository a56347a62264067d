/*
 * Registers the parts of a four-state fighter brain and the character templates that use it.
 * Decisions, actions and the graph are data assets found by name: the graph builder looks up the
 * decisions and actions, and each fighter looks up the graph. A fighter is one object whose
 * components are wired to each other by pointer, ending in the behaviour that holds the graph, the
 * mover, the attacker and the hit entity. The templates differ in look, attack order and ragdoll,
 * while the brain is the same for all.
 */
#include "content/templates/ai/GraphNpcs.h"

#include "content/ProjectSettings.h"
#include "content/figures/FigureLook.h"
#include "content/figures/HumanoidFigure.h"
#include "content/figures/HumanoidRagdoll.h"
#include "content/templates/combat/NpcAttacks.h"
#include "content/templates/hero/HeroAssets.h"

#include "game/city/ai/GroundSensor.h"
#include "game/city/ai/InteractionPlayerDecision.h"
#include "game/city/ai/NPCAnimationController.h"
#include "game/city/ai/NPCBehaviour.h"
#include "game/city/ai/NPCInteractionPlayerAction.h"
#include "game/city/ai/NPCMovable.h"
#include "game/city/ai/NavigateAgent.h"
#include "game/city/ai/RagdollableHitEntity.h"
#include "game/combat/attacks/AnimatedAttackBehaviour.h"
#include "game/combat/attacks/AttackData.h"
#include "game/hero/RagdollWakeUper.h"

#include "engine/animation/Animator.h"
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <string>
#include <vector>

namespace Content::AI {

namespace {

using Engine::DataAssets;
using Engine::GameObject;
using Vorbek::AI::NPC::NPCBehaviour;
using Vorbek::AI::NPC::NPCBehaviourGraph;
using Vorbek::AI::NPC::NPCBehaviourState;
using Decision = Vorbek::AI::StateSystem::ProcessedDecision<NPCBehaviour>;
using Action = Vorbek::AI::StateSystem::StateAction<NPCBehaviour>;

// One helper serves both kinds of decision, since each takes a single number. The type picks the
// field at compile time, so a type other than the distance decision must have m_ViewingAngle or it
// will not compile.
template <typename T>
void RegisterDecision(const char* name, float value) {
    DataAssets::Register<T>(name, [value](T& d) {
        if constexpr (std::is_same_v<T, Vorbek::AI::NPC::NearPlayerDistanceDecision>) {
            d.m_Range = value;
        } else {
            d.m_ViewingAngle = value;
        }
    });
}

// Wires a polled transition of `from` as an editor does: its two ports, connected to the destinations
// (none leaves that side unconnected).
void Link(NPCBehaviourState& from, std::initializer_list<const char*> decisions, NPCBehaviourState* onTrue,
          NPCBehaviourState* onFalse) {
    auto* transition = from.CreateProcessedTransition();
    // A state can have several transitions, as the facing and fighting states do, so the count
    // goes into the port names to keep them apart.
    const std::string n = std::to_string(from.ProcessedTransitions().size());
    transition->TruePortName = "True " + n;
    transition->FalsePortName = "False " + n;
    std::vector<Engine::Ref<Decision>> asked;
    // Decisions are fetched by name as the graph is built, so they must be registered by then.
    for (const char* d : decisions) asked.emplace_back(DataAssets::Get<Decision>(d));
    transition->SetDecisions(std::move(asked));
    // The ports take the very names stored in the transition, which is what ties each answer to
    // its port.
    Engine::NodePort* truePort = from.AddInstanceOutput(Engine::ConnectionType::Override, transition->TruePortName);
    Engine::NodePort* falsePort = from.AddInstanceOutput(Engine::ConnectionType::Override, transition->FalsePortName);
    if (onTrue) truePort->Connect(onTrue->GetInputPort(NPCBehaviourState::EnterPort));
    if (onFalse) falsePort->Connect(onFalse->GetInputPort(NPCBehaviourState::EnterPort));
}

// Makes a named state with its actions in the order given. The node belongs to the graph, and the
// returned reference lets the caller link it afterwards.
NPCBehaviourState& AddState(NPCBehaviourGraph& graph, const char* name, std::initializer_list<const char*> actions) {
    auto* state = graph.AddNode<NPCBehaviourState>();
    state->SetName(name);
    std::vector<Engine::Ref<Action>> list;
    for (const char* a : actions) list.emplace_back(DataAssets::Get<Action>(a));
    state->SetActions(list);
    return *state;
}

void BuildBrawlerGraph(NPCBehaviourGraph& graph) {
    NPCBehaviourState& wait = AddState(graph, GraphNpcs::kWaitState, {GraphNpcs::kWander});
    NPCBehaviourState& chase = AddState(graph, GraphNpcs::kChaseState, {GraphNpcs::kMoveToHero});
    NPCBehaviourState& face = AddState(graph, GraphNpcs::kFaceState, {GraphNpcs::kTurnToHero});
    NPCBehaviourState& fight = AddState(graph, GraphNpcs::kFightState, {GraphNpcs::kTurnToHero, GraphNpcs::kPunchHero});
    Link(wait, {GraphNpcs::kHeroInSight}, &chase, nullptr);
    Link(chase, {GraphNpcs::kHeroInReach}, &face, nullptr);
    // A little farther than the reach to let go, so that the two do not flicker at the edge.
    Link(face, {GraphNpcs::kHeroInArmsLength}, nullptr, &chase);
    Link(face, {GraphNpcs::kHeroAhead}, &fight, nullptr);
    Link(fight, {GraphNpcs::kHeroInArmsLength}, nullptr, &chase);
    Link(fight, {GraphNpcs::kHeroInFront}, nullptr, &face);
    graph.StartState = &wait;
}

// Builds a whole fighter on the given root. The order matters: the figure brings the animator, and
// the sensor, animation and agent must exist before the mover that points to them. The attack
// names must be registered assets, and the ragdoll name a registered template with an animator.
void BuildFighter(GameObject& root, const Figures::FigureLook& look, std::initializer_list<const char*> attacks,
                  const char* ragdoll = Figures::HumanoidRagdoll::kGangTemplate) {
    root.SetLayer(ProjectSettings::Layer("Character"));
    Figures::HumanoidFigure::Build(root, look);
    auto* animator = root.GetComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(Combat::NpcAttacks::FighterController());
    // The walk carries the body; the mover only turns it and keeps it on the ground.
    animator->SetApplyRootMotion(true);
    Engine::RigidBody* body = Figures::HumanoidFigure::AddUprightBody(root, 75.0f).body;

    auto* status = root.AddComponent<Vorbek::Entity::RagdollableHitEntity>();
    status->Faction = Game::Character::CharacterController::Faction::Gang;
    status->Health.Setup(150.0f, 150.0f);
    status->m_RootModel = root.transform();
    // This points at the template's own animator, not at a copy made for this fighter.
    status->m_Ragdoll = Engine::Templates::Get(ragdoll)->GetComponent<Engine::Animator>();
    status->RagdollWakeUper = Engine::Templates::Get(Hero::RagdollWakeUperName)
                                  ->GetComponent<Game::Character::CharacterController::RagdollWakeUper>();
    status->m_RagdollDestroyTime = 15.0f;

    auto* attacker = root.AddComponent<Vorbek::AttaskSystem::AnimatedAttackBehaviour>();
    attacker->m_Animator = animator;
    // The list keeps the caller's order, and the attack action picks by index, so the first name
    // given is the attack this fighter uses.
    for (const char* a : attacks) attacker->m_Attacks.push_back(DataAssets::Get<Vorbek::AttaskSystem::AnimatedAttackData>(a));

    auto* sensor = root.AddComponent<Vorbek::AI::GroundSensor>();
    sensor->m_DetectingType = Vorbek::AI::SensorDetecting::Ray;
    // The ray starts 0.5 above the root and runs 1.2 down, so it finds ground up to 0.7 below the
    // root.
    sensor->m_RayData.m_Offset = {0, 0.5f, 0};
    sensor->m_RayData.m_Direction = {0, -1, 0};
    sensor->m_RayData.m_Distance = 1.2f;
    // The fighter's own layer, Character, is not in the mask, so bodies on it do not count as
    // ground.
    sensor->m_GroundLayer = ProjectSettings::LayerMaskOf({"Default", "Terrain", "SimpleStaticObject", "ComplexStaticObject"});
    sensor->m_QueryTriggerInteraction = Engine::QueryTriggerInteraction::Ignore;

    auto* animation = root.AddComponent<Vorbek::AI::NPCAnimationController>();
    animation->m_animator = animator;

    // The agent's trigger volume: what big movable things come this close may block the way.
    auto* volume = root.AddComponent<Engine::SphereCollider>();
    volume->SetIsTrigger(true);
    volume->SetRadius(1.5f);
    volume->SetCenter({0, 0.9f, 0});
    auto* agent = root.AddComponent<Vorbek::AI::NavigateAgent>();
    agent->m_agentType = ProjectSettings::AgentType("Humanoid");
    agent->m_areaMask = ProjectSettings::AreaMaskOf({"Walkable", "Roads"});
    agent->dynamicObstacleMask = ProjectSettings::LayerMaskOf({"BigDynamic"});
    agent->m_stoppingDistance = 0.3f;

    auto* mover = root.AddComponent<Vorbek::AI::NPCMovable>();
    mover->m_AnimatorController = animation;
    mover->m_GroundSensor = sensor;
    mover->m_NavigateAgent = agent;
    mover->m_Rigidbody = body;
    // Fast turns while far off the heading, gentle ones near it.
    mover->RotationCurve = Engine::AnimationCurve({{0, 0}, {10, 120}, {90, 300}, {180, 360}});
    // Walks only toward what lies ahead; turns in place otherwise.
    mover->ForwardCurve = Engine::AnimationCurve({{-1, 0}, {0.5f, 0}, {0.9f, 0.5f}, {1, 0.55f}});

    // Comes last because it gathers the parts made above. The graph is looked up by name, so it
    // has to be registered before a fighter is built.
    auto* npc = root.AddComponent<NPCBehaviour>();
    npc->m_BehaviourGraph = DataAssets::Get<NPCBehaviourGraph>(GraphNpcs::kBrawlerGraph);
    npc->m_Movable = mover;
    npc->m_Attacker = attacker;
    npc->HitEntity = status;
}

}  // namespace

// Registers the small assets first, then the graph that names them, then the templates that name
// the graph.
void GraphNpcs::Register() {
    RegisterDecision<Vorbek::AI::NPC::NearPlayerDistanceDecision>(kHeroInSight, 15.0f);
    RegisterDecision<Vorbek::AI::NPC::NearPlayerDistanceDecision>(kHeroInReach, 1.6f);
    RegisterDecision<Vorbek::AI::NPC::NearPlayerDistanceDecision>(kHeroInArmsLength, 2.4f);
    RegisterDecision<Vorbek::AI::NPC::NearPlayerRotationDecision>(kHeroAhead, 20.0f);
    RegisterDecision<Vorbek::AI::NPC::NearPlayerRotationDecision>(kHeroInFront, 60.0f);
    DataAssets::Register<Vorbek::AI::NPC::NPCWanderAction>(kWander);
    DataAssets::Register<Vorbek::AI::NPC::NPCMoveToPlayerAction>(kMoveToHero);
    DataAssets::Register<Vorbek::AI::NPC::NPCRotateToPlayerAction>(kTurnToHero);
    // The first attack of the fighter's list.
    DataAssets::Register<Vorbek::AI::NPC::NPCAttackPlayerAction>(kPunchHero, [](auto& a) { a.AttackIndex = 0; });
    DataAssets::Register<NPCBehaviourGraph>(kBrawlerGraph, &BuildBrawlerGraph);

    Engine::Templates::Register(kBrawlerTemplate, [](GameObject& root) {
        BuildFighter(root, Figures::FigureLooks::Gang(0), {Combat::NpcAttacks::kPunch, Combat::NpcAttacks::kKick});
    });
    // The same two attacks as the brawler in reverse order: index 0 is now the kick, so this one
    // kicks where the brawler punches.
    Engine::Templates::Register(kKickerTemplate, [](GameObject& root) {
        BuildFighter(root, Figures::FigureLooks::Gang(1), {Combat::NpcAttacks::kKick, Combat::NpcAttacks::kPunch});
    });
    Engine::Templates::Register(kZombieRagdollTemplate,
                                [](GameObject& root) { Figures::HumanoidRagdoll::Build(root, Figures::FigureLooks::Zombie(0)); });
    // Zombies pass their own ragdoll in place of the gang default, so the ragdoll template is
    // registered just before them.
    Engine::Templates::Register(kZombieTemplate, [](GameObject& root) {
        BuildFighter(root, Figures::FigureLooks::Zombie(0), {Combat::NpcAttacks::kPunch, Combat::NpcAttacks::kKick}, kZombieRagdollTemplate);
    });
    // The heavy swing stands first, so it is the attack the brute uses.
    Engine::Templates::Register(kZombieBruteTemplate, [](GameObject& root) {
        BuildFighter(root, Figures::FigureLooks::Zombie(1), {Combat::NpcAttacks::kHeavySwing, Combat::NpcAttacks::kPunch},
                     kZombieRagdollTemplate);
    });
}

}  // namespace Content::AI
