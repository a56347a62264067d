// The drawing path through an offscreen window: batching, culling, sorting, image effects, overlays,
// screenshots, quality levels, window events and the fallbacks for bad input.
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/GeneratedTextures.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/GlBackend.h"
#include "engine/render/detail/RenderHooks.h"
#include "engine/render/detail/RenderSystem.h"
#include "tests/engine/render/RenderFixture.h"

#include <SDL.h>

namespace Engine {
namespace {

using Testing::ColorNear;
using Testing::LogCapture;
using Testing::RenderTest;
using Testing::TestWorld;

// Alpha is 255 because ColorNear compares all four channels, and a cleared frame is opaque.
constexpr Color32 kBlack(0, 0, 0, 255);

// Camera at the origin looking down +Z with a black background and no fog.
Camera* MakeCamera(float depth = 0) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::black);
    camera->SetDepth(depth);
    return camera;
}

// Makes a cube whose pixels show exactly the given colour, as no light affects it. Each box gets a
// material of its own, so tests about batching replace it with a shared one. The cube is centred
// on position: size 2 at z 5 has its front face at z 4.
MeshRenderer* UnlitBox(const Vector3& position, const Color& color, float size = 1.0f) {
    GameObject* go = CreatePrimitive(PrimitiveType::Cube);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(Vector3::one * size);
    auto* r = go->GetComponent<MeshRenderer>();
    auto m = Material::Create("Unlit/Color");
    m->SetColor(color);
    r->SetSharedMaterial(m);
    return r;
}

// Images keep their top row first, while WorldToScreenPoint and the tests count y from the bottom.
// In a frame 240 high, yFromBottom 0 reads row 239 and 239 reads row 0.
Color32 Pixel(const Image& image, int x, int yFromBottom) { return image.At(x, image.height - 1 - yFromBottom); }

class RenderPathTest : public RenderTest {};

TEST_F(RenderPathTest, RepeatedMeshAndMaterialDrawAsOneInstancedCall) {
    MakeCamera();
    auto shared = Material::Create("Unlit/Color");
    shared->SetColor(Color::white);
    std::vector<MeshRenderer*> boxes;
    // Centres run from -4.5 to 4.5 in steps of 1 and the boxes are 0.5 wide, so they never touch.
    // Box i sits at column i / 10, row i % 10: box 57 is at (0.5, 2.5).
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) {
            auto* r = UnlitBox(Vector3(static_cast<float>(x) - 4.5f, static_cast<float>(y) - 4.5f, 20), Color::white, 0.5f);
            r->SetSharedMaterial(shared);
            boxes.push_back(r);
        }
    Image frame = CaptureFrame();
    EXPECT_EQ(Window::visibleRenderersLastFrame(), 100);
    EXPECT_EQ(Window::drawCallsLastFrame(), 1);
    // Centre of the box at column 5, row 5. The middle of the view, (0, 0), would fall into the
    // gap between four boxes.
    const Vector3 s = Camera::allCameras()[0]->WorldToScreenPoint(Vector3(0.5f, 0.5f, 20));
    EXPECT_TRUE(ColorNear(Pixel(frame, static_cast<int>(s.x), static_cast<int>(s.y)), Color32(255, 255, 255, 255)));

    // Per-renderer copies that differ only in colour still share the call, each box in its own colour.
    for (int i = 0; i < 100; ++i) boxes[static_cast<std::size_t>(i)]->material()->SetColor(i % 2 ? Color::red : Color::green);
    frame = CaptureFrame();
    EXPECT_EQ(Window::drawCallsLastFrame(), 1);
    for (int i : {0, 1, 57}) {
        const Vector3 p = boxes[static_cast<std::size_t>(i)]->transform()->position();
        const Vector3 at = Camera::allCameras()[0]->WorldToScreenPoint(p);
        EXPECT_TRUE(ColorNear(Pixel(frame, static_cast<int>(at.x), static_cast<int>(at.y)),
                              i % 2 ? Color32(255, 0, 0, 255) : Color32(0, 255, 0, 255)))
            << "box " << i;
    }

    // Anything else that differs splits the batch: a texture, a float, a keyword, another shader.
    boxes[3]->material()->SetMainTexture(Texture2D::blackTexture());
    boxes[4]->material()->SetFloat("_Cutoff", 0.25f);
    boxes[5]->material()->EnableKeyword("SOMETHING_ELSE");
    boxes[6]->material()->SetShader(Shader::Find("Unlit/Texture"));
    CaptureFrame();
    // Four boxes now draw alone and the other 96 still share a call: 4 + 1 = 5.
    EXPECT_EQ(Window::drawCallsLastFrame(), 5);
}

