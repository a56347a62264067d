// What a vehicle does when it touches something: collision damage to itself and to the vehicle it rams, the
// sound by what it hit and how hard, the limiter of small knocks, breakables; then its paint and the exit check.
#include "tests/game/vehicles/VehicleWorld.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace VehicleTest;
using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::DamageType;

namespace {

// Hands the car made-up collisions through OnCollisionEnter, which gives exact impact speeds
// without having to drive at them. The test with the parked car is the one that leaves the contact
// to the physics.
class VehicleContactsTest : public VehicleWorld {
protected:
    void SetUp() override {
        VehicleWorld::SetUp();
        car = TakeCar();
        RunFor(0.3);
        status = car->GetVehicleStatus();
    }

    // A contact from the car's side: the other collider, one point ahead whose normal points back at the car,
    // and the other side's velocity relative to the car, so the impact speed is `impact`.
    static Engine::Collision Hit(Engine::Collider* other, float impact) {
        Engine::Collision c;
        // The relative velocity and the normal both point along -z, so their product is the impact
        // speed: (-7) * (-1) = 7 for a hit at 7. A negative impact turns the velocity round but
        // not the normal. A null collider is allowed and gives a null body.
        c.Assign(other, other ? other->attachedRigidbody() : nullptr, {0, 0, -impact}, {});
        c.mutableContacts().emplace_back(Vector3{0, 0.8f, 2.2f}, Vector3{0, 0, -1}, 0.0f, Vector3(), nullptr, other);
        return c;
    }

    // A mass of zero means no rigid body at all, which makes the thing a fixed one. It is placed
    // 50 m up, with gravity off for those that have a body, so the only contact with the car is
    // the one a test makes up.
    Engine::BoxCollider* Thing(const char* name, int layer, float mass = 0.0f) {
        GameObject* go = CreateObject(name);
        go->SetLayer(layer);
        go->transform()->SetPosition({0, 50, 0});
        auto* box = go->AddComponent<Engine::BoxCollider>();
        if (mass > 0.0f) {
            auto* body = go->AddComponent<Engine::RigidBody>();
            body->SetMass(mass);
            body->SetUseGravity(false);
        }
        return box;
    }

    // The sounds that started because of the call.
    template <typename F>
    std::vector<std::string> SoundsOf(F&& call) {
        // New sounds are expected at the end of the list, so as many entries as there were before
        // are cut from the front: with two before and three after, one is left. No time passes
        // during the call. The smaller of the two sizes is used so that a list that became shorter
        // gives an empty result instead of an erase past the end.
        const std::vector<std::string> before = PlayingSounds();
        call();
        std::vector<std::string> after = PlayingSounds();
        after.erase(after.begin(), after.begin() + static_cast<long>(std::min(before.size(), after.size())));
        return after;
    }

    DrivableCar* car = nullptr;
    VehicleStatus* status = nullptr;
};

}  // namespace

