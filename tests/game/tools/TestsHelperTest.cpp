// The developer buttons on a hit entity: the damage and ragdoll buttons and their refusals.
#include "game/tools/debug/TestsHelper.h"

#include "game/vehicles/VehicleStatus.h"

#include "tests/game/hero/HeroWorld.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"

#include <functional>

using Game::Tools::TestsHelper;

namespace {

using TestsHelperTest = HeroTest::HeroWorld;

TEST_F(TestsHelperTest, WithoutAnEntityItTakesTheHeroAndHitsHimForItsDamage) {
    auto* helper = CreateWith<TestsHelper>("Helper");
    // The test assigns no entity, so the hero found here is what the helper picked by itself when
    // it was created.
    ASSERT_EQ(helper->CurrentHitEntity.Get(), hero);
    const float before = hero->Health.Current;
    helper->gameObject()->SendMessage("SetDamage", {}, true);
    // LastDamage holds the amount of the hit, 100, while the health check below asks for a drop
    // and not for its size.
    EXPECT_FLOAT_EQ(hero->LastDamage, 100.0f);
    EXPECT_EQ(hero->LastDamageType, Game::Character::CharacterController::DamageType::Instant);
    EXPECT_EQ(hero->LastHitOwner.Get(), nullptr);
    EXPECT_LT(hero->Health.Current, before);
}

TEST_F(TestsHelperTest, TheButtonsRefuseAMissingOrUnsuitableEntity) {
    auto* car = CreateWith<Game::Vehicle::VehicleStatus>("Car");
    // Each case puts the helper into a state the button refuses, then names the button and the
    // exact message. A vehicle may be set as hit entity, but turning it into a ragdoll is refused
    // with a message of its own.
    const struct {
        const char* name;
        std::function<void(TestsHelper&)> prepare;
        void (TestsHelper::*button)();
        const char* error;
    } cases[] = {
        {"no entity, damage", [](TestsHelper& h) { h.CurrentHitEntity = nullptr; }, &TestsHelper::SetDamage,
         "Don't have hit entity for set damage"},
        {"no entity, ragdoll", [](TestsHelper& h) { h.CurrentHitEntity = nullptr; }, &TestsHelper::ChangeOnRagdoll,
         "Don't have hit entity for change on ragdoll"},
        {"a vehicle, ragdoll", [car](TestsHelper& h) { h.CurrentHitEntity = car; }, &TestsHelper::ChangeOnRagdoll,
         "Can't change on ragdoll"},
    };
    // One helper serves all cases, so each prepare has to set the entity itself and must not count
    // on what the case before left behind.
    auto* helper = CreateWith<TestsHelper>("Helper");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(*helper);
        try {
            (helper->*c.button)();
            // Reached when the button returned normally. Without this line a button that silently
            // does nothing would pass.
            ADD_FAILURE() << "no error";
        } catch (const Engine::Error& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST_F(TestsHelperTest, WithoutHelpOffersTheAdsButtonLogsOneLine) {
    auto* helper = CreateWith<TestsHelper>("Helper");
    Engine::Testing::LogCapture log;
    // With no help offers in the scene the button must come back without an error and leave
    // exactly one line that names the helper.
    helper->HelpfulAds();
    EXPECT_EQ(log.Count("TestsHelper"), 1);
}

}  // namespace