// All twenty boxes share a mesh and a material, so they form one batch and a change to it shows as
// a single upload. The counter covers the last frame alone: it falls back to 0 after a quiet Step.
TEST_F(RenderPathTest, InstanceBuffersChangeOnlyWhenWhatTheyDrawChanges) {
    MakeCamera();
    auto shared = Material::Create("Unlit/Color");
    std::vector<MeshRenderer*> boxes;
    for (int i = 0; i < 20; ++i) {
        boxes.push_back(UnlitBox(Vector3(static_cast<float>(i % 5) - 2, static_cast<float>(i / 5) - 2, 15), Color::white, 0.5f));
        boxes.back()->SetSharedMaterial(shared);
    }
    auto uploads = [] { return Detail::RenderSystem::Get().backend()->instanceUploads(); };
    // The first frame has to fill the buffer; the second is the first one that can go without an
    // upload.
    Step(1);
    Step(1);
    EXPECT_EQ(uploads(), 0) << "nothing moved";
    boxes[7]->transform()->Translate(Vector3(0.1f, 0, 0));
    Step(1);
    EXPECT_EQ(uploads(), 1) << "one box moved";
    Step(1);
    EXPECT_EQ(uploads(), 0);
    shared->SetColor(Color::blue);
    Step(1);
    EXPECT_EQ(uploads(), 1) << "the colour changed";
    // No remaining box has moved, but the list of instances is shorter, so the buffer has to be
    // written again.
    boxes[3]->gameObject()->SetActive(false);
    Step(1);
    EXPECT_EQ(uploads(), 1) << "a box left the batch";
    Step(1);
    EXPECT_EQ(uploads(), 0);
}

// Counts the callbacks instead of keeping a flag, so one sent twice for a single change would show
// up as 2.
class VisibilityCounter : public Behaviour {
    ENGINE_COMPONENT(VisibilityCounter)
public:
    int visible = 0;
    int invisible = 0;
    void OnBecameVisible() override { ++visible; }
    void OnBecameInvisible() override { ++invisible; }
};

TEST_F(RenderPathTest, CullingByFrustumMaskLayerDistanceAndDrawDistance) {
    auto* camera = MakeCamera();
    std::array<float, 32> distances{};
    // The entries left at 0 set no limit: the box seen at z 10 is not culled by its layer's 0.
    distances[8] = 15.0f;
    camera->SetLayerCullDistances(distances);
    camera->SetCullingMask(~(1 << 9));
    auto* seen = UnlitBox(Vector3(0, 0, 10), Color::red);
    auto* counter = seen->gameObject()->AddComponent<VisibilityCounter>();
    UnlitBox(Vector3(0, 0, -10), Color::red);                                 // behind
    UnlitBox(Vector3(1, 0, 10), Color::red)->gameObject()->SetLayer(9);      // masked out
    UnlitBox(Vector3(2, 0, 20), Color::red)->gameObject()->SetLayer(8);      // past its layer's distance
    UnlitBox(Vector3(-2, 0, 12), Color::red)->gameObject()->SetLayer(8);     // within it
    Step(1);
    // The box at z 10 and the one at (-2, 0, 12), which is about 12.2 from the camera and so
    // inside its layer's 15. The layer 8 box at z 20 is past it.
    EXPECT_EQ(Window::visibleRenderersLastFrame(), 2);
    EXPECT_EQ(counter->visible, 1);

    seen->transform()->SetPosition(Vector3(0, 0, -10));
    Step(1);
    EXPECT_EQ(counter->invisible, 1);
    EXPECT_FALSE(seen->isVisible());

    // A copy: the change takes effect once SetLevel stores it back under the current index. The
    // box at z 12 was still visible a frame ago, and a draw distance of 8 now rules it out.
    QualityLevel level = QualitySettings::current();
    level.drawDistance = 8.0f;
    QualitySettings::SetLevel(QualitySettings::GetQualityLevel(), level);
    Step(1);
    EXPECT_EQ(Window::visibleRenderersLastFrame(), 0) << "both boxes left are beyond the quality level's draw distance";
}

TEST_F(RenderPathTest, TransparentObjectsDrawBackToFront) {
    MakeCamera();
    auto quad = [](float z, const Color& color) {
        GameObject* go = CreatePrimitive(PrimitiveType::Quad);
        go->transform()->SetPosition(Vector3(0, 0, z));
        go->transform()->SetLocalScale(Vector3(4, 4, 1));
        auto m = Material::Create("Unlit/Transparent");
        m->SetColor(color);
        go->GetComponent<MeshRenderer>()->SetSharedMaterial(m);
    };
    quad(4, Color(1, 0, 0, 0.5f));  // nearer, made first
    quad(5, Color(0, 0, 1, 0.5f));
    // In bytes, blue first gives 0.5 x 255 = 128, and red over it halves that to 64; a tolerance
    // of 3 keeps the two orders apart.
    const Image frame = CaptureFrame();
    // Blue over black, then red over that: (0.5, 0, 0.25). The other order would give (0.25, 0, 0.5).
    EXPECT_TRUE(ColorNear(Pixel(frame, kWidth / 2, kHeight / 2), Color32(128, 0, 64, 255), 3));
}

