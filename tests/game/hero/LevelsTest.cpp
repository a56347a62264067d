// Levels and upgrades: experience carried over several level-ups, the VIP bonus on the first pass only, the
// level gates and the last step of the upgrade screen, the stat rows, the stored steps and what a bought
// step does to the hero.
#include "tests/game/hero/PlayerWorld.h"

#include "game/foundation/BaseProfile.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/hero/LevelManager.h"
#include "game/hero/OnLevelUpEffectEnabler.h"
#include "game/hero/UpgradeElement.h"
#include "game/hero/UpgradeManager.h"

#include <gtest/gtest.h>

using Game::Character::CharacterController::LevelManager;
using Game::Character::CharacterController::OnLevelUpEffectEnabler;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::StatsManager;
using Game::Character::Stats::StatsList;
using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::BaseProfile;

using namespace HeroTest;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::Character::Stats::UpgradeElement;
using Game::Character::Stats::UpgradeManager;

namespace {

// Fixture that adds the counters, the level manager and the upgrade manager to the world
// PlayerWorld sets up. The tests read results back from the stored counters, from
// `events->levels`, which lists the level announced by each level-up, and from the hero.
class LevelsTest : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        counters = CreateWith<PlayerInfoManager>("PlayerInfo");
        levels = CreateWith<LevelManager>("Levels");
        upgrades = CreateWith<UpgradeManager>("Upgrades");
        // Indexed by the steps already bought: entry 0 gates the first step, entry 1 the second
        // (level 5), and entry 4 the fifth (level 20).
        upgrades->LevelPerStatLevel = {1, 5, 10, 15, 20};
    }
    int Count(PlayerInfoType type) const { return counters->GetInfoValue(type); }
    // Only the stat is set, because the tests hand the element straight to the upgrade manager.
    // Each call creates a new element, so two buttons never share state.
    UpgradeElement* Button(StatsList stat) {
        auto* element = CreateWith<UpgradeElement>("Button");
        element->stat = stat;
        return element;
    }

    PlayerInfoManager* counters = nullptr;
    LevelManager* levels = nullptr;
    UpgradeManager* upgrades = nullptr;
};

}  // namespace

TEST_F(LevelsTest, TheNeedGrowsByATenthPerLevelInSinglePrecision) {
    EXPECT_EQ(levels->CalculateExpForLvl(0, 1000), 1000);
    EXPECT_EQ(levels->CalculateExpForLvl(1, 1000), 1100);
    EXPECT_EQ(levels->CalculateExpForLvl(2, 1000), 1210);
    EXPECT_EQ(levels->CalculateExpForLvl(3, 1000), 1331);
    // 1000 * 1.1^4 is 1464.1, and the fraction is dropped.
    EXPECT_EQ(levels->CalculateExpForLvl(4, 1000), 1464);
    // 1000 * 1.1^400 is about 3.6e19, which a float still holds but an int does not. The expected
    // result is pinned to the lowest int, so a need can come out negative.
    EXPECT_EQ(levels->CalculateExpForLvl(400, 1000), std::numeric_limits<int>::min()) << "beyond the int range";
    EXPECT_EQ(levels->ExpForNextLevel, 1100) << "a fresh profile is at level 1";
}

