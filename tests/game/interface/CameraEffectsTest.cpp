// The camera effects: the underwater look (0.1 m below the surface, the fog pushed out after the water), the speed
// lines that move toward the camera with the hero's speed, per-layer culling distances, and the crosshatch filter.
#include "tests/game/interface/QualityWorld.h"

#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/interface/quality/LayerCullingScript.h"
#include "game/interface/quality/PostEffectDrawingCrosshatch.h"
#include "game/interface/quality/QualityManager.h"
#include "game/interface/quality/SpeedEffect.h"
#include "game/interface/quality/UnderwaterEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Game::GlobalComponent::LayerCullingScript;
using Game::GlobalComponent::SpeedEffect;
using Game::GlobalComponent::UnderwaterEffect;
using Game::GlobalComponent::Quality::QualityManager;
using Game::PostEffect::PostEffectDrawingCrosshatch;

namespace {

class CameraWorld : public QualityTesting::QualityWorld {
protected:
    // The tag tells this camera apart from an additional one: the culling test below makes a
    // second camera without it and expects the component to pick the tagged one.
    Engine::Camera* MakeCamera(const Engine::Vector3& at) {
        Engine::GameObject* object = CreateObject("MainCamera");
        object->SetTag("MainCamera");
        object->transform()->SetPosition(at);
        return object->AddComponent<Engine::Camera>();
    }
};

}  // namespace

class UnderwaterEffectTest : public CameraWorld {
protected:
    // The scene's fog colour is set before the effect exists, because the effect has to give that
    // same colour back after the water. The camera stands at height 2, so a surface at 2.05 puts
    // it 0.05 m under and one at 2.1 puts it 0.1 m under.
    void SetUp() override {
        CameraWorld::SetUp();
        Engine::RenderSettings::SetFogColor({0.6f, 0.7f, 0.8f, 1.0f});
        camera = MakeCamera({0, 2.0f, 0});
        effect = CreateWith<UnderwaterEffect>("Underwater");
        effect->FogColor = {0.0f, 0.2f, 0.3f, 1.0f};
        effect->afterWaterCamFlags = Engine::CameraClearFlags::Skybox;
    }
    // The sensor writes the surface every physics step while the hero is in or above the water.
    void Surface(float height) {
        // One write lasts for one step: the effect sets the depth back to NoWater once it has used
        // it, so a test that wants to stay under water must call this again for each frame.
        effect->SetDepth(height);
        Step();
    }
    Engine::Camera* camera = nullptr;
    UnderwaterEffect* effect = nullptr;
};

TEST_F(UnderwaterEffectTest, TheLookComesOnOnlyATenthOfAMetreUnderTheSurface) {
    EXPECT_EQ(UnderwaterEffect::Instance(), effect);
    Surface(2.05f);
    EXPECT_FALSE(effect->effectEnabled) << "0.05 m under";
    EXPECT_FLOAT_EQ(effect->depth, UnderwaterEffect::NoWater) << "reset until written again";
    // The limit itself counts as under water: 2.1 - 2.0 is just the 0.1 m that switches the look
    // on.
    Surface(2.1f);
    EXPECT_TRUE(effect->effectEnabled) << "0.1 m under";
    EXPECT_FLOAT_EQ(Engine::RenderSettings::fogStartDistance(), 10.0f);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::fogEndDistance(), 20.0f);
    EXPECT_EQ(Engine::RenderSettings::fogColor(), effect->FogColor);
    EXPECT_EQ(camera->clearFlags(), Engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->backgroundColor(), effect->FogColor);
}

TEST_F(UnderwaterEffectTest, AfterTheWaterTheFogEndsAt500UntilTheQualityManagerSetsItAgain) {
    QualityManager::SetQuality(8, 170, true);
    Surface(5.0f);
    ASSERT_TRUE(effect->effectEnabled);
    camera->transform()->SetPosition({0, 6.0f, 0});  // out of the water
    // No depth is written before this step, so the effect finds NoWater from the last reset as
    // well as a camera at 6, above the old surface at 5. Either way the look has to go off.
    Step();
    EXPECT_FALSE(effect->effectEnabled);
    EXPECT_EQ(Engine::RenderSettings::fogColor(), Engine::Color(0.6f, 0.7f, 0.8f, 1.0f)) << "the scene's own colour";
    EXPECT_TRUE(Engine::RenderSettings::fog()) << "the quality's fog is on at level 8";
    EXPECT_FLOAT_EQ(Engine::RenderSettings::fogStartDistance(), 200.0f);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::fogEndDistance(), 500.0f) << "not 170";
    EXPECT_EQ(camera->clearFlags(), Engine::CameraClearFlags::Skybox);
    // Leaving the water does not ask the quality manager for its distance, so 500 stands until a
    // call like this one applies the stored 170 again.
    QualityManager::ChangeFog(false);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::fogEndDistance(), 170.0f);
}

