// Hooks: a lower floor's call into a rule a higher floor installs. Without the rule the lower floor goes on as it
// would without that subsystem; the game installs every rule it declares when the program starts.
#include "game/foundation/BaseProfile.h"
#include "game/foundation/GameFlowManagerExp.h"
#include "game/foundation/GameplayUtils.h"
#include "game/foundation/Hook.h"
#include "game/foundation/ObjectRespawner.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/foundation/SearchProcessing.h"
#include "game/foundation/StartupAds.h"
#include "game/foundation/SyncStoredData.h"
#include "game/foundation/gpStarter.h"
#include "game/hero/damage/HitEntity.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Game::GlobalComponent::GameplayUtils;

using Game::Character::CharacterController::HitEntity;
using Game::GlobalComponent::BaseProfile;
using Game::GlobalComponent::GameFlowManagerExp;
using Game::GlobalComponent::gpStarter;
using Game::GlobalComponent::Hook;
using Game::GlobalComponent::HookInstaller;
using Game::GlobalComponent::HookList;
using Game::GlobalComponent::SearchMarks;
using Game::GlobalComponent::StartupAds;
using Game::GlobalComponent::SyncStoredData;

namespace {
// The rules in these tests capture nothing and report through these two globals, so a test resets
// the one it uses before it starts.
int g_calls = 0;
std::vector<int> g_order;
}  // namespace

// The first argument of Or is the answer when no rule is installed, and the rest goes to the rule.
// Or(-1, 3) gives -1 at first, then 3 * 2 = 6 with the first rule and 3 + 1 = 4 once the second
// has taken its place.
TEST(HookTest, WithoutARuleNothingHappensAndTheCallerNamesTheAnswer) {
    Hook<void(int)> told;
    Hook<int(int)> asked;
    g_calls = 0;
    // Calling an empty hook must be harmless, because a lower floor calls it without asking first
    // whether a rule exists.
    told(3);
    EXPECT_EQ(asked.Or(-1, 3), -1);
    EXPECT_FALSE(told.Installed());

    told.Install([](int n) { g_calls += n; });
    asked.Install([](int n) { return n * 2; });
    told(3);
    EXPECT_EQ(g_calls, 3);
    EXPECT_EQ(asked.Or(-1, 3), 6);
    asked.Install([](int n) { return n + 1; });
    EXPECT_EQ(asked.Or(-1, 3), 4) << "installing again replaces the rule";
}

// The capacity is the second template argument, here 3. Unlike a Hook, where a new rule replaces
// the old one, a list keeps what it has and adds to it.
TEST(HookTest, AListRunsEveryRuleInTheOrderInstalledAndRefusesMoreThanItHolds) {
    HookList<void(), 3> list;
    g_order.clear();
    // Constructing a HookInstaller is what installs the rule, so the order of these two
    // declarations is the order in which the rules run.
    const HookInstaller first(list, [] { g_order.push_back(1); });
    const HookInstaller second(list, [] { g_order.push_back(2); });
    list();
    list();
    EXPECT_EQ(g_order, (std::vector<int>{1, 2, 1, 2}));
    // This fills the third and last place. The next Install must throw and leave the size at 3,
    // not drop a rule or overwrite one.
    list.Install([] {});
    EXPECT_THROW(list.Install([] {}), std::length_error);
    EXPECT_EQ(list.size(), 3u);
}