// The overlay camera is created first but has the higher depth, so drawing in creation order would
// let the base camera's red clear wipe out the blue box.
TEST_F(RenderPathTest, CamerasDrawInDepthOrderAndDepthOnlyClearsKeepThePicture) {
    auto* overlay = MakeCamera(1);
    // Clears depth and leaves colour alone, so the corner pixel still holds the base camera's red.
    overlay->SetClearFlags(CameraClearFlags::Depth);
    overlay->SetCullingMask(1 << 10);
    auto* base = MakeCamera(0);
    base->SetBackgroundColor(Color::red);
    base->SetCullingMask(~(1 << 10));
    UnlitBox(Vector3(0, 0, 5), Color::blue)->gameObject()->SetLayer(10);
    const Image frame = CaptureFrame();
    EXPECT_TRUE(ColorNear(Pixel(frame, kWidth / 2, kHeight / 2), Color32(0, 0, 255, 255)));
    EXPECT_TRUE(ColorNear(Pixel(frame, 3, 3), Color32(255, 0, 0, 255)));
}

TEST_F(RenderPathTest, TheFrameIsClearedWhereTheFirstCameraDoesNotClearIt) {
    auto* camera = MakeCamera();
    struct Case {
        const char* name;
        Rect rect;
        CameraClearFlags clear;
        Color32 left, right;  // pixels at a quarter and three quarters across
    };
    const Color32 green(0, 255, 0, 255);
    const Case cases[] = {
        {"whole screen", Rect(0, 0, 1, 1), CameraClearFlags::SolidColor, green, green},
        {"left half", Rect(0, 0, 0.5f, 1), CameraClearFlags::SolidColor, green, kBlack},
        {"depth only", Rect(0, 0, 1, 1), CameraClearFlags::Depth, kBlack, kBlack},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // A red frame first, so that anything not cleared would show it.
        camera->SetRect(Rect(0, 0, 1, 1));
        // The previous case's rectangle and clear flags are still on the camera, so both are reset
        // before the red frame; otherwise red might not cover the whole screen.
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color::red);
        CaptureFrame();
        camera->SetRect(tc.rect);
        camera->SetClearFlags(tc.clear);
        camera->SetBackgroundColor(Color::green);
        const Image frame = CaptureFrame();
        EXPECT_TRUE(ColorNear(Pixel(frame, kWidth / 4, kHeight / 2), tc.left));
        EXPECT_TRUE(ColorNear(Pixel(frame, kWidth * 3 / 4, kHeight / 2), tc.right));
    }
}

TEST_F(RenderPathTest, FramesAtAnotherSizeThanTheWindowLookTheSame) {
    MakeCamera();
    UnlitBox(Vector3(0, 0, 5), Color::blue, 2.0f);
    const Image direct = CaptureFrame();
    const Image superSampled = CaptureFrame(2).Downsample(2);  // drawn at twice the size, then halved here
    EXPECT_EQ(superSampled.width, kWidth);
    // 4 x 80 = 320 of the 76800 pixels: room for the four edges, where halving averages box and
    // background.
    EXPECT_LT(Image::Compare(direct, superSampled, 8).differingPixels, 4 * 80) << "only the box's edges may differ";
    EXPECT_TRUE(ColorNear(Pixel(superSampled, kWidth / 2, kHeight / 2), Color32(0, 0, 255, 255)));
    // Gives a 160 x 120 frame, so its middle is at kWidth / 4, kHeight / 4, that is (80, 60).
    Window::SetResolutionScale(0.5f);
    const Image half = CaptureFrame();
    Window::SetResolutionScale(1.0f);
    ASSERT_EQ(half.width, kWidth / 2);
    EXPECT_TRUE(ColorNear(Pixel(half, kWidth / 4, kHeight / 4), Color32(0, 0, 255, 255)));
    EXPECT_TRUE(ColorNear(Pixel(half, 2, 2), kBlack));
}

// Sends the camera's picture through whatever material the test puts in: one test inverts it,
// another copies it with Unlit/Texture. The material is set before the first frame, as
// OnRenderImage hands on its pointer as it is.
class InvertEffect : public Behaviour, public IImageEffect {
    ENGINE_COMPONENT(InvertEffect)
public:
    std::shared_ptr<Material> material;
    int frames = 0;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        ++frames;
        Graphics::Blit(source, destination, material.get());
    }
};

