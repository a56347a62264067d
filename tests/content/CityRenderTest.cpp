// The gameplay city drawn from its high viewpoint: streets, blocks of buildings, parks and the river must all be
// on screen. The frame is kept as city.png in the test's working directory.
#include "content/ContentRegistry.h"
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "tests/content/DrawnFrames.h"
#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/navigation/NavMesh.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct Share {
    double roads = 0, water = 0, grass = 0, buildings = 0, sky = 0;
};

// What share of the pixels in rows [top, bottom) look like each part of the city.
Share Classify(const Engine::Image& image, double top, double bottom) {
    Share share;
    const int y0 = static_cast<int>(image.height * top), y1 = static_cast<int>(image.height * bottom);
    long counted = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto& p = image.pixels[static_cast<std::size_t>(y * image.width + x)];
            const int r = p[0], g = p[1], b = p[2];
            ++counted;
            if (r < 80 && g < 80 && b < 90 && std::abs(r - g) < 14 && std::abs(g - b) < 18) share.roads += 1;
            else if (b > r + 30 && b > g + 8 && g > r) share.water += 1;
            else if (g > r + 15 && g > b + 15) share.grass += 1;
            else if (r > 110 && r >= b && std::abs(r - g) < 45) share.buildings += 1;
            if (b > 150 && b > r + 20 && y < image.height / 4) share.sky += 1;
        }
    }
    if (counted == 0) return share;
    share.roads /= counted;
    share.water /= counted;
    share.grass /= counted;
    share.buildings /= counted;
    share.sky /= counted;
    return share;
}

class CityRender : public Engine::Testing::TestWorld {
protected:
    void TearDown() override {
        TestWorld::TearDown();
        Engine::NavMesh::ClearRegistrations();
    }
};

}  // namespace

TEST_F(CityRender, HighViewShowsStreetsBuildingsAndWater) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));

    // The gameplay scene without its interface, navigation mesh and game camera, seen from high above.
    Content::RegisterAll();
    Engine::SceneManager::RegisterSceneInSteps(
        "CityView", [] { return Content::MakeGamePlaySteps({"camera", "hud", "controls", "navigation"}); });
    Engine::SceneManager::LoadSceneImmediate("CityView");
    Engine::GameObject* high = Engine::GameObject::Create("High View");
    high->SetTag("MainCamera");
    high->transform()->SetPosition({60.0f, 420.0f, -470.0f});
    high->transform()->LookAt({0.0f, 0.0f, -60.0f});
    auto* view = high->AddComponent<Engine::Camera>();
    view->SetFarClipPlane(2500.0f);
    view->SetNearClipPlane(0.5f);
    view->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    view->SetBackgroundColor({0.55f, 0.70f, 0.88f, 1.0f});

    std::string path;
    const auto image = DrawnFrames::Capture("city.png", [this] { Step(); }, &path);
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, 1280);

    const Share whole = Classify(*image, 0.0, 1.0);
    const Share near = Classify(*image, 0.6, 1.0);  // the river runs across the lower part of the view
    RecordProperty("share", "roads " + std::to_string(whole.roads) + " water " + std::to_string(near.water) +
                                " grass " + std::to_string(whole.grass) + " buildings " + std::to_string(whole.buildings));
    EXPECT_GT(whole.roads, 0.03) << path;
    EXPECT_GT(near.water, 0.02) << path;
    EXPECT_GT(whole.grass, 0.005) << path;
    EXPECT_GT(whole.buildings, 0.10) << path;
    EXPECT_GT(Classify(*image, 0.0, 0.25).sky, 0.2) << path;  // the sky above the far edge
}
