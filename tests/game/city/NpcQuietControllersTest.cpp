// The quiet controllers of a humanoid NPC: the simple one turns it towards its move point and switches the
// walk on and off; the pedestrian one feeds it the sidewalk lanes one after the other and turns it back after
// standing too long; a hit hands it to the smart controller.
#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/city/npc/PedestrianHumanoidController.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/foundation/SectorManager.h"
#include "game/hero/damage/DamageType.h"

#include "tests/support/TestWorld.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

using Game::Enemy::HumanoidStatusNPC;

using Engine::GameObject;
using Engine::Vector3;
using Game::Enemy::BaseNPC;
using Game::Enemy::PedestrianHumanoidController;
using Game::Enemy::SimpleHumanoidController;
using Game::Traffic::RoadGraph;
using Game::Traffic::RoadPoint;
using Game::Traffic::TrafficManager;

namespace {

class NpcQuietControllersTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        CreateWith<Game::GlobalComponent::SectorManager>("SectorManager");
        traffic = CreateWith<TrafficManager>("TrafficManager");
        traffic->SerializedMapForVehicle.clear();
        traffic->SerializedMapForPedestrian.clear();
        GameObject* root = CreateObject("Npc");
        npc = root->AddComponent<BaseNPC>();
        GameObject* model = CreateObject("Model", root);
        auto controller = std::make_shared<Engine::AnimatorController>("Walker");
        controller->AddParameter("Walk", Engine::AnimatorControllerParameterType::Bool);
        controller->AddLayer("Base Layer").AddState("Idle");
        animator = model->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        npc->RootModel = model;
        status = root->AddComponent<HumanoidStatusNPC>();
        status->BaseNPC = npc;
        npc->StatusNpc = status;
        walker = CreateObject("Walker", root)->AddComponent<PedestrianHumanoidController>();
        smart = CreateObject("Smart", root)->AddComponent<Game::Enemy::SmartHumanoidController>();
        npc->Controllers.push_back({BaseNPC::NPCControllerType::Pedestrian, walker});
        npc->Controllers.push_back({BaseNPC::NPCControllerType::Smart, smart});
    }
    // A sidewalk along +x: points every 10 m.
    std::vector<RoadPoint*> Sidewalk(int count) {
        std::vector<RoadPoint*> points;
        for (int i = 0; i < count; ++i) {
            points.push_back(graph.AddPoint({10.0f * static_cast<float>(i), 0.0f, 0.0f}, 2));
            if (i > 0) RoadGraph::LinkBothWays(points[i - 1], points[i]);
        }
        TrafficManager::AddPoints(points, traffic->sectorToSidewalkPoints);
        return points;
    }
    float Yaw() const { return npc->transform()->eulerAngles().y; }

    TrafficManager* traffic = nullptr;
    BaseNPC* npc = nullptr;
    Engine::Animator* animator = nullptr;
    HumanoidStatusNPC* status = nullptr;
    PedestrianHumanoidController* walker = nullptr;
    Game::Enemy::SmartHumanoidController* smart = nullptr;
    RoadGraph graph;
};

}  // namespace

TEST_F(NpcQuietControllersTest, WithoutAPointToGoToItStandsStill) {
    npc->transform()->SetPosition({3, 0, 3});
    npc->ChangeController(BaseNPC::NPCControllerType::Pedestrian);
    EXPECT_EQ(walker->MovePoint, Vector3(3, 0, 3));
    RunFor(1.0);
    EXPECT_FALSE(walker->IsMoving());
    EXPECT_FALSE(animator->GetBool("Walk"));
    EXPECT_EQ(walker->CurrentFromPoint(), nullptr) << "no sidewalk in its sector: it waits for a lane";
}

TEST_F(NpcQuietControllersTest, ItTurnsTowardsItsPointAtTheRotateSpeedAndWalks) {
    npc->ChangeController(BaseNPC::NPCControllerType::Pedestrian);
    walker->SetMovePoint({0, 0, -20});  // right behind it: e = 1
    Frame(0.1);
    EXPECT_TRUE(walker->IsMoving());
    EXPECT_TRUE(animator->GetBool("Walk"));
    // The full turn of 180 degrees scaled by RotateSpeed x frame time = 0.1.
    EXPECT_NEAR(std::fabs(Engine::Mathf::DeltaAngle(0.0f, Yaw())), 18.0f, 1.0f);
    npc->transform()->SetForward({0, 0, -1});
    Frame(0.1);
    EXPECT_NEAR(std::fabs(Engine::Mathf::DeltaAngle(180.0f, Yaw())), 0.0f, 0.01f) << "facing it already: no turn";
    walker->SetMovePoint(npc->transform()->position() + Vector3(0, 0, -0.5f));
    Frame(0.1);
    EXPECT_FALSE(walker->IsMoving()) << "within the stopping distance";
    EXPECT_FALSE(animator->GetBool("Walk"));
}

