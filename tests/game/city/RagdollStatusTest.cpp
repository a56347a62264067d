// The hit entity of a ragdoll that may get up: its bone receivers, the hits and pushes they hand on, the rest
// check that lets the body get up, and what it gives up when the ragdoll ends.
#include "game/city/npc/EntityManager.h"
#include "game/city/npc/RagdollDamageReciever.h"

#include "tests/game/hero/GetUpRig.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/Collision.h"

#include <gtest/gtest.h>

#include <map>

using Game::Enemy::RagdollStatus;

using Game::Enemy::RagdollDamageReciever;

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::Human;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::RagdollState;
using Game::Character::CharacterController::RagdollWakeUper;
using Game::Character::Extras::EntityManager;

namespace {

class RagdollStatusTest : public HeroTest::GetUpWorld {
protected:
    // The status is reached through the wake-up object, so the human must already have been turned
    // into a ragdoll that has one.
    RagdollStatus* StatusOf(const Human* human) { return WakeUpOf(human)->rdStatus.Get(); }
    // The bone is looked up in the ragdoll that stands in for the human, which therefore has to
    // exist; the result is the body that the physics moves.
    Engine::RigidBody* BodyOf(const Human* human, const char* bone) {
        return HeroTest::FindBone(*human->GetCurrentRagdoll(), bone)->GetComponent<Engine::RigidBody>();
    }
};

}  // namespace

TEST_F(RagdollStatusTest, TheRestCheckLooksEverySecondAndWakesTheBodyOnceNoBoneMovesFasterThanPointThree) {
    struct Case {
        const char* name;
        float speed;       // of one shin until the stop
        double stopAt;     // seconds after the knock-down
        double wakesAt;
    };
    // Traced by the one-second checks: 0.29 passes the first at 1 s although the shin goes on
    // moving until 5 s. 0.31 fails at 1 s and 2 s, stops at 2.5 s and passes at 3 s, not at the
    // moment it stops.
    for (const Case& c : {Case{"just slow enough", 0.29f, 5, 1}, Case{"just too fast", 0.31f, 2.5, 3},
                          Case{"still from the start", 0, 0, 1}}) {
        SCOPED_TRACE(c.name);
        Human* human = KnockDown("Pedestrian", {3, 0, 0});
        Lay(human, HeroTest::kOnBack, {3, 0.15f, 0});
        RagdollWakeUper* wakeUp = WakeUpOf(human);
        Engine::RigidBody* shin = BodyOf(human, "mixamorig:RightLeg");
        const double down = Engine::Time::time();
        ASSERT_TRUE(RunUntil([&] {
            const double since = Engine::Time::time() - down;
            // The speed is set again each time the condition is evaluated. Set once, it would be
            // worn down by joints and contacts, and 0.31 could slip under the limit before the
            // stop.
            shin->SetVelocity(since < c.stopAt ? Vector3(0, 0, c.speed) : Vector3());
            return wakeUp->CurrentState != RagdollState::Ragdolled;
        }, 6));
        // The tolerance is one step of 0.02 s and a little for rounding, so waking one check early
        // or late fails by a wide margin.
        EXPECT_NEAR(Engine::Time::time() - down, c.wakesAt, 0.021);
        // The ragdoll is ended and the human destroyed, with a step for that to take effect, so
        // the next case can use the same place and name without an old body lying there.
        wakeUp->DeInitRagdoll(false, false, true, 0);
        Engine::Destroy(human->gameObject());
        Step();
    }
}

