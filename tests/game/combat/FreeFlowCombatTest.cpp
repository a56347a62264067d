// The free-flow melee sample through the player loop: the fighter's chain and dash, its strikes and counters,
// the enemies' attack runs, hits and deaths, and the director that hands out one attack at a time.
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/combat/powers/HeroRuvoPowerUps.h"
#include "game/combat/powers/SimpleHeroicAction.h"
#include "game/combat/samples/CombatScript.h"
#include "game/combat/samples/EnemyDetection.h"
#include "game/combat/samples/EnemyManager.h"
#include "game/combat/samples/EnemyScript2.h"
#include "game/hero/damage/HitEntity.h"

#include "tests/game/hero/PlayerWorld.h"
#include "tests/support/TestWorld.h"

#include "engine/animation/AnimationJson.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Game::Weapons::CombatScript;
using Game::Weapons::EnemyDetection;
using Game::Weapons::EnemyScript2;
using Game::Character::CharacterController::HeroRuvoPowerUps;
using Game::Enemy::HumanoidStatusNPC;
using Game::Character::CharacterController::SimpleHeroicAction;

using Game::Weapons::EnemyManager;

using Game::Character::CharacterController::HitEntity;

namespace {

using Engine::GameObject;
using Engine::Vector3;

// Every parameter the fighter writes, on a controller without motions.
std::shared_ptr<Engine::AnimatorController> FighterParameters() {
    // The only state has no transitions, so nothing reacts to the triggers, and a test can read AL
    // back just as the fighter wrote it.
    return Engine::AnimationJson::ParseController(R"({"name": "Fighter", "parameters": [
        {"name": "AL", "type": "int"}, {"name": "T_AL", "type": "trigger"}, {"name": "HitL", "type": "trigger"},
        {"name": "GPL", "type": "trigger"}, {"name": "DodgeL", "type": "trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle"}]}]})");
}

// Sets up a fighter at the origin and an object for the director with no manager on it. Tests add
// enemies first, then start the director and wire the events if they need them, so most parts can
// be tried alone.
class FreeFlowTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        GameObject* root = CreateObject("Fighter");
        animator = root->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(FighterParameters());
        fighterEntity = root->AddComponent<HitEntity>();
        detection = CreateObject("EnemyDetection", root)->AddComponent<EnemyDetection>();
        // The animator, the hit entity and the detection child exist before this script is added,
        // and no test hands them to it, so it has to find them itself.
        fighter = root->AddComponent<CombatScript>();
        // Half a second per attack; the waits of 0.56 s and 0.6 s in the tests are chosen to be
        // just longer.
        fighter->attackCooldown = 0.5f;
        finder = root->AddComponent<SimpleHeroicAction>();
        finder->player = root->transform();
        finder->detectRadius = 20.0f;
        // All bits are set, so the finder considers every layer and the enemies need none of their
        // own.
        finder->detectLayerMask = ~0;
        director = CreateObject("Enemies");
    }

    // An enemy in the director's care at `at`, with a body the finder sees and 150 health (three blows of 25,
    // each taking twice its damage).
    EnemyScript2* AddEnemy(const Vector3& at) {
        // The enemy becomes a child of the director's object, which is the only link between the
        // two that the fixture makes.
        GameObject* root = CreateObject("Enemy" + std::to_string(enemies.size() + 1), director);
        root->transform()->SetPosition(at);
        auto* controller = root->AddComponent<Engine::CharacterController>();
        controller->SetCenter({0, 0.9f, 0});
        auto* status = root->AddComponent<HumanoidStatusNPC>();
        // One blow deals 25 and costs 50, so 150 health lasts for exactly three and agrees with
        // the three hits the enemy script counts.
        status->Health.Setup(150.0f, 150.0f);
        auto* enemy = root->AddComponent<EnemyScript2>();
        enemies.push_back(enemy);
        return enemy;
    }

    // The scene's wiring of the fighter's events to every enemy.
    void WireEnemies() {
        // Each handler captures its own copy of the enemy pointer; a reference to the loop
        // variable would be dead by the time the event fires. The locked target is read when the
        // event fires, so a later change of lock is respected. Every enemy hears every event and
        // must check whether it is the target.
        for (EnemyScript2* enemy : enemies) {
            fighter->allEnemies.emplace_back(enemy->transform());
            fighter->OnHit += [this, enemy] { enemy->OnPlayerHit(fighter->lockedTarget.Get()); };
            fighter->OnTrajectory += [this, enemy] { enemy->OnPlayerTrajectory(fighter->lockedTarget.Get()); };
            fighter->OnCounterAttack += [this, enemy] { enemy->OnPlayerCounter(fighter->lockedTarget.Get()); };
        }
    }

    // Call it after the enemies are added, since the manager is given nothing but the object they
    // are children of.
    void StartDirector() {
        manager = director->AddComponent<EnemyManager>();
        fighter->enemyManager = manager;
    }

    Vector3 FighterAt() const { return fighter->transform()->position(); }

    Engine::Animator* animator = nullptr;
    HitEntity* fighterEntity = nullptr;
    EnemyDetection* detection = nullptr;
    CombatScript* fighter = nullptr;
    SimpleHeroicAction* finder = nullptr;
    GameObject* director = nullptr;
    EnemyManager* manager = nullptr;
    std::vector<EnemyScript2*> enemies;
};

