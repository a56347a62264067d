// The smart controller on a navmesh plaza: how it reacts, whom it picks, how it fights and returns to quiet,
// and the weapon layer under it.
#include "tests/game/city/SmartNpcWorld.h"

#include "game/foundation/SectorManager.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using namespace NpcTest;

namespace {

using Game::Weapons::MeleeWeapon;
using Game::Weapons::RangedWeapon;
using Game::Weapons::WeaponArchetype;

}  // namespace

// The rows sit on both sides of the threshold. Health runs to 100 here, so the points set below
// read as percent: a neutral at 31 still fights, one at 30 already flees. An aggressive NPC fights
// on at 5, and a coward flees at full health.
TEST_F(SmartNpcWorld, CowardsFleeAndNeutralsFightUntilThirtyPercentHealth) {
    struct Row {
        ActionType kind;
        float health;
        ActionState expected;
    };
    for (const Row& r : {Row{ActionType::Coward, 100, ActionState::RunOut}, Row{ActionType::Neutral, 31, ActionState::Enemy},
                         Row{ActionType::Neutral, 30, ActionState::RunOut}, Row{ActionType::Agressive, 5, ActionState::Enemy}}) {
        SmartHumanoidController* smart = SpawnSmart({0, 0, 0}, Faction::Police, r.kind);
        ASSERT_NE(smart, nullptr);
        smart->currentStatus->Health.Current = r.health;
        HitEntity* enemy = Target({5, 0, 0});
        smart->AddPersonalTarget(enemy);
        // The state is chosen during the step, not when the target is added, so the health has to
        // be written before this.
        Step();
        EXPECT_EQ(smart->currentActionState, r.expected) << int(r.kind) << " at " << r.health;
        // Fleeing needs a target as much as fighting does: in RunOut the enemy is still held as
        // the one to run from.
        EXPECT_EQ(smart->enemyTarget.Get(), enemy);
        // The same pool and plaza serve the next row. The NPC goes back and its enemy is
        // destroyed, so that neither can influence the next choice.
        pools->ReturnToPool(smart->CurrentControlledNpc->gameObject());
        Engine::Object::DestroyImmediate(enemy->gameObject());
    }
}

// Two different clean-ups are followed here: what the controller sheds when its flight ends far
// away, and what it sheds when it leaves its NPC. The mania is switched off by the first and has
// to be back after the second.
TEST_F(SmartNpcWorld, AFlightOutsideTheActiveSectorsDropsTheTargetAndTheManiaRestoredForTheNextNpc) {
    auto* sectors = CreateWith<Game::GlobalComponent::SectorManager>("Sectors");
    (void)sectors;
    const Vector3 far{5000, 0, 5000};
    // Guards the premise: if this point lay in an active sector, the checks below would say
    // nothing about leaving them.
    ASSERT_FALSE(Game::GlobalComponent::SectorManager::Instance().IsInActiveSector(far));
    // A maniac by design: the pooled copies are made from this template.
    Engine::Templates::Get("SmartController")->GetComponent<SmartHumanoidController>()->IsFCKingManiac = true;
    SmartHumanoidController* smart = SpawnSmart({0, 0, 0}, Faction::Police, ActionType::Coward);
    ASSERT_TRUE(smart->IsFCKingManiac);
    HitEntity* enemy = Target({5, 0, 0});
    smart->AddTarget(enemy, false);
    smart->CurrentControlledNpc->transform()->SetPosition(far);
    // Called directly, so the result does not depend on when the next slow tick would fall.
    smart->SlowUpdate();
    EXPECT_TRUE(smart->targetInSightSensor.empty()) << "dropped";
    EXPECT_FALSE(smart->IsFCKingManiac);
    EXPECT_EQ(smart->moveSpeed, smart->WalkSpeed);
    // The pooled copy goes to the next NPC as the template made it: a maniac, with no enemies of the last one.
    smart->AddPersonalTarget(Target({3, 0, 0}));
    auto* npc = smart->CurrentControlledNpc.Get();
    // Changing the controller detaches the smart one. The pointer to it stays usable afterwards
    // because the copy goes back to its pool instead of being destroyed.
    npc->ChangeController(Type::Simple);
    EXPECT_TRUE(smart->personalTargets.empty()) << "emptied when it detached";
    pools->ReturnToPool(npc->gameObject());
    SmartHumanoidController* next = SpawnSmart({1, 0, 0});
    // Without this identity the two checks after it would prove little, since a newly made copy
    // has no targets and the template's mania anyway.
    ASSERT_EQ(next, smart) << "the same pooled copy";
    EXPECT_TRUE(next->personalTargets.empty());
    EXPECT_TRUE(next->IsFCKingManiac) << "the template's own setting again";
}

