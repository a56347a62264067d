/*
 * Builds the loading picture from UI rects and hands back its canvas together with the fill image,
 * so that whoever drives the load can move the bar. The template registration uses the same
 * builder: it puts the canvas under the template's root and gives the fill to a SceneLoader added
 * to that root. Siblings are created from back to front, background first, because later ones draw
 * over earlier ones.
 */
#include "content/scenes/LoadingScreenContent.h"

#include "game/foundation/SceneLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Content {
namespace {

using Engine::RectTransform;
using Engine::Vector2;

constexpr Engine::Color kBackground{0.05f, 0.07f, 0.13f, 1.0f};
constexpr Engine::Color kTrack{0.18f, 0.21f, 0.30f, 1.0f};
constexpr Engine::Color kFill{1.0f, 0.74f, 0.18f, 1.0f};

// A rect over the whole of its parent.
RectTransform* Stretched(const std::string& name, Engine::Transform* parent) {
    RectTransform* rt = RectTransform::Create(name, parent);
    // Anchors on opposite corners with a zero size delta keep the rect exactly as large as its
    // parent, whatever size that takes.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    return rt;
}

// A rect anchored at the parent's centre, at `position` from it.
RectTransform* Centred(const std::string& name, Engine::Transform* parent, const Vector2& position, const Vector2& size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    // No anchors are set, so this relies on a new rect being anchored at its parent's centre.
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Engine::UI::Text* Label(const std::string& name, Engine::Transform* parent, const std::string& text, int size,
                        const Vector2& position, const Engine::Color& color) {
    // The box is one and a half times the font size high: 180 units for the title's 120, 60 for a
    // size of 40.
    auto* label = Centred(name, parent, position, {1600, static_cast<float>(size) * 1.5f})
                      ->gameObject()
                      ->AddComponent<Engine::UI::Text>();
    label->SetFont(Engine::Font::Default());
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace

LoadingScreenCanvas BuildLoadingScreenCanvas(Engine::Transform* parent) {
    Engine::GameObject* canvas = Engine::UI::DefaultControls::CreateCanvas("LoadingScreenCanvas", parent);
    // Over everything a scene draws while it comes in.
    canvas->GetComponent<Engine::Canvas>()->SetSortingOrder(1000);

    Stretched("Background", canvas->transform())->gameObject()->AddComponent<Engine::UI::Image>()->SetColor(kBackground);

    Label("Title", canvas->transform(), "SUPERHERO", 120, {0, 120}, Engine::Color::white);
    Label("Loading", canvas->transform(), "Loading", 40, {0, -120}, Engine::Color(0.75f, 0.8f, 0.9f, 1.0f));

    RectTransform* track = Centred("ProgressBar", canvas->transform(), {0, -200}, {900, 28});
    track->gameObject()->AddComponent<Engine::UI::Image>()->SetColor(kTrack);
    auto* fill = Stretched("Fill", track->transform())->gameObject()->AddComponent<Engine::UI::Image>();
    fill->SetColor(kFill);
    // A filled image keeps its full rect and shows only a share of it: an amount of 0.25 shows the
    // left 225 of the bar's 900 units.
    fill->SetType(Engine::UI::Image::Type::Filled);
    fill->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
    fill->SetFillOrigin(static_cast<int>(Engine::UI::Image::OriginHorizontal::Left));
    fill->SetFillAmount(0.0f);
    return {canvas, fill};
}

void RegisterLoadingScreen() {
    Engine::Templates::Register("LoadingScreen", [](Engine::GameObject& root) {
        // The canvas comes first, since the loader's progressBar is the fill image made with it.
        const LoadingScreenCanvas screen = BuildLoadingScreenCanvas(root.transform());
        root.AddComponent<Game::GlobalComponent::SceneLoader>()->progressBar = screen.bar;
    });
}

}  // namespace Content