TEST_F(VehicleContactsTest, StaticHitsFromSevenUpDamageTheCarWhicheverTheSign) {
    Engine::BoxCollider* wall = Thing("Wall", kSimpleStatic);
    struct Case {
        const char* what;
        float impact;
        float healthLost;
        const char* sound;
    };
    // The limit of 7 includes 7 itself: 7 * 10 * 2 = 140, while 6.99 costs nothing and still makes
    // the sound. At 30 the loss is 30 * 10 * 2 = 600 and the strong sound takes over.
    for (const Case& c : {Case{"6.99", 6.99f, 0.0f, "CarHit"}, Case{"exactly 7", 7.0f, 140.0f, "CarHit"},
                          Case{"7 the other way", -7.0f, 140.0f, "CarHit"}, Case{"30", 30.0f, 600.0f, "StrongCarHit"}}) {
        // Refilled for each case, so that the loss is measured from full health and earlier hits
        // do not add up.
        status->Health.Current = status->Health.Max;
        std::vector<std::string> played = SoundsOf([&] { car->OnCollisionEnter(Hit(wall, c.impact)); });
        EXPECT_FLOAT_EQ(status->Health.Max - status->Health.Current, c.healthLost)
            << c.what << ": damage = impact speed x 10, taken twice";
        ASSERT_EQ(played.size(), 1u) << c.what;
        EXPECT_EQ(played[0], c.sound) << c.what;
        // The case without damage is left out, because it comes first and nothing has set the type
        // or the vector of the last hit yet.
        if (c.healthLost > 0) {
            EXPECT_EQ(status->LastDamageType, DamageType::Collision);
            EXPECT_TRUE(Near(status->LastHitVector, {0, 0, -1})) << "the contact normal";
        }
    }
    // With the flag on, a hit at 20 would cost 400, so unchanged health shows that the flag
    // decides and not the speed.
    car->DamagingFromCollision = false;
    status->Health.Current = status->Health.Max;
    car->OnCollisionEnter(Hit(wall, 20.0f));
    EXPECT_FLOAT_EQ(status->Health.Current, status->Health.Max) << "a car that does not damage itself on walls";
}

TEST_F(VehicleContactsTest, RammingAVehicleDealsItTheDamageFromTheDriver) {
    DrivableCar* other = TakeCar({10, 0, 0});
    RunFor(0.2);
    // The hero gets in first, because the damage is credited to whoever drives.
    EnterAsHero(car);
    VehicleStatus* victim = other->GetVehicleStatus();
    // The collider sits on the same object as the status, so the made-up contact names the part of
    // the other car that carries its health.
    auto* otherShell = victim->GetComponent<Engine::BoxCollider>();
    std::vector<std::string> played = SoundsOf([&] { car->OnCollisionEnter(Hit(otherShell, 10.0f)); });
    EXPECT_FLOAT_EQ(victim->Health.Max - victim->Health.Current, 200.0f) << "100 Collision damage, taken twice";
    EXPECT_EQ(victim->LastDamageType, DamageType::Collision);
    EXPECT_EQ(victim->LastHitOwner.Get(), heroSeat) << "from the driver";
    EXPECT_FLOAT_EQ(status->Health.Current, status->Health.Max) << "the rammer is not hurt by a vehicle";
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], "CarHitCar");
}

TEST_F(VehicleContactsTest, DrivingIntoAParkedCarHurtsItThroughThePhysics) {
    DrivableCar* parked = TakeCar({0, 0, 20});
    RunFor(0.3);
    EnterAsHero(car);
    Axis("Vertical", 1.0f);
    VehicleStatus* victim = parked->GetVehicleStatus();
    // Stops at the first loss of health, so the checks below see the state right after the hit.
    // The limit of 200 steps keeps a car that never arrives from hanging the test.
    for (int i = 0; i < 200 && !(victim->Health.Current < victim->Health.Max); ++i) Step();
    ASSERT_LT(victim->Health.Current, victim->Health.Max) << "the parked car was hit";
    EXPECT_EQ(victim->LastHitOwner.Get(), heroSeat);
    EXPECT_EQ(victim->LastDamageType, DamageType::Collision);
    // The rammer has to be still behind the parked car, which rules out that it passed through and
    // did its damage on the way.
    EXPECT_LT(car->transform()->position().z, parked->transform()->position().z) << "it did not drive through";
}

