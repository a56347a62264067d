// The damage-area templates: the toxic cloud, activated by whoever threw it, grows from 1 m to 4 m with its haze
// scaled along and hurts a character inside twice a second in his name until it times out; the burning patch
// burns from the moment it is placed.
#include "content/ContentRegistry.h"
#include "content/ProjectSettings.h"
#include "content/templates/combat/DamageAreas.h"

#include "tests/support/TestWorld.h"

#include "game/combat/effects/AreaVFX.h"
#include "game/combat/effects/EffectArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::HitEntity;
using Game::Character::Extras::DamageOverTimeArea;

namespace {

// Places the area templates by name near simple characters and watches the hits over time.
// RegisterAll in SetUp has to come first, because Place looks the templates up in the registry.
// Character makes a body with a capsule and sets up its health, and the tests then follow that
// health or its damage event. Time is the main input: each wait is chosen to fall clearly before
// or after a change in the area.
class DamageAreaTemplates : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
    }
    HitEntity* Character(const Vector3& at) {
        GameObject* go = CreateObject("Character");
        go->SetLayer(Content::ProjectSettings::Layer("Character"));
        go->transform()->SetPosition(at);
        // Kinematic, so the character neither falls nor gets pushed and keeps the distance the
        // tests reckon with.
        go->AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
        go->AddComponent<Engine::CapsuleCollider>();
        auto* entity = go->AddComponent<HitEntity>();
        entity->Initialization(true);
        return entity;
    }
    static GameObject* Place(std::string_view name, const Vector3& at) {
        return Engine::Object::Instantiate(Engine::Templates::Get(std::string(name)), at, Engine::Quaternion::identity);
    }
};

}  // namespace

TEST_F(DamageAreaTemplates, TheToxicCloudGrowsWithItsHazeAndHurtsInTheThrowersName) {
    HitEntity* victim = Character(Vector3(2.5f, 0, 0));
    HitEntity* thrower = CreateWith<HitEntity>("Thrower");
    int hits = 0;
    HitEntity* attacker = nullptr;
    // Records the owner along with the count, since the damage must be put down to the thrower and
    // not to the cloud.
    victim->DamageEvent += [&](float, HitEntity* owner) {
        ++hits;
        attacker = owner;
    };
    GameObject* cloud = Place(Content::Combat::DamageAreas::kToxicCloud, Vector3::zero);
    auto* area = cloud->GetComponent<DamageOverTimeArea>();
    Step();
    EXPECT_FALSE(area->IsActive()) << "it waits for its grenade";
    area->Activate(thrower);
    // After 1 s the radius is 1 + 0.5 = 1.5 m, still short of the victim at 2.5 m.
    RunFor(1.0);
    EXPECT_EQ(hits, 0) << "2.5 m out: not yet";
    RunFor(3.2);  // 1 m + 0.5 m/s: past 2.5 m after 3 s
    EXPECT_GT(hits, 0);
    EXPECT_EQ(attacker, thrower);
    auto* haze = cloud->GetComponentInChildren<Engine::ParticleSystem>();
    ASSERT_NE(haze, nullptr);
    // The haze's scale is compared with the radius directly: at a radius of 3.1 m its scale should
    // be about 3.1.
    EXPECT_NEAR(haze->transform()->localScale().x, area->currRadius, 0.05f) << "the haze follows the sphere";
    // 1.0 + 3.2 + 2.0 = 6.2 s since Activate, just past the cloud's 6 s.
    RunFor(2.0);
    EXPECT_FALSE(area->IsActive()) << "6 s and it is gone";
    // The victim is still inside the last radius, so an unchanged count proves that a spent cloud
    // does no more harm.
    const int total = hits;
    RunFor(2.0);
    EXPECT_EQ(hits, total);
}

TEST_F(DamageAreaTemplates, TheBurningPatchBurnsFromTheMomentItIsPlaced) {
    HitEntity* victim = Character(Vector3(1.0f, 0, 0));
    const float health = victim->Health.Current;
    GameObject* patch = Place(Content::Combat::DamageAreas::kBurningPatch, Vector3::zero);
    EXPECT_TRUE(patch->GetComponent<DamageOverTimeArea>()->IsActive());
    // A little over 2 s leaves room for the second tick, while a third would break the exact sum
    // below.
    RunFor(2.1);
    EXPECT_FLOAT_EQ(victim->Health.Current, health - 2 * 2 * 100.0f) << "two ticks of 100, taken twice";
}
