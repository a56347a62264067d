/*
 * Builds ready-made interface objects in code: each factory creates a small tree of
 * RectTransforms, adds images, text and the control component, and returns the root GameObject.
 * The sprites they wear are computed rather than loaded: a distance function describes a shape,
 * Shape turns it into a white texture with a soft alpha edge, and UISprites wraps that as a
 * sprite. StandardResources keeps one shared set of these sprites, which callers can pass to the
 * factories. Within a factory the child rects come before the calls that hand them to the control,
 * and anchors are set before the offsets that are measured from them.
 */
#include "engine/ui/DefaultControls.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {
namespace {

// Coverage of a pixel by a shape given as a signed distance (negative inside), over a one-pixel edge.
float Coverage(float distance) { return Mathf::Clamp01(0.5f - distance); }

// Every pixel is white and only its alpha carries the shape, so an Image's colour can tint it
// freely. The param is passed on to the distance function, which may ignore it.
std::shared_ptr<Texture2D> Shape(int size, float (*distance)(float x, float y, float size, float param), float param) {
    auto tex = std::make_shared<Texture2D>(size, size, false);
    std::vector<Color32> px(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distances are measured from the pixel's centre, hence the half; this keeps the shape
            // symmetric in the texture.
            const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, static_cast<float>(size), param);
            // A centre exactly on the outline (d = 0) has coverage 0.5 and alpha 128; half a pixel
            // inside gives 255, half a pixel outside gives 0.
            px[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)] =
                Color32(255, 255, 255, static_cast<std::uint8_t>(std::lround(Coverage(d) * 255.0f)));
        }
    tex->SetPixels32(px);
    // Clamping keeps filtering at one border from blending in texels of the opposite border.
    tex->SetWrapMode(TextureWrapMode::Clamp);
    tex->Apply(false);
    return tex;
}

// Measures against the inner box left when the radius is taken off each side, then subtracts the
// radius to round its corners. For size 32 and radius 10 the inner box reaches 6 from the centre:
// pixel centre (0.5, 16.5) gives qx 9.5, qy -5.5 and distance -0.5, so the side is opaque, while
// the corner (0.5, 0.5) gives about 3.4 and stays clear.
float RoundedRectDistance(float x, float y, float size, float radius) {
    const float half = size * 0.5f;
    const float qx = std::fabs(x - half) - (half - radius);
    const float qy = std::fabs(y - half) - (half - radius);
    const float outside = std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// The radius is one pixel short of half the size, so the soft edge fades out before the texture's
// border: 15 for size 32.
float CircleDistance(float x, float y, float size, float) {
    const float half = size * 0.5f;
    return std::sqrt((x - half) * (x - half) + (y - half) * (y - half)) - (half - 1.0f);
}

// Projects the point on the line through a and b and clamps t to 0..1, so beyond an end the
// distance is to that end, which rounds the stroke's tips. The ends must differ, because the
// squared length is the divisor.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = Mathf::Clamp01(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy));
    const float cx = ax + dx * t - px, cy = ay + dy * t - py;
    return std::sqrt(cx * cx + cy * cy);
}

// The tick is two strokes meeting at (0.42, 0.28) of the size; taking the smaller distance unites
// them. The thickness is subtracted on both sides of the line, so it is half the stroke's width:
// 2.88 for size 32, a stroke of nearly 6 pixels.
float CheckDistance(float x, float y, float size, float) {
    const float s = size;
    const float thickness = s * 0.09f;
    const float d1 = SegmentDistance(x, y, s * 0.2f, s * 0.52f, s * 0.42f, s * 0.28f);
    const float d2 = SegmentDistance(x, y, s * 0.42f, s * 0.28f, s * 0.82f, s * 0.76f);
    return std::min(d1, d2) - thickness;
}

RectTransform* Rect(const std::string& name, Transform* parent, const Vector2& size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetSizeDelta(size);
    return rt;
}

