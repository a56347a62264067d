// Smart NPCs in "GamePlay" on the city's navigation mesh: an officer the hero hits shoots back, police and a
// gang member fight until one is down and the officer calms down again, a civilian runs, and nobody leaves
// the mesh. One drawn frame shows an officer aiming at the hero.
#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayWorld.h"

#include "content/templates/city/TrafficTemplates.h"
#include "content/templates/vehicles/DriverTemplates.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/FactionsManager.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/foundation/PoolManager.h"

#include "engine/navigation/NavMeshHit.h"

#include <gtest/gtest.h>

using Engine::Vector3;
using Game::Character::CharacterController::Faction;
using Game::Enemy::BaseNPC;
using Game::Enemy::HumanoidStatusNPC;
using Game::Enemy::SmartHumanoidController;
using Kind = Game::Enemy::BaseNPC::NPCControllerType;

namespace {

// Common ground for the tests below. Play() must come first, because it loads the scene and hands
// back the hero from whom Ahead() measures every spot. Spawn() then puts pooled NPCs there, a hit
// or OnAlarm() moves them onto the smart controller, and Smart() reads that controller for the
// checks.
class SmartNpcGamePlay : public GamePlayWorld {
protected:
    static constexpr const char* kNavScene = "SmartNpcCity";

    void SetUp() override {
        GamePlayWorld::SetUp();
        // The city with its navigation mesh, without traffic: the NPCs of a test are its own.
        Engine::SceneManager::RegisterSceneInSteps(kNavScene, [] { return Content::MakeGamePlaySteps({"traffic"}); });
    }
    // Gives null when the scene has no PlayerManager, so each test asserts the hero before it
    // measures from him.
    Game::Character::CharacterController::Player* Play() {
        SkipIntro();
        Engine::SceneManager::LoadSceneImmediate(kNavScene);
        RunFor(1.0);
        auto* players = Game::Character::CharacterController::PlayerManager::Instance();
        return players ? players->Player.Get() : nullptr;
    }
    static BaseNPC* Spawn(const char* templateName, const Vector3& at, Faction faction) {
        // He starts 0.1 above the asked spot, which Ahead() has usually put right on the mesh
        // surface.
        auto* npc = Game::GlobalComponent::PoolManager::Instance().GetFromPool<BaseNPC>(Engine::Templates::Get(templateName),
                                                                                      at + Vector3(0, 0.1f, 0));
        // The faction is set on the instance after the pool hands it out, so a template does not
        // fix the side: one pedestrian template plays a gang member below and another a civilian.
        if (npc) npc->GetComponent<HumanoidStatusNPC>()->Faction = faction;
        return npc;
    }
    // The cast gives null while another kind of controller is in charge, so asserting the result
    // also proves the switch to the smart one. The npc itself must not be null.
    static SmartHumanoidController* Smart(BaseNPC* npc) { return dynamic_cast<SmartHumanoidController*>(npc->CurrentController()); }
    // One metre of tolerance: a body slightly above the surface or just beside an edge still
    // counts as on the mesh.
    static bool OnMesh(const Vector3& at) {
        Engine::NavMeshHit hit;
        return Engine::NavMesh::SamplePosition(at, hit, 1.0f, Engine::NavMesh::AllAreas);
    }
    // The hero's own spot is on open plaza; the NPCs stand a few metres ahead of him.
    Vector3 Ahead(Game::Character::CharacterController::Player* hero, float metres, float side = 0.0f) const {
        const Engine::Transform* t = hero->transform();
        // Negative metres lie behind the hero and a negative side lies to his left: (-10, -3) is
        // ten metres back and three to the left.
        Vector3 at = t->position() + t->forward() * metres + t->right() * side;
        Engine::NavMeshHit hit;
        // The nearest mesh point within 3 metres replaces the computed one, so real distances can
        // differ a little from those asked for. With no mesh in reach the raw point is returned.
        if (Engine::NavMesh::SamplePosition(at, hit, 3.0f, Engine::NavMesh::AllAreas)) at = hit.position;
        return at;
    }
};

}  // namespace

TEST_F(SmartNpcGamePlay, TheOfficerTheHeroHitsShootsBackAndNobodyLeavesTheMesh) {
    auto* hero = Play();
    ASSERT_NE(hero, nullptr);
    BaseNPC* officer = Spawn(Content::Vehicles::DriverTemplates::kDriverNpc, Ahead(hero, -8.0f), Faction::Police);
    ASSERT_NE(officer, nullptr);
    RunFor(0.5);
    // Read before the hit, so that a lower value at the end can only come from what happened after
    // it.
    const float healthBefore = hero->Health.Current;
    officer->GetComponent<HumanoidStatusNPC>()->OnHit(Game::Character::CharacterController::DamageType::MeleeHit, hero, 5.0f,
                                                     officer->transform()->position() + Vector3(0, 1, 0), Vector3(0, 0, 1), 0.0f);
    // No frame runs between the hit and this check: OnHit itself has to change the controller, and
    // the weapon must be in hand just as soon.
    ASSERT_EQ(officer->CurrentControllerType(), Kind::Smart) << "the hit sets him on the hero";
    SmartHumanoidController* smart = Smart(officer);
    ASSERT_NE(smart, nullptr);
    ASSERT_NE(smart->WeaponController->CurrentWeapon(), nullptr);
    EXPECT_NE(dynamic_cast<Game::Weapons::RangedWeapon*>(smart->WeaponController->CurrentWeapon()), nullptr) << "his pistol";
    RunFor(4.0);
    // After four seconds he must still hold the hero as his target, not just have picked him once.
    EXPECT_EQ(smart->enemyTarget.Get(), hero);
    EXPECT_EQ(smart->currentActionState, Game::Enemy::ActionState::Enemy);
    EXPECT_LT(hero->Health.Current, healthBefore) << "shot";
    EXPECT_TRUE(OnMesh(officer->transform()->position()));
}