TEST_F(RenderPathTest, FullScreenEffectDrawsTheCameraPictureThroughAMaterial) {
    ShaderDesc desc;
    desc.name = "Test/Invert";
    desc.lit = false;
    desc.fog = false;
    // The colour channels are inverted and alpha is fixed at 1; inverting alpha as well would turn
    // the opaque picture transparent.
    desc.fragment = "uniform sampler2D _MainTex;\nvoid main() { o_Color = vec4(1.0 - texture(_MainTex, v_Uv).rgb, 1.0); }\n";
    auto* camera = MakeCamera();
    camera->SetBackgroundColor(Color(1, 0.5f, 0));
    UnlitBox(Vector3(0, 0, 5), Color::blue);
    auto* effect = camera->gameObject()->AddComponent<InvertEffect>();
    effect->material = Material::Create(Shader::Register(desc));
    Image frame = CaptureFrame();
    EXPECT_EQ(effect->frames, 1);
    // The background's 0.5 is stored as 128, and 255 - 128 = 127; red 255 becomes 0 and blue 0
    // becomes 255.
    EXPECT_TRUE(ColorNear(Pixel(frame, 2, 2), Color32(0, 127, 255, 255), 2));
    EXPECT_TRUE(ColorNear(Pixel(frame, kWidth / 2, kHeight / 2), Color32(255, 255, 0, 255), 2));

    effect->SetEnabled(false);
    frame = CaptureFrame();
    EXPECT_TRUE(ColorNear(Pixel(frame, 2, 2), Color32(255, 128, 0, 255), 2));
}

// A top camera that paints every pixel makes the base camera's drawing pointless, and the draw
// calls show that it is left out. Culling still runs for it, so isVisible stays true and both
// boxes count as visible in each case.
TEST_F(RenderPathTest, ACameraUnderOneThatPaintsTheWholeScreenCullsButDrawsNothing) {
    struct Case {
        const char* name;
        Rect topRect;
        CameraClearFlags topClear;
        int drawCalls;  // both boxes, or only the top camera's (and its sky)
        // Alpha 0 marks the sky case, whose colour the test does not spell out; it checks just
        // that the red box does not show.
        Color32 besideTheTopBox;
    };
    const Color32 red(255, 0, 0, 255), green(0, 255, 0, 255);
    // The sky costs a call, so 2 there means sky and top box, while in the last two cases it means
    // both boxes.
    const Case cases[] = {
        {"whole screen, solid colour", Rect(0, 0, 1, 1), CameraClearFlags::SolidColor, 1, green},
        {"whole screen, sky", Rect(0, 0, 1, 1), CameraClearFlags::Skybox, 2, Color32(0, 0, 0, 0)},
        {"right half", Rect(0.5f, 0, 0.5f, 1), CameraClearFlags::SolidColor, 2, red},
        {"depth only", Rect(0, 0, 1, 1), CameraClearFlags::Depth, 2, red},
    };
    auto* base = MakeCamera(0);
    base->SetCullingMask(1 << 10);
    auto* top = MakeCamera(1);
    top->SetCullingMask(1 << 11);
    top->SetBackgroundColor(Color::green);
    MeshRenderer* under = UnlitBox(Vector3(0, 0, 5), Color::red);
    under->gameObject()->SetLayer(10);
    UnlitBox(Vector3(0, 0, 5), Color::blue, 0.2f)->gameObject()->SetLayer(11);
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        top->SetRect(tc.topRect);
        top->SetClearFlags(tc.topClear);
        // The pixel checked below is at x 152. The right half starts at 160, so in that case the
        // base camera's red remains.
        const Image frame = CaptureFrame();
        EXPECT_EQ(Window::drawCallsLastFrame(), tc.drawCalls);
        EXPECT_EQ(Window::visibleRenderersLastFrame(), 2);
        EXPECT_TRUE(under->isVisible()) << "the covered camera still sees its box";
        // Just left of the screen's centre: the base camera's red box, unless the top camera painted there.
        if (tc.besideTheTopBox.a > 0)
            EXPECT_TRUE(ColorNear(Pixel(frame, kWidth / 2 - 8, kHeight / 2), tc.besideTheTopBox));
        else
            EXPECT_FALSE(ColorNear(Pixel(frame, kWidth / 2 - 8, kHeight / 2), red));
    }
    // An enabled image effect on the top camera may copy in a picture that lets the one below show.
    auto* effect = top->gameObject()->AddComponent<InvertEffect>();
    effect->material = Material::Create("Unlit/Texture");
    // These are the settings of the first case, in which the base camera drew nothing, so the
    // extra calls come from the effect being there.
    top->SetRect(Rect(0, 0, 1, 1));
    top->SetClearFlags(CameraClearFlags::SolidColor);
    CaptureFrame();
    EXPECT_EQ(effect->frames, 1);
    EXPECT_GE(Window::drawCallsLastFrame(), 3) << "both boxes and the effect's copy";
}

