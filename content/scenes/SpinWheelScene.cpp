// "V7EruriDoza": the spin wheel of the in-play ad break, loaded over the game with time stopped. Eight coloured
// segments, each an object named by its amount with a thin box collider on the "SpinWheel" layer near the rim,
// turn with the wheel; the pointer at the top reads the segment the wheel's ray (from its centre, straight up)
// meets. A tap on the wheel spins it again after a watched reward video; the reward panel shows the win.
#include "content/scenes/StartupScenes.h"
#include "content/scenes/mainmenu/MenuScreenParts.h"

#include "content/ProjectSettings.h"
#include "content/audio/SoundLibrary.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/economy/SpinWheel.h"
#include "game/economy/SpinWheelRewardPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Content {

namespace {

using Engine::RectTransform;
using Engine::UI::DefaultControls;

// Amounts clockwise from the top.
constexpr int kAmounts[] = {100, 250, 500, 150, 1000, 200, 750, 300};
constexpr float kRadius = 260.0f;

// One segment: a wedge of the disc centred on the segment's own up axis, its amount, and the collider the ray
// meets (narrower than the wedge: between two segments the ray meets nothing).
void Segment(RectTransform* wheel, int index, int amount, int layer) {
    const std::string name = std::to_string(amount);
    RectTransform* segment = RectTransform::Create(name, wheel->transform());
    segment->SetSizeDelta({2.0f * kRadius, 2.0f * kRadius});
    segment->SetLocalEulerAngles({0.0f, 0.0f, -45.0f * static_cast<float>(index)});
    segment->gameObject()->SetLayer(layer);

    RectTransform* wedgeRect = RectTransform::Create("Wedge", segment->transform());
    wedgeRect->SetSizeDelta({2.0f * kRadius, 2.0f * kRadius});
    wedgeRect->SetLocalEulerAngles({0.0f, 0.0f, 22.5f});
    auto* wedge = wedgeRect->gameObject()->AddComponent<Engine::UI::Image>();
    wedge->SetSprite(HudCanvas::Disc());
    wedge->SetType(Engine::UI::Image::Type::Filled);
    wedge->SetFillMethod(Engine::UI::Image::FillMethod::Radial360);
    wedge->SetFillOrigin(2);  // top
    wedge->SetFillClockwise(true);
    wedge->SetFillAmount(1.0f / 8.0f);
    wedge->SetColor(index % 2 == 0 ? Engine::Color{0.95f, 0.72f, 0.15f, 1.0f} : Engine::Color{0.85f, 0.2f, 0.25f, 1.0f});
    wedge->SetRaycastTarget(false);

    Engine::UI::Text* label = HudCanvas::AddText(segment->transform(), "Amount", name, HudCanvas::FontSize + 6);
    label->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, kRadius * 0.68f});
    label->SetRaycastTarget(false);

    auto* box = segment->gameObject()->AddComponent<Engine::BoxCollider>();
    box->SetCenter({0.0f, kRadius * 0.7f, 0.0f});
    box->SetSize({kRadius * 0.42f, kRadius * 0.08f, 20.0f});
}

}  // namespace

void BuildSpinWheelScene() {
    Engine::GameObject* canvas = DefaultControls::CreateCanvas("SpinWheelCanvas");
    canvas->GetComponent<Engine::Canvas>()->SetSortingOrder(50);  // over the HUD and its panels
    // The wheel's object stays at the canvas centre, where the ray starts; the wheel turns around it.
    // The sound first: the wheel plays it as it wakes.
    auto* sound = canvas->AddComponent<Engine::AudioSource>();
    sound->SetClip(Audio::SoundLibrary::Get("TimeQuest"));
    sound->SetLoop(true);
    sound->SetPlayOnAwake(false);
    auto* spin = canvas->AddComponent<Game::Shop::SpinWheel>();
    const int layer = ProjectSettings::Layer("SpinWheel");
    spin->segmentMask = 1 << layer;
    spin->audioSource = sound;

    RectTransform* panel = RectTransform::Create("WheelPanel", canvas->transform());
    panel->SetSizeDelta({900.0f, 1000.0f});
    HudCanvas::Paint(panel, {0.10f, 0.12f, 0.22f, 0.95f}, false);
    spin->spinPanel = panel->gameObject();
    HudCanvas::AddText(panel->transform(), "Title", "SPIN WHEEL", HudCanvas::TitleFontSize)
        ->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 430.0f});

    RectTransform* rim = HudCanvas::Place("Rim", panel, {0.5f, 0.5f}, {2.0f * kRadius + 24.0f, 2.0f * kRadius + 24.0f}, {0.0f, 0.0f});
    HudCanvas::Paint(rim, {0.95f, 0.95f, 0.95f, 1.0f});
    RectTransform* wheel = HudCanvas::Place("Wheel", panel, {0.5f, 0.5f}, {2.0f * kRadius, 2.0f * kRadius}, {0.0f, 0.0f});
    spin->wheel = wheel->transform();
    for (int i = 0; i < static_cast<int>(std::size(kAmounts)); ++i) Segment(wheel, i, kAmounts[i], layer);
    RectTransform* hub = HudCanvas::Place("Hub", panel, {0.5f, 0.5f}, {60.0f, 60.0f}, {0.0f, 0.0f});
    HudCanvas::Paint(hub, {0.2f, 0.2f, 0.25f, 1.0f})->SetRaycastTarget(false);
    RectTransform* pointer = HudCanvas::Place("Pointer", panel, {0.5f, 0.5f}, {26.0f, 70.0f}, {0.0f, kRadius + 20.0f});
    HudCanvas::Paint(pointer, {1.0f, 1.0f, 1.0f, 1.0f}, false)->SetRaycastTarget(false);

    // A tap anywhere on the wheel spins it (once the prompt is back).
    Engine::UI::Button* tap = MainMenuScreens::Button(panel->transform(), "TapToSpin", "TAP TO SPIN", {0.0f, -380.0f}, {360.0f, 80.0f});
    tap->onClick().AddBinding(spin, "MoveWheel");
    spin->spinWheelTapText = tap->gameObject();
    MainMenuScreens::Button(panel->transform(), "CloseButton", "CLOSE", {330.0f, 430.0f}, {180.0f, 60.0f})->onClick().AddBinding(spin, "CloseButton");

    RectTransform* reward = HudCanvas::Place("RewardPanel", canvas->GetComponent<RectTransform>(), {0.5f, 0.5f}, {760.0f, 520.0f}, {0.0f, 0.0f});
    HudCanvas::Paint(reward, {0.06f, 0.08f, 0.14f, 0.98f}, false);
    auto* rewardPanel = reward->gameObject()->AddComponent<Game::Shop::SpinWheelRewardPanel>();
    rewardPanel->spinWheel = spin;
    Engine::UI::Text* text = HudCanvas::AddText(reward->transform(), "RewardText", "", HudCanvas::TitleFontSize);
    text->gameObject()->GetComponent<RectTransform>()->SetSizeDelta({700.0f, 240.0f});
    text->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 90.0f});
    rewardPanel->rewardText = text;
    MainMenuScreens::Button(reward->transform(), "WatchAd", "WATCH VIDEO: SPIN AGAIN", {0.0f, -110.0f}, {520.0f, 80.0f})
        ->onClick().AddBinding(rewardPanel, "WatchAd");
    MainMenuScreens::Button(reward->transform(), "RewardClose", "CLOSE", {0.0f, -205.0f}, {220.0f, 70.0f})->onClick().AddBinding(spin, "CloseButton");
    reward->gameObject()->SetActive(false);
    spin->rewardPanel = reward->gameObject();
}

}  // namespace Content