TEST_F(SmartNpcGamePlay, PoliceAndAGangFightACivilianRunsAndTheOfficerCalmsDown) {
    auto* hero = Play();
    ASSERT_NE(hero, nullptr);
    // The fight rests on this relation. Asserting it first tells a changed faction table apart
    // from a fault in the fighting.
    ASSERT_EQ(Game::Character::CharacterController::FactionsManager::Instance().GetNpcRelations(Faction::Police, Faction::Gang),
              Game::Character::CharacterController::Relations::Hostile);
    // Officer and thug stand about 6 metres apart behind the hero, on the same side. The civilian
    // is ahead of him on the other side, some 17 metres from the officer.
    BaseNPC* officer = Spawn(Content::Vehicles::DriverTemplates::kDriverNpc, Ahead(hero, -10.0f, -3.0f), Faction::Police);
    BaseNPC* thug = Spawn(Content::City::TrafficTemplates::kPedestrians[1], Ahead(hero, -16.0f, -3.0f), Faction::Gang);
    BaseNPC* walker = Spawn(Content::City::TrafficTemplates::kPedestrians[0], Ahead(hero, 6.0f, 4.0f), Faction::Civilian);
    ASSERT_TRUE(officer && thug && walker);
    RunFor(0.5);
    // The thug attacks the officer: the officer fights back and watches out for the fight.
    officer->OnAlarm(thug->GetComponent<HumanoidStatusNPC>());
    auto* officerSmart = Smart(officer);
    ASSERT_NE(officerSmart, nullptr);
    // Both are alarmed, each with the other's status, so neither has to notice his enemy through
    // his own senses first.
    thug->OnAlarm(officer->GetComponent<HumanoidStatusNPC>());
    ASSERT_NE(Smart(thug), nullptr);
    // The hero hits the civilian: he runs from him.
    const Vector3 walkerStart = walker->transform()->position();
    walker->GetComponent<HumanoidStatusNPC>()->OnHit(Game::Character::CharacterController::DamageType::MeleeHit, hero, 1.0f,
                                                    walkerStart + Vector3(0, 1, 0), Vector3(0, 0, 1), 0.0f);
    auto* walkerSmart = Smart(walker);
    ASSERT_NE(walkerSmart, nullptr);
    RunFor(3.0);
    EXPECT_EQ(walkerSmart->currentActionState, Game::Enemy::ActionState::RunOut);
    // Both distances use the hero's position after the run, so it makes no difference if he moved.
    // Starting about 7.2 metres away (6 ahead, 4 aside), the civilian must end beyond about 8.2.
    const float heroToStart = (walkerStart - hero->transform()->position()).magnitude();
    EXPECT_GT((walker->transform()->position() - hero->transform()->position()).magnitude(), heroToStart + 1.0f) << "away from the hero";
    HumanoidStatusNPC* thugStatus = thug->GetComponent<HumanoidStatusNPC>();
    // Three seconds may or may not be enough to kill him, so either death or lost health passes.
    EXPECT_TRUE(thugStatus->Dead || thugStatus->Health.Current < thugStatus->Health.Max) << "the officer shot him";
    // The thug is left out of this loop because he may be dead by now; his place on the mesh is
    // checked only while he lives.
    for (BaseNPC* npc : {officer, walker}) EXPECT_TRUE(OnMesh(npc->transform()->position())) << npc->gameObject()->name();
    if (!thugStatus->Dead) {
        EXPECT_TRUE(OnMesh(thug->transform()->position()));
    }
    // The thug goes down: the officer searches a while and then walks on.
    if (!thugStatus->Dead) thugStatus->Die();
    // Forcing the death above starts this wait from the same state however the shooting went.
    // Reaching the 25 second limit means he never returned to the pedestrian controller.
    const double calm = SecondsUntil([&] { return officer->CurrentControllerType() == Kind::Pedestrian; }, 25.0);
    EXPECT_LT(calm, 25.0) << "back to his walk";
    EXPECT_TRUE(OnMesh(officer->transform()->position()));
}

TEST_F(SmartNpcGamePlay, AnOfficerAimingAtTheHeroIsDrawn) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(640, 480));
    auto* hero = Play();
    ASSERT_NE(hero, nullptr);
    // Seven metres ahead and six to the left, about 9.2 from the hero. OnAlarm() alone sets him on
    // the hero, with no hit needed.
    BaseNPC* officer = Spawn(Content::Vehicles::DriverTemplates::kDriverNpc, Ahead(hero, 7.0f, -6.0f), Faction::Police);
    ASSERT_NE(officer, nullptr);
    officer->OnAlarm(hero);
    SmartHumanoidController* smart = Smart(officer);
    ASSERT_NE(smart, nullptr);
    RunFor(1.5);
    EXPECT_TRUE(smart->currentAttackState.Aim) << "he aims";
    Engine::Animator* animator = officer->NPCAnimator.Get();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetBool("Strafe"));
    // The callback advances the world by one step for the captured frame, after the aim has been
    // checked.
    const auto frame = DrawnFrames::Capture("smart-npc-aiming.png", [this] { Step(1); });
    ASSERT_TRUE(frame);
}
