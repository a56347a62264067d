/*
 * Builds the canvas the HUD hangs from and supplies the helpers that panels use to place and paint
 * their parts. Build nests a safe-area root under the scaled canvas and creates one rect per row
 * of a layout table, storing each in the component's anchors, where Anchor looks them up. Place,
 * Paint and AddText are the basic steps; the subtitle strip and key labels are made from them. The
 * helpers are static and work under any parent, while Anchor and GamePanel need a canvas that
 * Build has filled.
 */
#include "content/templates/interface/HudCanvas.h"

#include "content/ProjectSettings.h"
#include "content/templates/interface/SafeAreaFitter.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/GeneratedTextures.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content {

namespace {

using Engine::RectTransform;
using Engine::Vector2;

// Where one anchor sits in the safe area. Equal min and max pin it to a point; where they differ,
// the rect stretches along that axis.
struct AnchorLayout {
    HudAnchor anchor;
    const char* name;
    Vector2 min, max, pivot;
    Vector2 size;      // at the reference resolution (stretched axes: added to the stretch)
    Vector2 position;  // from the anchor point
};

constexpr float M = HudCanvas::Margin;

// Build stores each rect by the row's own anchor value, so the rows needn't follow the enum's
// order, but every value needs a row. Row order is sibling order: Panels comes last and so lies
// over the others. Controls stretches across the width, and its -2 * M takes off both margins: a
// safe area 1280 wide gives 1248.
constexpr AnchorLayout kLayout[] = {
    {HudAnchor::Stats, "StatsAnchor", {0, 1}, {0, 1}, {0, 1}, {340, 170}, {M, -M}},
    {HudAnchor::MiniMap, "MiniMapAnchor", {1, 1}, {1, 1}, {1, 1}, {240, 240}, {-M, -M}},
    {HudAnchor::Messages, "MessagesAnchor", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {480, 200}, {0, -M}},
    {HudAnchor::Crosshair, "CrosshairAnchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {96, 96}, {0, 0}},
    {HudAnchor::Controls, "ControlsAnchor", {0, 0}, {1, 0}, {0.5f, 0}, {-2 * M, 260}, {0, M}},
    {HudAnchor::Panels, "PanelsAnchor", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
};

}  // namespace

// The enum's value is the array index, unchecked, so the values must stay within 0 to AnchorCount
// - 1.
RectTransform* HudCanvas::Anchor(HudAnchor anchor) const { return anchors[static_cast<std::size_t>(anchor)].Get(); }

// Looks "Game" up at each call, so the answer changes once that child has been added. It is null
// only when the Panels anchor itself is missing.
RectTransform* HudCanvas::GamePanel() const {
    RectTransform* panels = Anchor(HudAnchor::Panels);
    Engine::Transform* game = panels ? panels->transform()->Find("Game") : nullptr;
    RectTransform* rect = game ? game->gameObject()->GetComponent<RectTransform>() : nullptr;
    return rect ? rect : panels;
}

HudCanvas* HudCanvas::Find() { return Engine::Object::FindObjectOfType<HudCanvas>(); }

Engine::GameObject* HudCanvas::Build() {
    RectTransform* root = RectTransform::Create("GamePlay");
    Engine::GameObject* canvas = root->gameObject();
    canvas->SetLayer(ProjectSettings::Layer("UI"));
    canvas->AddComponent<Engine::Canvas>();
    auto* scaler = canvas->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({ReferenceWidth, ReferenceHeight});
    scaler->SetScreenMatchMode(Engine::UI::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    // Half weight to the width and half to the height.
    scaler->SetMatchWidthOrHeight(MatchWidthOrHeight);
    canvas->AddComponent<Engine::UI::GraphicRaycaster>();
    auto* hud = canvas->AddComponent<HudCanvas>();

    // Every anchor hangs from this rect rather than from the canvas, so fitting it to the safe
    // area moves the whole HUD. It starts out filling the canvas.
    RectTransform* safe = RectTransform::Create("SafeArea", root->transform());
    safe->SetAnchorMin({0, 0});
    safe->SetAnchorMax({1, 1});
    safe->SetOffsetMin({0, 0});
    safe->SetOffsetMax({0, 0});
    safe->gameObject()->AddComponent<SafeAreaFitter>();

    for (const AnchorLayout& layout : kLayout) {
        RectTransform* rect = RectTransform::Create(layout.name, safe->transform());
        rect->SetAnchorMin(layout.min);
        rect->SetAnchorMax(layout.max);
        rect->SetPivot(layout.pivot);
        rect->SetSizeDelta(layout.size);
        rect->SetAnchoredPosition(layout.position);
        hud->anchors[static_cast<std::size_t>(layout.anchor)] = rect;
    }
    // Clicks and touches reach the buttons through the event system; the raycaster alone isn't
    // enough.
    Engine::UI::DefaultControls::CreateEventSystem();
    return canvas;
}

// Using one point for anchors and pivot makes position the gap between matching points. With
// corner {1, 0} and position {0, -24}, the rect's bottom right corner sits 24 below its parent's.
// At a top edge, negative y therefore moves inward.
RectTransform* HudCanvas::Place(const std::string& name, RectTransform* parent, Engine::Vector2 corner,
                                Engine::Vector2 size, Engine::Vector2 position) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchorMin(corner);
    rect->SetAnchorMax(corner);
    rect->SetPivot(corner);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// Made on the first call and then shared by all round images, so the texture is generated once.
const std::shared_ptr<Engine::Sprite>& HudCanvas::Disc() {
    static const std::shared_ptr<Engine::Sprite> disc = Engine::Sprite::Create(Engine::GeneratedTextures::SoftCircle(128, 0.92f));
    return disc;
}

// Adds a new image at each call, so call it once per rect. Whether it takes touches is left at the
// image's default; a caller that wants them to pass through must switch that off.
Engine::UI::Image* HudCanvas::Paint(RectTransform* rect, const Engine::Color& color, bool round) {
    auto* image = rect->gameObject()->AddComponent<Engine::UI::Image>();
    if (round) image->SetSprite(Disc());
    image->SetColor(color);
    return image;
}

Engine::UI::Text* HudCanvas::SubtitleStrip(Engine::RectTransform* parent, const std::string& name) {
    Engine::RectTransform* strip = Place(name, parent, {0.5f, 0.0f}, {900.0f, 70.0f}, {0.0f, 60.0f});
    Paint(strip, {0.0f, 0.0f, 0.0f, 0.6f}, false);
    Engine::UI::Text* line = AddText(strip->transform(), "Text", "");
    auto* lineRect = line->gameObject()->GetComponent<Engine::RectTransform>();
    // An empty text would get a box of only 26 by 39 from AddText, too small for the lines set
    // later.
    lineRect->SetAnchorMin({0.0f, 0.0f});
    lineRect->SetAnchorMax({1.0f, 1.0f});
    lineRect->SetSizeDelta({0.0f, 0.0f});
    lineRect->SetAnchoredPosition({0.0f, 0.0f});
    // Only the strip is inactive, so showing a line means activating the text's parent, not the
    // text.
    strip->gameObject()->SetActive(false);
    return line;
}

Engine::UI::Text* HudCanvas::AddText(Engine::Transform* parent, const std::string& name, const std::string& text,
                                     int fontSize) {
    RectTransform* rect = RectTransform::Create(name, parent);
    auto* label = rect->gameObject()->AddComponent<Engine::UI::Text>();
    label->SetFont(Engine::Font::Default());
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    label->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    // An estimate from the character count, not a measurement: three letters at size 26 give 0.6 *
    // 26 * 3 + 26 = 72.8 by 39. It isn't repeated when the text changes, so callers with changing
    // texts set their own size.
    rect->SetSizeDelta({static_cast<float>(fontSize) * 0.6f * static_cast<float>(text.size()) + fontSize,
                        static_cast<float>(fontSize) * 1.5f});
    return label;
}

// The plate's width grows with the text: one character gives 14 * 0.72 + 8, about 18. Callers must
// allow for a null result.
Engine::UI::Text* HudCanvas::AddKeyLabel(RectTransform* button, const std::string& keys) {
    if (keys.empty() || Engine::Application::isMobilePlatform()) return nullptr;
    // On a dark plate, so it reads on pale buttons and pads too; above a button too small to hold it beside
    // its caption.
    const float width = static_cast<float>(KeyFontSize) * 0.72f * static_cast<float>(keys.size()) + 8.0f;
    // Reads the size delta, which is the button's height only when its anchors don't stretch
    // vertically, so size the button before calling this.
    const bool small = button->sizeDelta().y < 60.0f;
    // The plate hangs from its top edge and is 18 high. Raised by 20, it clears a small button by
    // 2; on a larger one its top lies 3 inside the button.
    RectTransform* plate = Place("KeyLabel", button, {0.5f, 1.0f}, {width, KeyFontSize + 4.0f}, {0.0f, small ? KeyFontSize + 6.0f : -3.0f});
    auto* back = plate->gameObject()->AddComponent<Engine::UI::Image>();
    back->SetColor({0.0f, 0.0f, 0.0f, 0.55f});
    back->SetRaycastTarget(false);
    Engine::UI::Text* label = AddText(plate->transform(), "Keys", keys, KeyFontSize);
    // AddText's estimate, 22.4 by 21 for one character, would overhang the plate, so the text
    // takes the plate's size.
    label->GetComponent<RectTransform>()->SetSizeDelta({width, KeyFontSize + 4.0f});
    label->SetColor({1.0f, 0.86f, 0.35f, 1.0f});
    label->SetRaycastTarget(false);
    return label;
}

// Builds the usual label, then moves its plate, so a change to the plate's look in AddKeyLabel
// applies here too.
Engine::UI::Text* HudCanvas::AddSideKeyLabel(RectTransform* button, const std::string& keys) {
    Engine::UI::Text* label = AddKeyLabel(button, keys);
    if (!label) return nullptr;
    // AddKeyLabel returns the text, whose parent is the plate; moving the plate carries both.
    auto* plate = label->transform()->parent()->GetComponent<RectTransform>();
    plate->SetAnchorMin({1.0f, 0.5f});
    plate->SetAnchorMax({1.0f, 0.5f});
    plate->SetPivot({1.0f, 0.5f});
    // With the pivot on the right edge, this leaves 4 between the plate and the button's end,
    // whichever height AddKeyLabel chose.
    plate->SetAnchoredPosition({-4.0f, 0.0f});
    return label;
}

}  // namespace Content
