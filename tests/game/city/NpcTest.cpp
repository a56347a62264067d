// Pooled NPCs: controller switching, alarms, the hero's hits as crimes, death into a ragdoll, and the registry's
// queries.
#include "tests/game/city/NpcWorld.h"
#include "game/city/npc/CharRandomizer.h"
#include "game/city/npc/RagdollDrowning.h"

#include "game/city/npc/RagdollMark.h"
#include "game/foundation/SectorManager.h"

#include "engine/core/Error.h"

#include <gtest/gtest.h>

#include <cmath>

using Game::Enemy::RagdollMark;

using Game::Character::CharacterController::HitEntity;

using namespace NpcTest;
using Game::Character::Extras::EntityManager;
using DamageType = HitEntity::DamageType;

// The steps build on each other: each switch starts from the controller the previous one left
// running. Pointers to returned copies stay usable throughout, because the pool keeps the objects
// instead of destroying them, so the test can still ask an old copy whether it is in use or
// inited.
TEST_F(NpcWorld, AnNpcRunsOnePooledControllerCopyAtATime) {
    auto* npc = Spawn({3, 0, 0});
    Game::Enemy::BaseControllerNPC* quiet = npc->CurrentController();
    ASSERT_NE(quiet, nullptr) << "the pool's take starts the quiet controller";
    EXPECT_EQ(npc->CurrentControllerType(), Type::Simple);
    EXPECT_TRUE(quiet->IsInited());
    EXPECT_EQ(quiet->CurrentControlledNpc.Get(), npc);
    EXPECT_EQ(quiet->transform()->parent(), npc->transform());
    EXPECT_TRUE(pools->IsInUse(quiet->gameObject())) << "a copy of the template";

    // The same kind keeps the running copy without a second Init.
    quiet->CurrentControlledNpc = nullptr;
    // The link was cleared by hand as a probe. Init is what sets CurrentControlledNpc, so finding
    // it still null after this call proves that the running copy was handed back without being
    // initialised again.
    EXPECT_EQ(npc->ChangeController(Type::Simple), quiet);
    EXPECT_EQ(quiet->CurrentControlledNpc.Get(), nullptr);

    auto* smart = dynamic_cast<Game::Enemy::SmartHumanoidController*>(npc->ChangeController(Type::Smart));
    ASSERT_NE(smart, nullptr);
    EXPECT_FALSE(pools->IsInUse(quiet->gameObject())) << "the old copy went back first";
    EXPECT_FALSE(quiet->IsInited());

    // The old controller is released before the missing link is noticed. A caller that catches
    // this error therefore holds an NPC of type None whose smart copy is already back in the pool,
    // and has to choose a new controller itself, as the next switch does.
    try {
        npc->ChangeController(Type::Pedestrian);
        FAIL() << "no error";
    } catch (const Engine::Error& error) {
        EXPECT_STREQ(error.what(), "Controller type 'Pedestrian' for NPC 'Npc(Clone)' not assigned!");
    }
    EXPECT_EQ(npc->CurrentControllerType(), Type::None) << "left without a controller";
    EXPECT_FALSE(pools->IsInUse(smart->gameObject()));

    npc->ChangeController(Type::Smart);
    // The controller's object is remembered before the NPC goes back, since afterwards the NPC has
    // no controller left to ask for it.
    Engine::GameObject* running = npc->CurrentController()->gameObject();
    pools->ReturnToPool(npc->gameObject());
    EXPECT_EQ(npc->CurrentControllerType(), Type::None);
    EXPECT_FALSE(pools->IsInUse(running)) << "the NPC's return takes its controller back too";
}