// The order of choice is personal targets first, then distance, then the earlier entry. Friends
// are refused on the way in, so the search does not have to sort them out.
TEST_F(SmartNpcWorld, PersonalTargetsComeFirstTiesKeepTheEarlierAndFriendsAreNeverAdded) {
    SmartHumanoidController* smart = SpawnSmart({0, 0, 0});
    HitEntity* nearInSight = Target({2, 0, 0}, Faction::Gang, "Near");
    HitEntity* farPersonal = Target({8, 0, 0}, Faction::Player, "Personal");
    HitEntity* friendOfPolice = Target({1, 0, 0}, Faction::Police, "Friend");
    smart->AddTarget(nearInSight, false);
    smart->AddPersonalTarget(farPersonal);
    smart->AddPersonalTarget(friendOfPolice);
    smart->AddTarget(friendOfPolice, false);
    // One personal entry, since the friend was refused. The sight list holds two although only one
    // enemy was added to it directly: a personal target is entered there as well.
    EXPECT_EQ(smart->personalTargets.size(), 1u);
    EXPECT_EQ(smart->targetInSightSensor.size(), 2u) << "friends never listed";
    float range = 0;
    // The personal target at 8 m beats the hostile one at 2 m, so distance counts only within a
    // group.
    EXPECT_EQ(smart->FindNearesEnemyTarget(range), farPersonal);
    farPersonal->Die();
    EXPECT_EQ(smart->FindNearesEnemyTarget(range), nearInSight) << "the dead one is dropped";
    // A dead target does not linger: after the search the personal list is empty, and the choice
    // falls back to those in sight.
    EXPECT_TRUE(smart->personalTargets.empty());
    // Two at the same distance: the earlier entry.
    HitEntity* twin = Target({-2, 0, 0}, Faction::Gang, "Twin");
    // The twin mirrors the first target across the NPC, so both distances are equal and only the
    // order of entry can decide.
    smart->AddTarget(twin, false);
    EXPECT_EQ(smart->FindNearesEnemyTarget(range), nearInSight);
    // The body is 0.5 m wide and centred at 2 m, so its near face is at 2 - 0.25 = 1.75 m and the
    // range comes back as 3.0625. Compare it with squared distances, not with metres.
    EXPECT_NEAR(range, 1.75f * 1.75f, 0.01f) << "squared, to the nearest point of the body";
    // Only hostile ones count in sight; a neutral stays listed but is not picked unless the NPC is a maniac.
    HitEntity* stranger = Target({0.5f, 0, 0}, Faction::Rednecks, "Stranger");
    // At 0.5 m this one is by far the nearest, so passing it over shows that relations are weighed
    // before distance. With the mania on, the same list gives the stranger.
    smart->AddTarget(stranger, false);
    EXPECT_EQ(smart->FindNearesEnemyTarget(range), nearInSight);
    smart->IsFCKingManiac = true;
    EXPECT_EQ(smart->FindNearesEnemyTarget(range), stranger);
}

TEST_F(SmartNpcWorld, TheHeroLeavingTheSensorStaysOthersLeaveUnlessTheNpcFlees) {
    SmartHumanoidController* smart = SpawnSmart({0, 0, 0});
    HitEntity* other = Target({3, 0, 0});
    smart->AddTarget(hero, false);
    smart->AddTarget(other, false);
    // Both removals are the same call. The hero's is ignored and the other's is obeyed, which
    // leaves one entry.
    smart->RemoveTarget(hero, true);
    smart->RemoveTarget(other, true);
    ASSERT_EQ(smart->targetInSightSensor.size(), 1u);
    EXPECT_EQ(smart->targetInSightSensor[0].Get(), hero);
    smart->AddTarget(other, false);
    // The state is set by hand, so the exception for a fleeing NPC is tested without having to
    // frighten it first.
    smart->currentActionState = ActionState::RunOut;
    smart->RemoveTarget(other, true);
    EXPECT_EQ(smart->targetInSightSensor.size(), 2u) << "a fleeing NPC keeps what it runs from";
}

