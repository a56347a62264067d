// The hero's body helpers: the tunnelling fix, the way out of a building volume, the cape's cloth restart,
// the outfit slots and the animator state behaviours that pick variants.
#include "tests/support/TestWorld.h"
#include "tests/game/hero/StaticBox.h"

#include "game/hero/AnimationController.h"
#include "game/hero/CloakResetter.h"
#include "game/hero/DontGoThroughThings.h"
#include "game/hero/DontGoTrowBuilding.h"
#include "game/hero/RandomAnimations.h"
#include "game/hero/StuffHelper.h"

#include "engine/animation/AnimationJson.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/cloth/Cloth.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <set>

using Engine::Vector3;
using Game::Character::CharacterController::AnimationController;
using Game::Character::CharacterController::CloakResetter;
using Game::Character::CharacterController::DontGoThroughThings;
using Game::Character::CharacterController::DontGoTrowBuilding;
using Game::Character::CharacterController::RandomAnimations;
using Game::Character::CharacterController::RandomAnimations2Cs;
using Game::Character::CharacterController::SkinSlot;
using Game::Character::CharacterController::StuffHelper;

namespace {

// Counts the enter messages its object gets, so a test can tell that a trigger was noticed even if
// the body never rests inside it.
class Noticer : public Engine::Behaviour {
    ENGINE_COMPONENT(Noticer)
public:
    int entered = 0;
    void OnTriggerEnter(Engine::Collider&) override { ++entered; }
};

class BodyHelpersTest : public Engine::Testing::TestWorld {
protected:
    Engine::GameObject* Box(const char* name, const Vector3& at, const Vector3& size, int layer = 0, bool trigger = false) {
        return StaticBox(name, at, size, layer, trigger);
    }

    // A falling capsule body (radius 0.3) with a controller that only reports whether it is on the ground.
    struct Faller {
        Engine::RigidBody* body;
        AnimationController* controller;
        DontGoThroughThings* guard;
    };
    // The capsule's centre is at half its height, so the body's position is at its feet. Gravity
    // is off, so the body moves only as a test tells it to. Collider and body are added before the
    // guard, and the closing step lets every component start before the test touches its fields.
    Faller MakeFaller(const Vector3& at) {
        Engine::GameObject* o = CreateObject("Faller");
        o->transform()->SetPosition(at);
        auto* capsule = o->AddComponent<Engine::CapsuleCollider>();
        capsule->SetRadius(0.3f);
        capsule->SetHeight(1.8f);
        capsule->SetCenter({0, 0.9f, 0});
        auto* body = o->AddComponent<Engine::RigidBody>();
        body->SetUseGravity(false);
        auto* controller = o->AddComponent<AnimationController>();
        auto* guard = o->AddComponent<DontGoThroughThings>();
        Step();  // Start
        return {body, controller, guard};
    }

    // Gives the animator the two integer parameters the variant pickers write, IdleIndex and
    // Variant, so the tests can read the picks back. The callback may answer null because the one
    // state, Idle, names nothing to look up.
    static std::shared_ptr<Engine::AnimatorController> IntController() {
        return Engine::AnimationJson::ParseController(R"({"name": "Ints",
            "parameters": [{"name": "IdleIndex", "type": "int"}, {"name": "Variant", "type": "int"}],
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle"}]}]})",
                                                      [](const std::string&) { return nullptr; });
    }
};

}  // namespace

