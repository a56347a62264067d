// The graph NPCs of "GamePlay": a brawler down the street waits, sees the hero come within sight, walks to him
// across the navigation mesh, turns to face him and fights him; when the hero is knocked down it goes for his
// ragdoll and back to him once he is up. A frame of the fight is kept.
#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayRoadsWorld.h"

#include "content/templates/ai/GraphNpcs.h"

#include "game/city/ai/InteractionPlayerDecision.h"
#include "game/city/ai/NPCBehaviour.h"
#include "game/city/ai/NPCMovable.h"
#include "game/city/ai/NavigateAgent.h"
#include "game/foundation/GameFlowSt.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/RagdollWakeUper.h"

#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>

using Engine::Vector3;
using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::GlobalComponent::GameFlowSt;
using Vorbek::AI::NPC::NPCBehaviour;

namespace {

// Places the hero near graph NPCs and checks which state their behaviour graph is in and whom they
// move toward. The fixture loads the roads world in regular play, finds an NPC by its template's
// name and reads its current state as text. One test follows a brawler from waiting through the
// chase to the fight; the other swaps the hero for his ragdoll and back and checks that the move
// targets follow. The NPCs act only as the world is stepped, while targets must change as soon as
// the hero falls or gets up.
class GraphNpcsScene : public GamePlayRoadsWorld {
protected:
    Game::Character::CharacterController::Player* LoadInPlay() {
        GameFlowSt::setICutscene(1);
        GameFlowSt::setTutorial(1);
        LoadRoads();
        // Gives the spawners time to place their NPCs before a test looks for them.
        RunFor(1.0);
        return PlayerInteractionsManager::Instance()->Player();
    }
    static NPCBehaviour* Npc(const char* templateName) {
        // A spawned copy carries its template's name with "(Clone)" added. The first match is
        // returned, or null if there is none, which callers must check.
        const std::string clone = std::string(templateName) + "(Clone)";
        for (NPCBehaviour* npc : Engine::Object::FindObjectsOfType<NPCBehaviour>())
            if (npc->gameObject()->name() == clone) return npc;
        return nullptr;
    }
    static std::string StateOf(const NPCBehaviour& npc) {
        // An NPC without a controller or a current state reads as "none", so the failure messages
        // can print the state at any time.
        const auto* state = npc.BehaviourController() ? npc.BehaviourController()->CurrentState() : nullptr;
        return state ? state->name() : "none";
    }
    // The hero stands there, still.
    static void Place(Game::Character::CharacterController::Player& hero, const Vector3& at) {
        hero.transform()->SetPosition(at);
        // Clears the speed left from before the move, which would otherwise carry him off the
        // spot.
        if (auto* body = hero.GetComponent<Engine::RigidBody>()) body->SetVelocity(Vector3::zero);
    }
};

}  // namespace

TEST_F(GraphNpcsScene, ABrawlerWalksToTheHeroAcrossTheMeshFacesHimAndHitsHim) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    Game::Character::CharacterController::Player* hero = LoadInPlay();
    ASSERT_NE(hero, nullptr);
    NPCBehaviour* brawler = Npc(Content::AI::GraphNpcs::kBrawlerTemplate);
    ASSERT_NE(brawler, nullptr) << "placed by its spawner";
    EXPECT_EQ(StateOf(*brawler), Content::AI::GraphNpcs::kWaitState) << "the hero starts out of its sight";

    const Vector3 home = brawler->transform()->position();
    // About 12.4 m from the brawler (the root of 144 + 9), near enough to be seen but well outside
    // the fighting distance checked below.
    Place(*hero, home + Vector3(-12.0f, 0.0f, 3.0f));
    const float healthBefore = hero->Health.Current;
    RunFor(0.2);
    EXPECT_EQ(StateOf(*brawler), Content::AI::GraphNpcs::kChaseState);
    auto* agent = brawler->GetComponent<Vorbek::AI::NavigateAgent>();
    EXPECT_TRUE(agent->HasPath()) << "a path on the mesh toward the hero";
    EXPECT_EQ(brawler->MoveTarget(), hero->transform());

    // A result below zero means the 20 s ran out before the state was reached.
    const double reached = SecondsUntil([&] { return StateOf(*brawler) == Content::AI::GraphNpcs::kFightState; }, 20.0);
    ASSERT_GE(reached, 0.0) << "still " << StateOf(*brawler) << ", "
                            << Vector3::Distance(brawler->transform()->position(), hero->transform()->position()) << " m away";
    // To get from 12.4 m to within 2.4 m of a standing hero it has to cover some 10 m, so 8 m
    // leaves a margin while ruling out a fight begun from its place.
    EXPECT_GT(Vector3::Distance(brawler->transform()->position(), home), 8.0f) << "it walked there";
    EXPECT_LT(Vector3::Distance(brawler->transform()->position(), hero->transform()->position()), 2.4f);

    // Blows land through the timed attack system while it fights.
    const double hurt = SecondsUntil([&] { return hero->Health.Current < healthBefore; }, 5.0);
    EXPECT_GE(hurt, 0.0) << "the hero took no blow";

    std::string path;
    auto frame = DrawnFrames::Capture("graph_npc_fight.png", [this] { Step(); }, &path);
    ASSERT_TRUE(frame.has_value()) << path;
}