// Makes the rect fill its parent and follow its size. It overwrites size and position, so margins
// have to be set after this call.
void Stretch(RectTransform* rt) {
    rt->SetAnchorMin(Vector2::zero);
    rt->SetAnchorMax(Vector2::one);
    rt->SetSizeDelta(Vector2::zero);
    rt->SetAnchoredPosition(Vector2::zero);
}

// Sliced suits sprites with a border, whose corners keep their shape as the rect grows; the
// borderless knob and tick use Simple.
Image* AddImage(RectTransform* rt, const std::shared_ptr<Sprite>& sprite, Image::Type type, const Color& color = Color::white) {
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->SetSprite(sprite);
    img->SetType(type);
    img->SetColor(color);
    return img;
}

Text* AddText(RectTransform* rt, const std::string& s, TextAnchor anchor) {
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->SetFont(Font::Default());
    t->SetText(s);
    t->SetFontSize(14);
    t->SetAlignment(anchor);
    t->SetColor(DefaultControls::kTextColor);
    return t;
}

}  // namespace

namespace UISprites {
std::shared_ptr<Sprite> RoundedRect(int size, int radius) {
    size = std::max(size, 4);
    // Keeps at least two pixels between opposite borders for the sliced middle: size 32 with
    // radius 20 becomes 15, leaving 2. The minimum size above keeps the upper limit at 1 or more,
    // as std::clamp needs limits in order.
    radius = std::clamp(radius, 0, size / 2 - 1);
    auto tex = Shape(size, RoundedRectDistance, static_cast<float>(radius));
    const float b = static_cast<float>(radius);
    // The border equals the radius on all four sides, so the curved corners lie wholly in the
    // unstretched parts. Engine::Rect is spelled out because the helper function Rect hides the
    // type here.
    return Sprite::Create(tex, Engine::Rect(0, 0, static_cast<float>(size), static_cast<float>(size)), Vector2(0.5f, 0.5f),
                          100.0f, Vector4(b, b, b, b));
}
std::shared_ptr<Sprite> Circle(int size) { return Sprite::Create(Shape(std::max(size, 4), CircleDistance, 0), 100.0f); }
std::shared_ptr<Sprite> Checkmark(int size) { return Sprite::Create(Shape(std::max(size, 8), CheckDistance, 0), 100.0f); }
}  // namespace UISprites

const DefaultControls::Resources& DefaultControls::StandardResources() {
    // Built on the first call and shared from then on, so a change made to one of these sprites
    // shows on every control using it.
    static const Resources r = [] {
        Resources res;
        res.standard = UISprites::RoundedRect(32, 10);
        res.background = UISprites::RoundedRect(32, 10);
        res.knob = UISprites::Circle(32);
        res.checkmark = UISprites::Checkmark(32);
        res.mask = UISprites::RoundedRect(32, 10);
        return res;
    }();
    return r;
}

GameObject* DefaultControls::CreatePanel(const Resources& r, Transform* parent) {
    RectTransform* rt = Rect("Panel", parent, Vector2::zero);
    Stretch(rt);
    AddImage(rt, r.background, Image::Type::Sliced, kPanelColor);
    return rt->gameObject();
}

// The label is a stretched child, so it stays centred when the button is resized; the background
// image is the graphic the button acts on.
GameObject* DefaultControls::CreateButton(const Resources& r, Transform* parent, const std::string& label) {
    RectTransform* rt = Rect("Button", parent, Vector2(160, 30));
    Image* img = AddImage(rt, r.standard, Image::Type::Sliced);
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(img);
    RectTransform* text = Rect("Text", rt->transform(), Vector2::zero);
    Stretch(text);
    AddText(text, label, TextAnchor::MiddleCenter);
    return rt->gameObject();
}

GameObject* DefaultControls::CreateText(const Resources&, Transform* parent, const std::string& s) {
    RectTransform* rt = Rect("Text", parent, Vector2(160, 30));
    AddText(rt, s, TextAnchor::UpperLeft);
    return rt->gameObject();
}