// One NPC goes through all the rows. Each row changes where the target is or what stands between,
// and the expected attack follows from the gun's 12 m.
TEST_F(SmartNpcWorld, ARangedNpcAttacksInRangeInSightAndDoublesItsRangeForATargetInTheAir) {
    SmartHumanoidController* smart = SpawnSmart({0, 0, 0});
    ASSERT_TRUE(smart->WeaponController->HasWeapon());
    EXPECT_EQ(smart->WeaponController->CurrentArchetype(), WeaponArchetype::Ranged) << "the gun first";
    // The figure is the gun's RangedFireDistanceNPC from the weapon case, so it changes if the
    // fixture's pistol does.
    EXPECT_FLOAT_EQ(smart->RangeAttackDistance, 12.0f) << "the gun's NPC range";
    struct Row {
        Vector3 at;
        bool wall;
        bool attack;
        const char* what;
    };
    // The last target is about 14 m away, too far for the plain 12 m but inside the doubled 24 m.
    // At ground level the same distance would give no attack.
    for (const Row& r : {Row{{8, 0, 0}, false, true, "in range"}, Row{{20, 0, 0}, false, false, "beyond 12 m"},
                         Row{{8, 0, 0}, true, false, "behind a wall"}, Row{{14, 3, 0}, false, true, "in the air: 24 m"}}) {
        GameObject* wall = r.wall ? CreateObject("Wall") : nullptr;
        if (wall) {
            wall->SetLayer(kWallLayer);
            wall->transform()->SetPosition({4, 1, 0});
            // The box reaches from y = -1 to y = 3 and stands halfway to the target at 8 m, so a
            // line at the shooting height of 1.2 m has to meet it.
            wall->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 4, 4});
        }
        HitEntity* enemy = Target(r.at);
        // Both lists are emptied because the last row's target was entered in both and has since
        // been destroyed.
        smart->personalTargets.clear();
        smart->targetInSightSensor.clear();
        smart->AddPersonalTarget(enemy);
        RunFor(0.5);
        EXPECT_EQ(smart->attackEnemy, r.attack) << r.what;
        // Holding fire is not the same as losing interest: out of range or behind a wall, the NPC
        // stays in the Enemy state.
        EXPECT_EQ(smart->currentActionState, ActionState::Enemy) << r.what;
        Engine::Object::DestroyImmediate(enemy->gameObject());
        if (wall) Engine::Object::DestroyImmediate(wall);
    }
}

// Distance picks the weapon, and ammunition overrules it. The attack distance has to follow each
// switch, or the NPC would judge its reach by the weapon it has put away.
TEST_F(SmartNpcWorld, WeaponChoiceByDistanceAndFistsOnceTheGunIsEmpty) {
    SmartHumanoidController* smart = SpawnSmart({0, 0, 0});
    smart->SwitchOnComfortWeapon(1.5f);
    EXPECT_EQ(smart->WeaponController->CurrentArchetype(), WeaponArchetype::Melee) << "below 2 m";
    EXPECT_FLOAT_EQ(smart->attackDistance, smart->MeleeAttackDistance);
    smart->SwitchOnComfortWeapon(6.0f);
    EXPECT_EQ(smart->WeaponController->CurrentArchetype(), WeaponArchetype::Ranged);
    EXPECT_FLOAT_EQ(smart->attackDistance, smart->RangeAttackDistance);
    auto* gun = dynamic_cast<RangedWeapon*>(smart->WeaponController->CurrentWeapon());
    ASSERT_NE(gun, nullptr);
    // Magazine and reserve are both set to zero, since a gun with rounds in reserve can still be
    // reloaded.
    gun->SetAmmoInCartridgeCount(0);
    gun->AmmoOutOfCartridgeCount = 0;
    Game::Character::CharacterController::AttackState state;
    // The change to fists happens within the attack update itself, without a new choice by
    // distance.
    smart->UpdateAttack(state);
    EXPECT_EQ(smart->WeaponController->CurrentArchetype(), WeaponArchetype::Melee) << "out of ammunition";
    // The same 6 m brought out the gun earlier in this test, so the empty gun is the only
    // difference.
    smart->SwitchOnComfortWeapon(6.0f);
    EXPECT_EQ(smart->WeaponController->CurrentArchetype(), WeaponArchetype::Melee) << "an empty gun is never taken";
}

