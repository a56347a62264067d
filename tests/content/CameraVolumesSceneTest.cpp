// "GamePlay" through the camera's effects and volumes: the rig's trigger sphere and its tuned spring effects,
// a park volume that stands the camera back while the hero is in the park, and the glass pavilions of
// the starting plaza fading together when one stands between the camera and the hero (drawn:
// camera_pavilion.png is kept in the test's working directory).
#include "content/ContentRegistry.h"
#include "content/ProjectSettings.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/camera/CameraVolumes.h"

#include "tests/content/DrawnFrames.h"
#include "tests/support/TestWorld.h"

#include "game/camera/CameraEvent2.h"
#include "game/camera/CameraManager.h"
#include "game/camera/Config.h"
#include "game/camera/EffectManager.h"
#include "game/camera/ExplosionCFX.h"
#include "game/camera/Fall.h"
#include "game/camera/Stomp.h"
#include "game/camera/ThirdPersonCameraModeBIG.h"
#include "game/camera/TransparencyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Engine::GameObject;
using Engine::Vector3;
namespace Fx = Game::Character::CameraEffects;
using Game::Character::TransparencyManager;

namespace {

// Loads the city once per test and moves the hero about in it, then checks what the camera does in
// answer. Place puts the hero down and resets the camera mode; the test then runs time, so that
// volumes and fades can take effect, and reads the configured distance, the camera's real place or
// a pavilion's alpha. SetUp looks up the manager, the hero and the volumes' parent, and the
// helpers rely on all three being there.
class CameraVolumesScene : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        Engine::SceneManager::RegisterSceneInSteps("GamePlayCameraVolumes",
                                                   [] { return Content::MakeGamePlaySteps({"traffic", "navigation"}); });
        Engine::SceneManager::LoadSceneImmediate("GamePlayCameraVolumes");
        manager = Game::Character::CameraManager::Instance();
        ASSERT_NE(manager, nullptr);
        target = GameObject::Find("Hero");
        ASSERT_NE(target, nullptr);
        volumes = GameObject::Find("CameraVolumes");
        ASSERT_NE(volumes, nullptr);
        // Half a second of steps goes by before a test takes its first readings from the camera.
        RunFor(0.5);
    }
    void TearDown() override {
        TestWorld::TearDown();
        // The navigation registrations are static and outlive the world, so they are cleared by
        // hand once the world is down; otherwise this city's would reach the next test.
        Engine::NavMesh::ClearRegistrations();
    }
    Engine::Transform* cam() const { return manager->ViewCamera->transform(); }
    Game::Character::Config::Config* config() const { return manager->currMode->Configuration(); }
    // The distance configured for the mode's current set, not the one measured in the scene. A
    // volume that switches the set shows here at once, while the camera itself may still be on its
    // way.
    float Distance() const { return config()->GetFloat(config()->GetCurrentMode(), "Distance"); }
    // The hero put down at `at` facing `facing`, the camera reset behind it.
    void Place(const Vector3& at, const Vector3& facing = Vector3::forward) {
        target->transform()->SetPosition(at);
        target->transform()->SetRotation(Engine::Quaternion::LookRotation(facing));
        // Reset comes after the move and the turn, since the mode has to start again from the new
        // place and facing.
        manager->currMode->Reset();
    }
    // Looks only at the direct children of the volumes' parent and compares names exactly. Height
    // counts in the distance, the earlier child wins a tie, and the result is null when no child
    // has the name.
    GameObject* Nearest(const char* name, const Vector3& to) const {
        GameObject* best = nullptr;
        for (int i = 0; i < volumes->transform()->childCount(); ++i) {
            GameObject* child = volumes->transform()->GetChild(i)->gameObject();
            if (child->name() != name) continue;
            if (!best || Vector3::Distance(child->transform()->position(), to) <
                             Vector3::Distance(best->transform()->position(), to))
                best = child;
        }
        return best;
    }

    Game::Character::CameraManager* manager = nullptr;
    GameObject* target = nullptr;
    GameObject* volumes = nullptr;
};

}  // namespace