TEST_F(RagdollStatusTest, TheMainBonesGetReceiversAndOnlyTheRigsHeadCountsFiveTimes) {
    // Two bodies are added to the usual ragdoll: one with a known bone name that is not the rig's
    // head, and one with an unknown name. They separate having a body from having a receiver, and
    // having a receiver from counting five times.
    Engine::Templates::Register("OldRagdoll", [](GameObject& root) {
        HeroTest::BuildGetUpRagdoll(root);
        // An old rig's head bone, by its old name.
        GameObject* head = GameObject::Create("head", HeroTest::FindBone(root, "mixamorig:Neck"));
        head->AddComponent<Engine::SphereCollider>()->SetRadius(0.05f);
        head->AddComponent<Engine::RigidBody>()->SetUseGravity(false);
        // A body with a name on neither list.
        GameObject* bag = GameObject::Create("Bag", HeroTest::FindBone(root, "mixamorig:Spine2"));
        bag->AddComponent<Engine::SphereCollider>()->SetRadius(0.05f);
        bag->AddComponent<Engine::RigidBody>()->SetUseGravity(false);
    });
    Human* human = MakeHuman("Pedestrian", {3, 0, 0});
    human->Ragdoll = Engine::Templates::Get("OldRagdoll");
    human->RagdollWakeUper = Engine::Templates::Get("GetUpWakeUp");
    // Set before the ragdoll is made, because the receivers are checked below for carrying the
    // human's faction.
    human->Faction = Game::Character::CharacterController::Faction::Police;
    human->ReplaceOnRagdoll(true, false);
    RagdollStatus* status = StatusOf(human);

    // Comparing the whole map catches a receiver too many as well as one missing: the bag must not
    // appear, and the old "head" appears with 1 while the rig's own head has 5.
    std::map<std::string, float> multipliers;
    for (const auto& ref : status->damageRecievers) {
        ASSERT_NE(ref.Get(), nullptr);
        EXPECT_EQ(ref->RdStatus.Get(), status);
        EXPECT_EQ(ref->rootParent.Get(), human->GetCurrentRagdoll()->transform());
        EXPECT_EQ(ref->Faction, Game::Character::CharacterController::Faction::Police);
        multipliers[ref->name()] = ref->DamageMultiplier;
    }
    EXPECT_EQ(multipliers, (std::map<std::string, float>{{"mixamorig:Hips", 1}, {"mixamorig:Spine2", 1},
                                                         {"mixamorig:Head", 5}, {"mixamorig:LeftLeg", 1},
                                                         {"mixamorig:RightLeg", 1}, {"head", 1}}));
    // Five bodies of the rig and the two added above. A body does not need a receiver to be on
    // this list.
    EXPECT_EQ(status->rigidbodies.size(), 7u) << "every body, the bag's too";
    EXPECT_TRUE(EntityManager::Instance().IsLivingRagdoll(status));

    // The lists are emptied and the ragdoll is taken out of the EntityManager before DeInit
    // returns; the receiver components themselves are looked for only after the step below.
    status->DeInit();
    EXPECT_TRUE(status->damageRecievers.empty());
    EXPECT_TRUE(status->rigidbodies.empty());
    EXPECT_FALSE(EntityManager::Instance().IsLivingRagdoll(status));
    Step();
    EXPECT_TRUE(human->GetCurrentRagdoll()->GetComponentsInChildren<RagdollDamageReciever>(true).empty());
}

TEST_F(RagdollStatusTest, AHitOnABonePushesTheWholeBodyAndTheBoneThatWasHitHardest) {
    Human* human = KnockDown("Pedestrian", {3, 0, 0});
    Lay(human, HeroTest::kOnBack, {3, 0.15f, 0});
    Engine::RigidBody* hips = BodyOf(human, "mixamorig:Hips");
    Engine::RigidBody* head = BodyOf(human, "mixamorig:Head");
    auto* reciever = hips->GetComponent<RagdollDamageReciever>();
    const float before = StatusOf(human)->Health.Current;
    // 40 damage pushes as hard as 15: normalised hit vector × 15 / 20.
    HitInStep([&] { reciever->OnHit(DamageType::Bullet, nullptr, 40, hips->position(), {0, 0, 2}, 0); });
    // The vector (0, 0, 2) is normalised first, so its length adds nothing. The damage of 40
    // counts as 15, which gives 15 / 20 = 0.75 for the whole body, and the struck bone gets 1.5
    // times that, 1.125. Without the limit it would start from 2.
    EXPECT_NEAR(hips->velocity().z, 0.75f * 1.5f, 1e-3f);
    // The head was not struck, so it shows the push on the whole body without the extra for the
    // hit bone.
    EXPECT_NEAR(head->velocity().z, 0.75f, 1e-3f);
    EXPECT_LT(StatusOf(human)->Health.Current, before);
    EXPECT_EQ(blood->emitted.size(), 2u) << "the bone's and the ragdoll's own";
}