TEST_F(NpcWorld, AnAlarmTurnsAnNpcSmartUnlessItIsFriendlyToTheDisturber) {
    struct Case {
        Faction npc;
        Faction disturber;
        bool smart;
    };
    // Only friendship keeps an NPC quiet; a pair that is missing from the relation table, such as
    // civilian and gang, is enough to turn it smart. The police and civilian case is listed in the
    // table the other way round, as civilian then police, so it also shows that the order within a
    // pair does not matter.
    for (const Case& c : {Case{Faction::Civilian, Faction::Gang, true}, Case{Faction::Civilian, Faction::Civilian, false},
                          Case{Faction::Police, Faction::Civilian, false}, Case{Faction::Police, Faction::Player, true}}) {
        auto* npc = Spawn({3, 0, 0}, c.npc);
        auto* disturber = CreateWith<HitEntity>("Disturber");
        disturber->Faction = c.disturber;
        npc->OnAlarm(disturber);
        EXPECT_EQ(npc->CurrentControllerType() == Type::Smart, c.smart) << int(c.npc) << " " << int(c.disturber);
        // In the cases that stay quiet the cast gives null, so the target checks run only for an
        // NPC that did turn smart. Its one personal target must be the disturber that raised the
        // alarm.
        if (auto* smart = dynamic_cast<Game::Enemy::SmartHumanoidController*>(npc->CurrentController())) {
            ASSERT_EQ(smart->personalTargets.size(), 1u);
            EXPECT_EQ(smart->personalTargets[0].Get(), disturber);
            EXPECT_TRUE(smart->changeOnDummy);
        }
        // Both sides are removed within the round. The return drops the smart controller, so the
        // next take starts quiet again even if the pool hands out the same body.
        pools->ReturnToPool(npc->gameObject());
        Engine::Object::DestroyImmediate(disturber->gameObject());
    }
}

// A template without a smart link is a content fault: it is named in the log and the NPC keeps walking.
TEST_F(NpcWorld, AnAlarmedNpcWithoutASmartLinkSaysSoAndStaysWithItsQuietController) {
    Engine::Testing::LogCapture log;
    auto* npc = Spawn({3, 0, 0});
    Game::Enemy::BaseControllerNPC* quiet = npc->CurrentController();
    ASSERT_NE(quiet, nullptr);
    // Index 1 is the smart entry, because the fixture lists the quiet link first. It is erased
    // after the spawn, when the quiet controller is already running, and only from this copy's
    // list.
    npc->Controllers.erase(npc->Controllers.begin() + 1);
    auto* disturber = CreateWith<HitEntity>("Disturber");
    disturber->Faction = Faction::Gang;
    // Unlike a direct ChangeController, which throws and leaves the NPC at None, the alarm reports
    // the same message as a log entry and does not touch the running controller. The checks below
    // cover all of that: same type, same copy, still inited.
    npc->OnAlarm(disturber);
    EXPECT_TRUE(log.Contains("Controller type 'Smart' for NPC 'Npc(Clone)' not assigned!", Engine::LogLevel::Error));
    EXPECT_EQ(npc->CurrentControllerType(), Type::Simple);
    EXPECT_EQ(npc->CurrentController(), quiet);
    EXPECT_TRUE(quiet->IsInited());
}