TEST_F(FreeFlowTest, TheChainRunsAirKick2AirPunchAirKick3AirKickAndRoundAgain) {
    GameObject* dummy = CreateObject("Dummy");
    dummy->transform()->SetPosition({0, 0, 5});
    // Each pair is an attack's name and the value of AL that goes with it. The fifth entry equals
    // the first, which shows that the chain wraps round after four attacks.
    const std::vector<std::pair<std::string, int>> expected = {
        {"AirKick2", 2}, {"AirPunch", 0}, {"AirKick3", 3}, {"AirKick", 1}, {"AirKick2", 2}};
    for (const auto& [name, level] : expected) {
        // No time passes between the calls. Attack itself moves the chain on each time; it is the
        // button that refuses to start one during another.
        fighter->Attack(dummy->transform(), 5.0f);
        EXPECT_EQ(fighter->attacks[static_cast<std::size_t>(fighter->animationCount)], name);
        EXPECT_EQ(animator->GetInteger("AL"), level) << name;
    }
}

TEST_F(FreeFlowTest, ADashOf065SecondsStopsShortOfTheTargetAndANearTargetCausesNone) {
    GameObject* dummy = CreateObject("Dummy");
    dummy->transform()->SetPosition({0, 0, 10});
    fighter->Attack(dummy->transform(), 10.0f);
    RunFor(0.6);
    // The dash lasts 0.65 s, so at 0.6 s the fighter must still be over 0.1 m from his stopping
    // point. A tenth of a second later he has to be there, at 10 - 0.95 = 9.05.
    EXPECT_LT(FighterAt().z, 10.0f - CombatScript::kStopShort - 0.1f) << "the dash takes its whole 0.65 s";
    RunFor(0.1);
    EXPECT_NEAR(FighterAt().z, 10.0f - 0.95f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(FighterAt(), dummy->transform()->position()), 0.95f, 1e-3f);

    // Within 0.95 m the fighter stays where he is.
    RunFor(1.0);
    // The offset is about 0.58 m long, inside the stopping distance of 0.95 m. A dash that still
    // ran would move him away from the target, not towards it.
    dummy->transform()->SetPosition(FighterAt() + Vector3{0.5f, 0, 0.3f});
    const Vector3 before = FighterAt();
    fighter->Attack(dummy->transform(), fighter->TargetDistance(dummy->transform()));
    RunFor(0.7);
    EXPECT_NEAR(Vector3::Distance(FighterAt(), before), 0.0f, 1e-4f);
}

TEST_F(FreeFlowTest, ATargetAt15MetresOrMoreGetsAGroundPunchInPlaceAndLosesTheLock) {
    GameObject* dummy = CreateObject("Dummy");
    dummy->transform()->SetPosition({0, 0, 16});
    // The lock is set beforehand so that the attack has something to clear.
    fighter->lockedTarget = dummy->transform();
    const int before = fighter->animationCount;
    fighter->Attack(dummy->transform(), 16.0f);
    EXPECT_EQ(fighter->lockedTarget.Get(), nullptr);
    EXPECT_EQ(fighter->animationCount, before) << "the chain does not move on";
    // Longer than a whole dash of 0.65 s, so a fighter who had wrongly started one would have
    // moved by now.
    RunFor(0.7);
    EXPECT_NEAR(FighterAt().z, 0.0f, 1e-4f);
    EXPECT_TRUE(fighter->isAttackingEnemy == false) << "a ground punch is over after 0.2 s";
}