// A bone struck at 6 m/s or more along the contact is hurt by the blow (a contact moving apart is none, and never
// heals); the ground and buildings count only while the body lies limp, its own bones never, and the hero's
// ragdoll is not hurt by the car body he falls from.
TEST_F(RagdollStatusTest, ABoneStruckAtSixMetresASecondOrMoreIsHurtByTheBlow) {
    constexpr int kTerrain = 8;
    // The rule for the ground goes by the layer's name, so the number 8 has to be given that name
    // before the cases put the object on it.
    Engine::LayerMask::SetLayerName(kTerrain, "Terrain");
    Human* human = KnockDown("Pedestrian", {3, 0, 0});
    Lay(human, HeroTest::kOnBack, {3, 0.15f, 0});
    Engine::RigidBody* hips = BodyOf(human, "mixamorig:Hips");
    auto* reciever = hips->GetComponent<RagdollDamageReciever>();
    ASSERT_NE(reciever, nullptr);
    RagdollWakeUper* wakeUp = WakeUpOf(human);
    // One of the ragdoll's own bones, used as the other side of the contact in the case where a
    // blow must not count.
    auto* head = BodyOf(human, "mixamorig:Head")->GetComponent<Engine::Collider>();
    GameObject* thing = CreateObject("Thing");
    auto* box = thing->AddComponent<Engine::BoxCollider>();

    struct Case {
        const char* what;
        float along;  // relative speed along the contact normal
        int layer;
        RagdollState state;
        bool ownBone;
        bool hero;
        bool hurts;
    };
    // The rows work in groups that differ in one condition: 6 against 5.99 for the limit, 7 apart
    // for the sign, the ground under a limp body against one getting up, and a car body under the
    // hero against the same under a pedestrian. Each of the last five is fast enough at 8 m/s, so
    // its result depends on the exception alone.
    const Case cases[] = {
        {"6 m/s", 6.0f, 0, RagdollState::Ragdolled, false, false, true},
        {"5.99 m/s", 5.99f, 0, RagdollState::Ragdolled, false, false, false},
        {"7 m/s apart", -7.0f, 0, RagdollState::Ragdolled, false, false, false},
        {"the ground while limp", 8.0f, kTerrain, RagdollState::Ragdolled, false, false, true},
        {"the ground while getting up", 8.0f, kTerrain, RagdollState::BlendToAnim, false, false, false},
        {"its own head", 8.0f, 0, RagdollState::Ragdolled, true, false, false},
        {"a car body under the hero", 8.0f, RagdollDamageReciever::VehicleBodyLayer, RagdollState::Ragdolled, false, true, false},
        {"a car body under a pedestrian", 8.0f, RagdollDamageReciever::VehicleBodyLayer, RagdollState::Ragdolled, false, false, true},
    };
    // The same human takes all the blows and his health is not restored, so each round compares
    // with a reading taken just before its own blow.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        thing->SetLayer(c.layer);
        wakeUp->CurrentState = c.state;
        reciever->Faction = c.hero ? Game::Character::CharacterController::Faction::Player
                                   : Game::Character::CharacterController::Faction::Civilian;
        Engine::Collider* other = c.ownBone ? head : static_cast<Engine::Collider*>(box);
        Engine::Collision blow;
        blow.Assign(other, nullptr, {0, c.along, 0}, Vector3());
        // The contact's normal points along y, as does the relative velocity, so the speed along
        // the normal is exactly c.along. The impulse is zero and the other body null, which leaves
        // the speed as the only measure of the blow.
        blow.mutableContacts().emplace_back(hips->position(), Vector3(0, 1, 0), 0.0f, Vector3(), nullptr, other);
        const float before = StatusOf(human)->Health.Current;
        reciever->OnCollisionEnter(blow);
        const float after = StatusOf(human)->Health.Current;
        if (c.hurts) {
            EXPECT_LT(after, before);
        } else {
            EXPECT_FLOAT_EQ(after, before);
        }
    }
    wakeUp->CurrentState = RagdollState::Ragdolled;
}

TEST_F(RagdollStatusTest, TheChestCarriesAPooledHitSensorUntilTheRagdollEnds) {
    Engine::Templates::Register("ChestSensor", [](GameObject& root) { root.AddComponent<Engine::SphereCollider>(); });
    Engine::Templates::Register("SensedWakeUp", [](GameObject& root) {
        root.SetTag("Untweakable");
        // The sensor's template is set on the status inside the wake-up template, so it is already
        // there when the ragdoll is built from it.
        root.AddComponent<RagdollStatus>()->BoneSource = Engine::Templates::Get("ChestSensor");
        root.AddComponent<RagdollWakeUper>();
    });
    Human* human = MakeHuman("Pedestrian", {3, 0, 0});
    human->Ragdoll = Engine::Templates::Get("GetUpRagdoll");
    human->RagdollWakeUper = Engine::Templates::Get("SensedWakeUp");
    human->ReplaceOnRagdoll(true, false);
    Engine::Transform* chest = HeroTest::FindBone(*human->GetCurrentRagdoll(), "mixamorig:Spine2");
    auto* reciever = chest->GetComponent<RagdollDamageReciever>();
    GameObject* sensor = reciever->RecieverSensor.Get();
    ASSERT_NE(sensor, nullptr);
    EXPECT_EQ(sensor->transform()->parent(), chest);
    // The pool knows which template the sensor came from, which shows that it was taken from the
    // pool and not created on its own.
    EXPECT_EQ(pools->PrefabOf(sensor), Engine::Templates::Get("ChestSensor"));
    StatusOf(human)->DeInit();
    // The pointer is still usable after DeInit because a pooled object is switched off and kept,
    // not destroyed.
    EXPECT_FALSE(sensor->activeSelf()) << "back in its pool";
}

TEST_F(RagdollStatusTest, ADeadRagdollNeverGetsUp) {
    Player* player = KnockDownHero("Hero", {3, 0, 0});
    Lay(player, HeroTest::kOnBack, {3, 0.15f, 0});
    RagdollWakeUper* wakeUp = WakeUpOf(player);
    RagdollStatus* status = wakeUp->rdStatus.Get();
    // The hit goes to the status itself and not through a bone's receiver, so no bone multiplier
    // has a part in the death.
    HitInStep([&] { status->OnHit(DamageType::Bullet, nullptr, 1000, {}, {0, 0, 1}, 0); });
    ASSERT_TRUE(status->Dead);
    EXPECT_TRUE(player->Dead) << "killed with his ragdoll";
    // Three seconds cover several of the one-second rest checks, so it is his death that keeps
    // this body down and not a lack of time.
    RunFor(3);
    EXPECT_NE(wakeUp->CurrentState, RagdollState::BlendToAnim);
    // The hero's own object stays switched off; it would be needed again only if he got up.
    EXPECT_FALSE(player->gameObject()->activeSelf());
}