// Each bystander isolates one rule. The alarm is centred on x 4 with radius 20: the far officer is
// 36 away and drops out by distance, while the hidden one is only 10 away and drops out solely
// because of the wall. The stranger is in range and in sight, but is neither police nor coward,
// and gang and civilian have no friendly entry.
TEST_F(NpcWorld, TheAlarmWakesCowardsPoliceAndFriendsOfTheVictimThatTheHeroSees) {
    auto* victim = Spawn({4, 0, 0}, Faction::Civilian);
    auto* friendOfVictim = Spawn({5, 0, 1}, Faction::Civilian);
    auto* coward = Spawn({5, 0, -1}, Faction::Civilian);
    coward->SpecificNpcLinks.SmartActionType = Game::Enemy::ActionType::Coward;
    auto* officer = Spawn({6, 0, 0}, Faction::Police);
    auto* stranger = Spawn({6, 0, 2}, Faction::Gang);
    auto* hidden = Spawn({-6, 0, 0}, Faction::Police);
    Wall({-3, 1, 0});
    auto* far = Spawn({40, 0, 0}, Faction::Police);
    auto* disturber = Spawn({3, 0, 2}, Faction::Gang);
    Step();

    EntityManager::Instance().OverallAlarm(StatusOf(disturber), StatusOf(victim), {4, 0, 0}, 20);
    EXPECT_EQ(StatusOf(victim)->alarms, 0) << "the victim itself reacts only as a coward or officer";
    EXPECT_EQ(StatusOf(friendOfVictim)->alarms, 1);
    EXPECT_EQ(StatusOf(coward)->alarms, 2) << "as a coward and as a friend of the victim";
    EXPECT_EQ(StatusOf(officer)->alarms, 2) << "as police and as a friend of the civilian victim";
    EXPECT_EQ(StatusOf(stranger)->alarms, 0);
    EXPECT_EQ(StatusOf(hidden)->alarms, 0) << "behind the wall, out of the hero's sight";
    EXPECT_EQ(StatusOf(far)->alarms, 0);
    EXPECT_EQ(StatusOf(disturber)->alarms, 0) << "never alarmed by its own attack";

    // One alarm per disturber every 2 s: exactly 2 s later it goes through again.
    RunFor(1.98);
    // This call comes 1.98 s after the first and is dropped. It must not restart the wait either:
    // the call 0.02 s later gets through, which it could not do if the dropped one had counted.
    EntityManager::Instance().OverallAlarm(StatusOf(disturber), StatusOf(victim), {4, 0, 0}, 20);
    EXPECT_EQ(StatusOf(officer)->alarms, 2);
    RunFor(0.02);
    // With no victim there are no friends of the victim, so the officer gains one alarm instead of
    // two, from 2 to 3, and the friend stays at 1.
    EntityManager::Instance().OverallAlarm(StatusOf(disturber), nullptr, {4, 0, 0}, 20);
    EXPECT_EQ(StatusOf(officer)->alarms, 3) << "without a victim only as police";
    EXPECT_EQ(StatusOf(friendOfVictim)->alarms, 1);
    // A null disturber is accepted and adds no alarm.
    EntityManager::Instance().OverallAlarm(nullptr, StatusOf(victim), {4, 0, 0}, 20);
    EXPECT_EQ(StatusOf(officer)->alarms, 3);

    // The disturber's entry goes with its pool return: its next alarm is a first one.
    pools->ReturnToPool(disturber->gameObject());
    // The entries are keyed by the status's id, which the pooled body keeps from one life to the
    // next. An entry left behind would mute the alarms of whoever uses the body within the
    // following 2 s.
    EXPECT_EQ(EntityManager::Instance().overallCallers.count(StatusOf(disturber)->id()), 0u);
}

TEST_F(NpcWorld, TheHerosHitsAreCrimesWhenTheVictimSidesWithThePoliceOrDies) {
    struct Case {
        const char* what;
        Faction faction;
        bool byHero;
        float damage;
        float police;
    };
    // The police value starts each case at 0 and a crime costs one point. The civilian counts when
    // merely hurt, being friendly to the police. The gang member has no such tie and counts only
    // when killed: 10 damage leaves it alive, 100 uses up its full health of 100. Without the hero
    // as attacker nothing is charged.
    const Case cases[] = {
        {"a civilian hurt", Faction::Civilian, true, 10, -1},
        {"a gang member hurt", Faction::Gang, true, 10, 0},
        {"a gang member killed", Faction::Gang, true, 100, -1},
        {"a civilian hurt by nobody", Faction::Civilian, false, 10, 0},
    };
    for (const Case& c : cases) {
        // The faction table outlives the round, so the point lost in one case would otherwise
        // carry over into the next. Setting the relation to Neutral puts the value back to 0.
        factions->ChangePlayerRelations(Faction::Police, Relations::Neutral);
        auto* npc = Spawn({3, 0, 0}, c.faction);
        // The bystander is Mafia because that faction is friendly to neither victim. It can then
        // be alarmed only as a coward, which makes the expected count 1 and not 2.
        auto* near = Spawn({4, 0, 0}, Faction::Mafia);
        StatusOf(near)->alarms = 0;  // a pooled body counts on from its last life
        near->SpecificNpcLinks.SmartActionType = Game::Enemy::ActionType::Coward;
        StatusOf(npc)->OnHit(DamageType::Bullet, c.byHero ? hero : nullptr, c.damage, {3, 1, 0}, {1, 0, 0}, 0);
        EXPECT_FLOAT_EQ(factions->GetPlayerRelationsValue(Faction::Police), c.police) << c.what;
        // The alarm does not depend on the crime: hurting the gang member costs no police points,
        // yet the coward is still alarmed.
        EXPECT_EQ(StatusOf(near)->alarms, c.byHero ? 1 : 0) << c.what << ": a coward nearby";
        pools->ReturnToPool(npc->gameObject());
        pools->ReturnToPool(near->gameObject());
        // The hero is the disturber in several cases and no time passes between them. Without this
        // the limit of one alarm per 2 s would swallow the later ones, and the hero, unlike an
        // NPC, does not lose its entry through a pool return.
        EntityManager::Instance().overallCallers.clear();
    }
}