GameObject* DefaultControls::CreateImage(const Resources&, Transform* parent) {
    RectTransform* rt = Rect("Image", parent, Vector2(100, 100));
    rt->gameObject()->AddComponent<Image>();
    return rt->gameObject();
}

GameObject* DefaultControls::CreateRawImage(const Resources&, Transform* parent) {
    RectTransform* rt = Rect("RawImage", parent, Vector2(100, 100));
    rt->gameObject()->AddComponent<RawImage>();
    return rt->gameObject();
}

GameObject* DefaultControls::CreateSlider(const Resources& r, Transform* parent) {
    RectTransform* root = Rect("Slider", parent, Vector2(160, 20));
    RectTransform* background = Rect("Background", root->transform(), Vector2::zero);
    background->SetAnchorMin(Vector2(0, 0.25f));
    background->SetAnchorMax(Vector2(1, 0.75f));
    AddImage(background, r.background, Image::Type::Sliced, Color(0.8f, 0.8f, 0.8f, 1));
    // The fill area is 20 narrower than the slider and shifted 5 left: with centred pivots a 160
    // wide slider gives it 5 to 145. The fill's own extra 10 widens it by 5 at each end.
    RectTransform* fillArea = Rect("Fill Area", root->transform(), Vector2(-20, 0));
    fillArea->SetAnchorMin(Vector2(0, 0.25f));
    fillArea->SetAnchorMax(Vector2(1, 0.75f));
    fillArea->SetAnchoredPosition(Vector2(-5, 0));
    RectTransform* fill = Rect("Fill", fillArea->transform(), Vector2(10, 0));
    AddImage(fill, r.standard, Image::Type::Sliced);
    // The inset of 20 equals the handle's width, so a handle centred on either end of this area
    // stays within the slider: its centre runs from 10 to 150 of 160.
    RectTransform* handleArea = Rect("Handle Slide Area", root->transform(), Vector2(-20, 0));
    handleArea->SetAnchorMin(Vector2::zero);
    handleArea->SetAnchorMax(Vector2::one);
    RectTransform* handle = Rect("Handle", handleArea->transform(), Vector2(20, 0));
    Image* knob = AddImage(handle, r.knob, Image::Type::Simple);
    auto* slider = root->gameObject()->AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetTargetGraphic(knob);
    slider->SetDirection(Slider::Direction::LeftToRight);
    return root->gameObject();
}

GameObject* DefaultControls::CreateScrollbar(const Resources& r, Transform* parent) {
    RectTransform* root = Rect("Scrollbar", parent, Vector2(160, 20));
    AddImage(root, r.background, Image::Type::Sliced, Color(0.8f, 0.8f, 0.8f, 1));
    // The area shrinks by 20 each way and the handle adds 20 back, so the handle can reach the
    // bar's ends yet keeps a size of 20 when its share of the area is tiny. At 160 x 20 the area
    // is 140 x 0.
    RectTransform* area = Rect("Sliding Area", root->transform(), Vector2(-20, -20));
    area->SetAnchorMin(Vector2::zero);
    area->SetAnchorMax(Vector2::one);
    RectTransform* handle = Rect("Handle", area->transform(), Vector2(20, 20));
    Image* img = AddImage(handle, r.standard, Image::Type::Sliced);
    auto* bar = root->gameObject()->AddComponent<Scrollbar>();
    bar->SetHandleRect(handle);
    bar->SetTargetGraphic(img);
    return root->gameObject();
}