TEST_F(FreeFlowTest, EachStrikeDeals25MeleeToTheLockedTargetAndOneWithoutHitEntityStillCounts) {
    auto* target = CreateWith<HitEntity>("Target");
    target->Health.Setup(200.0f, 200.0f);
    target->transform()->SetPosition({0, 0, 3});
    float dealt = 0.0f;
    HitEntity* attacker = nullptr;
    // The event reports the 25 that was dealt, while the health falls by twice that, from 200 to
    // 150. Both numbers are checked so that the doubling stays in one place.
    target->DamageEvent += [&](float amount, HitEntity* owner) {
        dealt = amount;
        attacker = owner;
    };
    int strikes = 0;
    fighter->OnHit += [&] { ++strikes; };
    fighter->lockedTarget = target->transform();
    fighter->HitEvent();
    EXPECT_FLOAT_EQ(target->Health.Current, 150.0f) << "a hit entity loses twice what it is dealt";
    EXPECT_FLOAT_EQ(dealt, 25.0f);
    EXPECT_EQ(attacker, fighterEntity);
    EXPECT_EQ(strikes, 1);

    // A bare object has no HitEntity to damage, yet OnHit must still fire, because the enemies
    // listen to that event.
    fighter->lockedTarget = CreateObject("Post")->transform();
    fighter->HitEvent();
    EXPECT_EQ(strikes, 2);
    fighter->lockedTarget = nullptr;
    fighter->HitEvent();
    EXPECT_EQ(strikes, 2) << "no strike without a target";
}

TEST_F(FreeFlowTest, HoldingTheButtonRepeatsWhenEachAttackEndsAndPressingDuringOneDoesNothing) {
    AddEnemy({0, 0, 4});
    // At 30 m it lies outside the finder's radius of 20 m, so the enemy at 4 m is the only one in
    // reach.
    EnemyScript2* far = AddEnemy({30, 0, 0});
    (void)far;
    Step();
    fighter->attackButtonPressed();
    ASSERT_TRUE(fighter->isAttackingEnemy);
    EXPECT_EQ(fighter->animationCount, 1);
    // The button is never released before this second press, and the count staying at 1 shows that
    // the running attack blocks a new one.
    fighter->attackButtonPressed();
    EXPECT_EQ(fighter->animationCount, 1) << "pressing during an attack starts none";
    // The cooldown of 0.5 s plus a few frames: enough for the held button to start the second
    // attack, too short for a third.
    RunFor(0.56);
    EXPECT_EQ(fighter->animationCount, 2) << "held: the next attack follows as the cooldown ends";
    fighter->attackButtonReleased();
    // The release lets the second attack finish. One second would have held two more cooldowns, so
    // a count still at 2 means the repeating has stopped.
    RunFor(1.0);
    EXPECT_EQ(fighter->animationCount, 2);
    EXPECT_FALSE(fighter->isAttackingEnemy);
}

TEST_F(FreeFlowTest, NoAttackStateOutlastsThePrecisionLimit) {
    GameObject* dummy = CreateObject("Dummy");
    dummy->transform()->SetPosition({0, 0, 3});
    // A cooldown of 10 s would hold the attack state far too long. The checks at 2.9 s and 3.1 s
    // show that a limit of about 3 s ends it first.
    fighter->attackCooldown = 10.0f;
    fighter->Attack(dummy->transform(), 3.0f);
    RunFor(2.9);
    EXPECT_TRUE(fighter->isAttackingEnemy);
    RunFor(0.2);
    EXPECT_FALSE(fighter->isAttackingEnemy);
}

TEST_F(FreeFlowTest, AnEnemyDiesAfterThreeHitsAndTakesNoMorePart) {
    EnemyScript2* enemy = AddEnemy({0, 0, 3});
    EnemyScript2* other = AddEnemy({0, 0, -3});
    StartDirector();
    WireEnemies();
    Step();
    int damaged = 0;
    // The comparison adds 1 only when the event names this enemy, so a wrong sender would leave
    // the count short of three.
    enemy->OnDamage += [&](EnemyScript2* who) { damaged += who == enemy; };
    fighter->lockedTarget = enemy->transform();
    for (int hit = 1; hit <= 3; ++hit) {
        fighter->HitEvent();
        EXPECT_EQ(enemy->health, 3 - hit);
        // The script stays enabled for the first two hits and is switched off by the third.
        EXPECT_EQ(enemy->enabled(), hit < 3) << "hit " << hit;
        RunFor(0.6);
    }
    EXPECT_EQ(damaged, 3);
    // Death has to show in several places at once: the enemy is no target, its controller no
    // longer blocks, and the director neither offers nor counts it.
    EXPECT_FALSE(enemy->IsAttackable());
    EXPECT_FALSE(enemy->characterController->enabled());
    EXPECT_FALSE(manager->IsAvailable(enemy));
    EXPECT_TRUE(manager->IsAvailable(other));
    EXPECT_EQ(other->health, 3) << "a hit is for its target only";
    EXPECT_EQ(manager->AliveEnemyCount(), 1);
    // The choice is random, so one draw could pick the living enemy by luck. If the dead one were
    // still in the draw with an equal chance, twenty right picks in a row would be about one in a
    // million.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(manager->RandomEnemy(), other);
}