TEST_F(NpcWorld, DeathReplacesTheNpcByAMarkedRagdollThrownAlongTheHit) {
    auto* npc = Spawn({3, 0, 0}, Faction::Gang);
    CountingStatus* status = StatusOf(npc);
    status->RagdollDestroyTime = 5;
    int killed = 0;
    // The comparison adds 1 for this NPC and 0 for anyone else, so a total of 1 means that the
    // event came exactly once for this kill.
    EntityManager::Instance().PlayerKillEvent += [&](HitEntity* entity) { killed += entity == status; };
    status->OnHit(DamageType::Bullet, hero, 100, {3, 1, 0}, {0, 0, 1}, 0);
    EXPECT_TRUE(status->Dead);
    EXPECT_EQ(killed, 1);
    EXPECT_TRUE(EntityManager::Instance().EntityWasKilled(status));
    EXPECT_FALSE(pools->IsInUse(npc->gameObject())) << "the body goes back to its pool";

    std::vector<Engine::GameObject*> ragdolls;
    // The search goes through rigid bodies because the NPC's own model has a bone of the same
    // name. That bone carries no body, so only the ragdoll's hips can match.
    for (Engine::RigidBody* body : Engine::FindObjectsOfType<Engine::RigidBody>()) {
        if (body->gameObject()->name() == "mixamorig:Hips") ragdolls.push_back(body->gameObject());
    }
    ASSERT_EQ(ragdolls.size(), 1u);
    Engine::GameObject* hips = ragdolls[0];
    EXPECT_NE(hips->GetComponent<RagdollMark>(), nullptr) << "explosions can still push it";
    // 100 damage capped at 30, over 5: six along the hit.
    EXPECT_NEAR(hips->GetComponent<Engine::RigidBody>()->velocity().z, 6.0f, 1e-3f);
    // The ragdoll template has its hips at 1.0 and the model's bone is at 1.1. Finding 1.1 shows
    // that the pose was copied and not left as the template had it.
    EXPECT_NEAR(hips->transform()->position().y, 1.1f, 1e-4f) << "posed like the model's bone";
    Engine::GameObject* ragdoll = hips->transform()->parent()->gameObject();
    EXPECT_TRUE(pools->IsInUse(ragdoll));
    RunFor(5.1);
    EXPECT_FALSE(pools->IsInUse(ragdoll)) << "back after RagdollDestroyTime";

    // Taken again, the same body lives and is registered again.
    auto* again = Spawn({3, 0, 0});
    // The assertion that the pool handed out the same body gives the next checks their meaning:
    // the death flag, the kill record and the ragdoll link must all be cleared for a second life.
    ASSERT_EQ(again, npc);
    EXPECT_FALSE(StatusOf(again)->Dead);
    EXPECT_FALSE(EntityManager::Instance().EntityWasKilled(StatusOf(again)));
    EXPECT_EQ(StatusOf(again)->currentRagdoll.Get(), nullptr);
}

