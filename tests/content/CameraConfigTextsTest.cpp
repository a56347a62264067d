// The shipped camera configuration texts: each is exactly what Serialize writes for its store's built-in
// sets, and a store reading it ends with those same sets.
#include "game/camera/CollisionConfig.h"
#include "game/camera/DeadConfig.h"
#include "game/camera/EmptyConfig.h"
#include "game/camera/ThirdPersonConfigBIG.h"

#include "engine/core/Resources.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Game::Character::Config;

class CameraConfigTextsTest : public Engine::Testing::TestWorld {
protected:
    // A store as the scene makes it; with builtInOnly it reads no text at all.
    template <typename T>
    T* Make(bool builtInOnly) {
        Engine::GameObject* go = CreateObject("Store");
        go->SetActive(false);
        T* store = go->AddComponent<T>();
        if (builtInOnly) store->ResourceAsset = std::string();
        go->SetActive(true);
        return store;
    }

    template <typename T>
    void Check() {
        T* builtIn = Make<T>(true);
        const std::string name = builtIn->ResourceName();
        const std::optional<std::string> shipped = Engine::Resources::TryLoadText(name);
        ASSERT_TRUE(shipped.has_value()) << name;
        EXPECT_EQ(*shipped, builtIn->SerializeText()) << name << " is what Serialize writes";

        Engine::Testing::LogCapture log;
        T* loaded = Make<T>(false);
        EXPECT_FALSE(log.Contains("Camera configuration", Engine::LogLevel::Error)) << name;
        ASSERT_EQ(loaded->Params.size(), builtIn->Params.size()) << name;
        for (std::size_t i = 0; i < loaded->Params.size(); ++i) {
            EXPECT_EQ(loaded->Params[i].first, builtIn->Params[i].first);
            EXPECT_FLOAT_EQ(loaded->GetTransitionTime(loaded->Params[i].first), 0.0f);
        }
        EXPECT_EQ(loaded->SerializeText(), builtIn->SerializeText()) << name << " reads back as the same sets";
    }
};

TEST_F(CameraConfigTextsTest, ThirdPerson) { Check<ThirdPersonConfigBIG>(); }
TEST_F(CameraConfigTextsTest, Dead) { Check<DeadConfig>(); }
TEST_F(CameraConfigTextsTest, Empty) { Check<EmptyConfig>(); }
TEST_F(CameraConfigTextsTest, Collision) { Check<CollisionConfig>(); }