TEST_F(VehicleContactsTest, TheSoundGoesByWhatWasHitAndHowHard) {
    Engine::BoxCollider* pedestrian = Thing("Pedestrian", kCharacter);
    Engine::BoxCollider* building = Thing("Building", kComplexStatic);
    // The last argument is the mass. Things made without one have no rigid body, and the sound
    // depends on that as well as on the layer.
    Engine::BoxCollider* truck = Thing("Truck", kBigDynamic, 3000);
    Engine::BoxCollider* bin = Thing("Bin", 0);
    Engine::BoxCollider* crate = Thing("Crate", kSmallDynamic);
    Engine::BoxCollider* can = Thing("Can", kSmallDynamic, 3);
    Engine::BoxCollider* barrel = Thing("Barrel", kSmallDynamic, 20);
    Engine::BoxCollider* road = Thing("Road", kTerrain);
    struct Case {
        const char* what;
        Engine::Collider* other;
        float impact;
        const char* sound;  // "" for none
    };
    // Pairs of cases close in on each limit, such as the pedestrian at 7 and 7.5 or the crate at 6
    // and 8. The three small things hit at 8 share a layer and differ only in their body: none
    // gives CarHit, 3 kg gives CarHitHuman and 20 kg gives no sound.
    const Case cases[] = {
        {"the road", road, 40, ""},
        {"a pedestrian at 7", pedestrian, 7, ""},
        {"a pedestrian at 7.5", pedestrian, 7.5f, "CarHitHuman"},
        {"a building at 5", building, 5, "CarHit"},
        {"a building at 30", building, 30, "StrongCarHit"},
        {"a truck at 5", truck, 5, ""},
        {"a truck at 10", truck, 10, "CarHitCar"},
        {"a truck at 30", truck, 30, "StrongCarHit"},
        {"a default-layer bin at 2", bin, 2, "CarHitCar"},
        {"a fixed crate at 8", crate, 8, "CarHit"},
        {"a light can at 8", can, 8, "CarHitHuman"},
        {"a heavy barrel at 8", barrel, 8, ""},
        {"a fixed crate at 6", crate, 6, ""},
    };
    for (const Case& c : cases) {
        // Clears the limiter of small knocks. Without this, a sound from one case could silence
        // the next, as no time passes between them.
        car->hitTimer = -1.0f;
        status->Health.Current = status->Health.Max;
        std::vector<std::string> played = SoundsOf([&] { car->OnCollisionEnter(Hit(c.other, c.impact)); });
        if (*c.sound == '\0') {
            EXPECT_TRUE(played.empty()) << c.what << " played " << (played.empty() ? "" : played[0]);
        } else {
            ASSERT_EQ(played.size(), 1u) << c.what;
            EXPECT_EQ(played[0], c.sound) << c.what;
        }
    }
    // The collider is the hero's ordinary capsule, so it is the flag that makes the hit sound like
    // a car.
    hero->IsTransformer = true;
    Engine::Collider* robotCar = hero->GetComponent<Engine::CapsuleCollider>();
    std::vector<std::string> played = SoundsOf([&] { car->OnCollisionEnter(Hit(robotCar, 8)); });
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], "CarHitCar") << "the hero in robot-car form sounds like a car";
}

TEST_F(VehicleContactsTest, SmallKnocksSoundAtMostEveryHalfSecond) {
    Engine::BoxCollider* crate = Thing("Crate", kSmallDynamic);
    car->hitTimer = -1.0f;
    // Each call is one knock at the same speed and gives the number of sounds it started, so the
    // results differ only through the time that has passed.
    auto knock = [&] { return SoundsOf([&] { car->OnCollisionEnter(Hit(crate, 8)); }).size(); };
    EXPECT_EQ(knock(), 1u);
    RunFor(0.3);
    EXPECT_EQ(knock(), 0u) << "0.3 s later";
    // The silent knock must not start the wait again. This one comes 0.6 s after the knock that
    // sounded but only 0.3 s after the silent one.
    RunFor(0.3);
    EXPECT_EQ(knock(), 1u) << "0.6 s after the first";
}