TEST_F(UnderwaterEffectTest, WithoutACameraNothingChangesAndTheDepthStays) {
    Engine::Object::DestroyImmediate(camera->gameObject());
    // The effect may hold its own link to the camera, so that is cleared along with the object.
    // With no camera the step ends before the depth is used up, which is why 50 is still there
    // afterwards instead of NoWater.
    effect->gameCamera = nullptr;
    Surface(50.0f);
    EXPECT_FALSE(effect->effectEnabled);
    EXPECT_FLOAT_EQ(effect->depth, 50.0f);
}

class SpeedEffectTest : public CameraWorld {
protected:
    // The speed travels from the body through the hero's mainRigidbody and the PlayerManager to
    // the effect, so that chain is complete before the effect is added. The holder's x and y are
    // odd values on purpose: a reset to zero would show.
    void SetUp() override {
        CameraWorld::SetUp();
        Engine::GameObject* managers = CreateObject("Managers");
        auto* players = managers->AddComponent<Game::Character::CharacterController::PlayerManager>();
        managers->AddComponent<Game::Character::CharacterController::PlayerInteractionsManager>();
        Engine::GameObject* heroObject = CreateObject("Hero");
        body = heroObject->AddComponent<Engine::RigidBody>();
        // Without gravity and drag the velocity set by Speed is still the same when the effect
        // reads it, so the table's numbers hold.
        body->SetUseGravity(false);
        body->SetDrag(0.0f);
        auto* hero = heroObject->AddComponent<Game::Character::CharacterController::Player>();
        hero->mainRigidbody = body;
        players->Player = hero;
        Engine::Camera* camera = MakeCamera({0, 0, 0});
        Engine::GameObject* holder = CreateObject("SpeedLines", camera->gameObject());
        holder->transform()->SetLocalPosition({0.5f, 0.25f, -8.0f});
        effect = holder->AddComponent<SpeedEffect>();
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject* line = CreateObject("Line" + std::to_string(i), holder);
            line->transform()->SetLocalPosition({static_cast<float>(i), 0, 10});
            effect->lines.emplace_back(line->transform());
        }
    }
    void Speed(float v) {
        body->SetVelocity({v, 0, 0});
        Step();
    }
    float Z() const { return effect->transform()->localPosition().z; }
    Engine::RigidBody* body = nullptr;
    SpeedEffect* effect = nullptr;
};

TEST_F(SpeedEffectTest, TheLinesComeCloserWithTheHerosSpeed) {
    // Between 5 and 20 m/s the holder's z goes linearly from -8 to -4, and outside that range it
    // is clamped. For 12.5 m/s the share is (12.5 - 5) / 15 = 0.5, so z = -8 + 0.5 * 4 = -6. The
    // last case drops from 35 to 3 m/s and expects -8 after a single frame, so the value follows
    // the speed without smoothing.
    const struct {
        float speed;
        float z;
    } cases[] = {{0.0f, -8.0f}, {5.0f, -8.0f}, {12.5f, -6.0f}, {20.0f, -4.0f}, {35.0f, -4.0f}, {3.0f, -8.0f}};
    for (const auto& c : cases) {
        Speed(c.speed);
        EXPECT_NEAR(Z(), c.z, 1e-3f) << c.speed << " m/s";
        EXPECT_FLOAT_EQ(effect->transform()->localPosition().x, 0.5f) << "x and y stay";
        EXPECT_FLOAT_EQ(effect->transform()->localPosition().y, 0.25f);
    }
}

TEST_F(SpeedEffectTest, AtSpeedTheLinesJitterAndTheHolderRollsALittle) {
    Speed(15.0f);
    // Each line starts at a local z of 10 and may stray by 0.5 either way. Only the range is
    // checked, not a position.
    for (const auto& line : effect->lines) {
        EXPECT_GE(line->localPosition().z, 9.5f);
        EXPECT_LE(line->localPosition().z, 10.5f);
    }
    const Engine::Vector3 roll = effect->transform()->localEulerAngles();
    // Euler angles can come back as 0 to 360, so a small negative roll reads as a large one: 359.7
    // becomes 359.7 - 360 = -0.3 before it is compared with the half degree allowed.
    const float z = roll.z > 180.0f ? roll.z - 360.0f : roll.z;
    EXPECT_LE(std::abs(z), 0.5f + 1e-3f);
    EXPECT_NEAR(roll.x, 0.0f, 1e-3f);
    // An inactive body (the hero is a ragdoll) counts as standing still.
    body->gameObject()->SetActive(false);
    Step();
    // The body was last given 15 m/s, which would put z near -5.33, so -8 shows that its velocity
    // is ignored while it is inactive.
    EXPECT_FLOAT_EQ(Z(), -8.0f);
}

class LayerCullingScriptTest : public CameraWorld {};

TEST_F(LayerCullingScriptTest, TheDistancesReachTheMainAndTheAdditionalCameras) {
    Engine::Camera* main = MakeCamera({0, 0, 0});
    auto* extra = CreateObject("FarCamera")->AddComponent<Engine::Camera>();
    Engine::GameObject* object = CreateObject("Culling");
    // The object sleeps while its fields are filled, so the component wakes with the camera list
    // and all 32 distances in place and can hand them on.
    object->SetActive(false);
    auto* culling = object->AddComponent<LayerCullingScript>();
    culling->additionalCameraList = {extra};
    culling->layerDistances.assign(32, 0);
    culling->layerDistances[9] = 60;
    object->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(main->layerCullDistances()[9], 60.0f);
    EXPECT_FLOAT_EQ(extra->layerCullDistances()[9], 60.0f);
    // The test never sets mCamera; the component has found the tagged camera by itself.
    EXPECT_EQ(culling->mCamera.Get(), main);
}

