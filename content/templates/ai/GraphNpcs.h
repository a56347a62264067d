#pragma once
// The graph NPCs: their decisions and actions (shared data assets), the behaviour graph of a street brawler
// (waits until the hero comes near, walks to him across the navigation mesh, turns to face him and fights him,
// and goes after him again when he gets away), the brawler's templates and the arena's zombies.
namespace Content::AI {

class GraphNpcs {
public:
    // Data assets.
    static constexpr const char* kBrawlerGraph = "NpcGraph_Brawler";
    static constexpr const char* kHeroInSight = "NpcDecision_HeroInSight";   // within 15 m
    static constexpr const char* kHeroInReach = "NpcDecision_HeroInReach";   // within 1.6 m
    static constexpr const char* kHeroInArmsLength = "NpcDecision_HeroInArmsLength";  // within 2.4 m
    static constexpr const char* kHeroAhead = "NpcDecision_HeroAhead";       // within 20° of the heading
    static constexpr const char* kHeroInFront = "NpcDecision_HeroInFront";   // within 60°
    static constexpr const char* kWander = "NpcAction_Wander";
    static constexpr const char* kMoveToHero = "NpcAction_MoveToHero";
    static constexpr const char* kTurnToHero = "NpcAction_TurnToHero";
    // The first attack of the NPC's list.
    static constexpr const char* kPunchHero = "NpcAction_AttackHero";

    // The states of the brawler's graph, by name.
    static constexpr const char* kWaitState = "Wait";
    static constexpr const char* kChaseState = "Chase";
    static constexpr const char* kFaceState = "Face";
    static constexpr const char* kFightState = "Fight";

    // A gang member that runs the brawler's graph.
    static constexpr const char* kBrawlerTemplate = "GraphNpc_Brawler";
    // Another gang member who opens with the kick.
    static constexpr const char* kKickerTemplate = "GraphNpc_Kicker";
    // The arena's zombies: the brawler's graph in a zombie's figure, falling as a zombie ragdoll; the walker
    // punches first, the brute swings.
    static constexpr const char* kZombieTemplate = "GraphNpc_Zombie";
    static constexpr const char* kZombieBruteTemplate = "GraphNpc_ZombieBrute";
    static constexpr const char* kZombieRagdollTemplate = "Ragdoll_Zombie";

    static void Register();
};

}  // namespace Content::AI
