// The wake-up of a knocked-down body through the player loop: the rest check, the get-up clip chosen by how the
// body lies, the alignment on the ground and the pose blend, the hand-back after the clip, what puts the body
// down again, a stuck hero forced free, the hand-back of a dead body and an NPC's drowning ragdoll.
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/city/npc/RagdollDamageReciever.h"
#include "game/city/npc/RagdollDrowning.h"
#include "game/city/npc/RagdollMark.h"

#include "tests/game/hero/GetUpRig.h"

#include <gtest/gtest.h>

using Game::Enemy::HumanoidStatusNPC;
using Game::Enemy::RagdollStatus;

using Game::Enemy::RagdollDamageReciever;
using Game::Enemy::RagdollDrowning;
using Game::Enemy::RagdollMark;

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;
using Game::Character::CharacterController::BodyPart;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::Human;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::RagdollState;
using Game::Character::CharacterController::RagdollWakeUper;

namespace {

// Shared steps for tests that follow a knocked-down human through its ragdoll states. Tests which
// must change something between laying the body and the first rest check, such as a bent spine, a
// ray mask or a car beside him, repeat these steps themselves instead of calling the helper.
class WakeUpTest : public HeroTest::GetUpWorld {
protected:
    // Knocked down at x = 3, lying as told, and run until the rest check starts the get-up.
    RagdollWakeUper* DownAndGettingUp(Human*& human, const Quaternion& lying, const Vector3& hips = {3, 0.15f, 0}) {
        // The knock-down point stays at x = 3 whatever hips is, so a test can lay the hips
        // elsewhere and tell whether a later position came from the old root or from the hips.
        human = KnockDown("Pedestrian", {3, 0, 0});
        Lay(human, lying, hips);
        RagdollWakeUper* wakeUp = WakeUpOf(human);
        // The first look comes a second after the knock-down, so 1.5 s leaves half a second of
        // slack. This is EXPECT because gtest's ASSERT macros need a function returning void;
        // after a failure the caller still gets the component, in whatever state it is.
        EXPECT_TRUE(RunUntil([&] { return wakeUp->CurrentState != RagdollState::Ragdolled; }, 1.5));
        return wakeUp;
    }
    // Compares world rotations in degrees, so a turn of a parent bone counts as well as the bone's
    // own.
    static float Angle(const Engine::Transform* t, const Quaternion& q) { return Quaternion::Angle(t->rotation(), q); }
};

}  // namespace

TEST_F(WakeUpTest, HowTheBodyLiesPicksTheClipAndTheHandBackWaitsForIt) {
    struct Case {
        const char* name;
        Quaternion lying;
        const char* state;
        float wait;
    };
    // Both ways of lying run in one test, each with its own clip and its own wait, so a wait taken
    // from the wrong clip shows up in the second half.
    for (const Case& c : {Case{"on its back", HeroTest::kOnBack, "GetUpFromBack", HeroTest::kBackClipLength},
                          Case{"on its chest", HeroTest::kOnChest, "GetUpFromChest", HeroTest::kChestClipLength}}) {
        SCOPED_TRACE(c.name);
        // Taken before the knock-down, so the difference covers the whole time on the ground. The
        // tolerance of 0.021 s is one step of 0.02 s and a little for rounding.
        const float down = Engine::Time::time();
        Human* human = nullptr;
        RagdollWakeUper* wakeUp = DownAndGettingUp(human, c.lying);
        EXPECT_NEAR(Engine::Time::time() - down, 1.0f, 0.021f) << "the first look, a second after the knock-down";
        EXPECT_EQ(wakeUp->CurrentState, RagdollState::BlendToAnim);
        // The wait is already set when the get-up starts, but it is counted from the end of the
        // blend, as the timing further down shows. From knock-down to hand-back that makes about 1
        // s, then 0.56 s of blend, then the clip's length.
        EXPECT_FLOAT_EQ(wakeUp->currentReplaceTime, c.wait);
        Engine::Animator* animator = wakeUp->animX.Get();
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(animator->enabled());
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(c.state));

        // The blend takes 0.56 s in whole steps, so 0.6 s leaves two steps to spare.
        ASSERT_TRUE(RunUntil([&] { return wakeUp->CurrentState == RagdollState::Animated; }, 0.6));
        // Both flags are read whichever clip was picked. They must be down once the blend is over,
        // or the component would carry a stale choice into its next use.
        EXPECT_FALSE(animator->GetBool("GetUpFromBack"));
        EXPECT_FALSE(animator->GetBool("GetUpFromChest"));
        const float blended = Engine::Time::time();
        ASSERT_TRUE(RunUntil([&] { return human->gameObject()->activeSelf(); }, 2.0));
        EXPECT_NEAR(Engine::Time::time() - blended, c.wait, 0.021f) << "the clip's length after the blend";
        EXPECT_EQ(human->GetCurrentRagdoll(), nullptr);
        // From here to the inactive check is the condition in which the component must return to
        // its pool: animator off and no owner held. The same instance is bound to another body
        // later.
        EXPECT_FALSE(animator->enabled());
        EXPECT_EQ(wakeUp->mainObject.Get(), nullptr);
        EXPECT_FALSE(wakeUp->gameObject()->activeSelf()) << "back in its pool";
        // The step lets the destruction take effect before the next case knocks another human down
        // at the same place.
        Engine::Destroy(human->gameObject());
        Step();
    }
}

