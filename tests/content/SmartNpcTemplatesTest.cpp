// The smart side of the game's NPC templates: what each carries for a fight, the weapon case its faction
// draws, and the animation layer's turn towards a look position behind it.
#include "content/ContentRegistry.h"
#include "content/templates/city/NpcWeaponCases.h"
#include "content/templates/city/TrafficTemplates.h"
#include "content/templates/vehicles/DriverTemplates.h"
#include "content/templates/vehicles/RobotCarTemplates.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/city/npc/NPCSensor.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/city/npc/WeaponForSmartHumanoidNPC.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/foundation/PoolManager.h"

#include "tests/support/TestWorld.h"

#include "engine/core/Templates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using Engine::Vector3;
using Game::Enemy::BaseNPC;
using Game::Enemy::SmartHumanoidController;

namespace {

// Registers the content and creates the pool that spawning needs. The first test reads the
// registered templates themselves; the second takes a live NPC from the pool, since turning needs
// a body in the world.
class SmartNpcTemplates : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        CreateWith<Game::GlobalComponent::PoolManager>("Pools");
    }
    // Returns the component of the shared template, not of a spawned copy, so tests should only
    // read from it. The name must be a registered one, as the template is used unchecked.
    static SmartHumanoidController* SmartOf(const char* name) {
        return Engine::Templates::Get(name)->GetComponentInChildren<SmartHumanoidController>(true);
    }
};

}  // namespace

TEST_F(SmartNpcTemplates, EveryNpcTemplateCarriesAFightAndAWeaponCaseOfItsFaction) {
    struct Row {
        const char* npc;
        const char* weaponCase;
        Game::Enemy::ActionType kind;
    };
    using Cases = Content::City::NpcWeaponCases;
    // One row for each kind of NPC: the police driver fights with the police case, the pedestrian
    // is a coward with fists, and the robot is neutral with fists.
    for (const Row& r : {Row{Content::Vehicles::DriverTemplates::kDriverNpc, Cases::kPolice, Game::Enemy::ActionType::Agressive},
                         Row{Content::City::TrafficTemplates::kPedestrians[0], Cases::kFists, Game::Enemy::ActionType::Coward},
                         Row{Content::Vehicles::RobotCarTemplates::kNpcRobot, Cases::kFists, Game::Enemy::ActionType::Neutral}}) {
        SCOPED_TRACE(r.npc);
        SmartHumanoidController* smart = SmartOf(r.npc);
        ASSERT_NE(smart, nullptr);
        // Asserted rather than expected because the next line reads through it.
        ASSERT_NE(smart->NavMeshAgent.Get(), nullptr);
        EXPECT_FALSE(smart->NavMeshAgent->updatePosition()) << "steers only: root motion walks the body";
        EXPECT_NE(smart->AutoAimTrigger.Get(), nullptr);
        EXPECT_NE(smart->AnimatorWithController.Get(), nullptr) << "its combat animator set";
        // An exact count: giving the NPC another collision trigger means changing this number too.
        EXPECT_EQ(smart->gameObject()->GetComponentsInChildren<Game::Enemy::SmartHumanoidCollisionTrigger>(true).size(), 3u);
        EXPECT_NE(smart->gameObject()->GetComponentInChildren<Game::Character::NPCSensor>(true), nullptr);
        const BaseNPC* npc = Engine::Templates::Get(r.npc)->GetComponent<BaseNPC>();
        // Compares addresses: the link has to point at the component on the weapon case template
        // itself, and an equal copy would not pass.
        EXPECT_EQ(npc->SpecificNpcLinks.UsingWeapons.Get(),
                  Engine::Templates::Get(r.weaponCase)->GetComponent<Game::Enemy::WeaponForSmartHumanoidNPC>());
        EXPECT_EQ(npc->SpecificNpcLinks.SmartActionType, r.kind);
        EXPECT_NE(npc->SpecificNpcLinks.RightHand.Get(), nullptr);
    }
    const auto* police = Engine::Templates::Get(Content::City::NpcWeaponCases::kPolice);
    EXPECT_EQ(police->GetComponentsInChildren<Game::Weapons::RangedWeapon>(true).size(), 1u);
    EXPECT_EQ(police->GetComponentsInChildren<Game::Weapons::MeleeWeapon>(true).size(), 1u) << "and fists";
    // The tag and the smash prefab are asked of the robot alone, so they stay outside the loop.
    EXPECT_EQ(SmartOf(Content::Vehicles::RobotCarTemplates::kNpcRobot)->gameObject()->tag(), "Robot");
    EXPECT_NE(SmartOf(Content::Vehicles::RobotCarTemplates::kNpcRobot)->AnimationController->SmashPrefab.Get(), nullptr);
}

TEST_F(SmartNpcTemplates, AStandingNpcTurnsByItselfOnlyTowardsALookPositionPastAHundredDegrees) {
    auto* npc = Game::GlobalComponent::PoolManager::Instance().GetFromPool<BaseNPC>(
        Engine::Templates::Get(Content::Vehicles::DriverTemplates::kDriverNpc), Vector3(0, 0, 0));
    ASSERT_NE(npc, nullptr);
    // Switches him directly, without a hit or an alarm, so no enemy takes part in where he looks.
    auto* smart = dynamic_cast<SmartHumanoidController*>(npc->ChangeController(BaseNPC::NPCControllerType::Smart));
    ASSERT_NE(smart, nullptr);
    Step();
    struct Row {
        // Angle of the look position from straight ahead, positive to the right; below it, the
        // turnAmount expected for it.
        float degrees;
        float turn;
    };
    // 90 degrees stays under the threshold and gives 0, while 150 gives 150 * 2 * 0.001 = 0.3. The
    // row at -150 gives -0.3, so the sign carries the side.
    for (const Row& r : {Row{90.0f, 0.0f}, Row{150.0f, 150.0f * 2.0f * 0.001f}, Row{-150.0f, -150.0f * 2.0f * 0.001f}}) {
        // Each row starts facing +z again; a turn left over from the row before would change the
        // angle being measured.
        npc->transform()->SetRotation(Engine::Quaternion::identity);
        const float a = r.degrees * 3.14159265f / 180.0f;
        Game::Enemy::SmartHumanoidAnimationController::Input input;
        // He stands at the origin, so this world position is also the offset from him. For 150
        // degrees it is about (2.5, 7, -4.33): behind him to the right, the height leaving the
        // horizontal angle as it is.
        input.LookPos = Vector3(std::sin(a), 1.4f, std::cos(a)) * 5.0f;
        // Only LookPos is filled in; the rest of the input keeps its defaults, and the result is
        // read straight after the call without a frame between.
        smart->AnimationController->Move(input);
        EXPECT_NEAR(smart->AnimationController->turnAmount, r.turn, 1e-3f) << r.degrees;
    }
}
