// Damage areas through the player loop: what they collect and when, the damage ticks, growth, time-outs and
// the shapes of the pre-check.
#include "game/city/npc/BodyPartDamageReciever.h"
#include "game/combat/effects/BaseFX.h"
#include "game/combat/effects/EffectArea.h"
#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using Game::Enemy::BodyPartDamageReciever;

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::HitEntity;
using Game::Character::Extras::BaseFX;
using Game::Character::Extras::DamageOverTimeArea;
using Game::Character::Extras::EffectArea;
using Game::Character::Extras::EffectGrowingArea;

// Drives damage areas by moving kinematic dummies in and out of triggers at the origin, then
// reading the area's lists of colliders and of entities and counting the hits reported through
// DamageEvent. An area with zero duration runs as soon as its object is switched on, while a timed
// one waits for Activate. Starting an area also runs a pre-check that collects whoever already
// stands inside, so several tests look at the lists before any further step. Damage ticks fall on
// whole seconds of the clock, which is why the tests steer by absolute times that lie between
// ticks.
class DamageAreaTest : public Engine::Testing::TestWorld {
protected:
    static constexpr int kCharacter = 11;
    static constexpr int kOther = 12;
    // Well past the largest radius used here (about 4), so moving a dummy to this distance takes
    // him out of an area.
    static constexpr float kFar = 50.0f;

    // An area of that kind at the origin with a sphere trigger, made as an editor would: fields first, then
    // the object is switched on.
    template <typename Area>
    Area* MakeArea(float radius, float duration, const std::function<void(Area&)>& configure = nullptr) {
        // The object stays inactive until radius, duration, layers and the configure callback are
        // applied, because switching it on starts a permanent area and runs its pre-check with
        // whatever the fields hold then.
        GameObject* go = CreateObject("Burning");
        go->SetActive(false);
        go->AddComponent<Engine::SphereCollider>()->SetRadius(radius);
        auto* area = go->AddComponent<Area>();
        area->EffectDuration = duration;
        // A bit mask, not a layer number: layer 11 becomes bit 11.
        area->AffectedLayers = 1 << kCharacter;
        if (configure) configure(*area);
        go->SetActive(true);
        return area;
    }
    // A character that can be hit: a kinematic capsule on the character layer.
    HitEntity* Dummy(const std::string& name, const Vector3& at, int layer = kCharacter) {
        GameObject* go = CreateObject(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        // Kinematic, so gravity and contacts don't move the dummy and he stays where SetPosition
        // put him.
        go->AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
        go->AddComponent<Engine::CapsuleCollider>();
        auto* entity = go->AddComponent<HitEntity>();
        entity->Initialization(true);
        return entity;
    }
    // Returns a count rather than a yes or no, so that an entity listed twice shows up as 2.
    static int Holds(const DamageOverTimeArea& area, const HitEntity* entity) {
        return static_cast<int>(std::count_if(area.affectedHitEntities.begin(), area.affectedHitEntities.end(),
                                              [entity](const auto& ref) { return ref.Get() == entity; }));
    }
    static bool Collected(const EffectArea& area, const Engine::Collider* collider) {
        return std::any_of(area.affectedColliders.begin(), area.affectedColliders.end(),
                           [collider](const auto& ref) { return ref.Get() == collider; });
    }
    // Counts the hits an entity takes.
    struct HitCounter {
        int hits = 0;
        float lastDamage = 0.0f;
        HitEntity* lastOwner = nullptr;
    };
    static void Count(HitEntity& entity, HitCounter& counter) {
        // The counter is captured by reference and must outlive every hit the entity can still
        // take.
        entity.DamageEvent += [&counter](float damage, HitEntity* owner) {
            ++counter.hits;
            counter.lastDamage = damage;
            counter.lastOwner = owner;
        };
    }
    // Takes a point on the clock, not a length of time, and returns at once if that point has
    // passed. The small tolerance keeps rounding in the summed steps from adding one step too
    // many.
    void RunUntil(double time) {
        while (Engine::Time::timeAsDouble() < time - 1e-6) Step();
    }
};

TEST_F(DamageAreaTest, AnEntityStandingInADefaultAreaFor3Point5SecondsTakesThreeOrFourTicks) {
    const struct {
        double enterAt;  // the tick clock ticks on whole seconds
        // Entering at 1.04 and leaving at 4.54 covers the ticks at 2, 3 and 4. Entering at 1.9 and
        // leaving at 5.4 covers 2, 3, 4 and 5.
        int ticks;
    } cases[] = {{1.04, 3}, {1.9, 4}};
    for (const auto& c : cases) {
        // The second case relies on a clock that starts over: the first ends past 7.5 seconds, and
        // RunUntil(1.9) would then return without stepping.
        SetUp();
        auto* area = MakeArea<DamageOverTimeArea>(2.0f, 0.0f);
        HitEntity* walker = Dummy("Walker", Vector3(kFar, 0, 0));
        HitCounter counter;
        Count(*walker, counter);
        RunUntil(c.enterAt);
        walker->transform()->SetPosition(Vector3::zero);
        RunUntil(c.enterAt + 3.5);
        walker->transform()->SetPosition(Vector3(kFar, 0, 0));
        Step();
        EXPECT_EQ(Holds(*area, walker), 0) << "entered at " << c.enterAt;
        // Three more seconds after he left would add ticks if the area still held him.
        RunFor(3.0);
        EXPECT_EQ(counter.hits, c.ticks) << "entered at " << c.enterAt;
        EXPECT_EQ(counter.lastDamage, 100.0f);
        // The event reports 100 a tick while health falls by 200, so three ticks cost him 600.
        EXPECT_FLOAT_EQ(walker->Health.Current, walker->Health.Max - 200.0f * c.ticks);
    }
}

TEST_F(DamageAreaTest, BodyPartsStandForTheirOwnerWhoLeavesWithHisLastPart) {
    auto* area = MakeArea<DamageOverTimeArea>(2.0f, 0.0f);
    HitEntity* owner = CreateWith<HitEntity>("Npc");
    owner->Initialization(true);
    HitCounter counter;
    Count(*owner, counter);
    auto part = [&](const std::string& name, const Vector3& at) {
        GameObject* go = CreateObject(name);
        go->SetLayer(kCharacter);
        go->transform()->SetPosition(at);
        go->AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
        go->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(0.3f, 0.3f, 0.3f));
        // Only the parts get colliders here; a hit on the owner has to come through this
        // reference.
        go->AddComponent<BodyPartDamageReciever>()->RerouteEntity = owner;
        return go;
    };
    GameObject* leg = part("Leg", Vector3(kFar, 0, 0));
    GameObject* arm = part("Arm", Vector3(kFar, 1, 0));
    RunUntil(0.5);
    // Both parts enter within the same step, which is where a second entry for the owner would
    // appear.
    leg->transform()->SetPosition(Vector3(0.5f, 0, 0));
    arm->transform()->SetPosition(Vector3(-0.5f, 0, 0));
    Step();
    EXPECT_EQ(Holds(*area, owner), 1) << "two parts, one owner";
    // Passes the tick at 1. The later stops at 2.5 and 4.5 pass the tick at 2, which hits through
    // the arm alone, and those at 3 and 4, which must miss.
    RunUntil(1.5);
    EXPECT_EQ(counter.hits, 1) << "one tick hits him once";