// UpdateAttack takes the state by reference and rewrites its Aim, so the caller's wish and the
// controller's answer share one field.
TEST_F(SmartNpcWorld, TheAimIsHeldTwoSecondsAndAFriendlyInTheLineGivesASecondOfStrafe) {
    SmartHumanoidController* smart = SpawnSmart({0, 0, 0});
    Game::Character::CharacterController::AttackState state;
    state.Aim = true;
    smart->UpdateAttack(state);
    state.Aim = false;
    // The wish to aim has gone, but the hold from the first call is still running, so false goes
    // in and true comes out.
    smart->UpdateAttack(state);
    EXPECT_TRUE(state.Aim) << "held";
    RunFor(2.1);
    // The earlier call left true here. It has to be cleared again, or the controller would see a
    // new wish to aim.
    state.Aim = false;
    smart->UpdateAttack(state);
    EXPECT_FALSE(state.Aim) << "let go after 2 s";
    state.RangedAttackState = Game::Weapons::RangedAttackState::ShootInFriendly;
    smart->UpdateAttack(state);
    // The strafe timer is set to one second by the attack update as soon as the state reports a
    // friend in the line of fire.
    EXPECT_FLOAT_EQ(smart->strafeTimer, 1.0f);
}

// There are two phases: a countdown of about 12.5 s without a target, then a search of about 3 s,
// after which the simple controller returns. SearchingStartTime marks the border between them,
// zero meaning that no search is running.
TEST_F(SmartNpcWorld, AfterTheSearchTheNpcReturnsToQuietAndEachSearchMeasuresFromItsOwnStart) {
    SmartHumanoidController* smart = SpawnSmart({0, 0, 0});
    BaseNPC* npc = smart->CurrentControlledNpc.Get();
    HitEntity* enemy = Target({5, 0, 0});
    smart->AddPersonalTarget(enemy);
    smart->InitBackToDummyLogic();
    Step();
    Engine::Object::DestroyImmediate(enemy->gameObject());
    // The countdown falls by one physics step per 0.5 s tick: 12.5 s, then the search runs.
    const double lost = SecondsUntil([&] { return smart->SearchingStartTime > 0.0f; }, 20.0);
    // 12.5 s is 25 ticks of 0.5 s. The tolerance of 0.6 allows for a little more than one tick of
    // misalignment.
    EXPECT_NEAR(lost, 12.5, 0.6);
    // Someone turns up during the search: the next search starts afresh.
    HitEntity* second = Target({4, 0, 0});
    smart->AddPersonalTarget(second);
    // Slightly longer than one 0.5 s tick, so the controller has had a chance to notice the new
    // target.
    RunFor(0.6);
    EXPECT_EQ(smart->SearchingStartTime, 0.0f) << "cleared when a target was found";
    Engine::Object::DestroyImmediate(second->gameObject());
    const double searchStart = SecondsUntil([&] { return smart->SearchingStartTime > 0.0f; }, 20.0);
    // More than 10 s shows that the countdown was refilled too; otherwise the search would resume
    // almost at once.
    EXPECT_GT(searchStart, 10.0);
    EXPECT_EQ(npc->CurrentControllerType(), Type::Smart) << "a full search still to come";
    const double quiet = SecondsUntil([&] { return npc->CurrentControllerType() == Type::Simple; }, 10.0);
    // Had the first search's start time been kept, it would be over 10 s old by now and the search
    // would end immediately instead of lasting its 3 s.
    EXPECT_NEAR(quiet, 3.0, 0.6);
}

