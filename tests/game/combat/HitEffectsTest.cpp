// The blood and sparks hit effects: the quality tier that hides blood, the pooled blood copies that live 5 s
// each, and the own emitters that restart at every hit.
#include "game/combat/effects/BaseHitEffect.h"
#include "game/combat/effects/BloodSFX.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/damage/HitEntity.h"
#include "game/interface/quality/QualityManager.h"
#include "tests/support/TestWorld.h"

#include "engine/core/Templates.h"
#include "engine/render/QualitySettings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using Game::GlobalComponent::Quality::QualityManager;

using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Vector3;
using Game::Character::CharacterController::HitEffectType;
using Game::Character::CharacterController::HitEntity;
using Game::Character::Extras::BloodHitEffect;
using Game::Character::Extras::BloodSFX;
using Game::Character::Extras::SparksHitEffect;
using Game::Character::Extras::SparksSFX;
using Game::GlobalComponent::PoolManager;

namespace {

// A burst emitter as the effects carry it: world-space particles, no emission of its own.
ParticleSystem* AddEmitter(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent->transform());
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main().loop = false;
    ps->main().playOnAwake = false;
    ps->main().startLifetime = 1.0f;
    // Without speed or shape the particles stay exactly where the emitter stood when they were
    // born, which is what lets AllNear use a tolerance of 0.01.
    ps->main().startSpeed = 0.0f;
    // Particles in world space do not follow the emitter. When a second hit moves it, the drops of
    // the first would stay behind and be noticed unless they were cleared.
    ps->main().simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    ps->shape().enabled = false;
    // With emission off, particles appear only when the effect code asks for them, so the counts
    // in the tests are those of the hits alone.
    ps->emission().enabled = false;
    ps->Stop();  // a live one played on creation, before playOnAwake was switched off
    return ps;
}

// Every live particle of the system lies near the point.
bool AllNear(const ParticleSystem& ps, const Vector3& point) {
    // An empty system passes as well, so this says where the particles are but not that there are
    // some.
    for (const ParticleSystem::Particle& p : ps.particles())
        if (Vector3::Distance(p.position, point) > 0.01f) return false;
    return true;
}

}  // namespace

// Gives each test a pool and small builders for effects and entities. The tests either hit an
// entity, which goes through the choice of effect and the quality tier, or call Emit on an effect
// directly.
class HitEffectsTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        pools = CreateWith<PoolManager>("Pools");
    }

    // An effect object with one emitter; the component is added after the emitter so it finds it.
    template <typename T>
    T* MakeEffect(const std::string& name) {
        GameObject* go = CreateObject(name);
        AddEmitter(go, name + "Emitter");
        return go->AddComponent<T>();
    }
    HitEntity* MakeEntity(HitEffectType kind) {
        auto* entity = CreateWith<HitEntity>("Entity");
        entity->Initialization(true);
        // This choice decides which of the effects answers the entity's hits.
        entity->HitEffect = kind;
        return entity;
    }
    // Copies of the blood templates in use now.
    std::vector<GameObject*> BloodCopies() {
        // Goes from each particle system up to its root and asks the pool whether that root is
        // lent out. An effect's own emitter drops out because its root does not come from the
        // pool. A copy with two emitters would be listed twice; the templates here have one each.
        std::vector<GameObject*> out;
        for (ParticleSystem* ps : Engine::Object::FindObjectsOfType<ParticleSystem>()) {
            GameObject* root = ps->transform()->root()->gameObject();
            if (pools->IsInUse(root)) out.push_back(root);
        }
        return out;
    }

    PoolManager* pools = nullptr;
};

TEST_F(HitEffectsTest, TheQualityTierFollowsTheTopThreeEngineLevels) {
    const struct {
        int level;
        // The listed pairs follow max(0, level - 6): level 5 gives 0, level 7 gives 1 and level 9
        // gives 3.
        int tier;
    } cases[] = {{0, 0}, {5, 0}, {6, 0}, {7, 1}, {8, 2}, {9, 3}};
    for (const auto& c : cases) {
        Engine::QualitySettings::SetQualityLevel(c.level);
        EXPECT_EQ(QualityManager::QualityLvl(), c.tier) << "engine level " << c.level;
    }
}