TEST_F(LayerCullingScriptTest, FillingTheArrayFromTheMaskAndItsErrors) {
    Engine::Testing::LogCapture log;
    auto* culling = CreateWith<LayerCullingScript>("Culling");
    // No camera exists yet, so this call can only report the error. The camera is made afterwards
    // and assigned by hand, and the next call fills the array.
    culling->SetLayerCullingDistances();
    EXPECT_TRUE(log.Contains("Main camera not found.", Engine::LogLevel::Error));
    Engine::Camera* camera = MakeCamera({0, 0, 0});
    camera->SetCullingMask(5);
    culling->mCamera = camera;
    // A bit mask with one bit per layer: bits 0 and 12 put those two layers at 200.
    culling->mainLayers = (1 << 0) | (1 << 12);
    culling->SetLayerCullingDistances();
    for (int i = 0; i < 32; ++i) {
        const int expected = i == 0 || i == 12 || i == 5 ? 200 : 100;
        EXPECT_EQ(culling->layerDistances[static_cast<std::size_t>(i)], expected) << "layer " << i;
    }
    // This writes over the 100 that the fill has just given layer 7, so the order of the two calls
    // matters.
    culling->setCPLayer();
    EXPECT_EQ(culling->layerDistances[7], 333);
    // A camera takes one distance per layer, 32 in all; an array of any other length is reported
    // as an error.
    culling->layerDistances.resize(8);
    culling->SetLayerCullingDistances();
    EXPECT_TRUE(log.Contains("Layer distances array should be 32 elements long.", Engine::LogLevel::Error));
}

class PostEffectDrawingCrosshatchTest : public CameraWorld {
protected:
    // The filter looks its shader up by name, so a plain one that copies the picture is registered
    // under that name before a test adds the filter. Without it ScShader could stay null and there
    // would be no material to check.
    void SetUp() override {
        CameraWorld::SetUp();
        Engine::ShaderDesc desc;
        desc.name = PostEffectDrawingCrosshatch::ShaderName;
        desc.lit = false;
        desc.fog = false;
        desc.fragment = "uniform sampler2D _MainTex;\nvoid main() { o_Color = texture(_MainTex, v_Uv); }\n";
        Engine::Shader::Register(desc);
    }
};

TEST_F(PostEffectDrawingCrosshatchTest, EachFrameFeedsTheMaterialAndTheTimeWrapsAt100) {
    Engine::Camera* camera = MakeCamera({0, 0, 0});
    auto* filter = camera->gameObject()->AddComponent<PostEffectDrawingCrosshatch>();
    filter->Width = 3.0f;
    Step();
    ASSERT_NE(filter->ScShader, nullptr);
    // The first frame copies the instance's Width into the static ChangeWidth; from then on the
    // static value is the one that counts, as the end of this test shows.
    EXPECT_FLOAT_EQ(PostEffectDrawingCrosshatch::ChangeWidth, 3.0f);
    Engine::RenderTexture source(320, 180);
    Engine::RenderTexture destination(320, 180);
    // 99.99 + 0.02 = 100.01 passes 100, and the time goes to 0 rather than to the remainder 0.01.
    // The second call, in the same frame, adds another 0.02 and so ends at 0.02.
    filter->timeX = 99.99f;
    filter->OnRenderImage(source, destination);
    EXPECT_FLOAT_EQ(filter->timeX, 0.0f) << "99.99 and a frame of 0.02 s";
    Engine::Material* material = filter->Material();
    ASSERT_NE(material, nullptr);
    EXPECT_FLOAT_EQ(material->GetFloat("_Distortion"), 3.0f);
    EXPECT_EQ(material->GetVector("_ScreenResolution"), Engine::Vector4(320, 180, 0, 0));
    filter->OnRenderImage(source, destination);
    EXPECT_NEAR(filter->timeX, 0.02f, 1e-5f);
    // One static width steers every filter.
    PostEffectDrawingCrosshatch::ChangeWidth = 5.0f;
    Step();
    EXPECT_FLOAT_EQ(filter->Width, 5.0f);
    // The static width outlives this test, so 5 must not be left behind for the next filter.
    PostEffectDrawingCrosshatch::ChangeWidth = 2.0f;
}

TEST_F(PostEffectDrawingCrosshatchTest, ADeviceWithoutImageEffectsSwitchesItOff) {
    // This is a copy of the settings, so the change takes effect only through SetSettings, and
    // that has to happen before the filter starts and checks the device.
    Engine::ServiceSettings s = Engine::Services::settings();
    s.device.supportsImageEffects = false;
    Engine::Services::SetSettings(s);
    auto* filter = MakeCamera({0, 0, 0})->gameObject()->AddComponent<PostEffectDrawingCrosshatch>();
    Step();
    EXPECT_FALSE(filter->enabled());
}