TEST_F(VehicleContactsTest, ADrivenCarBreaksBreakablesAndReadiesThoseNearIt) {
    auto breakable = [&](const char* name, const Vector3& at) {
        GameObject* go = CreateObject(name);
        go->SetLayer(kBigBreakables);
        go->transform()->SetPosition(at);
        go->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        // Kinematic, so each one stays in place until the car readies it. The check on "Near"
        // further down sees this switched off again.
        go->AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
        return go;
    };
    GameObject* near = breakable("Near", {3, 0.25f, 0});
    GameObject* far = breakable("Far", {30, 0.25f, 0});
    // At 8 m this one is outside the 5 m within which breakables are readied, so a break has to
    // come from the collision itself.
    GameObject* hit = breakable("Hit", {0, 0.25f, 8});
    // An impact of 10 is more than enough to break it later on, so here it is the missing driver
    // that prevents the break.
    car->OnCollisionEnter(Hit(hit->GetComponent<Engine::Collider>(), 10));
    EXPECT_FALSE(breaker->IsBroken(hit)) << "only while the hero drives";
    EnterAsHero(car);
    // Five steps in a row include at least one 4th step, wherever the count stands when the hero
    // gets in.
    Step(5);
    EXPECT_TRUE(breaker->IsRegistered(near)) << "within 5 m, on every 4th step";
    EXPECT_FALSE(breaker->IsRegistered(far));
    EXPECT_FALSE(near->GetComponent<Engine::RigidBody>()->isKinematic());
    car->OnCollisionEnter(Hit(hit->GetComponent<Engine::Collider>(), 5));
    EXPECT_FALSE(breaker->IsBroken(hit)) << "below the impact speed for damage";
    car->OnCollisionEnter(Hit(hit->GetComponent<Engine::Collider>(), 8));
    EXPECT_TRUE(breaker->IsBroken(hit));
}

TEST_F(VehicleContactsTest, ExitOffsetsFindAFreeSide) {
    // A thin wall along the car's side, 0.2 m thick and 6 m long, so it closes off the whole side
    // and cannot be passed at either end.
    auto wall = [&](float x) {
        GameObject* go = CreateObject("Wall");
        go->SetLayer(kSimpleStatic);
        go->transform()->SetPosition({x, 1, 0});
        go->AddComponent<Engine::BoxCollider>()->SetSize({0.2f, 2, 6});
        return go;
    };
    const int mask = 1 << kSimpleStatic;
    Vector3 offset;
    // The result says whether the left side is blocked, and the offset is filled in either way. A
    // true result therefore still comes with a way out, to the right or upward.
    EXPECT_FALSE(car->IsDoorBlockedOffset(mask, hero->transform(), offset, true));
    EXPECT_TRUE(Near(offset, {-1.5f, 0, 0})) << "out on the left: " << offset.ToString();
    // The wall fills x from -1.4 to -1.2, which lies on the way to the exit at -1.5.
    GameObject* left = wall(-1.3f);
    EXPECT_TRUE(car->IsDoorBlockedOffset(mask, hero->transform(), offset, true));
    EXPECT_TRUE(Near(offset, {1.5f, 0, 0})) << "the right distance to the right: " << offset.ToString();
    wall(1.3f);
    EXPECT_TRUE(car->IsDoorBlockedOffset(mask, hero->transform(), offset, true));
    EXPECT_TRUE(Near(offset, {0, 3, 0})) << "3 m straight up: " << offset.ToString();
    Engine::Destroy(left);
    // Destroy takes effect later and not at the call, so a step has to pass before the left side
    // is free again. The wall on the right stays.
    Step();
    // The full test also looks down the hero's body: under a low beam he is blocked though the left is free.
    GameObject* beam = CreateObject("Beam");
    beam->SetLayer(kSimpleStatic);
    // The beam covers heights from 0.9 to 1.1 m and stands 30 m to the side, away from the car's
    // doors. Only a test around the hero's own body can meet it.
    beam->transform()->SetPosition({-30, 1.0f, 0});
    beam->AddComponent<Engine::BoxCollider>()->SetSize({2, 0.2f, 2});
    Step();
    EXPECT_FALSE(car->IsDoorBlockedOffset(mask, hero->transform(), offset, true)) << "horizontal only";
    EXPECT_TRUE(car->IsDoorBlockedOffset(mask, hero->transform(), offset, false));
}