GameObject* DefaultControls::CreateToggle(const Resources& r, Transform* parent, const std::string& label) {
    RectTransform* root = Rect("Toggle", parent, Vector2(160, 20));
    auto* toggle = root->gameObject()->AddComponent<Toggle>();
    RectTransform* background = Rect("Background", root->transform(), Vector2(20, 20));
    background->SetAnchorMin(Vector2(0, 1));
    background->SetAnchorMax(Vector2(0, 1));
    // Puts the centre of the 20 x 20 box 10 in from the top left corner, so the box sits flush in
    // it.
    background->SetAnchoredPosition(Vector2(10, -10));
    Image* bg = AddImage(background, r.standard, Image::Type::Sliced);
    RectTransform* check = Rect("Checkmark", background->transform(), Vector2(20, 20));
    Image* mark = AddImage(check, r.checkmark, Image::Type::Simple, kTextColor);
    RectTransform* text = Rect("Label", root->transform(), Vector2::zero);
    text->SetAnchorMin(Vector2::zero);
    text->SetAnchorMax(Vector2::one);
    // Starts the label 3 past the 20 wide box; with the other margins a 160 x 20 toggle leaves 132
    // x 17 for text.
    text->SetOffsetMin(Vector2(23, 1));
    text->SetOffsetMax(Vector2(-5, -2));
    AddText(text, label, TextAnchor::MiddleLeft);
    toggle->SetTargetGraphic(bg);
    // The mark is assigned before the toggle is switched on, so the toggle already knows which
    // graphic shows its state.
    toggle->SetGraphic(mark);
    toggle->SetIsOn(true);
    return root->gameObject();
}

GameObject* DefaultControls::CreateScrollView(const Resources& r, Transform* parent) {
    RectTransform* root = Rect("Scroll View", parent, Vector2(200, 200));
    AddImage(root, r.background, Image::Type::Sliced, kPanelColor);
    auto* scroll = root->gameObject()->AddComponent<ScrollRect>();
    RectTransform* viewport = Rect("Viewport", root->transform(), Vector2::zero);
    Stretch(viewport);
    viewport->SetPivot(Vector2(0, 1));
    // Leaves a strip 20 wide on the right for the scrollbar. It must follow Stretch, which would
    // reset it.
    viewport->SetOffsetMax(Vector2(-20, 0));
    AddImage(viewport, r.mask, Image::Type::Sliced);
    // The image above gives the mask its shape but is not itself drawn, so the panel's background
    // shows through.
    viewport->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // As wide as the viewport and pinned to its top edge, so added height extends downwards. At
    // 300 tall in a 200 tall view, 100 is left to scroll.
    RectTransform* content = Rect("Content", viewport->transform(), Vector2(0, 300));
    content->SetAnchorMin(Vector2(0, 1));
    content->SetAnchorMax(Vector2(1, 1));
    content->SetPivot(Vector2(0, 1));
    content->SetAnchoredPosition(Vector2::zero);
    // The bar is made with its horizontal defaults and then turned into a full-height column on
    // the right edge. It is a child of the root, not of the viewport, so the mask does not clip
    // it.
    GameObject* barObject = CreateScrollbar(r, root->transform());
    barObject->SetName("Scrollbar Vertical");
    auto* barRect = barObject->GetComponent<RectTransform>();
    barRect->SetAnchorMin(Vector2(1, 0));
    barRect->SetAnchorMax(Vector2(1, 1));
    barRect->SetPivot(Vector2(1, 1));
    barRect->SetSizeDelta(Vector2(20, 0));
    barRect->SetAnchoredPosition(Vector2::zero);
    auto* bar = barObject->GetComponent<Scrollbar>();
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(false);
    scroll->SetVerticalScrollbar(bar);
    return root->gameObject();
}

GameObject* DefaultControls::CreateCanvas(const std::string& name, Transform* parent) {
    RectTransform* rt = RectTransform::Create(name, parent);
    GameObject* go = rt->gameObject();
    go->AddComponent<Canvas>();
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(Vector2(1920, 1080));
    // Width and height weigh equally in the scale: a 3840 x 2160 screen, twice the reference both
    // ways, draws the interface at double size.
    scaler->SetMatchWidthOrHeight(0.5f);
    go->AddComponent<GraphicRaycaster>();
    return go;
}

// Makes a new object on each call without looking for an existing one; that check is left to the
// caller.
GameObject* DefaultControls::CreateEventSystem() {
    GameObject* go = GameObject::Create("EventSystem");
    go->AddComponent<EventSystems::EventSystem>();
    return go;
}

}  // namespace Engine::UI