TEST_F(WakeUpTest, TheBlendHoldsTheRagdollPoseThroughTheAlignmentThenFadesItOutOverHalfASecond) {
    Human* human = KnockDown("Pedestrian", {3, 0, 0});
    Lay(human, HeroTest::kOnBack, {3, 0.15f, 0});
    // The ragdoll's spine is bent 60° where the clip lies straight.
    Engine::Transform* spine = human->GetCurrentRagdoll()->transform()->Find("mixamorig:Hips/mixamorig:Spine");
    // The world rotation is kept right after the bend as the reference. While the blend holds the
    // ragdoll's pose the spine is 0° from it, and when the clip has taken over completely it is
    // 60° away.
    spine->SetLocalRotation(Quaternion::Euler(60, 0, 0));
    const Quaternion bent = spine->rotation();
    RagdollWakeUper* wakeUp = WakeUpOf(human);
    ASSERT_TRUE(RunUntil([&] { return wakeUp->CurrentState != RagdollState::Ragdolled; }, 1.5));

    struct Sample {
        float since, weight, spineOff;
    };
    // Every sample pairs the weight and the bone's angle of the same frame, because both are read
    // before the next step.
    std::vector<Sample> samples;
    // The blend's clock starts at this moment, not at the knock-down, so all sample times are
    // relative to it.
    const float start = wakeUp->rdEndTime;
    while (wakeUp->CurrentState == RagdollState::BlendToAnim) {
        samples.push_back({Engine::Time::time() - start, wakeUp->BlendWeight(), Angle(spine, bent)});
        Step();
    }
    // The loop ends as soon as the state changes, which is the frame whose weight reaches 0.
    // Without this extra sample the end of the fade would go unchecked.
    samples.push_back({Engine::Time::time() - start, wakeUp->BlendWeight(), Angle(spine, bent)});
    // From 0 to 0.56 s in steps of 0.02 s makes 29 samples; the bound allows one fewer. It also
    // keeps the loop below from passing on an almost empty list.
    ASSERT_GE(samples.size(), 28u);
    for (const Sample& s : samples) {
        // The weight stays 1 for the first 0.05 s, then falls in a straight line for 0.5 s. At
        // 0.30 s it is 1 - 0.25 / 0.5 = 0.5, so the spine should be 30° off; at 0.56 s the line
        // gives -0.02, which is clamped to 0.
        const float expected = std::clamp(1.0f - (s.since - 0.05f) / 0.5f, 0.0f, 1.0f);
        EXPECT_NEAR(s.weight, expected, 1e-4f) << "at " << s.since << " s";
        EXPECT_NEAR(s.spineOff, (1.0f - expected) * 60.0f, 0.5f) << "at " << s.since << " s";
    }
    EXPECT_FLOAT_EQ(samples.front().weight, 1.0f);
    // The fade runs out at 0.55 s, which lies between two frames: at 0.54 s the weight is still
    // 0.02, so the blend ends one step later.
    EXPECT_NEAR(samples.back().since, 0.56f, 1e-3f) << "the first frame whose weight is 0";
    EXPECT_EQ(wakeUp->CurrentState, RagdollState::Animated);
}