TEST_F(HitEffectsTest, AtTheLowestTierHitsShowNoBloodButSparksStill) {
    auto* blood = MakeEffect<BloodHitEffect>("Blood");
    auto* sparks = MakeEffect<SparksHitEffect>("Sparks");
    ASSERT_EQ(BloodHitEffect::Instance(), blood);
    ASSERT_EQ(SparksHitEffect::Instance(), sparks);
    // Confirms that the component found the child emitter by itself, before the checks below index
    // into the list.
    ASSERT_EQ(blood->emmiters.size(), 1u);
    HitEntity* pedestrian = MakeEntity(HitEffectType::Blood);
    HitEntity* car = MakeEntity(HitEffectType::Sparks);

    // Level 6 is the highest that still maps to tier 0, and level 7 further down is the first with
    // blood, so the two halves test both sides of the limit.
    Engine::QualitySettings::SetQualityLevel(6);
    pedestrian->OnHit(HitEntity::DamageType::Bullet, nullptr, 5, {3, 1, 0}, {0, 0, 1}, 0);
    car->OnHit(HitEntity::DamageType::Bullet, nullptr, 5, {-2, 1, 4}, {0, 0, 1}, 0);
    EXPECT_EQ(blood->emmiters[0]->particleCount(), 0);
    EXPECT_TRUE(blood->transform()->position().Equals(Vector3::zero)) << "the blood does not even move";
    EXPECT_GT(sparks->emmiters[0]->particleCount(), 0);
    EXPECT_TRUE(sparks->transform()->position().Equals({-2, 1, 4}));
    EXPECT_TRUE(AllNear(*sparks->emmiters[0].Get(), {-2, 1, 4}));

    Engine::QualitySettings::SetQualityLevel(7);
    pedestrian->OnHit(HitEntity::DamageType::Bullet, nullptr, 5, {3, 1, 0}, {0, 0, 1}, 0);
    EXPECT_EQ(blood->emmiters[0]->particleCount(), blood->ParticlesPerHit);
    EXPECT_TRUE(AllNear(*blood->emmiters[0].Get(), {3, 1, 0}));
}

TEST_F(HitEffectsTest, WithoutTemplatesASecondHitMovesTheBurstAwayFromTheFirst) {
    auto* blood = MakeEffect<BloodHitEffect>("Blood");
    // Both hits come without a frame between them, so the first burst is still fully alive when
    // the second arrives. Keeping both would give twice ParticlesPerHit.
    blood->Emit({1, 0, 0});
    blood->Emit({0, 0, 5});
    ParticleSystem* emitter = blood->emmiters[0].Get();
    EXPECT_EQ(emitter->particleCount(), blood->ParticlesPerHit) << "one burst, not two";
    EXPECT_TRUE(AllNear(*emitter, {0, 0, 5}));
    EXPECT_TRUE(emitter->isPlaying());
    EXPECT_TRUE(BloodCopies().empty());
    // The particles live 1 s, so 1.2 s is enough for all of them to go.
    RunFor(1.2);
    EXPECT_EQ(emitter->particleCount(), 0) << "the drops fade";
}

