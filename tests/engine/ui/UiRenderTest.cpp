// The interface drawn through the real GL path (offscreen window, llvmpipe): a panel against its golden image,
// and pixel checks of clipping, canvas-group alpha and a raw image showing a camera's render texture.
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

#include <filesystem>

namespace Engine {
namespace {

using namespace Engine::UI;

// Draws interface elements into a hidden window and judges the result by its pixels. Each test
// builds its elements on the fixture's canvas, steps a few frames so that layout and drawing catch
// up, and then calls Capture, which sends the frame through a PNG file and back. The frame is
// compared with a stored image, sampled at single points, or scanned for lit rows. Element
// positions count from the canvas centre with y upwards, while image rows count from the top, so
// points are converted before they are read.
class UiRenderTest : public Testing::UiTest {
protected:
    // The tests work out pixel positions from this size, with the centre at (160, 120). The
    // fixture's Screen helper assumes 800 by 600 and does not give the right points here.
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    void SetUp() override {
        // The base builds the world and the canvas, which must exist before the frame step at the
        // end of this method.
        Testing::UiTest::SetUp();
        WindowSettings settings;
        settings.title = "ui test";
        settings.width = kWidth;
        settings.height = kHeight;
        settings.hidden = true;
        // A fatal failure in SetUp keeps googletest from running the test body, so no test draws
        // without a window.
        ASSERT_TRUE(Window::Open(settings)) << "needs SDL_VIDEODRIVER=offscreen (or a display) and Mesa's llvmpipe";
        Step();
    }

    static std::string OutputPath(const std::string& file) {
        std::filesystem::create_directories("ui-output");
        // The path is absolute, so a failure message says where the image is whatever the working
        // directory was.
        return (std::filesystem::current_path() / "ui-output" / file).string();
    }

    Engine::Image Capture() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name keeps the files of different tests apart. Two captures in one test can
        // share the name because the file is removed after each.
        const std::string path = OutputPath(std::string(info->name()) + ".last.png");
        bool written = false;
        // This only files the request; the picture is taken during the Step that follows. The
        // callback writes to a local by reference, so it has to run before this method returns.
        ScreenCapture::CaptureScreenshot(path, 1, [&](bool ok, const std::string&) { written = ok; });
        Step();
        EXPECT_TRUE(written);
        auto image = Engine::Image::LoadPng(path);
        std::filesystem::remove(path);
        // A failed load yields an empty image instead of a crash, so callers should check the size
        // before they read pixels.
        return image ? *image : Engine::Image{};
    }

    // Pixel at screen coordinates (origin bottom-left, as the interface uses).
    static Color32 At(const Engine::Image& img, int x, int y) { return img.At(x, img.height - 1 - y); }