TEST_F(LevelsTest, ExperienceCarriesOverEveryLevelUpItCauses) {
    counters->SetInfoValue(PlayerInfoType::Experience, 1050);
    // 1050 + 200 = 1250 meets the need of 1100, and the 150 left over is below the next need of
    // 1210, so the climb ends after one level.
    levels->AddExperience(200, false);
    EXPECT_EQ(Count(PlayerInfoType::LvL), 2);
    EXPECT_EQ(Count(PlayerInfoType::Experience), 150);
    EXPECT_EQ(Count(PlayerInfoType::UpgradePoints), 1);
    EXPECT_EQ(levels->ExpForNextLevel, 1210);
    EXPECT_EQ(events->levels, std::vector<int>{2});

    counters->SetInfoValue(PlayerInfoType::LvL, 1);
    counters->SetInfoValue(PlayerInfoType::Experience, 0);
    counters->SetInfoValue(PlayerInfoType::UpgradePoints, 0);
    // The cached need still stands at 1210 from the first half. Setting the level counter back
    // does not stand in for this line: with the old need, the first level-up below would consume
    // 1210 instead of 1100.
    levels->ExpForNextLevel = 1100;
    events->levels.clear();
    // 5000 - 1100 = 3900, - 1210 = 2690, - 1331 = 1359, which is short of 1464. That makes three
    // level-ups in one call, each giving its own point and its own event, in rising order.
    levels->AddExperience(5000, false);
    EXPECT_EQ(Count(PlayerInfoType::LvL), 4) << "1100, 1210 and 1331 consumed";
    EXPECT_EQ(Count(PlayerInfoType::Experience), 1359);
    EXPECT_EQ(levels->ExpForNextLevel, 1464);
    EXPECT_EQ(Count(PlayerInfoType::UpgradePoints), 3);
    EXPECT_EQ(events->levels, (std::vector<int>{2, 3, 4}));
}

TEST_F(LevelsTest, TheVipBonusAppliesToTheAmountFirstAddedOnly) {
    counters->SetInfoValue(PlayerInfoType::VipLvL, 1);
    counters->SetInfoValue(PlayerInfoType::Experience, 1050);
    levels->AddExperience(200, true);
    // 200 + 20 % = 240: 1290, level 2, 190 carried over without a second bonus.
    EXPECT_EQ(Count(PlayerInfoType::LvL), 2);
    // A bonus taken again on the remainder would give 228 here.
    EXPECT_EQ(Count(PlayerInfoType::Experience), 190);
}

TEST_F(LevelsTest, ANeedOfZeroOrLessStopsTheClimbWithALoggedError) {
    // Both values are zeroed so that a need recalculated from the base is 0 as well. Any amount
    // meets such a need and subtracting it never lowers the experience, so the climb has to be
    // stopped explicitly.
    levels->ExpForFirstLevel = 0;
    levels->ExpForNextLevel = 0;
    Engine::Testing::LogCapture log;
    levels->AddExperience(10, false);
    EXPECT_EQ(Count(PlayerInfoType::LvL), 1);
    EXPECT_TRUE(log.Contains("experience needed for the next level is 0", Engine::LogLevel::Error));
}

// The cap holds back the level counter only: the point is still granted and the event still goes
// out, repeating the maximum level.
TEST_F(LevelsTest, AtTheMaximumLevelALevelUpStillGivesAPoint) {
    counters->SetInfoValue(PlayerInfoType::LvL, PlayerInfoManager::LevelMaxValue);
    levels->LevelUp();
    EXPECT_EQ(Count(PlayerInfoType::LvL), PlayerInfoManager::LevelMaxValue);
    EXPECT_EQ(Count(PlayerInfoType::UpgradePoints), 1);
    EXPECT_EQ(events->levels, std::vector<int>{PlayerInfoManager::LevelMaxValue});
}

TEST_F(LevelsTest, TheLevelGatesTheNextStep) {
    UpgradeElement* oneBought = Button(StatsList::MeleeWeaponDamage);
    UpgradeElement* twoBought = Button(StatsList::MeleeWeaponAttackSpeed);
    StatsManager::SaveStat(StatsList::MeleeWeaponDamage, 1);
    StatsManager::SaveStat(StatsList::MeleeWeaponAttackSpeed, 2);
    // Level 7 lies between the gates 5 and 10, so one bought step passes and two do not.
    counters->SetInfoValue(PlayerInfoType::LvL, 7);
    EXPECT_TRUE(upgrades->EnoughLevelForStatUping(oneBought)) << "the second step needs level 5";
    EXPECT_FALSE(upgrades->EnoughLevelForStatUping(twoBought)) << "the third needs 10";
    counters->SetInfoValue(PlayerInfoType::LvL, 20);
    EXPECT_TRUE(upgrades->EnoughLevelForStatUping(twoBought)) << "at the last entry every step is open";
    upgrades->LevelPerStatLevel.clear();
    // Level 1 is below the gate that refused this same button at level 7, so the pass comes from
    // the empty table alone.
    counters->SetInfoValue(PlayerInfoType::LvL, 1);
    EXPECT_TRUE(upgrades->EnoughLevelForStatUping(twoBought)) << "no gates at all";
}