TEST_F(FreeFlowTest, TheFighterNeverLocksOnToAFallenEnemy) {
    EnemyScript2* first = AddEnemy({0, 0, 3});
    EnemyScript2* second = AddEnemy({0, 0, 6});
    StartDirector();
    WireEnemies();
    Step();
    // This enemy dies through its status and not through three strikes, so the finder and the lock
    // have to notice a death from any other cause as well.
    first->GetComponent<HumanoidStatusNPC>()->Health.SetAmount(0.0f);
    first->GetComponent<HumanoidStatusNPC>()->OnDie();
    // The fallen enemy is the nearer one, at 3 m against 6 m, so distance alone would choose it.
    EXPECT_EQ(finder->getTarget(), second->transform());
    // The lock is put on the fallen enemy by hand; AttackCheck must replace it and not keep an
    // existing lock.
    fighter->lockedTarget = first->transform();
    fighter->AttackCheck();
    EXPECT_EQ(fighter->lockedTarget.Get(), second->transform());
}

TEST_F(FreeFlowTest, TheDirectorSendsOneAttackerAtATimeAndStopsWhenAllAreDead) {
    // All three stand 5 m from the fighter, so none is favoured by its distance.
    for (const Vector3& at : {Vector3{0, 0, 5}, Vector3{5, 0, 0}, Vector3{-5, 0, 0}}) AddEnemy(at);
    StartDirector();
    WireEnemies();
    int attackRuns = 0;
    int mostAtOnce = 0;
    bool was = false;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        int preparing = 0;
        for (EnemyScript2* enemy : enemies) {
            if (!enemy->IsPreparingAttack()) continue;
            ++preparing;
            // Its punch lands (the animation event of the scene's clip).
            if (Vector3::Distance(enemy->transform()->position(), FighterAt()) < EnemyScript2::kStrikeReach)
                enemy->HitEvent();
        }
        mostAtOnce = std::max(mostAtOnce, preparing);
        // Counts the start of each run: it adds 1 only in a frame where someone is preparing and
        // nobody was in the frame before. A run of 40 frames therefore counts once.
        attackRuns += preparing > 0 && !was;
        was = preparing > 0;
    }
    // A second run shows that the director carries on after the first attacker is done.
    EXPECT_GE(attackRuns, 2);
    EXPECT_EQ(mostAtOnce, 1);

    for (EnemyScript2* enemy : enemies) {
        // Each strike takes one of the enemy's three hits, so the loop ends when the last one
        // makes it no longer attackable.
        while (enemy->IsAttackable()) {
            fighter->lockedTarget = enemy->transform();
            fighter->HitEvent();
        }
    }
    // Gives the director time to finish the wait it is in, notice that nobody is left and end its
    // routine.
    RunFor(3.0);
    EXPECT_EQ(manager->AliveEnemyCount(), 0);
    EXPECT_EQ(manager->runningRoutineCount(), 0) << "the director has stopped";
}

TEST_F(FreeFlowTest, TheDirectorMovesOnFromAnAttackerTheFighterNoLongerHolds) {
    EnemyScript2* a = AddEnemy({0, 0, 5});
    EnemyScript2* b = AddEnemy({0, 0, -5});
    StartDirector();
    Step();
    // Both locked by a dash, and the fighter then turned to a dummy: nobody would ever free them.
    a->OnPlayerTrajectory(a->transform());
    b->OnPlayerTrajectory(b->transform());
    // The fighter now holds neither enemy, so the director must not wait for a lock that no strike
    // will release.
    fighter->lockedTarget = CreateObject("Dummy")->transform();
    bool attacked = false;
    // The loop ends at the first attack; the 200 frames only keep a director that is stuck from
    // hanging the test.
    for (int frame = 0; frame < 200 && !attacked; ++frame) {
        Step();
        attacked = a->IsPreparingAttack() || b->IsPreparingAttack();
    }
    EXPECT_TRUE(attacked);
}