TEST_F(CameraVolumesScene, TheRigCarriesTheTriggerSphereAndTunedSpringEffects) {
    GameObject* trigger = GameObject::Find("GameCamera/CameraRig/MainCamera/CameraTrigger");
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->layer(), Content::ProjectSettings::Layer("CameraTrigger"));
    EXPECT_NE(trigger->GetComponent<Game::Character::CameraTrigger>(), nullptr);
    ASSERT_NE(trigger->GetComponent<Engine::RigidBody>(), nullptr);
    EXPECT_TRUE(trigger->GetComponent<Engine::RigidBody>()->isKinematic());
    EXPECT_TRUE(trigger->GetComponent<Engine::SphereCollider>()->isTrigger());

    // Under the effects, the trauma shake that blasts and blows feed.
    auto* trauma = manager->ViewCamera->gameObject()->GetComponent<Engine::CameraShake>();
    ASSERT_NE(trauma, nullptr);
    EXPECT_TRUE(trauma->listenToImpulses());
    auto* blow = CreateObject("Blow")->AddComponent<Engine::CameraShakeImpulseSource>();
    // A blow 2 m from the camera must lift the trauma above 0.5. It has to be back at zero before
    // the springs are measured below, or the shake would be counted as their movement.
    blow->GenerateImpulseAt(cam()->position() + Vector3(2, 0, 0));
    EXPECT_GT(trauma->trauma(), 0.5f);
    RunFor(1.5);
    EXPECT_FLOAT_EQ(trauma->trauma(), 0.0f);

    // Each tuned spring plays (a positive mass), moves the camera off the mode's place and lets it go again.
    auto* fall = Fx::EffectManager::Create<Fx::Fall>();
    // Nobody falls in this test, so the impact speed is given by hand before the effect plays.
    fall->ImpactVelocity = 15.0f;
    Fx::SpringEffect* springs[] = {fall, Fx::EffectManager::Create<Fx::Stomp>(), Fx::EffectManager::Create<Fx::ExplosionCFX>()};
    for (Fx::SpringEffect* effect : springs) {
        ASSERT_GT(effect->Mass, 0.0f) << effect->typeName();
        // Only the blast needs a place. It is set when its turn comes, 6 m from where the camera
        // is then, as the effects before it have moved the camera.
        if (auto* blast = dynamic_cast<Fx::ExplosionCFX*>(effect)) blast->position = cam()->position() + Vector3(6, 0, 0);
        // Rest is taken relative to the hero, so a movement of the hero that carries the camera
        // along does not count as the effect's.
        const float rest = cam()->position().y - target->transform()->position().y;
        const Vector3 restXZ(cam()->position().x - target->transform()->position().x, 0,
                             cam()->position().z - target->transform()->position().z);
        effect->Play();
        ASSERT_TRUE(effect->Playing()) << effect->typeName();
        float moved = 0.0f;
        while (effect->Playing()) {
            Step();
            const Vector3 p = cam()->position() - target->transform()->position();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
            // Keeps the larger of the vertical and the horizontal offset, not their sum: 0.3 m up
            // with 0.4 m sideways counts as 0.4.
            moved = std::max(moved, std::max(std::fabs(p.y - rest), (Vector3(p.x, 0, p.z) - restXZ).magnitude()));
        }
        EXPECT_GT(moved, 0.1f) << effect->typeName();
        EXPECT_LT(moved, 2.0f) << effect->typeName();
        // Gives the camera time to come back before the next effect's rest position is read.
        RunFor(0.5);
    }
}