TEST_F(WakeUpTest, TheRootComesUnderTheHipsOnTheGroundTurnedTheWayTheBodyLies) {
    // On its back, head to -x: turned a quarter from the clip's lying, which has the head to -z.
    Human* human = nullptr;
    // The hips lie 2 m from the knock-down point in both x and z, so a root left where it was
    // would fail. The yaw is multiplied from the left and so turns the lying body about the
    // world's vertical, which makes 90° the expected heading.
    RagdollWakeUper* wakeUp = DownAndGettingUp(human, Quaternion::Euler(0, 90, 0) * HeroTest::kOnBack, {5, 0.35f, 2});
    Engine::Transform* root = wakeUp->rootTransform.Get();
    ASSERT_TRUE(RunUntil([&] { return wakeUp->CurrentState == RagdollState::Animated; }, 0.6));
    EXPECT_NEAR(root->position().x, 5, 0.01f);
    EXPECT_NEAR(root->position().z, 2, 0.01f);
    // A much tighter bound than for x and z: the hips lie 0.35 m up, and none of that height may
    // remain in the root.
    EXPECT_NEAR(root->position().y, 0, 1e-4f) << "on the terrain, not where the hips were above it";
    EXPECT_NEAR(Quaternion::Angle(root->rotation(), Quaternion::Euler(0, 90, 0)), 0, 0.5f);

    // The living body must take over the aligned root, so position and heading are checked a
    // second time, on the human himself.
    ASSERT_TRUE(RunUntil([&] { return human->gameObject()->activeSelf(); }, 1.1));
    EXPECT_LT(Vector3::Distance(human->transform()->position(), {5, 0, 2}), 0.01f) << "stands where the root was";
    EXPECT_NEAR(Quaternion::Angle(human->transform()->rotation(), Quaternion::Euler(0, 90, 0)), 0, 0.5f);
}

TEST_F(WakeUpTest, GroundRaysThatMeetOnlyTheRagdollKeepTheHeightInsteadOfDroppingTheBody) {
    struct Case {
        const char* name;
        int mask;
    };
    // The two masks fail in different ways. With the first the ray can meet the ragdoll's own
    // bones, which must not count as ground; with the second it meets nothing. Both have to end in
    // the same fallback, the height the root already had.
    for (const Case& c : {Case{"only the ragdoll's own layer", 1 << HeroTest::kRagdollLayer}, Case{"nothing at all", 0}}) {
        SCOPED_TRACE(c.name);
        // Lying on a ledge 5 m up that the ray does not count as ground.
        Human* human = KnockDown("Pedestrian", {3, 5, 0});
        // The hips lie 0.15 m above the root, as they would on flat ground, so the result
        // separates three outcomes: 5 is the kept height, 5.15 would be the hips and 0 the terrain
        // below.
        Lay(human, HeroTest::kOnBack, {3, 5.15f, 0});
        RagdollWakeUper* wakeUp = WakeUpOf(human);
        // Must be set before the rest check fires, because the alignment casts its ray during the
        // get-up.
        wakeUp->RayLayerMask = c.mask;
        // One second to the first look and 0.56 s of blend come to about 1.56 s.
        ASSERT_TRUE(RunUntil([&] { return wakeUp->CurrentState == RagdollState::Animated; }, 2.0));
        EXPECT_NEAR(wakeUp->rootTransform->position().y, 5, 0.01f);
        ASSERT_TRUE(RunUntil([&] { return human->gameObject()->activeSelf(); }, 1.1));
        EXPECT_NEAR(human->transform()->position().y, 5, 0.01f) << "the living body with it";
        Engine::Destroy(human->gameObject());
        Step();
    }
}