TEST_F(LevelsTest, UpgradingSpendsAPointUntilTheFifthStep) {
    UpgradeElement* health = Button(StatsList::Health);
    counters->SetInfoValue(PlayerInfoType::LvL, 20);
    counters->SetInfoValue(PlayerInfoType::UpgradePoints, 7);
    // Seven tries with seven points: five are spent on steps, and the last two leave both the step
    // count and the remaining 2 points alone.
    for (int i = 0; i < 7; ++i) upgrades->Upgrade(health);
    EXPECT_EQ(StatsManager::GetStat(StatsList::Health), 5);
    EXPECT_EQ(Count(PlayerInfoType::UpgradePoints), 2) << "a step past the fifth costs nothing";
    EXPECT_FLOAT_EQ(hero->Health.Max, 2000.0f) << "the hero took the last value of his row";

    // The level stays at 20, so the missing point is what refuses the stamina step.
    counters->SetInfoValue(PlayerInfoType::UpgradePoints, 0);
    UpgradeElement* stamina = Button(StatsList::Stamina);
    upgrades->Upgrade(stamina);
    EXPECT_EQ(StatsManager::GetStat(StatsList::Stamina), 0) << "no point, no step";
}

TEST_F(LevelsTest, ABoughtRegenerationStepAppliesAtOnce) {
    hero->Health.Set(500.0f);
    Step();
    // Measured between two consecutive steps, so whatever the first step after `Set` does stays
    // out of the difference. One step is 0.02 s: 5 a second gives 0.1, and 8 a second gives 0.16
    // after the upgrade.
    const float before = hero->Health.Current;
    Step();
    EXPECT_NEAR(hero->Health.Current - before, 5.0f * 0.02f, 1e-3f);
    counters->SetInfoValue(PlayerInfoType::UpgradePoints, 1);
    upgrades->Upgrade(Button(StatsList::HealthRegeneration));
    hero->Health.Set(500.0f);
    Step();
    const float after = hero->Health.Current;
    Step();
    EXPECT_NEAR(hero->Health.Current - after, 8.0f * 0.02f, 1e-3f) << "the second value of the row, 8 a second";
}

TEST_F(LevelsTest, AStaminaOf150RefillsAt2Point5ASecond) {
    // The row goes to the end because the last row of a stat is the one read. Its six values are
    // equal, so the number of spent steps does not matter.
    hero->stats.upgradeValues.push_back(StatRow(StatsList::Stamina, {150, 150, 150, 150, 150, 150}));
    hero->stats.Init();
    EXPECT_FLOAT_EQ(hero->stats.stamina.Max, 150.0f);
    EXPECT_FLOAT_EQ(hero->stats.stamina.RegenPerSecond, 2.5f);
    hero->stats.stamina.Set(10.0f);
    hero->StaminaRefillDelay = 0.0f;
    // Fifty steps of 0.02 s make one second, so 10 rises to 12.5, far from the maximum of 150. The
    // zero delay above lets the refill start with the first step.
    Step(50);
    EXPECT_NEAR(hero->stats.stamina.Current, 10.0f + 2.5f * 0.02f * 50, 0.01f);
}