TEST_F(CameraVolumesScene, InAParkTheCameraStandsBackAndComesInAgainOnLeaving) {
    const Vector3 start = target->transform()->position();
    GameObject* park = Nearest("ParkCameraVolume", start);
    ASSERT_NE(park, nullptr);
    const float usual = Distance();
    // If the usual distance were already as long as the park's, the checks below could pass
    // without any volume at work.
    ASSERT_LT(usual, Content::CameraVolumes::ParkDistance);
    Vector3 inPark = park->transform()->position();
    // Only the park's place on the map is wanted; the height stays that of the start, where the
    // hero is known to stand.
    inPark.y = start.y;
    Place(inPark);
    RunFor(1.5);
    EXPECT_FLOAT_EQ(Distance(), Content::CameraVolumes::ParkDistance);
    // The line above checks the setting; this one checks that the camera has really moved out to
    // it.
    EXPECT_NEAR(Vector3::Distance(cam()->position(), manager->currMode->cameraTarget), Content::CameraVolumes::ParkDistance,
                0.3f);
    Place(start);
    RunFor(1.5);
    EXPECT_FLOAT_EQ(Distance(), usual);
}

TEST_F(CameraVolumesScene, ThePavilionsFadeTogetherWhileOneHidesTheHero) {
    const Vector3 start = target->transform()->position();
    GameObject* pavilion = Nearest("GlassPavilion", start);
    GameObject* other = nullptr;
    // Finds a second pavilion, whichever comes first, to show that the fade reaches one that the
    // hero is not standing at.
    for (int i = 0; i < volumes->transform()->childCount() && !other; ++i) {
        GameObject* child = volumes->transform()->GetChild(i)->gameObject();
        if (child->name() == "GlassPavilion" && child != pavilion) other = child;
    }
    ASSERT_NE(pavilion, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(pavilion->CompareTag("CameraTransparent"));
    // The hero just in front of the pavilion, looking away from it: the camera behind stands in the glass.
    Vector3 front = pavilion->transform()->position() + Vector3(0, 0, 1.6f);
    front.y = start.y;
    Place(front);
    RunFor(1.0);
    // The hero stands 1.6 m in front of the pavilion's centre and the camera must be over 0.7 m
    // behind it, so more than 2.3 m lie between them along z. A camera stopped by the glass would
    // stand closer.
    EXPECT_LT(cam()->position().z, pavilion->transform()->position().z - 0.7f) << "the camera is not stopped by it";
    const float faded = TransparencyManager::GetAlpha(pavilion);
    EXPECT_NEAR(faded, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(TransparencyManager::GetAlpha(other), faded) << "one glass for all";
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));  // only now: drawing the city every frame is slow
    std::string path;
    const auto image = DrawnFrames::Capture("camera_pavilion.png", [this] { Step(); }, &path);
    ASSERT_TRUE(image.has_value());
    // The hero's red shirt shows through the glass (tinted by it), in the lower middle of the view.
    long red = 0;
    for (int y = 300; y < 720; ++y)
        for (int x = 480; x < 800; ++x) {
            // Pixels lie row by row: in a 1280 wide image, x 480 on row 300 is index 300 * 1280 +
            // 480 = 384480.
            const auto& p = image->pixels[static_cast<std::size_t>(y * image->width + x)];
            // Red must lead both other channels, so grey and white do not count: (150, 100, 120)
            // is red, while (150, 100, 130) is not, as 150 is below 130 + 25.
            red += p[0] > 120 && p[0] > p[1] + 40 && p[0] > p[2] + 25 ? 1 : 0;
        }
    EXPECT_GT(red, 500) << path;
    // Closed before time runs on, so the two seconds below are stepped without drawing the city.
    Engine::Window::Close();

    Place(start);
    RunFor(2.0);
    // Once nothing hides the hero, the alpha must be fully back at 1 and the pavilion dropped from
    // the manager, not merely on its way there.
    EXPECT_FLOAT_EQ(TransparencyManager::GetAlpha(pavilion), 1.0f);
    EXPECT_FALSE(TransparencyManager::Instance()->IsRegistered(pavilion));
}