TEST_F(WakeUpTest, ASuperKickPutsAStandingBodyDownButNotOneStillBlendingAndABulletOnlyHurts) {
    Human* human = nullptr;
    RagdollWakeUper* wakeUp = DownAndGettingUp(human, HeroTest::kOnBack);
    auto* head = human->GetCurrentRagdoll()->transform()->Find(
        "mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:Neck/mixamorig:Head");
    ASSERT_NE(head, nullptr);
    auto* headReciever = head->GetComponent<RagdollDamageReciever>();
    ASSERT_NE(headReciever, nullptr);

    // The kick holds a body in the ragdoll state (the hit that follows is its own business).
    wakeUp->SetRagdollWakeUpStatus(false);
    // The same call is made twice in this test. Here the state is BlendToAnim and the call has no
    // effect; made again in the Animated state it takes the body down.
    EXPECT_EQ(wakeUp->CurrentState, RagdollState::BlendToAnim) << "a kick during the blend changes nothing";
    ASSERT_TRUE(RunUntil([&] { return wakeUp->CurrentState == RagdollState::Animated; }, 0.6));

    // A bullet in the head while he stands up: health only.
    const float health = human->Health.Current;
    // There are two healths, the human's and the ragdoll's own status. One hit on a bone must
    // lower both, so each is noted before the shot.
    RagdollStatus* status = wakeUp->rdStatus.Get();
    const float statusHealth = status->Health.Current;
    // The damage is 2 and the head multiplies it by 5, so the human should lose 10.
    HitInStep([&] { headReciever->OnHit(DamageType::Bullet, nullptr, 2, head->position(), {1, 0, 0}, 0); });
    EXPECT_FLOAT_EQ(human->Health.Current, health - 10) << "the body loses the amount the head took (×5)";
    EXPECT_LT(status->Health.Current, statusHealth);
    EXPECT_EQ(wakeUp->CurrentState, RagdollState::Animated);
    EXPECT_TRUE(head->GetComponent<Engine::RigidBody>()->velocity().Equals(Vector3()))
        << "no push on a body the clip moves";

    wakeUp->SetRagdollWakeUpStatus(false);
    // Going down again takes three things together: the state, the animator off so that it stops
    // writing the pose, and the bones no longer kinematic. If one were left out, clip and physics
    // would not agree on who moves the body.
    EXPECT_EQ(wakeUp->CurrentState, RagdollState::Ragdolled);
    EXPECT_FALSE(wakeUp->animX->enabled());
    EXPECT_FALSE(RagdollHips(human)->GetComponent<Engine::RigidBody>()->isKinematic()) << "physics has the bones again";
    // Runs past the moment at which the old hand-back was due. The new rest check cannot have
    // brought him up by then: it needs its own second, the blend and the whole clip again, far
    // more than the 0.1 s added here.
    RunFor(HeroTest::kBackClipLength + 0.1);
    EXPECT_FALSE(human->gameObject()->activeSelf()) << "the hand-back that was due is cancelled";
    // The rest check starts over: still bones get up again.
    EXPECT_TRUE(RunUntil([&] { return human->gameObject()->activeSelf(); }, 3.0));
}