    leg->transform()->SetPosition(Vector3(kFar, 0, 0));
    Step();
    EXPECT_EQ(Holds(*area, owner), 1) << "his arm is still inside";
    RunUntil(2.5);
    EXPECT_EQ(counter.hits, 2);

    arm->transform()->SetPosition(Vector3(kFar, 1, 0));
    Step();
    EXPECT_EQ(Holds(*area, owner), 0) << "his last part left";
    RunUntil(4.5);
    EXPECT_EQ(counter.hits, 2);
}

TEST_F(DamageAreaTest, IgnoredEntitiesAreNeverHitAndIgnoredCollidersNeverCollected) {
    HitEntity* friendOfTheArea = Dummy("Friend", Vector3(kFar, 0, 0));
    HitEntity* bystander = Dummy("Bystander", Vector3(kFar, 0, 0));
    // Both ignore lists are set before the area is switched on. One names an entity and the other
    // a collider, and they act at different stages: the first keeps him off the entity list, the
    // second keeps the collider from being collected at all.
    auto* area = MakeArea<DamageOverTimeArea>(2.0f, 5.0f, [&](DamageOverTimeArea& a) {
        a.SetIgnorable(std::vector<HitEntity*>{friendOfTheArea});
        a.SetIgnorable(std::vector<Engine::Collider*>{bystander->GetComponent<Engine::Collider>()});
    });
    HitCounter friendHits;
    Count(*friendOfTheArea, friendHits);
    friendOfTheArea->transform()->SetPosition(Vector3(0.5f, 0, 0));
    bystander->transform()->SetPosition(Vector3(-0.5f, 0, 0));
    Step();
    area->Activate();
    // Shorter than the 5 second duration, so the area is still running when its lists are read.
    RunFor(3.0);
    EXPECT_EQ(friendHits.hits, 0);
    EXPECT_EQ(Holds(*area, friendOfTheArea), 0);
    EXPECT_FALSE(Collected(*area, bystander->GetComponent<Engine::Collider>()));
    EXPECT_TRUE(Collected(*area, friendOfTheArea->GetComponent<Engine::Collider>()))
        << "an ignored entity's collider is still collected";
}

