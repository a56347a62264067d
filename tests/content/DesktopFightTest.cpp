// A fight at the desktop, in "GamePlay" through the window: Ctrl at an officer standing in front of the hero
// (the axe is out, so the blow is the super kick that throws him up); the officer comes down, gets up and hits
// back; left standing, the hero falls dead as a ragdoll, the death sequence runs, and he wakes, alive, where
// his killer sends him.
#include "tests/content/DesktopPlay.h"

#include "content/templates/vehicles/DriverTemplates.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerDieManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>

using Engine::Vector3;
using Game::Character::CharacterController::Faction;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::PlayerDieManager;
using Game::Enemy::BaseNPC;
using Game::Enemy::HumanoidStatusNPC;

TEST_F(DesktopPlay, KickedWithCtrlAnOfficerGetsUpAndBeatsTheHeroDownAndHeWakesAlive) {
    LoadGamePlay();
    if (HasFatalFailure()) return;
    Play(0.5);
    const Vector3 front = HeroPosition() + Vector3(CameraForward().x, 0, CameraForward().z).normalized() * 1.2f;
    auto* officer = Game::GlobalComponent::PoolManager::Instance().GetFromPool<BaseNPC>(
        Engine::Templates::Get(Content::Vehicles::DriverTemplates::kDriverNpc), front + Vector3(0, 0.1f, 0));
    ASSERT_NE(officer, nullptr);
    auto* status = officer->GetComponent<HumanoidStatusNPC>();
    status->Faction = Faction::Police;
    officer->transform()->LookAt(HeroPosition());
    Play(0.5);

    bool punched = false;
    status->OnHitEvent += [&punched, this](HitEntity* by) { punched = punched || by == Hero(); };
    HoldKey(SDL_SCANCODE_LCTRL, 0.3);
    float highest = 0.0f;
    for (int i = 0; i < 100 && !punched; ++i) {
        Play(0.1);
        highest = std::max(highest, officer->transform()->position().y - HeroPosition().y);
    }
    EXPECT_GT(highest, 5.0f) << "thrown up";
    ASSERT_TRUE(punched) << "Ctrl kicks the officer in front of him; he is " << status->Health.Current << "/"
                         << status->Health.Max;
    auto* smart = dynamic_cast<Game::Enemy::SmartHumanoidController*>(officer->CurrentController());
    ASSERT_NE(smart, nullptr) << "the blow sets him on the hero";
    // Down as a ragdoll, he gets up again rather than lying there for good with his body hidden.
    bool up = false;
    for (int i = 0; i < 150 && !up; ++i) {
        Play(0.1);
        up = officer->gameObject()->activeInHierarchy() && status->currentRagdoll.Get() == nullptr;
    }
    ASSERT_TRUE(up) << "the officer gets up";

    // Worn down by an earlier fight: a few blows finish him, well before any ad break of a long play.
    Hero()->Health.Change(100.0f - Hero()->Health.Current);
    int shots = 0;
    Hero()->OnHitEvent += [&shots](HitEntity* by) {
        if (by && by->Faction == Faction::Police) ++shots;
    };
    bool died = false;
    bool fell = false;
    for (int i = 0; i < 600 && !died; ++i) {
        Play(0.1);
        died = Hero()->Dead;
        fell = fell || (died && Hero()->CurrentRagdoll() != nullptr);
    }
    EXPECT_GT(shots, 0) << "the officer hits back";
    ASSERT_TRUE(died) << "left standing he is beaten to death (health " << Hero()->Health.Current << ")";
    // The officer's blows, or the first zone's gang, which the fight drifts into: he wakes where his killer sends him.
    const HitEntity* killer = Hero()->LastHitOwner.Get();
    ASSERT_NE(killer, nullptr);
    const bool byPolice = killer->Faction == Faction::Police;
    for (int i = 0; i < 10 && !fell; ++i) {
        PlayFrames(1);
        fell = Hero()->CurrentRagdoll() != nullptr;
    }
    EXPECT_TRUE(fell) << "he falls as a ragdoll";

    bool back = false;
    for (int i = 0; i < 60 && !back; ++i) {
        Play(0.5);
        back = Hero() && !Hero()->Dead && Hero()->gameObject()->activeInHierarchy();
    }
    ASSERT_TRUE(back) << "resurrected";
    Play(1.0);
    const PlayerDieManager* deaths = PlayerDieManager::Instance();
    const Engine::GameObject* point = byPolice ? deaths->PoliceRessurectPoint.Get() : deaths->HospitalRessurectPoint.Get();
    ASSERT_NE(point, nullptr);
    EXPECT_LT(Vector3::Distance(HeroPosition(), point->transform()->position()), 3.0f)
        << (byPolice ? "at the police station" : "at the hospital") << ", killed by " << killer->name();
    EXPECT_GT(Hero()->Health.Current, Hero()->Health.Max * 0.9f) << "healed";
    EXPECT_EQ(Hero()->CurrentRagdoll(), nullptr) << "on his feet";
}