TEST_F(LevelsTest, SavingAStepRefreshesTheCurrentHeroEvenAfterASwitch) {
    Player* second = BuildHero("SecondHero", {5, 0, 0});
    Engine::GameObject* secondTemplate = second->gameObject();
    secondTemplate->SetActive(false);
    players->SwitchPlayer(secondTemplate);
    // The current hero is read back from the player manager after the switch, not assumed to be
    // the object built above.
    Player* current = players->Player.Get();
    ASSERT_NE(current, hero);
    ASSERT_NE(current, nullptr);
    StatsManager::SaveStat(StatsList::Health, 3);
    // `SaveStat` is static and is given no hero, so it has to find the current one itself. Row 0
    // must be the Health row for this check to hold.
    EXPECT_EQ(current->stats.upgradeValues[0].SpentPoints, 3);
    EXPECT_EQ(StatsManager::Instance(), &current->stats);
}

// A number outside 0 to 5 is clamped and logged as an error naming the stat, so 9 reads as 5 and
// -3 as 0. Text that does not parse, or a value of another type, reads as 0 without that error.
TEST_F(LevelsTest, StoredStepsAreReadWithinZeroToFive) {
    struct Case {
        const char* stored;
        int steps;
        bool logged;
    };
    const Case cases[] = {
        {"", 0, false},
        {R"({"$content":3,"$type":"System.Int32"})", 3, false},
        {R"({"$content":9,"$type":"System.Int32"})", 5, true},
        {R"({"$content":-3,"$type":"System.Int32"})", 0, true},
        {"not json", 0, false},
        {R"({"$content":"three","$type":"System.String"})", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Written straight to the preferences, not through `SaveStat`, so the read meets the
        // malformed text as it stands.
        AppPreferences::SetString(BaseProfile::FullKey("CarHealth"), c.stored);
        // Created anew for each case, so an error logged by an earlier one cannot satisfy a later
        // check.
        Engine::Testing::LogCapture log;
        EXPECT_EQ(StatsManager::GetStat(StatsList::CarHealth), c.steps);
        EXPECT_EQ(log.Contains("CarHealth", Engine::LogLevel::Error), c.logged);
    }
}

TEST_F(LevelsTest, AStatReadsItsLastRowAndZeroWithoutOne) {
    StatsManager stats;
    stats.upgradeValues = {StatRow(StatsList::ScatterBullets, {1, 2, 3, 4, 5, 6}), StatRow(StatsList::ScatterBullets, {7, 8, 9, 10, 11, 12})};
    // No points are spent, so the first value of the second row is read: 7, not the 1 of the
    // earlier row.
    EXPECT_FLOAT_EQ(stats.GetPlayerStat(StatsList::ScatterBullets), 7.0f);
    EXPECT_FLOAT_EQ(stats.GetPlayerStat(StatsList::CarAcceleration), 0.0f);
    stats.upgradeValues[1].SpentPoints = 9;  // a bad count reads the last value
    EXPECT_FLOAT_EQ(stats.GetPlayerStat(StatsList::ScatterBullets), 12.0f);
}

TEST_F(LevelsTest, TheLevelUpEffectShowsOnFootOnly) {
    Engine::GameObject* effect = CreateObject("Sparkle");
    Engine::GameObject* holder = CreateObject("EffectHolder");
    // The holder stays inactive until `Effect` is assigned, so the enabler already has its target
    // when it is switched on. Being switched on leaves the effect hidden until a level-up.
    holder->SetActive(false);
    holder->AddComponent<OnLevelUpEffectEnabler>()->Effect = effect;
    holder->SetActive(true);
    EXPECT_FALSE(effect->activeSelf());
    levels->LevelUp();
    EXPECT_TRUE(effect->activeSelf());
    // Hidden again by hand, otherwise the effect would still be showing from the level-up on foot.
    effect->SetActive(false);
    hub->inVehicle = true;
    levels->LevelUp();
    EXPECT_FALSE(effect->activeSelf());
    Engine::Destroy(holder);
    // Gives a destruction that is deferred within the frame the chance to finish before the next
    // level-up is announced.
    Step();
    levels->LevelUp();  // the destroyed enabler no longer listens
}
