// The shipped camera configuration texts: each is exactly what Serialize writes for its store's built-in sets
// with this game's tuning, and a store reading it ends with those same sets.
//
// To write them again after a change of the stores or the tuning, run this test with
// SUPERHERO_WRITE_CAMERA_CONFIGS set to content/resources/Config.
#include "content/templates/camera/CameraConfigTexts.h"

#include "game/camera/CarConfig.h"
#include "game/camera/CollisionConfig.h"
#include "game/camera/DeadConfig.h"
#include "game/camera/EmptyConfig.h"
#include "game/camera/FlyConfig.h"
#include "game/camera/ThirdPersonConfigBIG.h"

#include "engine/core/Resources.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace Game::Character::Config;

class CameraConfigTextsTest : public Engine::Testing::TestWorld {
protected:
    // A store as the scene makes it; with authored it reads no text and takes the tuning instead.
    template <typename T>
    T* Make(bool authored) {
        Engine::GameObject* go = CreateObject("Store");
        go->SetActive(false);
        T* store = go->AddComponent<T>();
        if (authored) store->ResourceAsset = std::string();
        go->SetActive(true);
        if (authored) Content::CameraConfigTexts::Tune(*store);
        return store;
    }

    template <typename T>
    void Check() {
        T* authored = Make<T>(true);
        const std::string name = authored->ResourceName();
        if (const char* dir = std::getenv("SUPERHERO_WRITE_CAMERA_CONFIGS")) {
            ASSERT_TRUE(authored->Serialize(std::filesystem::path(dir) / (std::string(authored->typeName()) + ".json")));
        }
        const std::optional<std::string> shipped = Engine::Resources::TryLoadText(name);
        ASSERT_TRUE(shipped.has_value()) << name;
        EXPECT_EQ(*shipped, authored->SerializeText()) << name << " is what Serialize writes";

        Engine::Testing::LogCapture log;
        T* loaded = Make<T>(false);
        EXPECT_FALSE(log.Contains("Camera configuration", Engine::LogLevel::Error)) << name;
        ASSERT_EQ(loaded->Params.size(), authored->Params.size()) << name;
        for (std::size_t i = 0; i < loaded->Params.size(); ++i) EXPECT_EQ(loaded->Params[i].first, authored->Params[i].first);
        EXPECT_EQ(loaded->SerializeText(), authored->SerializeText()) << name << " reads back as the same sets";
    }
};

TEST_F(CameraConfigTextsTest, ThirdPerson) {
    Check<ThirdPersonConfigBIG>();
    auto* shipped = Make<ThirdPersonConfigBIG>(false);
    EXPECT_FLOAT_EQ(shipped->GetFloat("Default", "Distance"), 3.5f);
    EXPECT_TRUE(shipped->GetVector3("Aim", "TargetOffset").Equals({0.6f, 1.55f, 0.0f}));
    EXPECT_FLOAT_EQ(shipped->GetFloat("SuperFlyNearWalls", "RotationYMax"), 50.0f) << "built-in limits kept";
}
TEST_F(CameraConfigTextsTest, Dead) { Check<DeadConfig>(); }
TEST_F(CameraConfigTextsTest, Empty) { Check<EmptyConfig>(); }
TEST_F(CameraConfigTextsTest, Collision) { Check<CollisionConfig>(); }
TEST_F(CameraConfigTextsTest, Car) {
    Check<CarConfig>();
    auto* shipped = Make<CarConfig>(false);
    EXPECT_FLOAT_EQ(shipped->GetFloat("Tank", "Distance"), 8.0f);
    EXPECT_FLOAT_EQ(shipped->GetFloat("Helicopter", "AutoTurnMaxSpeed"), 180.0f) << "built-in turn kept";
}
TEST_F(CameraConfigTextsTest, Fly) {
    Check<FlyConfig>();
    auto* shipped = Make<FlyConfig>(false);
    EXPECT_FLOAT_EQ(shipped->GetFloat("Glide", "FOV"), 70.0f);
    EXPECT_EQ(shipped->FindSet("Glide")->Find("DefaultYRotation"), nullptr);
}