// Its obstacle sensor holds it while the counter runs down, then lets it walk on.
TEST_F(NpcQuietControllersTest, ItsObstacleSensorHoldsItWhileTheCounterRuns) {
    auto* sensor = walker->gameObject()->AddComponent<Game::Enemy::DummyNPCSensor>();
    walker->ObstacleSensor = sensor;
    npc->ChangeController(BaseNPC::NPCControllerType::Pedestrian);
    sensor->counter = 0.5f;
    walker->SetMovePoint({0, 0, -20});
    Frame(0.1);
    EXPECT_FALSE(walker->IsMoving()) << "held";
    EXPECT_FALSE(animator->GetBool("Walk"));
    RunFor(0.5);
    EXPECT_LE(sensor->counter, 0.0f);
    EXPECT_TRUE(walker->IsMoving()) << "the counter ran out";
    EXPECT_TRUE(animator->GetBool("Walk"));
}

TEST_F(NpcQuietControllersTest, APedestrianTakesTheNearestLaneAndMovesOnAtItsEnd) {
    auto side = Sidewalk(4);
    npc->transform()->SetPosition({11, 0, 1});
    npc->ChangeController(BaseNPC::NPCControllerType::Pedestrian);
    ASSERT_EQ(walker->CurrentFromPoint(), side[1]);
    EXPECT_TRUE(walker->CurrentToPoint() == side[0] || walker->CurrentToPoint() == side[2]);
    EXPECT_GE(walker->CurrentLine(), 1);
    EXPECT_LE(walker->CurrentLine(), 2);
    Vector3 start, end;
    traffic->CalcTargetSidewalkPoint(walker->CurrentFromPoint(), walker->CurrentToPoint(), walker->CurrentLine(), start, end);
    EXPECT_EQ(walker->MovePoint, end);
    // Arrived: the next routine tick picks the next edge from where it stands.
    RoadPoint* reached = walker->CurrentToPoint();
    npc->transform()->SetPosition(end);
    RunFor(0.6);
    EXPECT_EQ(walker->CurrentFromPoint(), reached);
    traffic->CalcTargetSidewalkPoint(walker->CurrentFromPoint(), walker->CurrentToPoint(), walker->CurrentLine(), start, end);
    EXPECT_EQ(walker->MovePoint, end);
    npc->ChangeController(BaseNPC::NPCControllerType::Smart);
    EXPECT_EQ(walker->CurrentFromPoint(), nullptr) << "the lane is forgotten when it stops walking";
}

TEST_F(NpcQuietControllersTest, AHitHandsTheNpcToItsSmartControllerWhichHuntsTheAttacker) {
    npc->ChangeController(BaseNPC::NPCControllerType::Pedestrian);
    GameObject* attackerObject = CreateObject("Attacker");
    auto* attacker = attackerObject->AddComponent<HumanoidStatusNPC>();
    attacker->Faction = Game::Character::CharacterController::Faction::Gang;
    status->Faction = Game::Character::CharacterController::Faction::Civilian;
    status->Health.Setup(100, 100);
    status->OnHit(Game::Character::CharacterController::DamageType::MeleeHit, attacker, 1.0f, Vector3::zero, Vector3::forward, 0.0f);
    EXPECT_EQ(npc->CurrentControllerType(), BaseNPC::NPCControllerType::Smart);
    EXPECT_TRUE(smart->changeOnDummy);
    EXPECT_FALSE(walker->IsInited());
    // Hits after the switch reach only the smart side.
    status->OnHit(Game::Character::CharacterController::DamageType::MeleeHit, attacker, 1.0f, Vector3::zero, Vector3::forward, 0.0f);
    EXPECT_EQ(npc->CurrentControllerType(), BaseNPC::NPCControllerType::Smart);
}