// The ragdoll that stands in for a dead NPC wears what the NPC wore.
TEST_F(NpcWorld, TheRagdollWearsTheDeadNpcsVariants) {
    // Dresses a root with one list of two hats. NPC and ragdoll go through the same function, so a
    // saved option picks the same hat on both.
    const auto dress = [](GameObject& root) {
        auto* looks = root.AddComponent<Game::Enemy::charRandomizer>();
        Game::Enemy::charRandomizer::itemType hats;
        for (int k = 0; k < 2; ++k) hats.itemArray.emplace_back(GameObject::Create("Hat" + std::to_string(k), root.transform()));
        looks->allItems = {hats};
        return looks;
    };
    Engine::Templates::Register("DressedRagdoll", [dress](GameObject& root) {
        GameObject* hips = GameObject::Create("mixamorig:Hips", root.transform());
        hips->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
        hips->AddComponent<Engine::RigidBody>()->SetUseGravity(false);
        dress(root);
    });
    auto* npc = Spawn({3, 0, 0}, Faction::Gang);
    auto* looks = dress(*npc->RootModel.Get());
    looks->LoadPref({75});  // the second hat
    StatusOf(npc)->Ragdoll = Engine::Templates::Get("DressedRagdoll");
    StatusOf(npc)->OnHit(DamageType::Bullet, hero, 100, {3, 1, 0}, {0, 0, 1}, 0);
    // The link is tested first so that a missing ragdoll ends in the failed assertion below and
    // not in a null dereference.
    auto* worn = StatusOf(npc)->currentRagdoll.Get() ? StatusOf(npc)->currentRagdoll->GetComponent<Game::Enemy::charRandomizer>() : nullptr;
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->saveOptions, std::vector<int>{75});
    EXPECT_FALSE(worn->allItems[0].itemArray[0]->activeSelf());
    EXPECT_TRUE(worn->allItems[0].itemArray[1]->activeSelf());
}

TEST_F(NpcWorld, AKnockDownWhileARagdollStandsInDoesNothing) {
    auto* npc = Spawn({3, 0, 0});
    CountingStatus* status = StatusOf(npc);
    status->ReplaceOnRagdoll(true);
    Engine::GameObject* first = status->currentRagdoll.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(npc->gameObject()->activeSelf()) << "hidden while the ragdoll stands in";
    EXPECT_TRUE(pools->IsInUse(npc->gameObject())) << "kept for getting up";
    // A second knock-down must keep the first ragdoll. Replacing it would drop the only link to a
    // body that is still in use.
    status->ReplaceOnRagdoll(true);
    EXPECT_EQ(status->currentRagdoll.Get(), first);
    pools->ReturnToPool(first);
    EXPECT_EQ(status->currentRagdoll.Get(), nullptr) << "the ragdoll's return clears the link";
}

TEST_F(NpcWorld, DrowningHitsTwelvePerUnitWithoutAnAttacker) {
    auto* npc = Spawn({3, 0, 0});
    CountingStatus* status = StatusOf(npc);
    status->Drowning(2.5f, 1);
    EXPECT_TRUE(status->IsInWater);
    EXPECT_FLOAT_EQ(status->LastWaterHeight, 2.5f);
    // One call takes 24 points before defence. A water defence of 0.5, for example, would leave
    // 100 - 24 * 0.5 = 88. Reading the defence from the status keeps the check valid for any
    // value.
    EXPECT_FLOAT_EQ(status->Health.Current, 100 - 24 * (1 - status->Defence.GetValue(DamageType::Water)));
    EXPECT_EQ(status->LastDamageType, DamageType::Water);
    // The victim is a civilian, whose injury by the hero would cost a point; with no attacker
    // nobody is charged.
    EXPECT_FLOAT_EQ(factions->GetPlayerRelationsValue(Faction::Police), 0);
}