TEST_F(SmartNpcWorld, CasesAreDrawnByWeightAndReserveAmmunitionResetsAtEveryTake) {
    auto* setter = CreateWith<SetNPCWeapons>("Setter");
    // Weights 1 and 3 share the 40 values as 10 and 30, so each unit of weight covers ten: r from
    // 0 to 9 gives the fists, 10 to 39 the gun.
    setter->weaponsList = {{Case("Fists"), 1}, {Case("GunAndFists"), 3}};
    for (int r = 0; r < 40; ++r)
        EXPECT_EQ(setter->PickFor(r), r < 10 ? Case("Fists") : Case("GunAndFists")) << r;
    setter->weaponsList = {{Case("Fists"), 0}};
    // A weight of 0 covers no values, so the draw finds nothing and callers have to expect null.
    EXPECT_EQ(setter->getRandomWeapon(), nullptr) << "no chance at all";

    SmartHumanoidController* smart = SpawnSmart({0, 0, 0});
    auto* gun = dynamic_cast<RangedWeapon*>(smart->WeaponController->CurrentWeapon());
    ASSERT_NE(gun, nullptr);
    const int reserve = gun->Reserve();
    EXPECT_EQ(reserve, 24) << "30 in reserve, 6 of them in the magazine";
    // Any number other than 24 would do: it stands for a reserve used up in a fight, so that a
    // reset can be told from an untouched value.
    gun->AmmoOutOfCartridgeCount = 2;
    BaseNPC* npc = smart->CurrentControlledNpc.Get();
    npc->ChangeController(Type::Simple);
    // Going to the simple controller gives the case up and coming back takes it again, and that
    // second take restores the reserve.
    SmartHumanoidController* again = dynamic_cast<SmartHumanoidController*>(npc->ChangeController(Type::Smart));
    ASSERT_EQ(again->WeaponController->CurrentWeapon(), gun) << "the same pooled case";
    EXPECT_EQ(gun->Reserve(), reserve) << "the reserve is the case's own again";
}

TEST_F(SmartNpcWorld, WithoutAWeaponTheNpcStaysUnarmedWithOneWarning) {
    // Capturing has to begin before the spawn, because the warning is logged while the NPC is
    // being armed.
    Engine::Testing::LogCapture log;
    SmartHumanoidController* smart = SpawnSmart({0, 0, 0}, Faction::Police, ActionType::Agressive, nullptr);
    ASSERT_NE(smart, nullptr);
    EXPECT_FALSE(smart->WeaponController->HasWeapon());
    EXPECT_EQ(log.Count("has no weapon"), 1);
    // One metre is well within the distance at which melee is chosen, so being too far away cannot
    // explain the missing attack.
    HitEntity* enemy = Target({1, 0, 0});
    smart->AddPersonalTarget(enemy);
    RunFor(1.0);
    EXPECT_FALSE(smart->currentAttackState.CanAttack);
    EXPECT_EQ(enemy->Health.Current, 100.0f);
}

TEST_F(SmartNpcWorld, OneMeleeBlowPerStateEntry) {
    SmartHumanoidController* smart = SpawnSmart({0, 0, 0}, Faction::Police, ActionType::Agressive, "Fists");
    auto* fists = dynamic_cast<MeleeWeapon*>(smart->WeaponController->CurrentWeapon());
    ASSERT_NE(fists, nullptr);
    int blows = 0;
    fists->PerformAttackEvent += [&blows](Game::Weapons::Weapon*) { ++blows; };
    // The assistant is driven by hand instead of by an animator's state machine, so it must be
    // given the weapon controller it strikes through.
    Game::Enemy::NPCMeleeHitAssistant assistant;
    assistant.weaponController = smart->WeaponController.Get();
    Engine::AnimatorStateInfo info;
    assistant.hitted = false;
    auto* animator = CreateWith<Engine::Animator>("Animator");
    // Five updates within one state entry: the first delivers the blow and the others must find it
    // already done. hitted was cleared above, as for a new entry.
    for (int i = 0; i < 5; ++i) assistant.OnStateUpdate(*animator, info, 0);
    EXPECT_EQ(blows, 1);
}