// CaptureFrame would return the 160 x 120 frame itself, so this test reads the window's own pixels
// in a hook that runs when the frame is shown.
TEST_F(RenderPathTest, AFrameDrawnSmallerThanTheWindowFillsTheWindow) {
    MakeCamera();
    UnlitBox(Vector3(0, 0, 5), Color::blue, 2.0f);
    Window::SetResolutionScale(0.5f);
    Image window;
    const int hook = Detail::RenderSystem::Get().AddPresentHook(
        [&] {
            window.width = kWidth;
            window.height = kHeight;
            // glReadPixels writes straight into this memory and does not enlarge it, so the size
            // must be set first.
            window.pixels.resize(static_cast<std::size_t>(kWidth) * kHeight);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, window.pixels.data());
        },
        0);
    Step(1);
    // The hook refers to the local image, so it is removed before the test ends, and before the
    // ASSERT that may end it early. An image still empty at that point means the hook did not run.
    Detail::RenderSystem::Get().RemovePresentHook(hook);
    Window::SetResolutionScale(1.0f);
    ASSERT_EQ(window.pixels.size(), static_cast<std::size_t>(kWidth) * kHeight);
    // Rows read bottom-up: At(x, y) here counts from the bottom.
    EXPECT_TRUE(ColorNear(window.At(kWidth / 2, kHeight / 2), Color32(0, 0, 255, 255)));
    EXPECT_TRUE(ColorNear(window.At(2, 2), kBlack));
    EXPECT_TRUE(ColorNear(window.At(kWidth - 3, kHeight - 3), kBlack));
    // Right edge of the box's front face: centre z 5 less half of size 2 is z 4, and x is 0 + 1.
    // Viewport x runs from 0 to 1 across the screen, hence the factor kWidth.
    const Vector3 edge = Camera::allCameras()[0]->WorldToViewportPoint(Vector3(1.0f, 0, 4.0f));
    // Three pixels either side, because one pixel of the half-size frame covers two in the window
    // and scaling may blur the edge; the tolerance of 40 allows for it.
    const int inside = static_cast<int>(edge.x * kWidth) - 3, outside = static_cast<int>(edge.x * kWidth) + 3;
    EXPECT_TRUE(ColorNear(window.At(inside, kHeight / 2), Color32(0, 0, 255, 255), 40)) << "scaled up to the window";
    EXPECT_TRUE(ColorNear(window.At(outside, kHeight / 2), kBlack, 40));
}

TEST_F(RenderPathTest, OverlaysDrawInScreenPixelsInsideTheirClipRectangle) {
    MakeCamera();
    const int id = RenderHooks::AddOverlay([](ScreenBatch& batch) {
        const Color32 white(255, 255, 255, 255);
        const ScreenVertex quad[4] = {{{10, 10}, {0, 0}, white}, {{30, 10}, {1, 0}, white},
                                      {{30, 30}, {1, 1}, white}, {{10, 30}, {0, 1}, white}};
        // Cuts the quad, which spans x 10 to 30, at 25: pixel 20 is drawn and 28 is not.
        batch.SetClipRect(Rect(0, 0, 25, static_cast<float>(batch.height())));
        batch.DrawQuads(quad, nullptr);
        batch.SetClipRect(std::nullopt);
    });
    const Image frame = CaptureFrame();
    EXPECT_TRUE(ColorNear(Pixel(frame, 20, 20), Color32(255, 255, 255, 255)));
    EXPECT_TRUE(ColorNear(Pixel(frame, 28, 20), kBlack)) << "outside the clip rectangle";
    EXPECT_TRUE(ColorNear(Pixel(frame, 5, 5), kBlack));
    RenderHooks::RemoveOverlay(id);
}

