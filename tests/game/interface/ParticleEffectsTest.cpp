// Particle and projectile components: the mesh morph's triangle wave and its end on the peak, the vertex cloud,
// the shield shots and their ripple, the pooled projectile, the flight effect without a hero, particles started
// on enabling and shrunk away, a video on a mesh; each without its mesh, system, wall or template logs once and
// does nothing.
#include "game/foundation/PoolManager.h"
#include "game/interface/hud/BulletsSpawnSource.h"
#include "game/interface/hud/MagicProjectileScript.h"
#include "game/interface/hud/ParticleMeshAnimator.h"
#include "game/interface/hud/TriggerableVFX.h"
#include "game/interface/quality/EmitOnEnable.h"
#include "game/interface/quality/VideoOnMesh.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/timeline/VideoPlayer.h"

#include <gtest/gtest.h>

#include <memory>

using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Testing::LogCapture;
using Engine::Vector3;
using namespace Game::UI;

namespace {

class ParticleEffectsTest : public Engine::Testing::TestWorld {
protected:
    // The offset goes into the vertices and not into the transform, so it is part of the shape
    // itself. The mesh is copied first, because changing the shared one would move the vertices of
    // anything else that uses it. With a zero offset the cube's own mesh is kept.
    Engine::MeshFilter* MeshAt(const char* name, const Vector3& offset) {
        GameObject* go = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
        go->SetName(name);
        auto* filter = go->GetComponent<Engine::MeshFilter>();
        if (offset != Vector3::zero) {
            auto mesh = std::make_shared<Engine::Mesh>(*filter->sharedMesh());
            std::vector<Vector3> moved = mesh->vertices();
            for (Vector3& v : moved) v += offset;
            mesh->SetVertices(moved);
            filter->SetSharedMesh(mesh);
        }
        return filter;
    }
    // A system that makes nothing by itself and whose particles neither move nor soon die: any
    // particle found in a copy was put there by the component under test, and so was any movement.
    // It is inactive, being just a source for copies.
    ParticleSystem* Template(const char* name) {
        GameObject* go = CreateObject(name);
        auto* system = go->AddComponent<ParticleSystem>();
        system->main().playOnAwake = false;
        system->main().startLifetime = Engine::MinMaxCurve(50.0f);
        system->main().startSpeed = Engine::MinMaxCurve(0.0f);
        system->emission().enabled = false;
        go->SetActive(false);
        return system;
    }
    // The colour channel is a byte, so dividing by 255 gives 0 to 1. It reads the first particle,
    // so the system must hold at least one.
    static float Alpha(const ParticleSystem* system) { return system->particles().front().startColor.a / 255.0f; }
};

// A step of 0.3 s never lands on the 2 s peak: faded near it, back in view near 4 s. A step of 0.25 s lands on
// it: the start cloud is destroyed there and the morph ends.
TEST_F(ParticleEffectsTest, TheMeshMorphRisesAndFallsOnItsTriangleWaveUntilAFrameLandsOnThePeak) {
    GameObject* go = CreateObject("Morph");
    go->SetActive(false);
    auto* morph = go->AddComponent<ParticleMeshAnimator>();
    morph->startMesh = MeshAt("From", Vector3::zero);
    // The end shape is the start shape raised by 10, so a particle's height tells how far the
    // morph has come.
    morph->endMesh = MeshAt("To", {0, 10, 0});
    morph->particleSystemPrefab = Template("Cloud");
    morph->numParticles = 30;
    go->SetActive(true);
    Step();
    ASSERT_NE(morph->startParticleSystem.Get(), nullptr);
    ASSERT_NE(morph->endParticleSystem.Get(), nullptr);
    EXPECT_EQ(morph->startParticleSystem->particleCount(), 30);
    EXPECT_EQ(Alpha(morph->endParticleSystem.Get()), 0.0f) << "the end cloud only holds the targets";
    // The opening step of 0.02 s and three frames of 0.3 s. The start cloud fades evenly to
    // nothing at 2 s, so its alpha here is about 1 - 0.92 / 2 = 0.54.
    RunFor(0.9, 0.3);  // t = 0.92
    const float mid = Alpha(morph->startParticleSystem.Get());
    EXPECT_GT(mid, 0.4f);
    EXPECT_LT(mid, 0.7f);
    // By the same rule alpha is about 1 - 1.82 / 2 = 0.09, and the particles have made 91 per cent
    // of the way up.
    RunFor(0.9, 0.3);  // t = 1.82
    EXPECT_LT(Alpha(morph->startParticleSystem.Get()), 0.15f);
    EXPECT_GT(morph->startParticleSystem->particles().front().position.y, 9.0f) << "almost on the end shape";
    // The frames go from 1.82 straight to 2.12, stepping over the peak, so the wave turns back. At
    // 3.92 alpha is about 0.96. The frame length matters here: another one could land on the peak
    // and end the morph.
    RunFor(2.1, 0.3);  // t = 3.92, no frame on 2.0
    ASSERT_NE(morph->startParticleSystem.Get(), nullptr) << "no frame on the peak";
    EXPECT_GT(Alpha(morph->startParticleSystem.Get()), 0.9f) << "visible again";
}

TEST_F(ParticleEffectsTest, TheMeshMorphEndsOnAFrameThatLandsOnThePeak) {
    GameObject* go = CreateObject("Morph");
    go->SetActive(false);
    auto* morph = go->AddComponent<ParticleMeshAnimator>();
    morph->startMesh = MeshAt("From", Vector3::zero);
    morph->endMesh = MeshAt("To", {0, 10, 0});
    morph->particleSystemPrefab = Template("Cloud");
    go->SetActive(true);
    // Seven frames of 0.25 s. That length is exact in binary, so the sum reaches 2.0 without
    // rounding, which the end on the peak depends on.
    RunFor(1.75, 0.25);
    ASSERT_NE(morph->startParticleSystem.Get(), nullptr);
    Frame(0.25);  // t = 2.0
    EXPECT_EQ(morph->startParticleSystem.Get(), nullptr) << "destroyed on the peak";
    // This runs to 4 s, where a wave still going would have brought the cloud back into view.
    RunFor(2.0, 0.25);
    EXPECT_EQ(morph->startParticleSystem.Get(), nullptr) << "and the morph is over";
}

TEST_F(ParticleEffectsTest, AMorphOrCloudWithoutItsMeshOrSystemLogsOnceAndDoesNothing) {
    LogCapture log;
    // Each component lacks exactly one thing, the morph its end mesh and the cloud its particle
    // system, so one missing part must be enough to hold it back.
    auto* morph = CreateObject("Morph")->AddComponent<ParticleMeshAnimator>();
    morph->startMesh = MeshAt("From", Vector3::zero);
    morph->particleSystemPrefab = Template("Cloud");
    auto* cloud = CreateObject("Cloud")->AddComponent<VertexParticleGenerator>();
    cloud->meshFilter = MeshAt("Mesh", Vector3::zero);
    // Half a second covers many updates, so a message repeated on every update would push the
    // counts below past 1.
    RunFor(0.5);
    EXPECT_EQ(morph->startParticleSystem.Get(), nullptr);
    EXPECT_EQ(log.Count("the mesh morph needs", Engine::LogLevel::Error), 1);
    EXPECT_EQ(log.Count("the vertex cloud needs", Engine::LogLevel::Error), 1);
}

TEST_F(ParticleEffectsTest, TheVertexCloudPutsOneLongLivedParticleOnEachVertexAndRisesAMetreASecond) {
    Engine::MeshFilter* mesh = MeshAt("Mesh", Vector3::zero);
    // The mesh stands at x = 5 while the generator stays at the origin, so the x check below can
    // tell which of the two transforms places the particles.
    mesh->transform()->SetPosition({5, 0, 0});
    GameObject* go = CreateObject("Cloud");
    go->SetActive(false);
    auto* cloud = go->AddComponent<VertexParticleGenerator>();
    cloud->meshFilter = mesh;
    cloud->particleSystemG = go->AddComponent<ParticleSystem>();
    // With emission off, the particle count can be compared exactly with the vertex count.
    cloud->particleSystemG->emission().enabled = false;
    cloud->size = 0.3f;
    go->SetActive(true);
    Step();
    const std::size_t n = mesh->sharedMesh()->vertices().size();
    EXPECT_EQ(cloud->particleCount, static_cast<int>(n));
    ASSERT_EQ(cloud->particles.size(), n);
    // Taken after the first step as the base for the rise, so movement during that step does not
    // count.
    const float y0 = cloud->particles.front().position.y;
    EXPECT_NEAR(cloud->particles.front().position.x, 5.0f + mesh->sharedMesh()->vertices().front().x, 0.01f) << "world position";
    EXPECT_FLOAT_EQ(cloud->particles.front().startLifetime, 100.0f);
    EXPECT_FLOAT_EQ(cloud->particles.front().startSize, 0.3f);
    RunFor(2.0);
    // Two seconds at a metre a second. The height is read from the system itself, so the moved
    // particles must have been handed back to it, not just changed in the component's own list.
    EXPECT_NEAR(cloud->particleSystemG->particles().front().position.y - y0, 2.0f, 0.05f);
    EXPECT_EQ(cloud->particleSystemG->particleCount(), static_cast<int>(n));
}

TEST_F(ParticleEffectsTest, TheShieldTakesFiftyShotsAndEachRippleDiesInHalfASecond) {
    GameObject* wall = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    wall->transform()->SetPosition({0, 0, 10});
    // The wall is 1 deep around z = 10, so its near face is at z = 9.5, which is -0.5 in the
    // wall's own space. The impact check below expects that local value.
    wall->transform()->SetLocalScale({20, 20, 1});
    wall->AddComponent<Engine::BoxCollider>();
    GameObject* box = CreateObject("Box");
    box->transform()->SetLocalScale({2, 2, 2});
    GameObject* impact = CreateObject("Impact");
    impact->SetActive(false);
    GameObject* go = CreateObject("Shots");
    go->SetActive(false);
    auto* shots = go->AddComponent<BulletsSpawnSource>();
    shots->cubeTransform = box->transform();
    shots->forceShieldWall = wall->transform();
    shots->bulletEffect = impact;
    shots->wallShaderHitting = true;
    go->SetActive(true);
    // Counts copies by the suffix that cloning adds, so the original "Impact" is left out. The
    // count is a running total as long as impacts are not removed, and the last check relies on
    // that.
    const auto impacts = [] {
        int n = 0;
        for (auto* t : Engine::FindObjectsOfType<Engine::Transform>(true)) n += t->gameObject()->name() == "Impact(Clone)";
        return n;
    };
    RunFor(0.08);
    EXPECT_EQ(impacts(), 0);
    RunFor(0.04);
    EXPECT_EQ(impacts(), 1) << "the first after 0.1 s";
    ASSERT_NE(shots->forceShieldMat, nullptr);
    // The shots must write to the very material the wall's renderer draws with, or the ripple
    // would never be seen.
    EXPECT_EQ(shots->forceShieldMat, wall->GetComponent<Engine::MeshRenderer>()->sharedMaterial()) << "the wall's own instance";
    const Engine::Vector4 at = shots->forceShieldMat->GetVector("_HitPosition");
    EXPECT_NEAR(at.z, -0.5f, 0.01f) << "on the wall's near face, in its own space";
    EXPECT_FLOAT_EQ(at.w, 0.0f);
    // About 0.02 s after the hit the value is still high; it runs down to 0 in half a second,
    // which is checked after the last shot.
    EXPECT_GT(shots->forceShieldMat->GetFloat("_HitTime"), 400.0f);
    // Now at 4.96 s. Shots come at 0.1, 0.2 and so on, so the 49th fell at 4.9 and the 50th is due
    // at 5.0.
    RunFor(4.84);
    EXPECT_EQ(impacts(), 49);
    RunFor(0.1);
    EXPECT_EQ(impacts(), 50) << "the last after 5 s";
    // At 5.58 s the last ripple is 0.58 s old, beyond its half second, and must read exactly 0 and
    // not a negative rest.
    RunFor(0.52);
    EXPECT_FLOAT_EQ(shots->forceShieldMat->GetFloat("_HitTime"), 0.0f);
    RunFor(2.0);
    EXPECT_EQ(impacts(), 50) << "no more";
}

TEST_F(ParticleEffectsTest, ShieldShotsWithoutTheirWallBoxOrEffectLogOnceAndFireNothing) {
    LogCapture log;
    auto* shots = CreateObject("Shots")->AddComponent<BulletsSpawnSource>();
    // The box is given while wall and effect are missing. The material staying null shows that the
    // component gave up before it touched any wall.
    shots->cubeTransform = CreateObject("Box")->transform();
    RunFor(1.0);
    EXPECT_EQ(log.Count("the shield shots need", Engine::LogLevel::Error), 1);
    EXPECT_EQ(shots->forceShieldMat, nullptr);
}

TEST_F(ParticleEffectsTest, TheProjectileCarriesAPooledTrailAndGoesBackToItsPoolAfterThreeSeconds) {
    auto* pools = CreateObject("Pools")->AddComponent<Game::GlobalComponent::PoolManager>();
    GameObject* trail = CreateObject("Trail");
    trail->SetActive(false);
    GameObject* original = CreateObject("Projectile");
    original->SetActive(false);
    auto* templateBody = original->AddComponent<Engine::RigidBody>();
    templateBody->SetUseGravity(false);
    // The template is kinematic, so the check after the first step shows that launching sets the
    // body free, and the last checks show that going back restores it.
    templateBody->SetIsKinematic(true);
    original->AddComponent<MagicProjectileScript>()->projectileParticle = trail;
    // A place away from the origin, so the zero position at the end must come from the return to
    // the pool.
    GameObject* go = pools->GetFromPool(original, {3, 4, 5});
    ASSERT_NE(go, nullptr);
    auto* body = go->GetComponent<Engine::RigidBody>();
    auto* projectile = go->GetComponent<MagicProjectileScript>();
    Step();
    EXPECT_FALSE(body->isKinematic());
    ASSERT_NE(projectile->projectileParticle.Get(), nullptr);
    // The field starts as the template and is overwritten with the instance in use. The next check
    // wants that instance under the projectile, so that it travels along.
    EXPECT_NE(projectile->projectileParticle.Get(), trail) << "a copy from the pool";
    EXPECT_EQ(projectile->projectileParticle->transform()->parent(), go->transform());
    // With the first step this is 2.92 s, just short of the three seconds; the next 0.2 s crosses
    // them.
    RunFor(2.9);
    EXPECT_TRUE(go->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(go->activeSelf()) << "back in the pool";
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(go->transform()->position(), Vector3::zero);
}

TEST_F(ParticleEffectsTest, AProjectileWithoutATrailTemplateLogsOnceAndStillFlies) {
    LogCapture log;
    GameObject* go = CreateObject("Projectile");
    go->AddComponent<MagicProjectileScript>();
    // There is no pool manager in this test either, and the projectile must still be switched off
    // when its time is up.
    RunFor(3.1);
    EXPECT_EQ(log.Count("has no trail effect template", Engine::LogLevel::Error), 1);
    EXPECT_FALSE(go->activeSelf()) << "its time still ends it";
}

TEST_F(ParticleEffectsTest, AFlightEffectWithoutAPlayerManagerSaysSoWhenItGoes) {
    LogCapture log;
    GameObject* go = CreateObject("Flight");
    auto* effect = go->AddComponent<VFXTriggerableOnFly>();
    effect->ParticleSystems.push_back(go->AddComponent<ParticleSystem>());
    Step();
    // Destroys within the call, so the message is there to count without another step. The world
    // holds no player manager, which is the case being tested.
    Engine::Object::DestroyImmediate(go);
    EXPECT_EQ(log.Count("PlayerManager.Instance not found", Engine::LogLevel::Error), 1);
}

TEST_F(ParticleEffectsTest, EmitOnEnableStartsTheSystemAndItsChildrenAtEachShowing) {
    GameObject* go = CreateObject("Burst");
    go->SetActive(false);
    auto* system = go->AddComponent<ParticleSystem>();
    // Neither system may start by itself, otherwise isPlaying would prove nothing about the
    // component.
    system->main().playOnAwake = false;
    GameObject* child = CreateObject("Sparks");
    child->transform()->SetParent(go->transform(), false);
    auto* sparks = child->AddComponent<ParticleSystem>();
    sparks->main().playOnAwake = false;
    auto* emit = go->AddComponent<Game::Particles::EmitOnEnable>();
    go->SetActive(true);
    EXPECT_TRUE(system->isPlaying());
    // Both are stopped by hand, so that playing again can come from nothing but the second
    // enabling.
    system->Stop();
    sparks->Stop();
    // This time the component is toggled and not its object: enabling it alone must be enough to
    // start the systems.
    emit->SetEnabled(false);
    emit->SetEnabled(true);
    EXPECT_TRUE(system->isPlaying()) << "again at the next enabling";
    EXPECT_TRUE(sparks->isPlaying()) << "with its children";

    LogCapture log;
    GameObject* bare = CreateObject("Bare");
    bare->AddComponent<Game::Particles::EmitOnEnable>();
    bare->SetActive(false);
    bare->SetActive(true);
    // At least one and not exactly one, since adding the component to an active object may already
    // count as an enabling before the toggle below it does.
    EXPECT_GE(log.Count("EmitOnEnable", Engine::LogLevel::Warning), 1);
}

TEST_F(ParticleEffectsTest, FadeOutParticlesShrinksTheStartSizeToNothingInASecondAfterItsDelay) {
    for (const float delay : {0.0f, 0.5f}) {
        SCOPED_TRACE(delay);
        GameObject* go = CreateObject("Smoke");
        go->SetActive(false);
        auto* system = go->AddComponent<ParticleSystem>();
        system->main().startSize = Engine::MinMaxCurve(2.0f);
        auto* fade = go->AddComponent<Game::Particles::FadeOutParticles>();
        fade->DelayBeforeFade = delay;
        go->SetActive(true);
        // Despite its name the field holds the start size found at showing, the 2.0 set above, and
        // not an emission rate.
        EXPECT_FLOAT_EQ(fade->maxEmission, 2.0f);
        // Half a second into the one-second fade the size is 2.0 * 0.5 = 1.0, whatever the delay
        // was.
        RunFor(delay + 0.5);
        EXPECT_NEAR(system->main().startSize.constant(), 1.0f, 0.1f) << "half way";
        RunFor(0.6);
        EXPECT_FLOAT_EQ(system->main().startSize.constant(), 0.0f);
        // Well past the end the size must stay at 0 and not run on below it.
        RunFor(0.5);
        EXPECT_FLOAT_EQ(system->main().startSize.constant(), 0.0f) << "stays there";
        // The size is 0 at this point, so the component has to keep the original 2.0; taking the
        // current size at each showing would leave the smoke invisible.
        go->SetActive(false);
        go->SetActive(true);
        EXPECT_FLOAT_EQ(system->main().startSize.constant(), 2.0f) << "each showing starts at its own size";
    }
    // A random size between two keeps its range as it shrinks.
    GameObject* go = CreateObject("Dust");
    go->SetActive(false);
    auto* system = go->AddComponent<ParticleSystem>();
    // Both ends shrink by the same factor: after half a second 1 to 2 has become 0.5 to 1. The
    // mode must stay TwoConstants, or the sizes would lose their spread.
    system->main().startSize = Engine::MinMaxCurve(1.0f, 2.0f);
    go->AddComponent<Game::Particles::FadeOutParticles>();
    go->SetActive(true);
    RunFor(0.5);
    EXPECT_NEAR(system->main().startSize.constantMin, 0.5f, 0.05f);
    EXPECT_NEAR(system->main().startSize.constantMax, 1.0f, 0.1f);
    EXPECT_EQ(system->main().startSize.mode, Engine::ParticleSystemCurveMode::TwoConstants);
}

TEST_F(ParticleEffectsTest, AVideoOnAMeshShowsThePlayersPictureAsTheMaterialsTexture) {
    GameObject* screen = Engine::CreatePrimitive(Engine::PrimitiveType::Quad);
    auto* player = screen->AddComponent<Engine::VideoPlayer>();
    auto* video = screen->AddComponent<VideoOnMesh>();
    video->videoClip = Engine::VideoClip::Create("Billboard", 5.0);
    video->videoPlayer = player;
    // The renderer's own instance, so the picture is set on this screen and not on a material that
    // others share.
    video->meshMaterial = screen->GetComponent<Engine::MeshRenderer>()->material();
    Step();
    EXPECT_EQ(player->clip(), video->videoClip);
    EXPECT_TRUE(player->isPlaying());
    ASSERT_NE(player->texture(), nullptr);
    // The same texture object is expected, not a copy, so new frames drawn by the player appear on
    // the mesh without another assignment.
    EXPECT_EQ(video->meshMaterial->mainTexture(), player->texture());

    LogCapture log;
    CreateObject("Nothing")->AddComponent<VideoOnMesh>();
    Step();
    EXPECT_EQ(log.Count("needs a video player and a material", Engine::LogLevel::Error), 1);
}

}  // namespace