TEST_F(WakeUpTest, APooledComponentBoundAgainHoldsOnlyTheNewRagdollsParts) {
    // The same skeleton with two additions under one bone: a plain part that must be bound and one
    // with the excluded tag that must not. It differs from the first ragdoll, so parts left over
    // from that one can be recognised.
    Engine::Templates::Register("BigRagdoll", [](GameObject& root) {
        HeroTest::BuildGetUpRagdoll(root);
        GameObject::Create("Pack", HeroTest::FindBone(root, "mixamorig:Spine2"));
        GameObject::Create("Strap", HeroTest::FindBone(root, "mixamorig:Spine2"))->SetTag("Untweakable");
    });
    Human* first = nullptr;
    // The first binding fills the component's list with the plain ragdoll's parts, and the
    // hand-back then returns the component to its pool. Only after that can the second body
    // receive it.
    RagdollWakeUper* wakeUp = DownAndGettingUp(first, HeroTest::kOnChest);
    ASSERT_TRUE(RunUntil([&] { return first->gameObject()->activeSelf(); }, 1.5));

    Human* second = MakeHuman("Hiker", {-4, 0, 0});
    // Set up by hand, because this human needs the larger ragdoll template together with the usual
    // wake-up one.
    second->Ragdoll = Engine::Templates::Get("BigRagdoll");
    second->RagdollWakeUper = Engine::Templates::Get("GetUpWakeUp");
    second->ReplaceOnRagdoll(true, false);
    // The precondition of the whole test: with a fresh component, there would be nothing left over
    // to find.
    ASSERT_EQ(WakeUpOf(second), wakeUp) << "the pool hands out the same component";
    const Engine::Transform* root = second->GetCurrentRagdoll()->transform();
    // Counted from the live hierarchy, inactive objects included, so the expectation follows the
    // skeleton if bones are added to it.
    std::size_t expected = 0;
    for (const Engine::Transform* t : root->GetComponentsInChildren<Engine::Transform>(true))
        if (!t->gameObject()->CompareTag("Untweakable")) ++expected;
    // A list that was appended to instead of replaced would be too long here, and its old entries
    // would fail the parent check in the loop.
    EXPECT_EQ(wakeUp->bodyParts.size(), expected);
    bool pack = false;
    for (const BodyPart& part : wakeUp->bodyParts) {
        ASSERT_NE(part.Transform.Get(), nullptr);
        EXPECT_TRUE(part.Transform->IsChildOf(root)) << part.Transform->name();
        EXPECT_NE(part.Transform->name(), "Strap");
        EXPECT_NE(part.Transform.Get(), wakeUp->transform()) << "the component itself is untweakable";
        // The size alone could match by accident, so the new part has to be seen by name as well.
        pack = pack || part.Transform->name() == "Pack";
    }
    EXPECT_TRUE(pack);
}

TEST_F(WakeUpTest, AHeroStuckMovingPastEightSecondsIsForcedFree) {
    Human* human = KnockDown("Pedestrian", {3, 0, 0});
    // A round starting value makes the loss per look easy to read. The ragdoll's own status gets a
    // separate, far larger health.
    human->Health.Setup(100, 100);
    Lay(human, HeroTest::kOnBack, {3, 0.15f, 0});
    RagdollWakeUper* wakeUp = WakeUpOf(human);
    wakeUp->rdStatus->Health.Setup(1000, 1000);  // the ragdoll itself outlives the test
    Engine::LayerMask::SetLayerName(14, "BigDynamic");
    // The wake-up finds the bodies to push by this number, so it has to match the layer given to
    // the cars.
    RagdollWakeUper::BigDynamicLayerNumber = 14;
    // A car on top of him and one farther off.
    auto car = [&](const char* name, const Vector3& at) {
        GameObject* go = CreateObject(name);
        go->SetLayer(14);
        go->transform()->SetPosition(at);
        go->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
        auto* body = go->AddComponent<Engine::RigidBody>();
        body->SetMass(10);
        // Without gravity and clear of the ground the cars stay at rest by themselves, so any
        // velocity they have at the end comes from the push.
        body->SetUseGravity(false);
        return body;
    };
    Engine::RigidBody* near = car("Near", {3, 1, 6});
    // The near car is 6 m away and this one 13 m on the other side, so the check needs the push's
    // reach to lie between the two.
    Engine::RigidBody* far = car("Far", {3, 1, -13});
    // His legs keep twitching.
    Engine::RigidBody* shin = HeroTest::FindBone(*human->GetCurrentRagdoll(), "mixamorig:LeftLeg")->GetComponent<Engine::RigidBody>();
    Engine::Transform* head = HeroTest::FindBone(*human->GetCurrentRagdoll(), "mixamorig:Head");
    // A turn of 80° halves cleanly: 80, 40, 20, 10.
    head->SetLocalRotation(Quaternion::Euler(0, 0, 80));
    // Called before every step, since physics would let the speed die away and the rest check
    // would then find him still and start the get-up.
    auto twitch = [&] { shin->SetVelocity({0, 0, 0.5f}); };

    std::vector<float> health;  // at every look from the 8th second on
    std::vector<float> headTurn;
    for (int second = 1; second <= 15; ++second) {
        // Fifty steps of 0.02 s are one second, the interval between two looks, so each pass of
        // the outer loop contains one look.
        for (int i = 0; i < 50; ++i) {
            twitch();
            Step();
        }
        // Recording starts at the eighth look, which must still find him untouched: the limit has
        // to be exceeded, not just reached.
        if (second >= 8) {
            health.push_back(human->Health.Current);
            headTurn.push_back(Quaternion::Angle(head->localRotation(), Quaternion::identity));
        }
    }
    EXPECT_EQ(wakeUp->CurrentState, RagdollState::Ragdolled) << "never still enough to get up";
    EXPECT_EQ(health, (std::vector<float>{100, 90, 80, 70, 60, 50, 40, 30})) << "10 a second from the 9th on";
    // Relaxed halfway at the 9th second, and again once 2.5 s have passed (at the looks of 12 and 15 s).
    const std::vector<float> expected = {80, 40, 40, 40, 20, 20, 20, 10};
    ASSERT_EQ(headTurn.size(), expected.size());
    // Looks come a second apart, so a pause of 2.5 s is over only at the third look after a
    // relaxation. From the 9th second that gives the 12th and then the 15th, with the angle
    // unchanged in between.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(headTurn[i], expected[i], 0.5f) << "look " << i + 8;
    EXPECT_GT(near->velocity().z, 0.01f) << "pushed away from him";
    EXPECT_TRUE(far->velocity().Equals(Vector3())) << "out of reach";
}

