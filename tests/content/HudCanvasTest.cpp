// The "GamePlay" canvas: its anchors sit where the HUD's panels expect them, inside the safe area, at the
// reference window and on a wide phone with a notch; its text reads on a 1280 x 720 window (drawn, and the
// frame kept as hud.png in the test's working directory).
#include "content/ContentRegistry.h"
#include "content/templates/interface/HudCanvas.h"

#include "tests/content/DrawnFrames.h"
#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

using Content::HudAnchor;
using Content::HudCanvas;
using Engine::Rect;

namespace {

class Hud : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
    }
    HudCanvas* BuildAt(int width, int height) {
        Engine::Screen::SetDisplaySize(width, height);
        HudCanvas* hud = HudCanvas::Build()->GetComponent<HudCanvas>();
        Step();
        Engine::Canvas::ForceUpdateCanvases();
        return hud;
    }
    // Screen rect of an anchor (an overlay's world units are screen pixels).
    static Rect ScreenRect(HudCanvas* hud, HudAnchor anchor) {
        const auto corners = hud->Anchor(anchor)->GetWorldCorners();
        return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }
};

}  // namespace

TEST_F(Hud, AnchorsSitInTheirPlacesOfTheReferenceWindow) {
    HudCanvas* hud = BuildAt(1280, 720);
    ASSERT_EQ(HudCanvas::Find(), hud);
    const float m = HudCanvas::Margin;
    const Rect stats = ScreenRect(hud, HudAnchor::Stats);
    EXPECT_NEAR(stats.xMin(), m, 0.5f);
    EXPECT_NEAR(stats.yMax(), 720 - m, 0.5f);
    const Rect map = ScreenRect(hud, HudAnchor::MiniMap);
    EXPECT_NEAR(map.xMax(), 1280 - m, 0.5f);
    EXPECT_NEAR(map.yMax(), 720 - m, 0.5f);
    EXPECT_NEAR(map.width(), map.height(), 0.5f) << "a square map";
    const Rect cross = ScreenRect(hud, HudAnchor::Crosshair);
    EXPECT_NEAR(cross.center().x, 640, 0.5f);
    EXPECT_NEAR(cross.center().y, 360, 0.5f);
    const Rect controls = ScreenRect(hud, HudAnchor::Controls);
    EXPECT_NEAR(controls.xMin(), m, 0.5f);
    EXPECT_NEAR(controls.xMax(), 1280 - m, 0.5f);
    EXPECT_NEAR(controls.yMin(), m, 0.5f);
    EXPECT_LT(controls.yMax(), cross.yMin()) << "the controls stay below the crosshair";
    const Rect panels = ScreenRect(hud, HudAnchor::Panels);
    EXPECT_NEAR(panels.width(), 1280, 0.5f);
    EXPECT_NEAR(panels.height(), 720, 0.5f);
    // The top anchors do not overlap.
    EXPECT_LT(stats.xMax(), ScreenRect(hud, HudAnchor::Messages).xMin());
    EXPECT_LT(ScreenRect(hud, HudAnchor::Messages).xMax(), map.xMin());
}

TEST_F(Hud, OnAWidePhoneWithANotchTheAnchorsScaleAndStayInsideTheSafeArea) {
    // 2400 x 1080 with a 90 px notch on the left and a 30 px bar at the bottom.
    Engine::Screen::SetSafeArea(Rect(90, 30, 2310, 1050));
    HudCanvas* hud = BuildAt(2400, 1080);
    const float scale = hud->GetComponent<Engine::Canvas>()->scaleFactor();
    EXPECT_NEAR(scale, std::sqrt((2400.0f / 1280.0f) * (1080.0f / 720.0f)), 0.01f) << "between width and height";
    const float m = HudCanvas::Margin * scale;
    const Rect stats = ScreenRect(hud, HudAnchor::Stats);
    EXPECT_NEAR(stats.xMin(), 90 + m, 1.0f);
    EXPECT_NEAR(stats.yMax(), 1080 - m, 1.0f);
    const Rect controls = ScreenRect(hud, HudAnchor::Controls);
    EXPECT_NEAR(controls.xMin(), 90 + m, 1.0f);
    EXPECT_NEAR(controls.yMin(), 30 + m, 1.0f);
    EXPECT_NEAR(controls.xMax(), 2400 - m, 1.0f);
    const Rect cross = ScreenRect(hud, HudAnchor::Crosshair);
    EXPECT_NEAR(cross.center().x, 90 + 2310 / 2.0f, 1.0f) << "the centre of the safe area";

    // The safe area changes (the phone turned): the root follows at the next frame.
    Engine::Screen::SetSafeArea(Rect(0, 0, 2310, 1080));
    Step();
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(ScreenRect(hud, HudAnchor::Stats).xMin(), m, 1.0f);
    EXPECT_NEAR(ScreenRect(hud, HudAnchor::MiniMap).xMax(), 2310 - m, 1.0f);
}

TEST_F(Hud, TextReadsOnA1280x720Window) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    Engine::GameObject* camera = CreateObject("Main Camera");
    auto* view = camera->AddComponent<Engine::Camera>();
    view->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    view->SetBackgroundColor({0.1f, 0.1f, 0.12f, 1.0f});
    HudCanvas* hud = BuildAt(1280, 720);
    HudCanvas::AddText(hud->Anchor(HudAnchor::Stats)->transform(), "Health", "Health 3500");
    HudCanvas::AddText(hud->Anchor(HudAnchor::Crosshair)->transform(), "Crosshair", "+", HudCanvas::TitleFontSize);
    HudCanvas::AddText(hud->Anchor(HudAnchor::Controls)->transform(), "Hint", "Tap to jump", HudCanvas::SmallFontSize);

    std::string path;
    const auto image = DrawnFrames::Capture("hud.png", [this] { Step(); }, &path);
    ASSERT_TRUE(image.has_value());

    // Rows and columns of bright text pixels in a screen region (image rows run top down).
    struct Extent {
        int rows = 0, left = 1 << 30, right = -1;
    };
    auto extent = [&](int x0, int y0, int x1, int y1) {
        Extent e;
        for (int y = y0; y < y1; ++y) {
            bool any = false;
            for (int x = x0; x < x1; ++x) {
                const auto& p = image->pixels[static_cast<std::size_t>(y * image->width + x)];
                if (p[0] > 200 && p[1] > 200 && p[2] > 200) {
                    any = true;
                    e.left = std::min(e.left, x);
                    e.right = std::max(e.right, x);
                }
            }
            e.rows += any ? 1 : 0;
        }
        return e;
    };
    const Extent stats = extent(0, 0, 460, 200);
    EXPECT_GE(stats.rows, 17) << "capitals at least 17 px tall at the body size; " << path;
    EXPECT_GE(stats.right - stats.left, 120) << path;
    EXPECT_GE(extent(560, 300, 720, 420).rows, 15) << "the crosshair mark in the centre; " << path;
    EXPECT_GE(extent(0, 380, 1280, 720).rows, 12) << "the hint along the bottom; " << path;
}