TEST_F(BodyHelpersTest, AFastFallThroughAThinRoofIsStoppedOnItOnlyInTheAirAndWithoutAPause) {
    struct Case {
        const char* what;
        bool onGround;
        bool paused;
        bool corrected;
    };
    const Case cases[] = {
        {"airborne", false, false, true},
        {"on the ground", true, false, false},
        {"after a 0.3 s pause", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The roof is 0.1 thick around y = 5, so its top is at 5.05. The body starts at 6 with its
        // feet clear of it.
        Engine::GameObject* roof = Box("Roof", {0, 5, 0}, {4, 0.1f, 4});
        Faller f = MakeFaller({0, 6, 0});
        f.controller->animOnGround = c.onGround;
        Step();
        // Moving the guard's last recorded time back by 0.3 s makes the next step look like the
        // first one after a long pause. A jump across such a gap is not treated as tunnelling.
        if (c.paused) f.guard->previousTime -= 0.3f;
        // Within one frame the body goes from above the roof to below it.
        f.body->SetPosition({0, 2, 0});
        f.body->SetVelocity({0, -40, 0});
        Step();
        if (c.corrected) {
            // With partialExtent at 0.27, nine tenths of the capsule's 0.3 radius, the body ends
            // near 5.05 + 0.27 = 5.32. Its speed is cut from 40 to 5, so it does not shoot through
            // again on the next step.
            EXPECT_NEAR(f.body->position().y, 5.05f + f.guard->partialExtent, 0.05f) << "partialExtent above the hit";
            EXPECT_NEAR(f.body->velocity().magnitude(), 5.0f, 1e-3f);
            EXPECT_NEAR(f.guard->partialExtent, 0.27f, 1e-4f);
        } else {
            // Uncorrected, the body keeps its downward speed and is already below the 2 it was
            // moved to.
            EXPECT_LT(f.body->position().y, 2.0f);
        }
        // Both objects go at once, so the next case does not meet this one's roof or body.
        Engine::DestroyImmediate(f.body->gameObject());
        Engine::DestroyImmediate(roof);
    }
}

TEST_F(BodyHelpersTest, ATriggerPassedWithinOneFrameHearsTheBodyEnter) {
    // The last argument makes the gate a trigger: same place and size as the roof above, but
    // nothing solid.
    Engine::GameObject* gate = Box("Gate", {0, 5, 0}, {4, 0.1f, 4}, 0, true);
    auto* noticer = gate->AddComponent<Noticer>();
    Faller f = MakeFaller({0, 6, 0});
    Step();
    // Before the move the capsule spans 6 to 7.8 and after it 2 to 3.8, while the gate lies
    // between 4.95 and 5.05. The body overlaps it in neither place, so the enter has to come from
    // a look at the path between.
    f.body->SetPosition({0, 2, 0});
    Step();
    EXPECT_GE(noticer->entered, 1);
    EXPECT_LT(f.body->position().y, 3.0f) << "a trigger does not stop the body";
}

TEST_F(BodyHelpersTest, ABuildingVolumePutsTheHeroOneAboveTheGroundLayerOrTheLastHitOrLeavesHim) {
    // The case table relies on this name: layer 8 is the ground the hero should be set on first,
    // and layer 9 stays an ordinary layer that serves as the fallback.
    Engine::LayerMask::SetLayerName(8, "Terrain");
    struct Case {
        const char* what;
        int floorLayer;  // -1: no floor
        bool moves;
    };
    const Case cases[] = {{"ground on layer 8", 8, true}, {"only another layer below", 9, true}, {"nothing below", -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The floor's top is at y = 0, so a hero set one above the hit ends at y = 1. It is 4000
        // wide so that places tried far out still have floor below them.
        Engine::GameObject* floor = c.floorLayer >= 0 ? Box("Floor", {0, -0.5f, 0}, {4000, 1, 4000}, c.floorLayer) : nullptr;
        Engine::GameObject* hero = CreateObject("Hero");
        // The volume moves only objects with this tag; the untagged walker in a later test stays
        // where he is.
        hero->SetTag("Player");
        hero->transform()->SetPosition({0, 3, 0});
        auto* collider = hero->AddComponent<Engine::CapsuleCollider>();
        auto* volume = CreateObject("Building")->AddComponent<DontGoTrowBuilding>();
        // Calling the handler directly leaves physics out, so any change of position comes from
        // the volume alone.
        volume->OnTriggerEnter(*collider);
        const Vector3 at = hero->transform()->position();
        if (c.moves) {
            EXPECT_NEAR(at.y, 1.0f, 1e-3f);
            // Distance in the ground plane from where the hero stood. He has to be put at least 5
            // m away, less a little for rounding, or he could still be within the building.
            const float away = Vector3(at.x, 0, at.z).magnitude();
            EXPECT_GE(away, 4.99f);
            // On the ground layer the search ends at its first ring, within 9 m. On another layer
            // it may have gone further out before it fell back to the last hit, so that case has
            // no upper bound.
            if (c.floorLayer == 8) {
                EXPECT_LE(away, 9.01f) << "the first step already finds the ground";
            }
        } else {
            EXPECT_EQ(at, Vector3(0, 3, 0));
        }
        Engine::DestroyImmediate(hero);
        Engine::DestroyImmediate(volume->gameObject());
        if (floor) Engine::DestroyImmediate(floor);
    }
}

TEST_F(BodyHelpersTest, AHeroPutOutOfABuildingIsNotPulledBackByHisTunnellingGuard) {
    Engine::LayerMask::SetLayerName(8, "Terrain");
    Box("Floor", {0, -0.5f, 0}, {4000, 1, 4000}, 8);
    Faller f = MakeFaller({2, 4, 0});
    f.body->gameObject()->SetTag("Player");
    // This step lets the guard record the old place at (2, 4, 0), which is the memory that could
    // pull the hero back.
    Step();
    auto* volume = CreateObject("Building")->AddComponent<DontGoTrowBuilding>();
    volume->OnTriggerEnter(*f.body->gameObject()->GetComponent<Engine::Collider>());
    const Vector3 put = f.body->position();
    ASSERT_NEAR(put.y, 1.0f, 1e-3f);
    EXPECT_TRUE(f.guard->previousPosition.Equals(put + f.guard->offset)) << "the guard starts again where he was put";
    // A post between where he was and where he is put: the guard must not stop him at it.
    Box("Post", (Vector3(2, 4, 0) + put) * 0.5f + Vector3(0, 1, 0), {0.6f, 0.6f, 0.6f}, 9);
    // The post is centred at y = 3.5, halfway along the move and 1 m up. The capsule's middle
    // would pass there at about 2.5 + 0.9 = 3.4, so a guard still remembering the old place would
    // find the post in its way and hold him at it.
    Step();
    EXPECT_LT(Vector3::Distance(f.body->position(), put), 0.2f);
}

TEST_F(BodyHelpersTest, AnUntaggedBodyEnteringABuildingVolumeStays) {
    // There is floor to land on here too, so it is the absent tag, not a lack of ground, that
    // keeps the walker in place.
    Box("Floor", {0, -0.5f, 0}, {400, 1, 400}, 8);
    Engine::GameObject* other = CreateObject("Walker");
    other->transform()->SetPosition({0, 3, 0});
    auto* collider = other->AddComponent<Engine::CapsuleCollider>();
    CreateObject("Building")->AddComponent<DontGoTrowBuilding>()->OnTriggerEnter(*collider);
    EXPECT_EQ(other->transform()->position(), Vector3(0, 3, 0));
}

TEST_F(BodyHelpersTest, TheCapesClothRunsAgainOnTheSecondFrameAfterItIsShown) {
    Engine::GameObject* cape = CreateObject("Cape");
    auto* cloth = cape->AddComponent<Engine::Cloth>();
    auto* resetter = cape->AddComponent<CloakResetter>();
    // A few frames let the first showing run its course, so the later checks see only the effect
    // of hiding and showing the cape again.
    Step(3);
    ASSERT_TRUE(cloth->enabled());
    cape->SetActive(false);
    cape->SetActive(true);
    // The cloth goes off within SetActive itself, before any frame has run. It is still off after
    // one frame and comes back with the second.
    EXPECT_FALSE(cloth->enabled());
    Step();
    EXPECT_FALSE(cloth->enabled());
    Step();
    EXPECT_TRUE(cloth->enabled());
    EXPECT_TRUE(resetter->reseted);
}

TEST_F(BodyHelpersTest, ACapeResetterWithoutClothDoesNothing) {
    Engine::GameObject* bare = CreateObject("Bare");
    auto* resetter = bare->AddComponent<CloakResetter>();
    bare->SetActive(false);
    bare->SetActive(true);
    // More frames than the restart needs, so a resetter that went ahead without cloth would have
    // set its flag by now.
    Step(3);
    EXPECT_FALSE(resetter->reseted);
}

TEST_F(BodyHelpersTest, SlotsAnswerOnlyForTheirOwnKind) {
    Engine::GameObject* model = CreateObject("Model");
    auto* looks = model->AddComponent<StuffHelper>();
    auto* hat = CreateObject("Hat")->transform();
    looks->HatPlaceholder = hat;
    auto* body = CreateObject("Body")->AddComponent<Engine::SkinnedMeshRenderer>();
    // One renderer fills two of the slots, while the external forearms stay empty and must answer
    // null. A hat is hung on an anchor, so it has no renderer to give.
    looks->SlotRenderers.BodyRenderer = body;
    looks->SlotRenderers.ExternalBodyRenderer = body;
    EXPECT_EQ(looks->GetPlaceholder(SkinSlot::Hat), hat);
    EXPECT_EQ(looks->GetPlaceholder(SkinSlot::Body), nullptr) << "a body slot has no anchor";
    EXPECT_EQ(looks->SlotRenderers.GetRenderer(SkinSlot::Body), body);
    EXPECT_EQ(looks->SlotRenderers.GetRenderer(SkinSlot::ExternalForearms), nullptr);
    EXPECT_EQ(looks->SlotRenderers.GetRenderer(SkinSlot::Hat), nullptr);
}

TEST_F(BodyHelpersTest, RandomVariantsStayInTheirRange) {
    Engine::GameObject* o = CreateObject("Animated");
    auto* animator = o->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(IntController());
    Step();
    RandomAnimations2Cs pick;
    pick.startIndex = 2;
    pick.endIndex = 4;
    // The behaviour writes to the parameter named here, and both ends of its range count: 2 to 4
    // gives 2, 3 and 4.
    pick.intOptName = "Variant";
    std::set<int> seen;
    Engine::AnimatorStateInfo info;
    // With even odds the chance that 200 picks miss one of three values is negligible, so the
    // exact comparison of the set does not make the test flaky.
    for (int i = 0; i < 200; ++i) {
        pick.OnStateEnter(*animator, info, 0);
        seen.insert(animator->GetInteger("Variant"));
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}

TEST_F(BodyHelpersTest, AnIdleVariantIsPickedOnlyWhenTheTargetIsFarEnoughToPlayItOut) {
    Engine::GameObject* o = CreateObject("Walker");
    auto* body = o->AddComponent<Engine::RigidBody>();
    body->SetUseGravity(false);
    auto* animator = o->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(IntController());
    auto* controller = o->AddComponent<AnimationController>();
    controller->rbody = body;
    Step();
    controller->target.SetPoint({0, 0, 10});
    RandomAnimations idle;
    // The count is an exclusive end, unlike endIndex above: 3 gives the variants 0, 1 and 2.
    idle.count = 3;
    Engine::AnimatorStateInfo info;
    info.length = 2.0f;
    struct Case {
        const char* what;
        float speed;
        bool picks;
    };
    // The state lasts 2 s. At 1 m/s the 10 m take 10 s, which leaves room for a variant. At 5 m/s
    // they take exactly 2 s, and that is not enough. Standing still counts as having time,
    // although there is no speed to divide by.
    const Case cases[] = {{"standing still", 0.0f, true}, {"10 m at 1 m/s", 1.0f, true}, {"10 m at 5 m/s", 5.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        body->SetVelocity({0, 0, c.speed});
        std::set<int> seen;
        // No step runs inside the loop, so the body stays 10 m from the target however often the
        // state is entered.
        for (int i = 0; i < 60; ++i) {
            idle.OnStateEnter(*animator, info, 0);
            seen.insert(animator->GetInteger("IdleIndex"));
        }
        // A refusal writes -1 instead of leaving the old value. The case before ends with 0, 1 or
        // 2 in the parameter, so a skipped write would show up in the set.
        EXPECT_EQ(seen, c.picks ? (std::set<int>{0, 1, 2}) : (std::set<int>{-1}));
    }
}
