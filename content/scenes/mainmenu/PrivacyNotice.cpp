// The privacy notice: a panel over the whole menu (a canvas of its own above the menu's) with the privacy page's
// link and the confirm button.
#include "content/audio/SoundLibrary.h"
#include "content/scenes/mainmenu/MainMenuScreens.h"
#include "content/scenes/mainmenu/MenuScreenParts.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/ads/advertising/PrivacyViewController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content::MainMenuScreens {

// Builds from the outside in: a canvas, a dark panel over all of it, then a centred box with the
// texts and two buttons. The controller sits on the dark panel and both buttons call it. The frame
// is not used, so nothing here hangs on the menu's own objects.
void BuildPrivacyNotice(const Frame& frame) {
    (void)frame;
    Engine::GameObject* canvas = Engine::UI::DefaultControls::CreateCanvas("PrivacyCanvas");
    canvas->GetComponent<Engine::Canvas>()->SetSortingOrder(20);
    auto* rect = Engine::RectTransform::Create("PrivacyNotice", canvas->transform());
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    // With the anchors in opposite corners this size is relative to the parent, so zero makes the
    // panel fill the canvas at any resolution.
    rect->SetSizeDelta({0.0f, 0.0f});
    HudCanvas::Paint(rect, {0.0f, 0.0f, 0.0f, 0.75f}, false);
    auto* group = rect->gameObject()->AddComponent<Engine::CanvasGroup>();
    Engine::RectTransform* box = HudCanvas::Place("Box", rect, {0.5f, 0.5f}, {760.0f, 380.0f});
    HudCanvas::Paint(box, {0.10f, 0.12f, 0.2f, 1.0f}, false);
    Caption(box->transform(), "Title", "PRIVACY", {0.0f, 140.0f}, {700.0f, 56.0f}, HudCanvas::TitleFontSize);
    Caption(box->transform(), "Text", "We keep your game on this device and show ads.", {0.0f, 60.0f}, {700.0f, 40.0f},
            HudCanvas::FontSize);
    Caption(box->transform(), "Text2", "Please read how we use your data.", {0.0f, 20.0f}, {700.0f, 40.0f}, HudCanvas::FontSize);
    // The fields are set after the component is added, so code run inside AddComponent would still
    // find them unset.
    auto* notice = rect->gameObject()->AddComponent<Game::Ads::PrivacyViewController>();
    notice->m_CanvasGroup = group;
    notice->m_Link = "https://superhero-games.example/privacy";
    notice->m_AcceptSound = Audio::SoundLibrary::Get("UIClick");
    // The click finds its method by a string, so renaming OpenLink or Confirm must be repeated in
    // these bindings.
    Button(box->transform(), "PrivacyPolicy", "Privacy policy", {-170.0f, -110.0f}, {280.0f, 70.0f})->onClick().AddBinding(notice, "OpenLink");
    Engine::UI::Button* confirm = Button(box->transform(), "Confirm", "Confirm", {170.0f, -110.0f}, {280.0f, 70.0f});
    confirm->onClick().AddBinding(notice, "Confirm");
    // Set last because the button has to exist first.
    notice->m_KeyFocus = confirm;
}

}  // namespace Content::MainMenuScreens