TEST_F(HitEffectsTest, BloodTemplatesGiveEachHitItsOwnPooledCopyForFiveSeconds) {
    const char* names[] = {"BloodA", "BloodB", "BloodC"};
    auto* blood = MakeEffect<BloodHitEffect>("Blood");
    for (const char* name : names) {
        Engine::Templates::Register(name, [](GameObject& root) {
            auto* ps = AddEmitter(&root, "Drops");
            // A copy from the pool has to play by itself, so the settings that AddEmitter switches
            // off are switched on again for these templates.
            ps->main().playOnAwake = true;
            ps->main().startLifetime = 10.0f;  // outlives the copy: what ends it is the return to the pool
            ps->emission().enabled = true;
            ps->emission().rateOverTime = 0.0f;
            ps->emission().bursts = {{0.0f, 8, 1, 0.01f}};
        });
        blood->BloodSFXPrefabs.emplace_back(Engine::Templates::Get(name));
    }
    // The x values differ so that a copy can later be told by its position: x = 1 is the oldest
    // hit and x = 3 the latest.
    const Vector3 points[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    for (const Vector3& point : points) {
        blood->Emit(point);
        RunFor(1.0);
    }
    EXPECT_EQ(blood->emmiters[0]->particleCount(), 0) << "the own emitter is not played";
    EXPECT_TRUE(blood->transform()->position().Equals({3, 0, 0}));
    std::vector<GameObject*> copies = BloodCopies();
    ASSERT_EQ(copies.size(), 3u) << "hits in quick succession do not cut each other short";
    std::set<std::string> positions;
    for (GameObject* copy : copies) {
        // Which template a hit uses is left open, so any of the three is accepted for each copy.
        GameObject* original = pools->PrefabOf(copy);
        EXPECT_TRUE(original == Engine::Templates::Get("BloodA") || original == Engine::Templates::Get("BloodB") ||
                    original == Engine::Templates::Get("BloodC"));
        EXPECT_GT(copy->GetComponentInChildren<ParticleSystem>()->particleCount(), 0);
        positions.insert(std::to_string(copy->transform()->position().x));
    }
    EXPECT_EQ(positions.size(), 3u) << "each copy where its hit landed";

    // The hits came at 0, 1 and 2 s and the loop ended at 3 s. At 5.1 s only the first copy is
    // past its 5 s, so those at x = 2 and x = 3 remain.
    RunFor(2.1);  // 5.1 s after the first hit, 3.1 s after the third
    copies = BloodCopies();
    ASSERT_EQ(copies.size(), 2u) << "the first copy is back in its pool";
    for (GameObject* copy : copies) EXPECT_GT(copy->transform()->position().x, 1.5f);
    // This brings the time to 7.1 s, just past the end of the third copy at 7 s.
    RunFor(2.0);
    EXPECT_TRUE(BloodCopies().empty());
}

TEST_F(HitEffectsTest, ThePlainComponentsShowWhateverTheTier) {
    // Level 0 falls in the lowest tier, where the hits of the test above showed no blood. The
    // plain components have to emit regardless.
    Engine::QualitySettings::SetQualityLevel(0);
    auto* blood = MakeEffect<BloodSFX>("BloodSFX");
    auto* sparks = MakeEffect<SparksSFX>("SparksSFX");
    EXPECT_EQ(BloodSFX::Instance(), blood);
    EXPECT_EQ(SparksSFX::Instance(), sparks);
    blood->Emit({0, 2, 0});
    sparks->Emit({4, 0, 0});
    EXPECT_TRUE(blood->transform()->position().Equals({0, 2, 0}));
    EXPECT_EQ(blood->emmiters[0]->particleCount(), blood->ParticlesPerHit);
    EXPECT_TRUE(AllNear(*sparks->emmiters[0].Get(), {4, 0, 0}));

    // The copies of this template do not play on their own, but BloodCopies asks the pool and not
    // the particle count, so they are still found.
    Engine::Templates::Register("BloodSplash", [](GameObject& root) { AddEmitter(&root, "Drops"); });
    blood->BloodSFXPrefabs.emplace_back(Engine::Templates::Get("BloodSplash"));
    blood->Emit({7, 0, 0});
    ASSERT_EQ(BloodCopies().size(), 1u);
    EXPECT_TRUE(BloodCopies()[0]->transform()->position().Equals({7, 0, 0}));
    RunFor(5.1);
    EXPECT_TRUE(BloodCopies().empty());

    Engine::Object::Destroy(blood->gameObject());
    // The step lets the destruction take effect before the shared instance is read again.
    Step();
    EXPECT_EQ(BloodSFX::Instance(), nullptr);
}