TEST_F(DamageAreaTest, OnlyTheAffectedLayersAreCollected) {
    HitEntity* other = Dummy("OnAnotherLayer", Vector3(0.5f, 0, 0), kOther);
    HitEntity* character = Dummy("Character", Vector3(-0.5f, 0, 0));
    Step();
    auto* area = MakeArea<EffectArea>(2.0f, 0.0f);
    Step();
    EXPECT_FALSE(Collected(*area, other->GetComponent<Engine::Collider>()));
    EXPECT_TRUE(Collected(*area, character->GetComponent<Engine::Collider>()));
}

TEST_F(DamageAreaTest, APermanentAreaRunsExactlyWhileItsObjectIsEnabled) {
    auto* fx = CreateWith<BaseFX>("Flames");
    HitEntity* walker = Dummy("Walker", Vector3(0.5f, 0, 0));
    Step();
    auto* area = MakeArea<DamageOverTimeArea>(2.0f, 0.0f, [&](DamageOverTimeArea& a) { a.VisualEffects = fx; });
    EXPECT_TRUE(area->IsActive());
    EXPECT_TRUE(fx->IsActive());
    // No step has run since the area was switched on, so only the pre-check can have found him.
    EXPECT_EQ(Holds(*area, walker), 1) << "the pre-check found him standing there";
    RunFor(10.0);
    EXPECT_TRUE(area->IsActive()) << "no time-out";
    area->gameObject()->SetActive(false);
    EXPECT_FALSE(area->IsActive());
    EXPECT_FALSE(fx->IsActive());
    // Switching off empties both lists at once, and switching on again fills them anew through the
    // pre-check.
    EXPECT_TRUE(area->affectedColliders.empty());
    EXPECT_TRUE(area->affectedHitEntities.empty());
    area->gameObject()->SetActive(true);
    EXPECT_TRUE(area->IsActive());
    EXPECT_EQ(Holds(*area, walker), 1);
}

TEST_F(DamageAreaTest, ATimedAreaHurtsForItsDurationInTheNameOfItsInitiator) {
    HitEntity* walker = Dummy("Walker", Vector3(0.5f, 0, 0));
    HitEntity* thrower = CreateWith<HitEntity>("Thrower");
    HitCounter counter;
    Count(*walker, counter);
    auto* area = MakeArea<DamageOverTimeArea>(2.0f, 2.5f);
    Step();
    EXPECT_FALSE(area->IsActive()) << "a timed area waits to be activated";
    area->Activate(thrower);
    const double activated = Engine::Time::timeAsDouble();
    RunUntil(activated + 2.4);
    EXPECT_TRUE(area->IsActive());
    RunUntil(activated + 2.6);
    EXPECT_FALSE(area->IsActive());
    const int ticks = counter.hits;
    // A window of 2.5 seconds covers two or three whole seconds depending on where it starts: 0.1
    // to 2.6 holds 1 and 2, while 0.6 to 3.1 holds 1, 2 and 3.
    EXPECT_GE(ticks, 2);
    EXPECT_LE(ticks, 3);
    // The entity given to Activate arrives as the owner in the victim's DamageEvent.
    EXPECT_EQ(counter.lastOwner, thrower);
    RunFor(3.0);
    EXPECT_EQ(counter.hits, ticks) << "it stopped when it ended";
}

TEST_F(DamageAreaTest, TheDeadAreDroppedAfterTheirTickAndTheDisabledSkippedButKept) {
    HitEntity* frail = Dummy("Frail", Vector3(0.5f, 0, 0));
    // Less than the 200 health one tick takes, so the tick at 1 kills him.
    frail->Health.Setup(150.0f, 150.0f);
    HitEntity* sleeper = Dummy("Sleeper", Vector3(-0.5f, 0, 0));
    HitCounter sleeperHits;
    Count(*sleeper, sleeperHits);
    Step();
    auto* area = MakeArea<DamageOverTimeArea>(2.0f, 0.0f);
    // Disabled only after the area has collected him, so he is on the list when the tick passes
    // him over.
    sleeper->SetEnabled(false);
    RunUntil(1.1);
    EXPECT_TRUE(frail->Dead);
    EXPECT_EQ(Holds(*area, frail), 0);
    EXPECT_EQ(Holds(*area, sleeper), 1);
    EXPECT_EQ(sleeperHits.hits, 0);
    // Enabled again without moving; the hit at 2 shows that his kept entry is enough and he need
    // not re-enter.
    sleeper->SetEnabled(true);
    RunUntil(2.1);
    EXPECT_EQ(sleeperHits.hits, 1);
}