// A program that links the game gets every rule the lower floors declare, though no code refers to the files
// that install them (a link that dropped them would leave the game silently without its rules).
TEST(HookTest, TheGameInstallsEveryRuleTheLowerFloorsDeclare) {
    using Game::Character::PlayerInfoManager;
    using Game::GlobalComponent::ObjectRespawner;
    // The table is kept by hand: a newly declared hook is checked only once it has a row here.
    // Single hooks need just one rule. The two lists have a lower bound instead, so further rules
    // can join them without a change here, while losing one of the expected 3 or 7 fails the test.
    // Nothing in this test installs a rule, so each must already be in place when the table is
    // built.
    const std::vector<std::pair<std::string, bool>> hooks = {
        {"BaseProfile::ProgressResetNames", BaseProfile::ProgressResetNames.size() >= 3},
        {"BaseProfile::ProgressResetClears", BaseProfile::ProgressResetClears.size() >= 7},
        {"SyncStoredData::OldWeaponNames", SyncStoredData::OldWeaponNames.Installed()},
        {"SyncStoredData::OwnedOldWeapon", SyncStoredData::OwnedOldWeapon.Installed()},
        {"gpStarter::ChosenHero", gpStarter::ChosenHero.Installed()},
        {"gpStarter::StoreChosenHero", gpStarter::StoreChosenHero.Installed()},
        {"gpStarter::PointAtHero", gpStarter::PointAtHero.Installed()},
        {"gpStarter::SetUpHero", gpStarter::SetUpHero.Installed()},
        {"GameFlowManagerExp::AllowPowerUpAds", GameFlowManagerExp::AllowPowerUpAds.Installed()},
        {"GameFlowManagerExp::SpawnHero", GameFlowManagerExp::SpawnHero.Installed()},
        {"GameplayUtils::MuteGameSound", GameplayUtils::MuteGameSound.Installed()},
        {"PlayerInfoManager::PausePanelOpened", PlayerInfoManager::PausePanelOpened.Installed()},
        {"PlayerInfoManager::BeforeQuitSave", PlayerInfoManager::BeforeQuitSave.Installed()},
        {"StartupAds::ShowSmallBanner", StartupAds::ShowSmallBanner.Installed()},
        {"StartupAds::ShowBigBanner", StartupAds::ShowBigBanner.Installed()},
        {"StartupAds::LoadAppOpen", StartupAds::LoadAppOpen.Installed()},
        {"StartupAds::AppOpenManagerExists", StartupAds::AppOpenManagerExists.Installed()},
        {"StartupAds::AppOpenReady", StartupAds::AppOpenReady.Installed()},
        {"StartupAds::ShowAppOpen", StartupAds::ShowAppOpen.Installed()},
        {"StartupAds::StartAnalytics", StartupAds::StartAnalytics.Installed()},
        {"SearchMarks::Add", SearchMarks::Add.Installed()},
        {"SearchMarks::Aim", SearchMarks::Aim.Installed()},
        {"SearchMarks::Remove", SearchMarks::Remove.Installed()},
        {"SearchMarks::HeroPosition", SearchMarks::HeroPosition.Installed()},
        {"ObjectRespawner::EntitySpawned", ObjectRespawner::EntitySpawned.Installed()},
        {"ObjectRespawner::EntityLost", ObjectRespawner::EntityLost.Installed()},
        {"ObjectRespawner::PickupSpawned", ObjectRespawner::PickupSpawned.Installed()},
        {"ObjectRespawner::PickupLost", ObjectRespawner::PickupLost.Installed()},
        {"ObjectRespawner::IsCollectionTemplate", ObjectRespawner::IsCollectionTemplate.Installed()},
        {"ObjectRespawner::CollectionItemSpawned", ObjectRespawner::CollectionItemSpawned.Installed()},
        {"HitEntity::CameAlive", HitEntity::CameAlive.Installed()},
        {"HitEntity::Died", HitEntity::Died.Installed()},
        {"HitEntity::HeroLandedHit", HitEntity::HeroLandedHit.Installed()},
        {"HitEntity::ShowHitEffect", HitEntity::ShowHitEffect.Installed()},
        {"HitEntity::DeathReported", HitEntity::DeathReported.Installed()},
    };
    // EXPECT, not ASSERT, so that one run names every hook without a rule instead of stopping at
    // the first.
    for (const auto& [name, installed] : hooks) EXPECT_TRUE(installed) << name;
}