TEST_F(VehicleContactsTest, PaintIsDrawnOnceAndKeptAcrossPoolCycles) {
    auto paint = [](const char* name) {
        auto m = Engine::Material::Create("Standard");
        m->SetName(name);
        return m;
    };
    const auto red = paint("Body_Red"), blue = paint("Body_Blue"), green = paint("Body_Green");
    const auto glass = paint("Glass"), oldBody = paint("Body_Factory");
    // The handles are captured by copy, so the builder does not depend on the local variables of
    // this test.
    Engine::Templates::Register("PaintedCar", [=](GameObject& root) {
        BuildCar(root, true);
        auto* vehicle = root.GetComponent<DrivableCar>();
        vehicle->Tuning = true;
        vehicle->BodyMaterials = {red, blue, green};
        GameObject* shell = GameObject::Create("Shell", root.transform());
        auto* single = shell->AddComponent<Engine::MeshRenderer>();
        single->SetSharedMaterials({oldBody});
        GameObject* cabin = GameObject::Create("Cabin", root.transform());
        auto* pair = cabin->AddComponent<Engine::MeshRenderer>();
        // Two body slots with glass between them tell the two ways of painting apart: one changes
        // only the last body slot, the other both.
        pair->SetSharedMaterials({oldBody, glass, oldBody});
        vehicle->BodyRenderers = {single, pair};
    });
    DrivableCar* painted = TakeCar({0, 0, 30}, 0, "PaintedCar");
    // The paint is drawn at random, so the test reads the index that came out and compares
    // everything with that.
    const int chosen = painted->bodyMaterialIndex;
    ASSERT_GE(chosen, 0);
    const auto body = painted->BodyMaterials[static_cast<std::size_t>(chosen)];
    auto* shell = painted->transform()->Find("Shell")->GetComponent<Engine::MeshRenderer>();
    auto* cabin = painted->transform()->Find("Cabin")->GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(shell->sharedMaterials()[0], body);
    ASSERT_EQ(cabin->sharedMaterials().size(), 3u);
    EXPECT_EQ(cabin->sharedMaterials()[2], body) << "the last body slot of the renderer's own list";
    EXPECT_NE(cabin->sharedMaterials()[0], body);
    // Compared by the start of the name and not by identity, because a renderer's own list may
    // hold a copy of the glass under a longer name.
    EXPECT_EQ(cabin->sharedMaterials()[1]->name().rfind("Glass", 0), 0u) << "the glass kept";

    for (int cycle = 0; cycle < 3; ++cycle) {
        pools->ReturnToPool(painted->gameObject());
        DrivableCar* again = TakeCar({0, 0, 30}, 0, "PaintedCar");
        // The renderer pointers taken above belong to this copy, so the checks in the loop mean
        // something only if the same one comes back.
        ASSERT_EQ(again, painted) << "the pool hands back the copy returned last";
        EXPECT_EQ(again->bodyMaterialIndex, chosen);
        EXPECT_EQ(shell->sharedMaterials()[0], body) << "cycle " << cycle;
    }
    // A new draw may land on the same colour, so the checks ask only for a valid index and a shell
    // that matches it.
    painted->randomizePaintJob();
    EXPECT_GE(painted->bodyMaterialIndex, 0) << "a new draw";
    EXPECT_EQ(shell->sharedMaterials()[0], painted->BodyMaterials[static_cast<std::size_t>(painted->bodyMaterialIndex)]);

    // Through the shared lists every body slot takes the paint.
    painted->multiMatRendersPaint = true;
    // The factory material goes back into both body slots, so a slot that shows paint afterwards
    // got it from the next call and not from the first painting.
    cabin->SetSharedMaterials({oldBody, glass, oldBody});
    painted->ChangeBodyColor({cabin});
    const auto now = painted->GetBodyMaterial();
    EXPECT_EQ(cabin->sharedMaterials()[0], now);
    EXPECT_EQ(cabin->sharedMaterials()[1], glass);
    EXPECT_EQ(cabin->sharedMaterials()[2], now);
}
