// The bar over a character: scaled by the stat's fraction with "NN/100", facing the camera, hidden at full and
// at empty.
#include "game/interface/hud/WorldStatBar.h"
#include "tests/support/TestWorld.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

#include <gtest/gtest.h>

using Game::UI::WorldStatBar;

namespace {

// Builds a tilted main camera and a bar with a front piece and a 3-D text as children, then sets
// values and reads back scale, text, visibility and rotation. Setup gives the maximum and the
// current value; SetCurrent later changes only the current one, against the same maximum.
class WorldStatBarTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        camera = CreateWith<Engine::Camera>("Main Camera");
        camera->gameObject()->SetTag("MainCamera");
        // Turned on two axes, so a bar left at its default rotation would fail the angle check.
        camera->transform()->SetRotation(Engine::Quaternion::Euler(10.0f, 45.0f, 0.0f));
        Engine::GameObject* object = CreateObject("HealthBar");
        bar = object->AddComponent<WorldStatBar>();
        front = CreateObject("Front", object)->transform();
        text = CreateObject("Value", object)->AddComponent<Engine::TextMesh>();
        bar->SpriteFrontTrf = front;
        // The text is never handed to the bar, which has to find it by itself; this step comes
        // once both children exist.
        Step();
    }
    Engine::Camera* camera = nullptr;
    WorldStatBar* bar = nullptr;
    Engine::Transform* front = nullptr;
    Engine::TextMesh* text = nullptr;
};

TEST_F(WorldStatBarTest, ShowsTheFractionFacingTheCameraAndHidesWhenFullOrEmpty) {
    EXPECT_EQ(bar->TextMesh.Get(), text) << "the first 3-D text among its children";
    ASSERT_EQ(bar->Children.size(), 2u);
    bar->Setup(100.0f, 37.6f);
    // 37.6 of 100 scales the front to 0.376 on x alone, while the text rounds to the nearest whole
    // number, 38.
    EXPECT_FLOAT_EQ(front->localScale().x, 0.376f);
    EXPECT_FLOAT_EQ(front->localScale().y, 1.0f);
    EXPECT_EQ(text->text(), "38/100");
    EXPECT_TRUE(front->gameObject()->activeSelf());
    EXPECT_LT(Engine::Quaternion::Angle(bar->transform()->rotation(), camera->transform()->rotation()), 0.01f);

    bar->SetCurrent(100.0f);
    EXPECT_FALSE(front->gameObject()->activeSelf());
    EXPECT_FALSE(text->gameObject()->activeSelf());
    // Coming back from full must show the children again, not only hide them at the limits.
    bar->SetCurrent(50.0f);
    EXPECT_TRUE(text->gameObject()->activeSelf());
    EXPECT_EQ(text->text(), "50/100");
    bar->SetCurrent(0.0f);
    EXPECT_FALSE(text->gameObject()->activeSelf());
}

}  // namespace