TEST_F(RenderPathTest, OverlayDrawsThatShareTheirStateGoOutAsOneCallInTheirOrder) {
    MakeCamera();
    // All white, so it draws just like having no texture; being a different texture is what splits
    // the call.
    auto other = GeneratedTextures::Checker(8, 2, Color::white, Color::white);
    auto quad = [](float x0, float x1, Color32 c) {
        return std::vector<ScreenVertex>{{{x0, 10}, {0, 0}, c}, {{x1, 10}, {1, 0}, c}, {{x1, 30}, {1, 1}, c}, {{x0, 30}, {0, 1}, c}};
    };
    const Color32 red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255);
    // Neighbouring quads overlap by 10 pixels, and the colour in each overlap tells which was
    // drawn last.
    const int id = RenderHooks::AddOverlay([&](ScreenBatch& batch) {
        batch.DrawQuads(quad(10, 40, red), nullptr);
        batch.DrawQuads(quad(30, 60, green), nullptr);       // same state: joins, drawn over the red
        batch.DrawQuads(quad(50, 80, blue), other.get());     // another texture: a second call, over the green
        batch.DrawQuads(quad(70, 100, red), other.get());     // joins the blue
        batch.SetClipRect(Rect(0, 0, 95, 240));
        batch.DrawQuads(quad(90, 120, green), other.get());  // another clip: a third call
    });
    const Image frame = CaptureFrame();
    RenderHooks::RemoveOverlay(id);
    EXPECT_EQ(Window::drawCallsLastFrame(), 3);
    EXPECT_TRUE(ColorNear(Pixel(frame, 35, 20), green)) << "later draws cover earlier ones";
    EXPECT_TRUE(ColorNear(Pixel(frame, 55, 20), blue));
    EXPECT_TRUE(ColorNear(Pixel(frame, 75, 20), red));
    // Red reaches from 70 to 100 and green starts at 90, but green's clip ends at 95: 92 is green,
    // 97 is still red.
    EXPECT_TRUE(ColorNear(Pixel(frame, 92, 20), green));
    EXPECT_TRUE(ColorNear(Pixel(frame, 97, 20), red)) << "outside the last clip rectangle";
}