TEST_F(FreeFlowTest, TheDirectorMovesOnWhenTheAttackerItWaitsForDies) {
    EnemyScript2* a = AddEnemy({0, 0, 5});
    EnemyScript2* b = AddEnemy({0, 0, -5});
    StartDirector();
    Step();
    // Locked by the fighter (who still holds a), then a falls: the wait on a must end.
    for (EnemyScript2* enemy : {a, b}) enemy->OnPlayerTrajectory(enemy->transform());
    fighter->lockedTarget = a->transform();
    // Leaves time for the director to choose and start waiting while both enemies are locked.
    RunFor(1.6);
    fighter->lockedTarget = b->transform();
    fighter->lockedTarget = a->transform();
    a->Death();
    // Nobody else would release b, and with a dead it is the only enemy left to send. Its attack
    // shows that the wait on a has ended.
    b->isLockedTarget = false;
    bool attacked = false;
    for (int frame = 0; frame < 250 && !attacked; ++frame) {
        Step();
        attacked = b->IsPreparingAttack();
    }
    EXPECT_TRUE(attacked);
}

TEST_F(FreeFlowTest, AChosenEnemyRunsInAndStrikesWithin2MetresUnlessTheFighterIsBusy) {
    EnemyScript2* enemy = AddEnemy({0, 0, 6});
    Step();
    auto* enemyAnimator = enemy->gameObject()->AddComponent<Engine::Animator>();
    enemyAnimator->SetRuntimeAnimatorController(Engine::AnimationJson::ParseController(R"({"name": "E",
        "parameters": [{"name": "AirPunch", "type": "trigger"}, {"name": "InputMagnitude", "type": "float"},
        {"name": "StrafeDirection", "type": "float"}, {"name": "Strafe", "type": "bool"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle"}]}]})"));
    // The animator was added after the enemy's first frame, so it is assigned by hand.
    enemy->animator = enemyAnimator;
    enemy->SetAttack();
    EXPECT_TRUE(enemy->IsPreparingAttack());
    EXPECT_FALSE(enemy->isWaiting);
    RunFor(0.2);
    float distance = 6.0f;
    // Ends when the enemy is in reach or no longer preparing. The distance is kept outside the
    // loop so that the last measured value can be checked.
    for (int frame = 0; frame < 100 && enemy->IsPreparingAttack(); ++frame) {
        Step();
        distance = Vector3::Distance(enemy->transform()->position(), FighterAt());
        if (distance < EnemyScript2::kStrikeReach) break;
    }
    // The strike begins within 2 m; the extra 0.2 m allows for where a frame happens to end.
    EXPECT_LT(distance, 2.2f) << "it ran at the fighter";
    RunFor(0.1);
    EXPECT_FALSE(enemy->isMoving);

    // A fighter mid-attack makes a runner give up instead.
    EnemyScript2* second = AddEnemy({0, 0, -1.5f});
    Step();
    fighter->isCountering = true;
    second->PrepareAttack(true);
    Step();
    EXPECT_FALSE(second->IsPreparingAttack());
}

// The 14 in the name stands for 1.4 s: nothing has happened after 1.36 s, and the retreat is under
// way after 1.46 s.
TEST_F(FreeFlowTest, ARetreatWaits14SecondsThenBacksOffPast4Metres) {
    EnemyScript2* enemy = AddEnemy({0, 0, 1.5f});
    Step();
    int retreats = 0;
    // The event belongs to the start of the movement and not to the order, so the count is still 0
    // after SetRetreat and during the wait.
    enemy->OnRetreat += [&](EnemyScript2*) { ++retreats; };
    enemy->SetRetreat();
    RunFor(1.36);
    EXPECT_FALSE(enemy->IsRetreating());
    EXPECT_EQ(retreats, 0);
    RunFor(0.1);
    EXPECT_TRUE(enemy->IsRetreating());
    EXPECT_EQ(retreats, 1);
    for (int frame = 0; frame < 300 && enemy->IsRetreating(); ++frame) Step();
    EXPECT_FALSE(enemy->IsRetreating());
    EXPECT_GT(Vector3::Distance(enemy->transform()->position(), FighterAt()), EnemyScript2::kRetreatDistance);
    // The enemy stops in the first frame past 4 m, so it may overshoot by one frame's movement but
    // not go on walking.
    EXPECT_LT(Vector3::Distance(enemy->transform()->position(), FighterAt()), 4.2f) << "and stops there";
    EXPECT_TRUE(enemy->isWaiting);
}

TEST_F(FreeFlowTest, ACounterDodgesANearEnemyFirstAndStrikesAFarOneAtOnce) {
    EnemyScript2* near = AddEnemy({0, 0, 1.5f});
    StartDirector();
    WireEnemies();
    Step();
    // The wind-up is started by hand, because a counter needs an enemy that is preparing an
    // attack.
    near->PrepareAttack(true);
    fighter->OnCounter();
    EXPECT_TRUE(fighter->isCountering);
    EXPECT_FALSE(fighter->isAttackingEnemy) << "it dodges first";
    EXPECT_FALSE(near->IsPreparingAttack()) << "the counter ends the wind-up";
    // Just over the 0.2 s between dodge and strike, so the change from countering to attacking has
    // only just happened.
    RunFor(0.22);
    EXPECT_FALSE(fighter->isCountering);
    EXPECT_TRUE(fighter->isAttackingEnemy) << "and strikes 0.2 s later";

    // Long enough for the strike to end, so the attack state checked below can only come from the
    // second counter.
    RunFor(2.0);
    // Measured from where the fighter stands now, as the first counter may have moved him. At 6 m
    // there is nothing to dodge, and the strike starts in the same call.
    near->transform()->SetPosition(FighterAt() + Vector3{0, 0, 6});
    near->PrepareAttack(true);
    fighter->OnCounter();
    EXPECT_FALSE(fighter->isCountering);
    EXPECT_TRUE(fighter->isAttackingEnemy);
}

// The enemy stands as close as in the dodge case and a director is present; the one thing missing
// is the wind-up, so the counter must leave the fighter's state and lock as they were.
TEST_F(FreeFlowTest, NoCounterWithoutAWindUp) {
    AddEnemy({0, 0, 1.5f});
    StartDirector();
    Step();
    fighter->OnCounter();
    EXPECT_FALSE(fighter->isCountering);
    EXPECT_FALSE(fighter->isAttackingEnemy);
    EXPECT_EQ(fighter->lockedTarget.Get(), nullptr);
}

}  // namespace

namespace {

// With the hero's power-ups bound to him, every chain attack holds his look on the enemy for 3 s.
class FreeFlowHeroTest : public HeroTest::PlayerWorld {};

TEST_F(FreeFlowHeroTest, EachAttackHoldsTheHerosLookOnTheTargetForThreeSeconds) {
    auto* powers = CreateWith<HeroRuvoPowerUps>("PowerUps");
    // The power-ups must be bound to the hero before the first attack. The fighter is a separate
    // object here, so his attacks reach the hero's look only through them.
    powers->Init(hero->gameObject());
    auto* fighter = CreateWith<CombatScript>("Fighter");
    GameObject* first = CreateObject("First");
    GameObject* second = CreateObject("Second");
    first->transform()->SetPosition({0, 0, 3});
    second->transform()->SetPosition({0, 0, 4});
    auto* look = Controller();

    fighter->Attack(first->transform(), 3.0f);
    EXPECT_EQ(look->lookTarget.Get(), first->transform());
    // Holding the look also switches this state on, and both have to end together.
    EXPECT_TRUE(look->RootZeroHuman());
    RunFor(2.0);
    // This attack comes 2 s into the first hold. Without a restart the look would end at 3 s; with
    // it, the look lasts until 5 s.
    fighter->Attack(second->transform(), 4.0f);
    EXPECT_EQ(look->lookTarget.Get(), second->transform()) << "a new attack replaces the target";
    RunFor(2.0);
    // At 4 s the first hold would be over by a second, so a look that is still held shows the
    // restart.
    EXPECT_EQ(look->lookTarget.Get(), second->transform()) << "and restarts the 3 s";
    // Now 5.1 s in all, or 3.1 s after the second attack, so the hold has run out.
    RunFor(1.1);
    EXPECT_EQ(look->lookTarget.Get(), nullptr);
    EXPECT_FALSE(look->RootZeroHuman());

    // The look is free again at this point, so a target that stays null means the switch alone
    // prevented the hold.
    look->useLOOK = false;
    fighter->Attack(first->transform(), 3.0f);
    EXPECT_EQ(look->lookTarget.Get(), nullptr) << "without the look nothing is held";
}

}  // namespace