    void ExpectMatchesGolden(const Engine::Image& frame, const std::string& name) {
        const std::string goldenPath = std::string(SUPERHERO_TEST_DATA_DIR) + "/ui/" + name + ".png";
        const auto golden = Engine::Image::LoadPng(goldenPath);
        const std::string out = OutputPath(name + ".png");
        // Without a stored image the test fails but saves its own frame, which can be looked at
        // and adopted. Returning here also keeps the empty result from being dereferenced below.
        if (!golden) {
            frame.SavePng(out);
            ADD_FAILURE() << "no golden image " << goldenPath << "; this frame is in " << out;
            return;
        }
        const ImageDifference d = Engine::Image::Compare(frame, *golden, 6);
        // An empty frame counts as wholly different, which also avoids dividing by zero.
        const double share = frame.pixels.empty() ? 1.0 : static_cast<double>(d.differingPixels) / static_cast<double>(frame.pixels.size());
        // At 320 by 240 there are 76800 pixels, so up to 153 of them may differ before the test
        // fails.
        if (d.sizeMismatch || share > 0.002) {
            frame.SavePng(out);
            ADD_FAILURE() << name << ": " << d.differingPixels << " pixels differ (largest " << d.maxChannelDelta
                          << "); this frame is in " << out;
        }
    }
};

::testing::AssertionResult Near(const Color32& a, const Color32& b, int tolerance = 8) {
    // Red, green and blue are each compared on their own, and alpha is ignored. With the default
    // tolerance 255 against 247 passes and 255 against 246 does not.
    for (int c = 0; c < 3; ++c)
        if (std::abs(static_cast<int>(a[c]) - static_cast<int>(b[c])) > tolerance)
            return ::testing::AssertionFailure() << a.ToString() << " is not near " << b.ToString();
    return ::testing::AssertionSuccess();
}

// Rows of the frame between x0 and x1 with a pixel brighter than half: the height of what is drawn there.
int LitRows(const Engine::Image& img, int x0, int x1) {
    // Rows count from the top of the image and -1 means that none is lit yet. Gaps between lit
    // rows are included: first row 100 and last row 134 give 35.
    int top = -1, bottom = -1;
    for (int y = 0; y < img.height; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (img.At(x, y).r > 128) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

// A size is one em on the canvas, drawn from glyphs baked for the size they have on the screen: a capital
// of DejaVu Sans is 0.73 em high.
TEST_F(UiRenderTest, TextSizesReachTheGlyphsAtTheCanvasScale) {
    // LitRows looks for bright red values, so the white letters need a black ground over the whole
    // canvas.
    MakeImage("black", {0, 0}, {kWidth, kHeight}, nullptr, Color::black);
    const int sizes[] = {16, 32, 48};
    std::vector<Text*> texts;
    for (int i = 0; i < 3; ++i) {
        // The boxes are 100 px wide and centred on x = 60, 160 and 260, so each letter falls
        // inside its own column range in the LitRows calls below.
        auto* text = MakeRect("H" + std::to_string(sizes[i]), {-100.0f + 100.0f * i, 0}, {100, 100})
                         ->gameObject()->AddComponent<Text>();
        text->SetFont(Font::Default());
        text->SetFontSize(sizes[i]);
        text->SetColor(Color::white);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetText("H");
        texts.push_back(text);
    }
    Step(2);
    Engine::Image frame = Capture();
    const int h16 = LitRows(frame, 10, 100), h32 = LitRows(frame, 110, 200), h48 = LitRows(frame, 210, 310);
    // 0.73 * 16 is 11.7 rows; the tolerance allows for edge pixels that fall on either side of the
    // brightness limit.
    EXPECT_NEAR(h16, 0.73 * 16, 1.5);
    EXPECT_NEAR(h32, 0.73 * 32, 1.5);
    EXPECT_NEAR(h48, 0.73 * 48, 1.5);  // about 35 pixels
    EXPECT_NEAR(static_cast<double>(h48) / h16, 3.0, 0.3);
    EXPECT_NEAR(static_cast<double>(h32) / h16, 2.0, 0.2);
    // Glyphs baked smaller than the text would have to be enlarged and would look blurred, so the
    // baked size must not be below the font size, give or take half a pixel.
    for (Text* text : texts) EXPECT_GE(text->drawFont()->emSize(), static_cast<float>(text->fontSize()) - 0.5f);
    // Remembered before the scale changes, to be compared by address at the end.
    const Font* bakedFor32 = texts[1]->drawFont();

    // At twice the scale the 16 px text is drawn from the glyphs baked for 32 screen pixels.
    canvas->SetScaleFactor(2.0f);
    // At scale 2 this offset is 60 screen pixels, which puts the letter at x = 100.
    texts[0]->rectTransform()->SetAnchoredPosition({-30, 0});
    // The other two letters are switched off because the next measurement scans the full width of
    // the frame.
    texts[1]->gameObject()->SetActive(false);
    texts[2]->gameObject()->SetActive(false);
    Step(2);
    frame = Capture();
    EXPECT_NEAR(LitRows(frame, 0, kWidth), h32, 1.0);
    // The same address means that the 16 px text shares the font already baked for 32 px and does
    // not get a copy of its own.
    EXPECT_EQ(texts[0]->drawFont(), bakedFor32);
}

TEST_F(UiRenderTest, APanelWithImageRadialFillTextButtonAndSlider) {
    const auto& res = DefaultControls::StandardResources();
    GameObject* panel = DefaultControls::CreatePanel(res, canvasObject->transform());
    auto* panelImage = panel->GetComponent<UI::Image>();
    panelImage->SetColor(Color(0.12f, 0.16f, 0.3f, 0.95f));
    // The panel stretches with the canvas, so a negative size is a margin: 10 px on each side,
    // leaving 300 by 220.
    panel->GetComponent<RectTransform>()->SetSizeDelta(Vector2(-20, -20));

    // A gauge: a dim full ring behind a radial fill at 70 %, from the top, clockwise.
    UI::Image* ring = MakeImage("ring", {-95, 10}, {90, 90}, panel->GetComponent<RectTransform>(), Color(1, 1, 1, 0.15f));
    ring->SetSprite(res.knob);
    UI::Image* gauge = MakeImage("gauge", {-95, 10}, {90, 90}, panel->GetComponent<RectTransform>(), Color(1.0f, 0.55f, 0.1f));
    gauge->SetSprite(res.knob);
    gauge->SetType(UI::Image::Type::Filled);
    gauge->SetFillMethod(UI::Image::FillMethod::Radial360);
    gauge->SetFillOrigin(static_cast<int>(UI::Image::Origin360::Top));
    gauge->SetFillAmount(0.7f);

    // The tag colours just the number; the rest takes the white set below.
    GameObject* title = DefaultControls::CreateText(res, panel->transform(), "Score <color=#FFD700>1200</color>");
    auto* titleText = title->GetComponent<Text>();
    titleText->SetFontSize(20);
    titleText->SetColor(Color::white);
    titleText->SetAlignment(TextAnchor::MiddleCenter);
    auto* titleRect = title->GetComponent<RectTransform>();
    titleRect->SetSizeDelta(Vector2(280, 30));
    titleRect->SetAnchoredPosition(Vector2(0, 85));

    GameObject* button = DefaultControls::CreateButton(res, panel->transform(), "PLAY");
    auto* buttonRect = button->GetComponent<RectTransform>();
    buttonRect->SetSizeDelta(Vector2(120, 36));
    buttonRect->SetAnchoredPosition(Vector2(60, -30));
    button->GetComponent<UI::Image>()->SetColor(Color(0.3f, 0.8f, 0.4f));
    button->GetComponentInChildren<Text>()->SetFontSize(18);

    GameObject* slider = DefaultControls::CreateSlider(res, panel->transform());
    auto* sliderRect = slider->GetComponent<RectTransform>();
    sliderRect->SetSizeDelta(Vector2(240, 20));
    sliderRect->SetAnchoredPosition(Vector2(0, -80));
    slider->GetComponent<Slider>()->SetValue(0.6f);
    // The fill is found by the names of the slider's children, so this path must change along with
    // them.
    slider->transform()->Find("Fill Area/Fill")->gameObject()->GetComponent<UI::Image>()->SetColor(Color(0.35f, 0.6f, 1.0f));

    GameObject* toggle = DefaultControls::CreateToggle(res, panel->transform(), "Sound");
    auto* toggleRect = toggle->GetComponent<RectTransform>();
    toggleRect->SetAnchoredPosition(Vector2(60, 20));
    toggle->GetComponentInChildren<Text>()->SetColor(Color::white);

    Step(3);
    const Engine::Image frame = Capture();
    // These stop the test on a failed or wrongly sized capture, before any pixel is read at a
    // fixed position.
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);
    // A mismatch here is not fatal, so the pixel checks below still run and help to tell what went
    // wrong.
    ExpectMatchesGolden(frame, "panel");

    // A few checks that say what the golden image should show, so a wrong golden cannot hide a fault.
    // Clockwise from the top, 70 % covers the right half and the lower left; the upper left stays empty.
    const Color32 filled = At(frame, 160 - 95 + 25, 120 + 10 + 15);
    // The gauge's centre is at (65, 130), and this point lies 25 px right of it and 15 above. The
    // expected bytes are the gauge's colour times 255: 0.55 gives 140 and 0.1 gives 26.
    EXPECT_TRUE(Near(filled, Color32(255, 140, 26, 255), 30)) << filled.ToString();
    // Clockwise from the top this point is at about 239 degrees, just before the end of the fill
    // at 0.7 * 360 = 252.
    const Color32 lowerLeft = At(frame, 160 - 95 - 25, 120 + 10 - 15);
    EXPECT_TRUE(Near(lowerLeft, Color32(255, 140, 26, 255), 30)) << lowerLeft.ToString();
    // This one is at 315 degrees, past the end of the fill. The faint ring on the dark panel stays
    // far below 120 in red, where the gauge would give 255.
    const Color32 unfilled = At(frame, 160 - 95 - 20, 120 + 10 + 20);
    EXPECT_LT(unfilled.r, 120) << unfilled.ToString();
    // The point is 50 px left of the button's centre and 12 above it: inside the 120 by 36 button
    // but clear of its label.
    const Color32 buttonPixel = At(frame, 160 + 60 - 50, 120 - 30 + 12);
    EXPECT_TRUE(Near(buttonPixel, Color32(77, 204, 102, 255), 20)) << buttonPixel.ToString();
}

TEST_F(UiRenderTest, MasksClipAndCanvasGroupsFade) {
    UI::Image* viewport = MakeImage("viewport", {0, 0}, {100, 100}, nullptr, Color(0, 0, 1));
    viewport->gameObject()->AddComponent<UI::Mask>();
    // The child reaches from 10 to 110 px right of the centre while the mask ends at 50, so one
    // child has both a visible and a clipped part.
    MakeImage("inside", {60, 0}, {100, 40}, viewport->rectTransform(), Color(1, 0, 0));  // spills to the right
    RectTransform* faded = MakeRect("faded", {0, -90}, {60, 40});
    // The alpha is set on the parent and the white image below keeps its own full alpha, so any
    // fading must come from the group.
    faded->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeImage("white", {0, 0}, {60, 40}, faded, Color::white);
    Step(2);
    const Engine::Image frame = Capture();
    const int cx = kWidth / 2, cy = kHeight / 2;
    EXPECT_TRUE(Near(At(frame, cx + 30, cy), Color32(255, 0, 0, 255)));  // inside the mask: red
    // The child would paint this point red if it were not clipped, so black shows that the mask
    // works.
    EXPECT_TRUE(Near(At(frame, cx + 60, cy), Color32(0, 0, 0, 255)));    // outside the mask: clipped
    EXPECT_TRUE(Near(At(frame, cx - 30, cy), Color32(0, 0, 255, 255)));  // the mask's own graphic
    EXPECT_TRUE(Near(At(frame, cx, cy - 90), Color32(128, 128, 128, 255), 10));  // half-faded white on black
}

TEST_F(UiRenderTest, ARawImageShowsWhatACameraRenderedIntoATexture) {
    // The camera and the raw image share this one texture: the first draws into it, the second
    // shows it.
    auto target = std::make_shared<RenderTexture>(64, 64);
    auto* cam = CreateWith<Camera>("minimap camera");
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color(0.1f, 0.9f, 0.2f, 1));
    cam->SetTargetTexture(target);
    auto* raw = MakeRect("map", {0, 0}, {80, 80})->gameObject()->AddComponent<RawImage>();
    raw->SetTexture(target);
    Step(2);
    const Engine::Image frame = Capture();
    // The expected bytes are the camera's background times 255: 0.1, 0.9 and 0.2 give 26, 230 and
    // 51. A uniform colour also makes the stretch from 64 to 80 px irrelevant.
    EXPECT_TRUE(Near(At(frame, kWidth / 2, kHeight / 2), Color32(26, 230, 51, 255), 10))
        << At(frame, kWidth / 2, kHeight / 2).ToString();
    // The map covers x from 120 to 200 and y from 80 to 160. Black outside it shows that the
    // camera cleared its texture and not the window.
    EXPECT_TRUE(Near(At(frame, 10, 10), Color32(0, 0, 0, 255)));
}

}  // namespace
}  // namespace Engine