// The outer mask allows x below 100, the inner one y below 50, so both together leave the 100 x 50
// corner at the bottom left.
TEST_F(RenderPathTest, NestedOverlayMasksIntersect) {
    MakeCamera();
    auto rect = [](float x0, float y0, float x1, float y1, Color32 c) {
        return std::vector<ScreenVertex>{{{x0, y0}, {0, 0}, c}, {{x1, y0}, {1, 0}, c}, {{x1, y1}, {1, 1}, c}, {{x0, y1}, {0, 1}, c}};
    };
    const std::vector<std::uint32_t> quad{0, 3, 2, 0, 2, 1};
    // Starts at a value no depth can have, so a callback that never ran fails the check.
    int depthInside = -1;
    const int id = RenderHooks::AddOverlay([&](ScreenBatch& batch) {
        const Color32 white(255, 255, 255, 255), red(255, 0, 0, 255);
        batch.PushMask(rect(0, 0, 100, 240, white), quad, nullptr);
        batch.PushMask(rect(0, 0, 320, 50, white), quad, nullptr);
        depthInside = batch.maskDepth();
        batch.DrawQuads(rect(0, 0, 320, 240, white), nullptr);
        // Removes the inner mask alone. That one ends at y 50 and would cut away the whole red
        // band at y 100 to 140.
        batch.PopMask();
        batch.DrawQuads(rect(0, 100, 320, 140, red), nullptr);  // only the outer mask now
        batch.PopMask();
    });
    const Image frame = CaptureFrame();
    RenderHooks::RemoveOverlay(id);
    EXPECT_EQ(depthInside, 2);
    EXPECT_TRUE(ColorNear(Pixel(frame, 50, 25), Color32(255, 255, 255, 255))) << "inside both masks";
    EXPECT_TRUE(ColorNear(Pixel(frame, 150, 25), kBlack)) << "outside the first";
    EXPECT_TRUE(ColorNear(Pixel(frame, 50, 75), kBlack)) << "outside the second";
    EXPECT_TRUE(ColorNear(Pixel(frame, 50, 120), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(ColorNear(Pixel(frame, 150, 120), kBlack));
}

TEST_F(RenderPathTest, ScreenshotsWithASizeFactorAndRenderScale) {
    MakeCamera();
    UnlitBox(Vector3(0, 0, 5), Color::green);
    const Image big = CaptureFrame(3);
    EXPECT_EQ(big.width, kWidth * 3);
    EXPECT_EQ(big.height, kHeight * 3);
    EXPECT_TRUE(ColorNear(Pixel(big, big.width / 2, big.height / 2), Color32(0, 255, 0, 255)));

    QualityLevel level = QualitySettings::current();
    level.renderScale = 0.5f;
    QualitySettings::SetLevel(QualitySettings::GetQualityLevel(), level);
    Step(1);
    EXPECT_EQ(Screen::width(), kWidth / 2);
    EXPECT_EQ(Screen::height(), kHeight / 2);
    const Image half = CaptureFrame();
    EXPECT_EQ(half.width, kWidth / 2);
    EXPECT_TRUE(ColorNear(Pixel(half, half.width / 2, half.height / 2), Color32(0, 255, 0, 255)));
    EXPECT_EQ(Window::width(), kWidth) << "the window keeps its size";

    // The game asking for 80 % of the screen gets a back buffer of that size, shown over the whole window.
    Screen::SetResolution(256, 192, false);
    // The render scale is still 0.5 here, yet the frame is 256 x 192 and not half of it: a
    // requested size is used as it is. 256 / 320 gives the 0.8 checked below.
    const Image asked = CaptureFrame();
    EXPECT_EQ(asked.width, 256);
    EXPECT_EQ(asked.height, 192);
    EXPECT_EQ(Screen::width(), 256);
    EXPECT_FLOAT_EQ(Window::screenPixelsPerWindowPixelX(), 0.8f);
}

TEST_F(RenderPathTest, BlobShadowsFollowTheQualityLevel) {
    auto* camera = MakeCamera();
    // The shadow darkens what is behind it, so the background is white: a value below 140 of 255
    // means that at least 45 % of the light is gone at the centre.
    camera->SetBackgroundColor(Color::white);
    GameObject* shadow = CreatePrimitive(PrimitiveType::Quad);
    shadow->transform()->SetPosition(Vector3(0, 0, 5));
    shadow->transform()->SetLocalScale(Vector3(3, 3, 1));
    auto m = Material::Create("Hidden/BlobShadow");
    m->SetMainTexture(GeneratedTextures::SoftCircle(32));
    shadow->GetComponent<MeshRenderer>()->SetSharedMaterial(m);
    Image frame = CaptureFrame();
    EXPECT_LT(Pixel(frame, kWidth / 2, kHeight / 2).r, 140);
    QualityLevel level = QualitySettings::current();
    // The quad stays in the scene and active; the quality level alone has to keep it from drawing,
    // which leaves plain white.
    level.shadows = ShadowQuality::Disable;
    QualitySettings::SetLevel(QualitySettings::GetQualityLevel(), level);
    frame = CaptureFrame();
    EXPECT_TRUE(ColorNear(Pixel(frame, kWidth / 2, kHeight / 2), Color32(255, 255, 255, 255)));
}

TEST_F(RenderPathTest, AShaderThatFailsToCompileFallsBackToTheDefaultShader) {
    LogCapture log;
    // The fallback shader is lit and the test adds no light, so full ambient light is what makes
    // the box show its pure green.
    RenderSettings::SetAmbientLight(Color::white);
    ShaderDesc desc;
    desc.name = "Test/Broken";
    desc.fragment = "void main() { o_Color = this_is_not_glsl; }\n";
    auto broken = Shader::Register(desc);
    MakeCamera();
    auto* box = UnlitBox(Vector3(0, 0, 5), Color::green);
    box->sharedMaterial()->SetShader(broken);
    Image frame = CaptureFrame();
    // Two more frames with the broken shader, so an error logged per frame would be counted three
    // times.
    Step(2);
    EXPECT_EQ(log.Count("\"Test/Broken\" failed to compile", LogLevel::Error), 1) << "reported once, not every frame";
    EXPECT_FALSE(broken->isSupported());
    EXPECT_TRUE(ColorNear(Pixel(frame, kWidth / 2, kHeight / 2), Color32(0, 255, 0, 255)))
        << "drawn with the standard shader and the material's colour";

    // With a window, asking is enough to find out (effects disable themselves on it).
    desc.name = "Test/AlsoBroken";
    // No material uses this one and no frame is drawn, so isSupported itself has to try the
    // compile.
    auto other = Shader::Register(desc);
    EXPECT_FALSE(other->isSupported());
    EXPECT_TRUE(Shader::Find("Standard")->isSupported());
}

TEST_F(RenderPathTest, AMissingTextureDrawsMagenta) {
    LogCapture log;
    MakeCamera();
    auto* box = UnlitBox(Vector3(0, 0, 5), Color::white);
    box->sharedMaterial()->SetShader(Shader::Find("Unlit/Texture"));
    box->sharedMaterial()->SetMainTexture(GeneratedTextures::Get("Textures/NoSuchThing"));
    // The error comes from the lookup itself, before any frame is drawn.
    EXPECT_TRUE(log.Contains("Textures/NoSuchThing", LogLevel::Error));
    const Image frame = CaptureFrame();
    EXPECT_TRUE(ColorNear(Pixel(frame, kWidth / 2, kHeight / 2), Color32(255, 0, 255, 255)));
}

TEST_F(RenderPathTest, AZeroSizeRenderTextureBecomesOneTexel) {
    LogCapture log;
    auto texture = std::make_shared<RenderTexture>(0, -5);
    EXPECT_TRUE(log.Contains("invalid size", LogLevel::Error));
    EXPECT_EQ(texture->width(), 1);
    EXPECT_EQ(texture->height(), 1);
    // The height of 10 would be fine by itself, but one bad side refuses the whole call and the
    // old 1 x 1 stays.
    texture->SetSize(0, 10);
    EXPECT_EQ(texture->height(), 1) << "a bad resize is refused";
    auto* camera = MakeCamera();
    camera->SetBackgroundColor(Color::yellow);
    camera->SetTargetTexture(texture);
    Step(1);
    const auto pixels = texture->ReadPixels();
    ASSERT_EQ(pixels.size(), 1u);
    EXPECT_TRUE(ColorNear(pixels[0], Color32(Color::yellow)));
}

TEST_F(RenderPathTest, ClosingTheWindowQuitsAndListenersSeeEveryEvent) {
    std::vector<std::uint32_t> types;
    // The listener gets a const void* that points to an SDL_Event. It writes into a local, so it
    // is removed before the test ends.
    const int id = RenderHooks::AddEventListener([&](const void* e) { types.push_back(static_cast<const SDL_Event*>(e)->type); });
    SDL_Event user{};
    // An ordinary event has to reach the listener too, without being taken for a request to quit.
    user.type = SDL_USEREVENT;
    SDL_PushEvent(&user);
    Step(1);
    EXPECT_NE(std::find(types.begin(), types.end(), static_cast<std::uint32_t>(SDL_USEREVENT)), types.end());
    EXPECT_FALSE(Application::isQuitting());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Step(1);
    EXPECT_TRUE(Application::isQuitting());
    RenderHooks::RemoveEventListener(id);
}

TEST_F(RenderPathTest, ScreenFollowsTheWindowSize) {
    auto* window = static_cast<SDL_Window*>(RenderHooks::NativeWindow());
    ASSERT_NE(window, nullptr);
    // Resizes the window through SDL directly; the engine picks up the new size in the next Step.
    SDL_SetWindowSize(window, 200, 100);
    Step(1);
    EXPECT_EQ(Window::width(), 200);
    EXPECT_EQ(Screen::width(), 200);
    EXPECT_EQ(Screen::height(), 100);
    MakeCamera();
    const Image frame = CaptureFrame();
    EXPECT_EQ(frame.width, 200);
    EXPECT_EQ(frame.height, 100);
}

// Built on TestWorld and not on RenderTest, so RenderTest's window is not opened; a test that
// wants one opens it itself.
class NoWindowTest : public TestWorld {};

TEST_F(NoWindowTest, AZeroSizeWindowOpensAtTheDefaultSize) {
    LogCapture log;
    WindowSettings settings;
    settings.width = 0;
    settings.height = 0;
    settings.hidden = true;
    ASSERT_TRUE(Window::Open(settings));
    EXPECT_TRUE(log.Contains("0 x 0 is invalid", LogLevel::Error));
    EXPECT_EQ(Window::width(), 1280);
    EXPECT_EQ(Window::height(), 720);
    EXPECT_EQ(Screen::width(), 1280);
}

TEST_F(NoWindowTest, WithoutAWindowOnlyTheRenderersSomeoneWatchesAreCulled) {
    MakeCamera();
    MeshRenderer* watched = UnlitBox(Vector3(0, 0, 5), Color::red);
    MeshRenderer* unwatched = UnlitBox(Vector3(1, 0, 5), Color::blue);
    MeshRenderer* behind = UnlitBox(Vector3(0, 0, -5), Color::green);
    for (int frame = 0; frame < 3; ++frame) {
        // A watch lasts for one frame, so it has to be renewed before each Step; the single Step
        // after the loop shows it running out.
        RenderHooks::WatchVisibility(*watched);
        RenderHooks::WatchVisibility(*behind);
        Step(1);
    }
    EXPECT_TRUE(watched->isVisible());
    EXPECT_FALSE(behind->isVisible()) << "watched, but out of view";
    EXPECT_FALSE(unwatched->isVisible()) << "in view, but nobody reads it without a window";
    EXPECT_EQ(Window::visibleRenderersLastFrame(), 1);
    Step(1);  // no longer watched: no longer counted as seen
    EXPECT_FALSE(watched->isVisible());
    // A watched renderer destroyed before the frame ends is skipped.
    RenderHooks::WatchVisibility(*unwatched);
    // Destroyed at once while its watch is still pending, so the next frame must not touch the
    // renderer.
    Object::DestroyImmediate(unwatched->gameObject());
    Step(1);
    EXPECT_EQ(Window::visibleRenderersLastFrame(), 0);
}

TEST_F(NoWindowTest, AScreenshotWithoutAWindowFailsWithAnError) {
    LogCapture log;
    int calls = 0;
    // Starts as true, so the false below can only have come from the callback.
    bool result = true;
    ScreenCapture::CaptureScreenshot("/tmp/never-written.png", 1, [&](bool ok, const std::string&) {
        ++calls;
        result = ok;
    });
    Step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result);
    EXPECT_TRUE(log.Contains("there is no window", LogLevel::Error));
}

}  // namespace
}  // namespace Engine