// A body that drowned floats up to where it went under and drifts no faster than the water lets it; once a wall
// hides it from the hero it goes back to its pool.
TEST_F(NpcWorld, ADrownedNpcFloatsAtTheSurfaceAndLeavesOnceTheHeroLosesSightOfIt) {
    auto* npc = Spawn({6, 0, 0});
    CountingStatus* status = StatusOf(npc);
    // Makes the single drowning call lethal. At full health the same call leaves the NPC alive, as
    // in the drowning test before this one.
    status->Health.Setup(1, 100);
    status->Drowning(2.5f, 1);
    ASSERT_TRUE(status->Dead);
    // Held separately because the status loses its own link when the ragdoll goes back to the
    // pool, and the last check still needs the object.
    Engine::Ref<Engine::GameObject> ragdoll = status->currentRagdoll;
    ASSERT_NE(ragdoll.Get(), nullptr);
    auto* drowning = ragdoll->GetComponent<Game::Enemy::RagdollDrowning>();
    ASSERT_NE(drowning, nullptr) << "on the ragdoll's root";
    ASSERT_NE(drowning->hips.Get(), nullptr);
    EXPECT_FLOAT_EQ(drowning->waterHight, 2.5f);
    Engine::RigidBody* hips = drowning->hips.Get();
    // The ragdoll template has gravity off. It is turned on here so that the body has something to
    // float against, and the sideways push in both directions tests the speed limit on each axis.
    hips->SetUseGravity(true);
    hips->SetVelocity({3, 0, -3});
    RunFor(1.0);
    // It bobs about the surface: the mean height over a second is the water's.
    float sum = 0.0f;
    int steps = 0;
    // Fifty steps make up the second that is averaged. A single sample could catch the body above
    // or below the surface, so only the mean is compared.
    for (; steps < 50; ++steps) {
        Step();
        sum += hips->position().y;
    }
    EXPECT_NEAR(sum / static_cast<float>(steps), 2.5f, 0.2f) << "afloat at the surface";
    EXPECT_LE(std::fabs(hips->velocity().x), Game::Enemy::RagdollDrowning::ClampVelocity + 1e-4f);
    EXPECT_LE(std::fabs(hips->velocity().z), Game::Enemy::RagdollDrowning::ClampVelocity + 1e-4f);
    EXPECT_TRUE(pools->IsInUse(ragdoll.Get())) << "still in the hero's sight";

    // Stands halfway between the hero and the body. It is 4 high around y 1 and so reaches from -1
    // to 3, which covers a body floating at 2.5.
    Wall({3, 1, 0});
    RunFor(0.1);
    EXPECT_FALSE(pools->IsInUse(ragdoll.Get())) << "out of sight, out of the water";
}

TEST_F(NpcWorld, TheRegistryFindsTheNearestEntityStrictlyInsideTheRadius) {
    auto* a = Spawn({3, 0, 0});
    auto* b = Spawn({5, 0, 0});
    b->gameObject()->SetTag("Ignored");
    EntityManager& registry = EntityManager::Instance();
    // Seen from x 6, b is nearer at distance 1 but carries the tag to skip, so a at distance 3 is
    // found. With a radius of 3 that same a no longer counts.
    EXPECT_EQ(registry.Find({6, 0, 0}, 10, "Ignored"), StatusOf(a));
    EXPECT_EQ(registry.Find({6, 0, 0}, 3, "Ignored"), nullptr) << "exactly on the radius is outside";
    EXPECT_EQ(registry.Find({6, 0, 0}, 10, "Untagged"), StatusOf(b));

    // Both NPCs are exactly 1 away from x 4 and both are returned, so this query treats its edge
    // differently from Find. Code that moves from one to the other changes results at the
    // boundary.
    const auto found = registry.FindAllClosestNPCs({4, 0, 0}, 1, false);
    EXPECT_EQ(found.size(), 2u) << "within the radius, edges included";
    a->gameObject()->SetActive(false);
    EXPECT_EQ(registry.FindAllClosestNPCs({4, 0, 0}, 1, false).size(), 1u) << "inactive ones are left out";
}

TEST_F(NpcWorld, AnNpcOutsideTheActiveSectorsGoesBackAfterItsSecondOfGrace) {
    auto* sectors = CreateWith<Game::GlobalComponent::SectorManager>("Sectors");
    sectors->dynamicWorldCenter = hero->transform();
    RunFor(0.1);
    auto* near = Spawn({20, 0, 20});
    auto* far = Spawn({450, 0, 450});
    ASSERT_TRUE(sectors->IsInActiveSector(near->transform()->position()));
    ASSERT_FALSE(sectors->IsInActiveSector(far->transform()->position()));
    // The two waits add up to 1.1 s and straddle the limit: at 0.9 s the far NPC must still be
    // there, at 1.1 s it must be gone.
    RunFor(0.9);
    EXPECT_TRUE(pools->IsInUse(far->gameObject())) << "the first second is grace";
    RunFor(0.2);
    EXPECT_FALSE(pools->IsInUse(far->gameObject()));
    // The near NPC lives several times longer than the grace period, which shows that the sector
    // and not the age sends an NPC back.
    RunFor(3);
    EXPECT_TRUE(pools->IsInUse(near->gameObject()));
}
