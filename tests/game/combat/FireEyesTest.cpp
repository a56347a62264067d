// The fire-eyes beams through the player loop: one from each eye after a shot, both hidden after their life
// time and handed back when the tracer is disabled; nothing for another weapon.
#include "game/combat/effects/FireEyes.h"
#include "game/combat/effects/FireEyesTracer.h"
#include "game/foundation/PoolManager.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Vector3;

namespace {

// Supplies the pool the beams are borrowed from and a "Beam" template with nothing but a line
// renderer.
class FireEyesTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        pools = CreateWith<Game::GlobalComponent::PoolManager>("Pools");
        Engine::Templates::Register("Beam", [](GameObject& root) { root.AddComponent<Engine::LineRenderer>(); });
    }
    Game::GlobalComponent::PoolManager* pools = nullptr;
};

}  // namespace

TEST_F(FireEyesTest, ItDrawsABeamFromEachEyeAndHidesBothAfterTheirLifeTime) {
    GameObject* head = CreateObject("Head");
    // The head is inactive until both muzzles, the prefab and the life time are set, so no
    // component wakes half wired.
    head->SetActive(false);
    auto* eyes = head->AddComponent<Game::Weapons::FireEyes>();
    GameObject* left = CreateObject("LeftEye", head);
    // The eyes are 5 cm to either side of the head, which later tells the two beams apart by the x
    // of their first point.
    left->transform()->SetLocalPosition(Vector3(-0.05f, 0, 0));
    GameObject* right = CreateObject("RightEye", head);
    right->transform()->SetLocalPosition(Vector3(0.05f, 0, 0));
    eyes->Muzzle = left->transform();
    eyes->SecondMuzzle = right->transform();
    auto* tracer = head->AddComponent<Game::Weapons::FireEyesTracer>();
    tracer->LaserPrefab = Engine::Templates::Get("Beam")->GetComponent<Engine::LineRenderer>();
    tracer->LifeTime = 0.5f;
    head->SetActive(true);
    Step();

    // No shot is fired here. The hit position and direction are filled in by hand before the
    // tracer is told of the attack.
    eyes->LastHitPosition = Vector3(0, 0, 12);
    eyes->LastHitDirectionVector = Vector3(0, 0, 1);
    tracer->AttackEvent(eyes);
    Engine::LineRenderer* first = tracer->currentLaser.Get();
    Engine::LineRenderer* second = tracer->secondLaser.Get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The first beam is still in use when the second is requested, so the pool must provide
    // another renderer.
    EXPECT_NE(first, second);
    EXPECT_GT(first->positionCount(), 1);
    EXPECT_GT(second->positionCount(), 1);
    EXPECT_NEAR(first->GetPosition(0).x, -0.05f, 1e-4f);
    EXPECT_NEAR(second->GetPosition(0).x, 0.05f, 1e-4f);

    // Slightly longer than the life time of 0.5 s. A hidden beam has no points left, but its
    // renderer is kept until the tracer is disabled.
    RunFor(0.6);
    EXPECT_EQ(first->positionCount(), 0);
    EXPECT_EQ(second->positionCount(), 0);
    head->SetActive(false);
    EXPECT_EQ(tracer->secondLaser.Get(), nullptr) << "handed back to its pool";
    // The pool switches the object off without destroying it, so the old pointer can still be
    // read.
    EXPECT_FALSE(second->gameObject()->activeSelf());
}

TEST_F(FireEyesTest, AnotherWeaponGetsNoBeamsAndEyesWithoutASecondMuzzleStillHideTheirOne) {
    GameObject* gunObject = CreateObject("Gun");
    gunObject->SetActive(false);
    auto* gun = gunObject->AddComponent<Game::Weapons::RangedWeapon>();
    // The gun has a muzzle and a prefab like the eyes, so the absence of beams is due to the kind
    // of weapon and not to a missing part.
    gun->Muzzle = gunObject->transform();
    auto* tracer = gunObject->AddComponent<Game::Weapons::FireEyesTracer>();
    tracer->LaserPrefab = Engine::Templates::Get("Beam")->GetComponent<Engine::LineRenderer>();
    gunObject->SetActive(true);
    Step();
    tracer->AttackEvent(gun);
    EXPECT_EQ(tracer->currentLaser.Get(), nullptr);
    EXPECT_EQ(tracer->secondLaser.Get(), nullptr);

    GameObject* head = CreateObject("Head");
    head->SetActive(false);
    auto* eyes = head->AddComponent<Game::Weapons::FireEyes>();
    // Only the first muzzle is set. The tracer has to draw and later hide one beam without relying
    // on a second.
    eyes->Muzzle = head->transform();
    auto* oneEyed = head->AddComponent<Game::Weapons::FireEyesTracer>();
    oneEyed->LaserPrefab = tracer->LaserPrefab;
    oneEyed->LifeTime = 0.5f;
    head->SetActive(true);
    Step();
    oneEyed->AttackEvent(eyes);
    ASSERT_NE(oneEyed->currentLaser.Get(), nullptr);
    EXPECT_EQ(oneEyed->secondLaser.Get(), nullptr);
    // The hiding must not depend on both beams being there: after 0.6 s the single one has to be
    // empty too.
    RunFor(0.6);
    EXPECT_EQ(oneEyed->currentLaser->positionCount(), 0) << "its one beam does not stay for good";
}