TEST_F(WakeUpTest, AnNpcIsNeverForcedFreeAndGetsUpOnlyOnceStill) {
    // An NPC's ragdoll bound by hand as its status does it.
    GameObject* npc = CreateObject("Npc");
    auto* status = npc->AddComponent<HumanoidStatusNPC>();
    status->Initialization(true);
    status->Health.Setup(50, 50);
    GameObject* ragdoll = pools->GetFromPool(Engine::Templates::Get("GetUpRagdoll"), {3, 0, 0});
    auto* wakeUp = pools->GetFromPool<RagdollWakeUper>(Engine::Templates::Get("GetUpWakeUp"));
    // Init is given no ragdoll, so the component has to hang under the hips before Init is called.
    wakeUp->transform()->SetParent(ragdoll->transform()->Find("mixamorig:Hips"), false);
    // The living body is hidden while its ragdoll lies there; whether it is active again is how
    // the test sees the hand-back.
    npc->SetActive(false);
    wakeUp->Init(npc, 50, 50, status->Defence, status->Faction);
    EXPECT_FALSE(wakeUp->IsPlayer());
    Engine::RigidBody* hips = ragdoll->transform()->Find("mixamorig:Hips")->GetComponent<Engine::RigidBody>();
    // 500 steps are 10 s, beyond the eight after which a stuck hero starts losing health. The
    // speed is set anew each step so that the hips never come to rest.
    for (int i = 0; i < 500; ++i) {
        hips->SetVelocity({0.4f, 0, 0});
        Step();
    }
    EXPECT_FLOAT_EQ(status->Health.Current, 50) << "no forced damage";
    EXPECT_EQ(wakeUp->CurrentState, RagdollState::Ragdolled);
    hips->SetVelocity(Vector3());
    // Once still, he needs up to a second until the next look, then the blend and the clip.
    ASSERT_TRUE(RunUntil([&] { return npc->activeSelf(); }, 3.0));
    EXPECT_FALSE(ragdoll->activeSelf()) << "an NPC's ragdoll goes back to its pool";
}