TEST_F(GraphNpcsScene, AChasingBrawlerGoesForTheHerosRagdollAndBackToHimOnceHeIsUp) {
    Game::Character::CharacterController::Player* hero = LoadInPlay();
    ASSERT_NE(hero, nullptr);
    NPCBehaviour* brawler = Npc(Content::AI::GraphNpcs::kBrawlerTemplate);
    NPCBehaviour* kicker = Npc(Content::AI::GraphNpcs::kKickerTemplate);
    ASSERT_NE(brawler, nullptr);
    ASSERT_NE(kicker, nullptr);
    // About 9 m from the brawler. The kicker must see him there as well, since both have to be
    // chasing before he falls.
    Place(*hero, brawler->transform()->position() + Vector3(-9.0f, 0.0f, 1.0f));
    RunFor(0.3);
    ASSERT_EQ(StateOf(*brawler), Content::AI::GraphNpcs::kChaseState);
    ASSERT_EQ(StateOf(*kicker), Content::AI::GraphNpcs::kChaseState);

    hero->ReplaceOnRagdoll(true, false);
    ASSERT_FALSE(hero->gameObject()->activeSelf());
    // The component sits somewhere within the ragdoll's hierarchy; passing true includes inactive
    // objects in the search.
    auto* wakeUp =
        hero->currentRagdoll.Get()
            ? hero->currentRagdoll->GetComponentInChildren<Game::Character::CharacterController::RagdollWakeUper>(true)
            : nullptr;
    ASSERT_NE(wakeUp, nullptr);
    // No step has run since the fall, so the targets must switch during the knock-down itself. The
    // 0.3 s that follow show that the running decisions do not switch them back.
    for (NPCBehaviour* npc : {brawler, kicker}) EXPECT_EQ(npc->MoveTarget(), wakeUp->transform()) << "both follow the ragdoll";
    RunFor(0.3);
    EXPECT_EQ(brawler->MoveTarget(), wakeUp->transform()) << "and keep to it while he lies there";
    // The decisions measure to the ragdoll too.
    auto* sight = Engine::DataAssets::Get<Vorbek::AI::NPC::NearPlayerDistanceDecision>(Content::AI::GraphNpcs::kHeroInSight);
    EXPECT_EQ(sight->PlayerOrRagdollTransform(), wakeUp->transform());

    // One leaves its state while he lies there: it is still told when he gets up.
    auto* graph = Engine::DataAssets::Get<Vorbek::AI::NPC::NPCBehaviourGraph>(Content::AI::GraphNpcs::kBrawlerGraph);
    // Puts the kicker back into its start state by hand. The world is not stepped again in this
    // test, so no decision can return it to the chase before he gets up.
    kicker->BehaviourController()->SetCurrentState(graph->StartState.Get());
    EXPECT_EQ(kicker->MoveTarget(), wakeUp->transform()) << "leaving stops the agent, not its target";

    // Ends the ragdoll at once, without waiting for the body to rest or for a get-up clip.
    wakeUp->DeInitRagdoll(false, false, true, 0);
    ASSERT_TRUE(hero->gameObject()->activeSelf());
    // The kicker is no longer chasing, so its new target shows that the news of his getting up
    // does not depend on the state an NPC is in.
    for (NPCBehaviour* npc : {brawler, kicker}) EXPECT_EQ(npc->MoveTarget(), hero->transform()) << "back to the hero";
    EXPECT_EQ(sight->PlayerOrRagdollTransform(), hero->transform());
}
