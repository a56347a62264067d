// The hero's rope as drawn: seen from the side while it flies out (only the part up to "_Progress" shows,
// rope_extending.png) and once attached (the whole line from hand to hook, rope_attached.png); both pictures
// are kept in the test's working directory.
#include "content/templates/hero/RopeVisual.h"

#include "tests/content/DrawnFrames.h"
#include "tests/support/TestWorld.h"

#include "game/hero/Rope.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

using Content::Hero::RopeVisual;
using Engine::Vector3;

namespace {

class RopeVisualTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        camera = CreateObject("Main Camera")->AddComponent<Engine::Camera>();
        camera->gameObject()->SetTag("MainCamera");
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0.10f, 0.14f, 0.25f, 1.0f});
        camera->transform()->SetPosition(Vector3(4, 1, -6));
        camera->transform()->LookAt(Vector3(4, 1, 0));
        hand = CreateObject("Hand")->transform();
        hand->SetPosition(Vector3(0, 1, 0));
        rope = RopeVisual::Build(CreateObject("Hero")->transform(), hand);
    }
    // How many rope-coloured pixels each of the columns between the screen points of hand and hook holds,
    // summed over its first and its second half.
    std::pair<int, int> Halves(const Engine::Image& image) const {
        const int x0 = static_cast<int>(camera->WorldToScreenPoint(hand->position()).x);
        const int x1 = static_cast<int>(camera->WorldToScreenPoint(kHook).x);
        const int mid = (x0 + x1) / 2;
        std::pair<int, int> counts{0, 0};
        for (int y = 0; y < image.height; ++y)
            for (int x = x0 + 4; x < x1 - 4; ++x) {
                const auto& p = image.pixels[static_cast<std::size_t>(y * image.width + x)];
                if (p[0] > 150 && p[1] > 150 && p[2] > 140) (x < mid ? counts.first : counts.second) += 1;
            }
        return counts;
    }
    static constexpr Vector3 kHook{8, 1, 0};
    Engine::Camera* camera = nullptr;
    Engine::Transform* hand = nullptr;
    RopeNamespace::Rope* rope = nullptr;
};

}  // namespace

TEST_F(RopeVisualTest, TheRopeShowsUpToItsProgressAndThenWhole) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(640, 360));
    Step();
    EXPECT_EQ(RopeVisual::RopeShader(), Engine::Shader::Find(RopeVisual::ShaderName)) << "registered by name";
    auto* line = rope->GetComponent<Engine::LineRenderer>();
    ASSERT_TRUE(line->sharedMaterial()->HasProperty("_Progress"));
    EXPECT_FALSE(line->useWorldSpace());
    EXPECT_FLOAT_EQ(line->startWidth(), RopeVisual::Width);

    rope->ShootTarget(kHook, 0.4f, 0.2f, false);
    RunFor(0.18);
    std::string path;
    const auto extending = DrawnFrames::Capture("rope_extending.png", [this] { Step(); }, &path);
    ASSERT_TRUE(extending.has_value());
    ASSERT_EQ(rope->state, RopeNamespace::State::increasing);
    EXPECT_NEAR(line->sharedMaterial()->GetFloat("_Progress"), 0.5f, 0.03f);
    const auto [nearHalf, farHalf] = Halves(*extending);
    EXPECT_GT(nearHalf, 100) << path;
    EXPECT_LT(farHalf, nearHalf / 10) << "beyond the progress nothing is drawn: " << path;

    RunFor(0.5);
    ASSERT_EQ(rope->state, RopeNamespace::State::decreasing);
    const auto attached = DrawnFrames::Capture("rope_attached.png", [this] { Step(); }, &path);
    ASSERT_TRUE(attached.has_value());
    const auto [first, second] = Halves(*attached);
    EXPECT_GT(first, 100) << path;
    EXPECT_GT(second, first / 2) << "from the hand to the hook: " << path;
}