TEST_F(DamageAreaTest, AGrowingAreaGrowsToJustPastItsBoundAndResetsOnReactivation) {
    auto* area = MakeArea<EffectGrowingArea>(1.0f, 0.0f, [](EffectGrowingArea& a) {
        a.MinRadius = 1.0f;
        a.MaxRadius = 4.0f;
        a.GrowPerSecond = 1.0f;
    });
    auto* sphere = area->GetComponent<Engine::SphereCollider>();
    const double start = Engine::Time::timeAsDouble();
    // From 1 to 4 at 1 per second takes 3 seconds, so the radius is still below its bound at 2.9
    // and has stopped by 3.1.
    RunUntil(start + 2.9);
    EXPECT_LT(area->currRadius, 4.0f);
    RunUntil(start + 3.1);
    EXPECT_GT(area->currRadius, 4.0f);
    // The overshoot is at most one step's growth, with a little slack for rounding.
    EXPECT_LE(area->currRadius, 4.0f + 0.021f);
    const float grown = area->currRadius;
    RunFor(2.0);
    EXPECT_EQ(area->currRadius, grown) << "it stops at the first step past its bound";
    EXPECT_EQ(sphere->radius(), grown);

    area->gameObject()->SetActive(false);
    // He stands at 3, inside the grown radius of about 4 but outside the starting radius of 1, so
    // collecting him tells which radius the pre-check used.
    HitEntity* walker = Dummy("Walker", Vector3(3.0f, 0, 0));
    Step();
    area->gameObject()->SetActive(true);
    EXPECT_TRUE(Collected(*area, walker->GetComponent<Engine::Collider>()))
        << "the pre-check ran with the radius it had grown to";
    // The reset follows the pre-check within the same activation, and the trigger's own radius
    // goes back with it.
    EXPECT_EQ(area->currRadius, 1.0f);
    EXPECT_EQ(sphere->radius(), 1.0f);
}

TEST_F(DamageAreaTest, ThePreCheckFollowsTheTriggersShape) {
    enum class Shape { Sphere, Box, Capsule, None };
    const struct {
        const char* what;
        Shape shape;
        // Outside points lie along Z, where the long shapes are thin: the box reaches 3 along X
        // but only 0.5 along Z, so a sphere of radius 3 in its place would wrongly take in the
        // point at 1.5.
        Vector3 inside, outside;
    } cases[] = {
        {"sphere of radius 2", Shape::Sphere, Vector3(1.8f, 0, 0), Vector3(0, 0, 2.8f)},
        {"box 6 x 1 x 1", Shape::Box, Vector3(2.5f, 0, 0), Vector3(0, 0, 1.5f)},
        {"capsule along X, 6 long", Shape::Capsule, Vector3(2.6f, 0, 0), Vector3(0, 0, 1.5f)},
        {"no collider: a sphere of 1", Shape::None, Vector3(0.9f, 0, 0), Vector3(1.8f, 0, 0)},
    };
    for (const auto& c : cases) {
        SetUp();
        HitEntity* in = Dummy("Inside", c.inside);
        HitEntity* out = Dummy("Outside", c.outside);
        // Thin dummies keep their own width from deciding the result: at 1.5 the near edge is at
        // 1.4, still clear of 0.5.
        in->GetComponent<Engine::CapsuleCollider>()->SetRadius(0.1f);
        out->GetComponent<Engine::CapsuleCollider>()->SetRadius(0.1f);
        Step();
        GameObject* go = CreateObject("Area");
        go->SetActive(false);
        if (c.shape == Shape::Sphere) go->AddComponent<Engine::SphereCollider>()->SetRadius(2.0f);
        if (c.shape == Shape::Box) go->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(6, 1, 1));
        if (c.shape == Shape::Capsule) {
            auto* capsule = go->AddComponent<Engine::CapsuleCollider>();
            // Direction 0 is the X axis. With a height of 6 the capsule reaches 3 each way, which
            // takes in the point at 2.6.
            capsule->SetDirection(0);
            capsule->SetHeight(6.0f);
            capsule->SetRadius(0.5f);
        }
        auto* area = go->AddComponent<EffectArea>();
        area->AffectedLayers = 1 << kCharacter;
        area->EffectDuration = 10.0f;
        go->SetActive(true);
        // The lists are read right after this call with no step between, so trigger contacts can't
        // stand in for the pre-check.
        area->Activate();
        EXPECT_TRUE(Collected(*area, in->GetComponent<Engine::Collider>())) << c.what;
        EXPECT_FALSE(Collected(*area, out->GetComponent<Engine::Collider>())) << c.what;
    }
}
