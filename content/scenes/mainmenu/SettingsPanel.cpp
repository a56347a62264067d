// The menu's settings: the four quality levels (applied in the menu and stored for the play scene),
// the view distance and the traffic, and the sound and music toggles with their volume sliders.
#include "content/scenes/mainmenu/MainMenuScreens.h"
#include "content/scenes/mainmenu/MenuScreenParts.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/interface/QualityButtons.h"

#include "game/city/traffic/TrafficSlider.h"
#include "game/interface/MenuPanelManager.h"
#include "game/interface/audio/LocalSoundManager.h"
#include "game/interface/audio/SoundButtonToggle.h"
#include "game/interface/audio/SoundManager.h"
#include "game/interface/audio/SoundSliderController.h"
#include "game/interface/quality/QualityManager.h"
#include "game/interface/quality/QualitySlider.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <array>

namespace Content::MainMenuScreens {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::UI::DefaultControls;
using Game::Managers::SoundType;

constexpr Engine::Vector2 kLevelSize{150.0f, 56.0f};

void QualityRow(RectTransform* panel) {
    Caption(panel->transform(), "QualityTitle", "Quality", {0.0f, 205.0f}, {400.0f, 36.0f}, HudCanvas::FontSize);
    QualityButtons::Row(panel, kLevelSize, 14.0f, 155.0f, HudCanvas::FontSize);
}

// Lays out one row at height y, the caption on the left and the slider on the right, and leaves
// range, value and bindings to the caller. Measured from their centres, the caption covers -460 to
// -200 and the slider -140 to 320, which leaves a gap of 60 between them.
Engine::UI::Slider* Slider(RectTransform* panel, const std::string& name, const std::string& label, float y) {
    Caption(panel->transform(), name + "Label", label, {-330.0f, y}, {260.0f, 36.0f}, HudCanvas::FontSize);
    GameObject* object = DefaultControls::CreateSlider(DefaultControls::StandardResources(), panel->transform());
    object->SetName(name);
    object->GetComponent<RectTransform>()->SetAnchoredPosition({90.0f, y});
    object->GetComponent<RectTransform>()->SetSizeDelta({460.0f, 30.0f});
    return object->GetComponent<Engine::UI::Slider>();
}

void ViewDistance(RectTransform* panel) {
    Engine::UI::Slider* slider = Slider(panel, "ViewDistance", "View distance", 75.0f);
    slider->SetWholeNumbers(true);
    // The slider hooks itself up when it wakes, and then shows the stored distance.
    slider->gameObject()->AddComponent<Game::GlobalComponent::Quality::QualitySlider>();
}

// Gives the slider just two stops, the ceiling and one below it. With a ceiling of 12 it runs from
// 11 to 12, and whole numbers rule out anything between.
void Traffic(RectTransform* panel) {
    Engine::UI::Slider* slider = Slider(panel, "Traffic", "Traffic", 10.0f);
    // The device's memory band keeps the counts within one of its ceiling: the slider offers what is kept.
    const int ceiling = Game::GlobalComponent::Quality::QualityManager::Band().pedestrians;
    slider->SetMinValue(static_cast<float>(ceiling - 1));
    slider->SetMaxValue(static_cast<float>(ceiling));
    slider->SetWholeNumbers(true);
    auto* traffic = slider->gameObject()->AddComponent<Game::Traffic::TrafficSlider>();
    // Bound after the range is set, so a value change caused by setting the range does not reach
    // ChangeDensity through this binding.
    slider->onValueChanged().AddBinding(traffic, "ChangeDensity");
}

// An on/off toggle and a volume slider for one setting.
void VolumeRow(RectTransform* panel, const std::string& name, SoundType type, float y, Game::Managers::LocalSoundManager* sink) {
    // The caption stays empty because the toggle, placed below at the same x of -330, carries the
    // setting's name.
    Engine::UI::Slider* slider = Slider(panel, name + "Slider", "", y);
    slider->gameObject()->AddComponent<Game::Managers::SoundSliderController>()->soundType = type;
    // Both rows share one sink, so the type must pick the method here. Any type other than Music
    // goes to the sound volume.
    slider->onValueChanged().AddBinding(sink, type == SoundType::Music ? "SetMusicVolume" : "SetSoundVolume");
    GameObject* toggleObject = DefaultControls::CreateToggle(DefaultControls::StandardResources(), panel->transform(), name);
    toggleObject->SetName(name + "Toggle");
    toggleObject->GetComponent<RectTransform>()->SetAnchoredPosition({-330.0f, y});
    toggleObject->GetComponent<RectTransform>()->SetSizeDelta({200.0f, 36.0f});
    // The colour and font size are only styling, so a toggle without a label is left as it is.
    if (auto* label = toggleObject->GetComponentInChildren<Engine::UI::Text>(true)) {
        label->SetColor(Engine::Color::white);
        label->SetFontSize(HudCanvas::FontSize);
    }
    auto* control = toggleObject->AddComponent<Game::Managers::SoundButtonToggle>();
    control->Type = type;
    // The toggle's component holds the row's slider, which is why the slider is built first.
    control->ValueSlider = slider;
    toggleObject->GetComponent<Engine::UI::Toggle>()->onValueChanged().AddBinding(control, "ToggleAction");
}

}  // namespace

// Creates the hidden panel, fills it from top to bottom, then joins it to the main panel with two
// buttons. Each button passes the panel to show to the switcher's OpenPanel: Back passes the main
// panel, Settings passes this one.
void BuildSettings(const Frame& frame) {
    // The stored level is in force in the menu too, so its button is the lit one.
    GameObject::Create("QualityManager", frame.root->transform())->AddComponent<Game::GlobalComponent::Quality::QualityManager>();
    Engine::Animator* settings = Panel(frame.canvas, "SettingsPanel", "SETTINGS");
    auto* panel = settings->gameObject()->GetComponent<RectTransform>();
    HudCanvas::Paint(panel, {0.07f, 0.08f, 0.13f, 0.96f}, false);
    QualityRow(panel);
    ViewDistance(panel);
    Traffic(panel);
    // Made before the volume rows because both bind to it. It hangs under the root and not under
    // the panel, so deactivating the panel would not deactivate it.
    auto* sink = GameObject::Create("SettingsSound", frame.root->transform())->AddComponent<Game::Managers::LocalSoundManager>();
    VolumeRow(panel, "Sound", SoundType::Sound, -70.0f, sink);
    VolumeRow(panel, "Music", SoundType::Music, -135.0f, sink);
    Button(panel->transform(), "SettingsBack", "Back", {0.0f, -270.0f}, {220.0f, 70.0f})
        ->onClick().AddBinding(frame.switcher, "OpenPanel", frame.main);
    // This button is a child of the main panel, so it shows and hides with that panel.
    Button(frame.main->transform(), "Settings", "Settings", {-500.0f, -290.0f}, {220.0f, 64.0f})
        ->onClick().AddBinding(frame.switcher, "OpenPanel", settings);
}

}  // namespace Content::MainMenuScreens