TEST_F(WakeUpTest, TheHandBackPutsTheBodyAtTheRootOrAtTheHips) {
    struct Case {
        const char* name;
        bool dead, instantly, atHips;
    };
    // Only a body that gets up in the normal way is placed at the ragdoll's root. An instant
    // hand-back and a dead body both use the hips.
    for (const Case& c : {Case{"getting up", false, false, false}, Case{"instantly", false, true, true},
                          Case{"dead", true, false, true}}) {
        SCOPED_TRACE(c.name);
        Human* human = KnockDown("Pedestrian", {3, 0, 0});
        // No step runs between here and the hand-back, so the root is still at (3, 0, 0) while the
        // hips are at (4.5, 0.15, 1). The two expected places are therefore well apart.
        Lay(human, HeroTest::kOnBack, {4.5f, 0.15f, 1});
        RagdollWakeUper* wakeUp = WakeUpOf(human);
        Engine::Transform* hips = RagdollHips(human);
        std::vector<bool> over;
        // The listener writes to a list local to this pass and the component is pooled. It must be
        // taken off again before the list goes out of scope, or a later hand-back would write to a
        // dead object.
        const auto listening = wakeUp->OnDeInit += [&] { over.push_back(true); };
        wakeUp->DeInitRagdoll(c.dead, false, c.instantly, 0);
        const Vector3 expected = c.atHips ? Vector3(4.5f, 0.15f, 1) : Vector3(3, 0, 0);
        EXPECT_LT(Vector3::Distance(human->transform()->position(), expected), 1e-4f);
        EXPECT_EQ(human->gameObject()->activeSelf(), !c.dead);
        EXPECT_EQ(over.size(), 1u);
        EXPECT_NE(hips->GetComponent<RagdollMark>(), nullptr) << "marked for explosions";
        // Repeats the call with the same arguments. The first one let go of the owner, so the
        // event must not fire again.
        wakeUp->DeInitRagdoll(c.dead, false, c.instantly, 0);
        EXPECT_EQ(over.size(), 1u) << "a second hand-back finds nobody to hand back to";
        wakeUp->OnDeInit -= listening;
        Engine::Destroy(human->gameObject());
        Step();
    }
}

TEST_F(WakeUpTest, AHeroHandedBackFromATiltedRagdollStandsLevelFacingTheSameWay) {
    Player* player = KnockDownHero("Stuntman", {3, 0, 0});
    ASSERT_NE(player->GetCurrentRagdoll(), nullptr);
    RagdollWakeUper* wakeUp = WakeUpOf(player);
    ASSERT_TRUE(wakeUp->IsPlayer());
    // The ragdoll's root was left leaning (a slope, a car roof): only its heading is his.
    wakeUp->rootTransform->SetRotation(Quaternion::Euler(25, 70, -15));
    // Read back from the rotation, so that the comparison uses the same conversion to Euler angles
    // as the check on the hero.
    const float heading = wakeUp->rootTransform->eulerAngles().y;
    // Switched off on purpose: the check further down then proves that the hand-back switched him
    // on.
    player->SetEnabled(false);
    wakeUp->DeInitRagdoll(false, false, true, 0);
    ASSERT_TRUE(player->gameObject()->activeSelf());
    EXPECT_TRUE(player->enabled());
    EXPECT_LT(Vector3::Angle(player->transform()->up(), Vector3::up), 0.01f) << "pitch and roll dropped";
    EXPECT_NEAR(player->transform()->eulerAngles().y, heading, 0.01f);
}

