// Kill combos through the player loop: the window and the two combos, the meter and the controllers' effects,
// the timed buffs, and the stat effects with what they put back.
#include "game/combat/combos/AnimComboExitBehaviour.h"
#include "game/combat/combos/BaseBuff.h"
#include "game/combat/combos/CombosPlaceholder.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/BaseProfile.h"
#include "game/hero/AnimationController.h"
#include "game/vehicles/VehicleStatus.h"
#include "tests/game/combat/ComboWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>

using Game::Character::CharacterController::WeaponNameList;
using Game::Character::Extras::BaseGameObjectsVFX;
using Game::GlobalComponent::AppPreferences;
using Game::Weapons::BaseBuff;
using Game::Weapons::ComboManager;
using Game::Weapons::CombosPlaceholder;
using Game::Weapons::DamageBurstCombo;
using Game::Weapons::DefenceBurstCombo;
using Game::Weapons::EnrageCombo;
using Game::Weapons::ExperienceBurstCombo;
using Game::Weapons::HPRegenCombo;
using Game::Weapons::ImuneToFallCombo;
using Game::Weapons::SpecialWeaponComboController;
using Game::Weapons::SpeedBurstCombo;

namespace WeaponTest {

using Game::Character::CharacterController::AnimationController;

// Adds nothing to its base. Tests make kills with Kill() and then read either what the manager
// raised, collected in overallSeen and weaponSeen, or the state the manager holds itself. The two
// can differ, since a combo may advance without being raised.
class ComboTest : public ComboWorld {};

TEST_F(ComboTest, KillsWithinTheWindowBuildTheOverallAndTheWeaponCombo) {
    enum class Hand { Fists, Pistol, Ability };
    const struct {
        const char* what;
        double gap;  // seconds between the two kills
        Hand first, second;
        int overall, weapon;
        WeaponNameList weaponOfSecond;
    } cases[] = {
        {"same weapon 2 s apart", 2.0, Hand::Fists, Hand::Fists, 2, 2, WeaponNameList::Fists},
        {"another weapon 2 s apart", 2.0, Hand::Fists, Hand::Pistol, 2, 1, WeaponNameList::Pistol},
        {"4 s apart: the window reset both", 4.0, Hand::Fists, Hand::Fists, 1, 1, WeaponNameList::Fists},
        {"an ability kill counts under the ability", 1.0, Hand::Ability, Hand::Ability, 2, 2, WeaponNameList::Ability},
        {"an ability kill after a fists kill", 1.0, Hand::Fists, Hand::Ability, 2, 1, WeaponNameList::Ability},
    };
    for (const auto& c : cases) {
        // Every case needs a fresh world, because the checks below expect exactly two recorded
        // kills.
        SetUp();
        // An ability kill names its weapon itself and leaves the hand as it is. For the others
        // None is passed, and the kill is counted under the weapon in hand.
        auto killWith = [&](Hand hand) {
            if (hand == Hand::Pistol) TakePistol();
            if (hand == Hand::Fists) TakeFists();
            Kill(hand == Hand::Ability ? WeaponNameList::Ability : WeaponNameList::None);
        };
        killWith(c.first);
        RunFor(c.gap);
        killWith(c.second);
        ASSERT_EQ(overallSeen.size(), 2u) << c.what;
        ASSERT_EQ(weaponSeen.size(), 2u) << c.what;
        // Index 1 is the second kill, the one whose multiplier shows whether the combo carried on.
        EXPECT_EQ(overallSeen[1].ComboMultiplier, c.overall) << c.what;
        EXPECT_EQ(weaponSeen[1].ComboMultiplier, c.weapon) << c.what;
        EXPECT_EQ(weaponSeen[1].WeaponNameInList, c.weaponOfSecond) << c.what;
        EXPECT_EQ(overallSeen[1].WeaponNameInList, c.weaponOfSecond) << c.what;
        EXPECT_NE(overallSeen[1].LastVictim.Get(), nullptr) << c.what;
    }
}

TEST_F(ComboTest, InAVehicleOnlyTheOverallCombo) {
    Kill();
    // Set between the two kills, so the first is raised for both combos and the second only for
    // the overall one.
    hub->inVehicle = true;
    RunFor(1.0);
    Kill();
    EXPECT_EQ(overallSeen.size(), 2u);
    EXPECT_EQ(overallSeen.back().ComboMultiplier, 2);
    EXPECT_EQ(weaponSeen.size(), 1u) << "the weapon combo advances but is not raised";
    EXPECT_EQ(combos->WeaponComboInfo().ComboMultiplier, 2);
}

TEST_F(ComboTest, VehicleKillsDoNotCount) {
    auto* car = CreateWith<Game::Vehicle::VehicleStatus>("Car");
    car->Faction = Faction::Civilian;
    car->Initialization(true);
    // The victim goes straight to the counter. It is initialised and has a civilian faction, so
    // being a vehicle is what keeps it out.
    combos->ComboCount(car);
    EXPECT_TRUE(overallSeen.empty());
    EXPECT_EQ(combos->OverallComboInfo().ComboMultiplier, 0);
}

TEST_F(ComboTest, TheHerosDeathResetsTheCombosAndStopsTheEffects) {
    auto* buff = AddEffect<EnrageCombo>(*fistsCombo, 1);
    // An effect with duration 0 does not run out by itself, so the hero's death is what ends it
    // here.
    buff->EffectDuration = 0.0f;
    Kill();
    Kill();
    ASSERT_TRUE(buff->IsActive());
    dieManager->OnPlayerDie();
    EXPECT_EQ(combos->OverallComboInfo().ComboMultiplier, 0);
    EXPECT_EQ(combos->WeaponComboInfo().ComboMultiplier, 0);
    EXPECT_FALSE(buff->IsActive());
    EXPECT_FALSE(MeterShown());
}

TEST_F(ComboTest, TheWindowComesFromThePedestrianCountAndABadCountCountsAsOne) {
    const struct {
        int stored;
        float window;
    } cases[] = {{2, 45.0f}, {3, 30.0f}, {6, 15.0f}, {8, 11.0f}, {11, 8.0f}, {1, 90.0f}, {0, 90.0f}, {-4, 90.0f}};
    for (const auto& c : cases) {
        SetUp();
        // The count has to be stored before the step below, in which the new manager works out its
        // window.
        Game::GlobalComponent::BaseProfile::StoreValue(c.stored, "MaxCountPedestrians");
        auto* manager = CreateWith<ComboManager>("AnotherComboManager");
        manager->AutoCalculateMult = 1.0f;
        Step();
        EXPECT_FLOAT_EQ(manager->maxTimeBetweenKills, c.window) << "stored count " << c.stored;
        // A count of 0 used as a divisor would show up here as an infinite or undefined time.
        EXPECT_TRUE(std::isfinite(manager->TimeLeft()));
    }
    // The factor multiplies the whole-second quotient: 90 / 8 = 11, times 1.5.
    EXPECT_FLOAT_EQ(ComboManager::WindowForPedestrians(8, 1.5f), 16.5f);
}

TEST_F(ComboTest, AManagerWithoutItsMeterSaysSoAndNeverShowsIt) {
    Engine::Testing::LogCapture log;
    auto* manager = CreateWith<ComboManager>("BareComboManager");
    Step();
    EXPECT_TRUE(log.Contains("Some components of ComboManager was NOT be seted. It's may cause some problems."));
    manager->UpdateComboMeter(3, "Fists", false);  // nothing to show, and no crash
}

TEST_F(ComboTest, TheMeterShowsTheComboAndHidesWhenTheWindowRunsOut) {
    fists->Name = "";
    Kill();
    EXPECT_TRUE(MeterShown());
    EXPECT_EQ(MeterText(), "X1 COMBO with Fists") << "the overall controller's text (the fists one came within the cooldown)";
    RunFor(1.0);
    // One second of the 3 s window has gone, so two thirds remain. The tolerance is a little more
    // than one frame's share.
    EXPECT_NEAR(combos->ComboMeterSlider->value(), 2.0f / 3.0f, 0.02f);
    Kill();
    EXPECT_EQ(MeterText(), "X2 COMBO with Fists");
    // The second kill restarted the window, so 3.1 s are counted from that kill and not from the
    // first.
    RunFor(3.1);
    EXPECT_FALSE(MeterShown());
    EXPECT_EQ(combos->previousKillTime, 0.0f);
    EXPECT_EQ(combos->OverallComboInfo().ComboMultiplier, 0);
}

TEST_F(ComboTest, AWeaponControllerShowsItsWeaponsNameAndHidesTheMeterForOtherWeapons) {
    Engine::Object::DestroyImmediate(overallCombo->gameObject());  // only the fists controller writes the meter
    // The name is set before the kill because the controller puts its weapon's name into the text.
    fists->Name = "Bare Hands";
    Kill();
    EXPECT_EQ(MeterText(), "X1 COMBO with Bare Hands");
    RunFor(0.5);
    TakePistol();
    Kill();
    EXPECT_FALSE(MeterShown()) << "a pistol kill is none of the fists controller's business";
}

TEST_F(ComboTest, AnotherWeaponsControllerLeavesTheMeterToTheOneThatShowsIt) {
    Engine::Object::DestroyImmediate(overallCombo->gameObject());
    RangedWeapon* pistol = TakePistol();
    // The pistol gets a name of its own so that the text shows which controller wrote it.
    pistol->Name = "Pistol";
    auto* pistolCombo = CreateWith<SpecialWeaponComboController>("PistolCombo");
    pistolCombo->LinkedWeapon = pistol;
    // The new controller has to start before the kill, or it would miss it.
    Step();
    Kill();
    EXPECT_TRUE(MeterShown()) << "the fists' controller heard it first and did not hide the pistol's text";
    EXPECT_EQ(MeterText(), "X1 COMBO with Pistol");
    // The pause lets the meter's cooldown run out. A text refused within it would leave the
    // previous weapon's name standing.
    RunFor(0.5);
    TakeFists();
    Kill();
    EXPECT_EQ(MeterText(), "X1 COMBO with Fists");
    RunFor(0.5);
    TakePistol();
    Kill();
    EXPECT_EQ(MeterText(), "X1 COMBO with Pistol") << "the fists' controller hid its own text, the pistol's showed";
    EXPECT_TRUE(MeterShown());
}

TEST_F(ComboTest, TheMeterTextChangesAtMostOncePerCooldown) {
    // With a cooldown of 0.5 s, X1 is taken at once, X2 is refused at the same moment and X3 after
    // 0.3 s. X4 comes 0.6 s after X1 and is taken. Had the refusal at 0.3 s restarted the wait, X4
    // would have been refused too.
    combos->ComboMeterUpdateCooldown = 0.5f;
    RunFor(1.0);  // the manager hid the meter in every one of these frames
    combos->UpdateComboMeter(1, "Fists", false);
    combos->UpdateComboMeter(2, "Fists", false);
    EXPECT_EQ(MeterText(), "X1 COMBO with Fists");
    RunFor(0.3);
    combos->UpdateComboMeter(3, "Fists", false);
    RunFor(0.3);
    combos->UpdateComboMeter(4, "Fists", false);
    EXPECT_EQ(MeterText(), "X4 COMBO with Fists") << "refused updates do not restart the cooldown";
}

TEST_F(ComboTest, EffectsStartFromTheirMultiplierAndLowerOnesStackOnLaterKills) {
    auto* low = AddEffect<EnrageCombo>(*fistsCombo, 1);
    // Five stacks leave room for all three kills, so the count of 3 is not the result of a cap.
    low->MaxStacks = 5;
    // Starts only when the combo reaches X3, so it is still off after the first kill.
    auto* high = AddEffect<EnrageCombo>(*fistsCombo, 3);
    Kill();
    EXPECT_TRUE(low->IsActive());
    EXPECT_FALSE(high->IsActive());
    Kill();
    Kill();
    EXPECT_EQ(low->currStacks, 3);
    EXPECT_TRUE(high->IsActive());
}

// Times count from the first kill. The finisher starts at 0.5 s and locks until 8.5 s. The third
// kill comes at 1.0 s, the check at 8.4 s still finds the lock, and the one at 8.6 s finds it
// gone.
TEST_F(ComboTest, AFinisherStopsTheOthersAndLocksCombosForItsDuration) {
    auto* buff = AddEffect<EnrageCombo>(*fistsCombo, 1);
    buff->EffectDuration = 0.0f;
    auto* finisher = AddEffect<EnrageCombo>(*fistsCombo, 2);
    finisher->IsFinisher = true;
    finisher->EffectDuration = 8.0f;
    // Without the overall controller only the fists controller writes the meter, so whether it
    // shows depends on the lock alone.
    Engine::Object::DestroyImmediate(overallCombo->gameObject());
    combos->maxTimeBetweenKills = 30.0f;  // the lock, not the window, restarts the weapon combo here

    Kill();
    ASSERT_TRUE(buff->IsActive());
    RunFor(0.5);
    Kill();
    EXPECT_FALSE(buff->IsActive()) << "the finisher stopped it";
    EXPECT_TRUE(finisher->IsActive());
    EXPECT_FALSE(fistsCombo->comboAllowed);

    RunFor(0.5);
    Kill();
    EXPECT_FALSE(MeterShown()) << "locked: kills hide the meter";
    EXPECT_FALSE(buff->IsActive());
    RunFor(7.4);
    EXPECT_FALSE(fistsCombo->comboAllowed) << "8 s after the finisher started, not before";
    // The kill made under the lock still advanced the combo to 3; the lock holds back the effects
    // and the meter, not the counting.
    EXPECT_EQ(combos->WeaponComboInfo().ComboMultiplier, 3);
    RunFor(0.2);
    EXPECT_TRUE(fistsCombo->comboAllowed);
    EXPECT_EQ(combos->WeaponComboInfo().ComboMultiplier, 0) << "the weapon combo restarts from 0";
    Kill();
    EXPECT_EQ(weaponSeen.back().ComboMultiplier, 1);
    EXPECT_TRUE(MeterShown());
}

TEST_F(ComboTest, AWeaponControllerWithoutAWeaponIsLockedForGood) {
    auto* stray = CreateWith<SpecialWeaponComboController>("StrayCombo");
    auto* buff = AddEffect<EnrageCombo>(*stray, 1);
    // The controller decides whether it may run when it starts. Having no linked weapon, it stays
    // locked and its effects never begin.
    Step();
    EXPECT_FALSE(stray->comboAllowed);
    Kill();
    EXPECT_FALSE(buff->IsActive());
}

TEST_F(ComboTest, GettingIntoOrOutOfAVehicleStopsTheEffects) {
    auto* buff = AddEffect<EnrageCombo>(*overallCombo, 1);
    buff->EffectDuration = 0.0f;
    Kill();
    ASSERT_TRUE(buff->IsActive());
    // The event must have a handler before it is called; if the controller had not subscribed, the
    // test stops here instead of calling nothing.
    ASSERT_TRUE(hero->PlayerGetInOutVehicleEvent);
    hero->PlayerGetInOutVehicleEvent(true);
    EXPECT_FALSE(buff->IsActive());
}

// ---- Buffs

class BuffTest : public Engine::Testing::TestWorld {
protected:
    // Seconds after `since` at which the buff stopped by itself, or -1 within `limit`.
    double StoppedAfter(const BaseBuff& buff, double since, double limit = 30.0) {
        // The limit counts from `since`, so the time already gone is taken off the wait. If 1 s of
        // 30 has passed, the buff gets 29 s more, and the result adds that 1 s back. A negative
        // wait means it never stopped.
        const double before = Engine::Time::timeAsDouble() - since;
        const double after = SecondsUntil([&] { return !buff.IsActive(); }, limit - before);
        return after < 0.0 ? -1.0 : before + after;
    }
};

TEST_F(BuffTest, StartsSetTheEndByTheDurationAndStackingRuleAndTheVisualFollows) {
    const struct {
        const char* what;
        bool stackable;
        float duration;
        double expected;  // seconds after the first start; -1: still running after 30 s
    } cases[] = {
        {"stackable, started again after 1 s", true, 5.0f, 10.0},
        {"not stackable, started again after 1 s", false, 5.0f, 6.0},
        {"duration 0 never stops by itself", false, 0.0f, -1.0},
    };
    for (const auto& c : cases) {
        SetUp();
        auto* fx = CreateWith<BaseGameObjectsVFX>("BuffFX");
        auto* buff = CreateWith<BaseBuff>("Buff");
        buff->VFX = fx;
        buff->MaxStacks = 3;
        buff->StackableDuration = c.stackable;
        buff->EffectDuration = c.duration;
        Step();  // its start hands the timing to the visual
        EXPECT_EQ(fx->EffectDuration, c.duration) << c.what;
        EXPECT_EQ(fx->StackableDuration, c.stackable) << c.what;
        // Taken just before the first start, because the expected times are measured from that
        // moment and not from the second start.
        const double first = Engine::Time::timeAsDouble();
        buff->StartEffect();
        EXPECT_TRUE(fx->IsActive()) << c.what;
        RunFor(1.0);
        buff->StartEffect();
        // Both starts count as stacks in every case; the stacking rule under test concerns the
        // duration only.
        EXPECT_EQ(buff->currStacks, 2) << c.what;
        const double stopped = StoppedAfter(*buff, first, 30.0);
        if (c.expected < 0) {
            EXPECT_LT(stopped, 0.0) << c.what;
        } else {
            // The buff can stop only on a frame, so the tolerance is just over one 0.02 s step.
            EXPECT_NEAR(stopped, c.expected, 0.021) << c.what;
            EXPECT_EQ(buff->currStacks, 0) << c.what;
            EXPECT_EQ(buff->timeToStop, 0.0f) << c.what;
            EXPECT_FALSE(fx->IsActive()) << c.what;
        }
    }
}

TEST_F(BuffTest, StacksStopAtTheMostTheBuffHolds) {
    auto* buff = CreateWith<BaseBuff>("Buff");
    buff->MaxStacks = 2;
    // Four starts against a limit of two: the extra ones are accepted but add no stack.
    for (int i = 0; i < 4; ++i) buff->StartEffect();
    EXPECT_EQ(buff->currStacks, 2);
}

// ---- Stat effects

TEST_F(ComboTest, DamageBurstRaisesTheLinkedWeaponsDamageAndPutsItBack) {
    auto* melee = fists;
    melee->Damage = 50.0f;
    // The trigger carries a damage value of its own. Linking it through the weapon's animation
    // lets the test see that the trigger follows the weapon up and back down.
    GameObject* blade = CreateObject("FistTrigger", fists->gameObject());
    auto* trigger = blade->AddComponent<MeleeDamageTrigger>();
    MeleeWeapon::MeleeAnim punch;
    punch.DamageTrigger = trigger;
    melee->MeleeAnimations.push_back(punch);
    auto* burst = AddEffect<DamageBurstCombo>(*fistsCombo, 1, fists->gameObject());
    burst->MaxStacks = 5;
    // No duration, so only the explicit stop below can put the damage back.
    burst->EffectDuration = 0.0f;
    Step();
    // The effect notes the weapon's damage when it starts up, so the damage had to be set before
    // the step above.
    ASSERT_EQ(burst->originalDamage, 50.0f);
    for (int i = 0; i < 3; ++i) burst->StartEffect();
    // Each stack adds a tenth of the original damage: 50 * 1.3 = 65. It is not compounded, which
    // would give 66.55.
    EXPECT_FLOAT_EQ(melee->Damage, 65.0f);
    EXPECT_FLOAT_EQ(trigger->Damage, 65.0f) << "a melee weapon takes it through SetDamage";
    burst->StopEffect();
    EXPECT_FLOAT_EQ(melee->Damage, 50.0f);
    EXPECT_FLOAT_EQ(trigger->Damage, 50.0f);
}

TEST_F(ComboTest, TheMultiplierAsStackCountAddsOneStackOnTop) {
    fists->Damage = 50.0f;
    auto* burst = AddEffect<DamageBurstCombo>(*fistsCombo, 1, fists->gameObject());
    // Five leaves room above the expected 3, so the limit cannot hide a wrong count.
    burst->MaxStacks = 5;
    burst->MultAsStackCount = true;
    Step();
    Kill();
    Kill();  // X2: two stacks from the multiplier, one from the start
    // The multiplier replaces the stacks of the earlier kill instead of adding to them: at X2 the
    // count is set to 2, and the start itself makes it 3.
    EXPECT_EQ(burst->currStacks, 3);
    EXPECT_FLOAT_EQ(fists->Damage, 65.0f);
}

TEST_F(ComboTest, DefenceAndSpeedBurstsRaiseTheHerosValuesWhileTheyRun) {
    using Game::Character::CharacterController::DamageType;
    hero->Defence.SetValue(DamageType::Bullet, 0.2f);
    auto* animation = hero->gameObject()->AddComponent<AnimationController>();
    // The speed effect reaches the controller through the hero, so it is linked and given its
    // values before the step that starts the effects.
    hero->animController = animation;
    animation->SetSpeedMults({1.0f, 0.5f});
    animation->airSpeed = 6.0f;
    animation->climbingSpeed = 2.0f;

    auto* defence = AddEffect<DefenceBurstCombo>(*overallCombo, 1);
    defence->MaxStacks = 3;
    defence->DefencePerStack.SetValue(DamageType::Bullet, 0.1f);
    auto* speed = AddEffect<SpeedBurstCombo>(*overallCombo, 1);
    speed->MaxStacks = 3;
    speed->SpeedPercentPerStack = 10.0f;
    Step();
    Kill();
    Kill();
    // Two kills give two stacks: 0.2 + 2 * 0.1 = 0.4 for defence, and 20 % on each speed, for
    // example 6 * 1.2 = 7.2 in the air.
    EXPECT_NEAR(hero->Defence.GetValue(DamageType::Bullet), 0.4f, 1e-5f);
    EXPECT_NEAR(animation->SpeedMults().x, 1.2f, 1e-5f);
    EXPECT_NEAR(animation->SpeedMults().y, 0.6f, 1e-5f);
    EXPECT_NEAR(animation->airSpeed, 7.2f, 1e-5f);
    EXPECT_NEAR(animation->climbingSpeed, 2.4f, 1e-5f);
    // Long enough for both effects to run out by themselves; nothing in the test stops them.
    RunFor(5.1);
    EXPECT_FALSE(defence->IsActive());
    EXPECT_NEAR(hero->Defence.GetValue(DamageType::Bullet), 0.2f, 1e-5f);
    // The speeds are compared exactly, so the effect has to put back the values it saved. Dividing
    // the bonus out again could leave a rounding error.
    EXPECT_EQ(animation->SpeedMults().x, 1.0f);
    EXPECT_EQ(animation->SpeedMults().y, 0.5f);
    EXPECT_EQ(animation->airSpeed, 6.0f);
    EXPECT_EQ(animation->climbingSpeed, 2.0f);
}

TEST_F(ComboTest, ImmunityReleasesExactlyTheHoldsItTook) {
    // Invulnerability is counted in holds and lasts while any remain. With this one and two from
    // the buff there are three on collisions, but only two on explosions.
    hero->SetRDCollInvul(true);  // held by someone else all along
    auto* immune = AddEffect<ImuneToFallCombo>(*overallCombo, 1);
    immune->MaxStacks = 3;
    immune->CollisionInvul = true;
    immune->ExplosionInvul = true;
    Step();
    Kill();
    Kill();
    EXPECT_TRUE(hero->RDCollInvul());
    EXPECT_TRUE(hero->RDExpInvul());
    // The stop has to release two holds of each kind. One too many would end the other holder's
    // protection, and one too few would leave the hero invulnerable after the last check's
    // release.
    immune->StopEffect();
    EXPECT_FALSE(hero->RDExpInvul()) << "both of its explosion holds released";
    EXPECT_TRUE(hero->RDCollInvul()) << "the other holder keeps his";
    hero->SetRDCollInvul(false);
    EXPECT_FALSE(hero->RDCollInvul()) << "and no hold of the buff is left behind";
}

TEST_F(ComboTest, HealthRegenerationHealsAShareOfTheMaximumAndNeverPassesIt) {
    auto* regen = AddEffect<HPRegenCombo>(*overallCombo, 1);
    Step();
    hero->Health.Setup(500.0f, 1000.0f);
    // Each kill heals 5 % of the maximum times the multiplier, so four kills make 50 %, or 500
    // points, and land exactly on the maximum.
    for (int i = 0; i < 4; ++i) Kill();  // X1 to X4: 5 % + 10 % + 15 % + 20 %
    EXPECT_FLOAT_EQ(hero->Health.Current, 1000.0f) << "500 + 500 stops at the maximum";
    hero->Health.Setup(100.0f, 1000.0f);
    // At 5 % per step X20 would heal everything. Starting from 100 keeps the result clear of the
    // maximum, so the 600 shows the limit of one half at work.
    ComboManager::ComboInfo x20;
    x20.ComboMultiplier = 20;
    regen->StartEffect(x20);
    EXPECT_FLOAT_EQ(hero->Health.Current, 600.0f) << "at most half the maximum";
    // The healing is done at once on starting, so the effect does not stay active.
    EXPECT_FALSE(regen->IsActive());
}

TEST_F(ComboTest, ExperienceBurstGrantsAShareOfTheVictimsExperience) {
    AddEffect<ExperienceBurstCombo>(*overallCombo, 5);
    Step();
    // These four kills stay below the X5 the effect needs, and the reading after them separates
    // their experience from that of the fifth.
    for (int i = 0; i < 4; ++i) Kill();
    const int before = counters->GetInfoValue(Game::Character::PlayerInfoType::Experience);
    Kill();  // X5: a quarter of the victim's 100 on top of the kill's own 100
    EXPECT_EQ(counters->GetInfoValue(Game::Character::PlayerInfoType::Experience) - before, 125);
}

TEST_F(ComboTest, APlaceholderGathersItsObjectUnderTheManager) {
    GameObject* effects = CreateObject("FistsEffects");
    effects->transform()->SetPosition(Vector3(3.0f, 1.0f, 2.0f));
    effects->AddComponent<CombosPlaceholder>();
    Step();
    // The placeholder moves its whole object under the manager when it starts. The world position
    // is checked as well, because a new parent would shift it if only the local position were
    // kept.
    EXPECT_EQ(effects->transform()->parent(), combos->transform());
    EXPECT_EQ(effects->transform()->position(), Vector3(3.0f, 1.0f, 2.0f));
}

}  // namespace WeaponTest