TEST_F(WakeUpTest, AKilledRagdollKillsItsOwnerOnceAndADeadNpcsRagdollGoesLater) {
    GameObject* npc = CreateObject("Npc");
    auto* status = npc->AddComponent<HumanoidStatusNPC>();
    status->Initialization(true);
    status->Health.Setup(20, 20);
    status->RagdollDestroyTime = 3;
    int deaths = 0;
    // Counts the events, because the death passes through two statuses, the ragdoll's and the
    // owner's, and could be announced twice.
    status->DiedEvent += [&] { ++deaths; };
    GameObject* ragdoll = pools->GetFromPool(Engine::Templates::Get("GetUpRagdoll"), {3, 0, 0});
    auto* wakeUp = pools->GetFromPool<RagdollWakeUper>(Engine::Templates::Get("GetUpWakeUp"));
    Engine::Transform* hips = ragdoll->transform()->Find("mixamorig:Hips");
    wakeUp->transform()->SetParent(hips, false);
    npc->SetActive(false);
    wakeUp->Init(npc, 20, 20, status->Defence, status->Faction);
    auto* hipsReciever = hips->GetComponent<RagdollDamageReciever>();
    ASSERT_NE(hipsReciever, nullptr);

    // 100 damage against 20 health kills in one hit. The hero is passed as the hit's owner, so
    // that the test can follow him through to the NPC's status.
    HitInStep([&] { hipsReciever->OnHit(DamageType::Bullet, hero, 100, hips->position(), {0, 0, 1}, 0); });
    EXPECT_TRUE(wakeUp->rdStatus->Dead);
    EXPECT_TRUE(status->Dead);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(status->LastHitOwner.Get(), hero) << "killed by whoever killed the ragdoll";
    EXPECT_FALSE(npc->activeSelf()) << "a dead body stays hidden";
    EXPECT_NE(hips->GetComponent<RagdollMark>(), nullptr);
    EXPECT_EQ(hips->GetComponent<RagdollDamageReciever>(), nullptr) << "receivers removed at the frame's end";
    // 2.9 s and then 0.2 s more bracket the destroy time of 3 s from both sides, so going back too
    // early fails as well as staying too long.
    RunFor(2.9);
    EXPECT_TRUE(ragdoll->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(ragdoll->activeSelf()) << "back in its pool after RagdollDestroyTime";
}

TEST_F(WakeUpTest, ADrowningNpcRagdollStaysDownAndFloatsUntilItGoesBack) {
    GameObject* npc = CreateObject("Npc");
    auto* status = npc->AddComponent<HumanoidStatusNPC>();
    status->Initialization(true);
    status->RagdollDestroyTime = 2;
    GameObject* ragdoll = pools->GetFromPool(Engine::Templates::Get("GetUpRagdoll"), {3, -1, 0});
    auto* wakeUp = pools->GetFromPool<RagdollWakeUper>(Engine::Templates::Get("GetUpWakeUp"));
    Engine::Transform* hips = ragdoll->transform()->Find("mixamorig:Hips");
    wakeUp->transform()->SetParent(hips, false);
    npc->SetActive(false);
    wakeUp->Init(npc, 100, 100, status->Defence, status->Faction);

    // Called on the ragdoll's own status, not on the NPC's. The death has to travel from there to
    // the owner while the body stays in the ragdoll state.
    wakeUp->rdStatus->Drowning(0.5f, 1);
    auto* sinking = hips->GetComponent<RagdollDrowning>();
    ASSERT_NE(sinking, nullptr);
    EXPECT_FLOAT_EQ(sinking->waterHight, 0.5f);
    EXPECT_TRUE(status->Dead) << "the ragdoll drowned, and its owner with it";
    EXPECT_EQ(wakeUp->CurrentState, RagdollState::Ragdolled);
    RunFor(2.1);
    EXPECT_FALSE(ragdoll->activeSelf());
    // One more step, so that a component removed when the ragdoll went back is really gone. Left
    // on the hips, it would still be there when the pool hands the ragdoll out again.
    Step();
    EXPECT_EQ(hips->GetComponent<RagdollDrowning>(), nullptr) << "the float ends with the ragdoll";

    // A human's ragdoll does not float on this road.
    Human* human = KnockDown("Swimmer", {-3, 0, 0});
    WakeUpOf(human)->Drowning(0.5f);
    // Checked without a step in between, just as the NPC's component was found directly after its
    // call.
    EXPECT_EQ(RagdollHips(human)->GetComponent<RagdollDrowning>(), nullptr);
}

TEST_F(WakeUpTest, DamageAfterTheOwnerIsGonePutsAStandingBodyDownAndNothingIsHandedBack) {
    Human* human = nullptr;
    RagdollWakeUper* wakeUp = DownAndGettingUp(human, HeroTest::kOnBack);
    ASSERT_TRUE(RunUntil([&] { return wakeUp->CurrentState == RagdollState::Animated; }, 0.6));
    // Fetched before the human is destroyed, since afterwards he can no longer be asked for it.
    GameObject* ragdoll = human->GetCurrentRagdoll();
    // Destroyed at once and not at the frame's end, so that the next call already meets a
    // component whose owner is gone.
    Engine::DestroyImmediate(human->gameObject());
    wakeUp->OnHealthChange(5);
    EXPECT_EQ(wakeUp->CurrentState, RagdollState::Ragdolled);
    // With no owner left the call must end without effect, which shows in the ragdoll still being
    // active.
    wakeUp->DeInitRagdoll(false, true, false, 0);
    EXPECT_TRUE(ragdoll->activeSelf()) << "nobody to hand back to";
}
