// The training overlays of "GamePlay": the first time the hero meets the get-in button, the flight controls and
// the car's pedals, a dim overlay names them, with a yellow glow over the control. The get-in training pauses
// the game until a tap (which also reaches the button under it); the flight and driving ones wait until the
// player has used the controls. The pause panel gets the switch that turns trainings off and on.
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/camera/Controls.h"
#include "game/missions/ClickableReverse.h"
#include "game/missions/TrainingBase.h"
#include "game/missions/TrainingInput.h"
#include "game/missions/TrainingManager.h"
#include "game/missions/TrainingToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/DesktopKeyMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>
#include <string_view>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Transform;
using Game::Character::Controls;
using Game::Missions::TrainingBase;
using Game::Missions::TrainingInput;
using Game::Missions::TrainingManager;
using Map = Engine::DesktopKeyMap;

// The first object of that name under root, depth first.
Transform* FindDeep(Transform* root, std::string_view name) {
    if (!root) return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        Transform* child = root->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (Transform* found = FindDeep(child, name)) return found;
    }
    return nullptr;
}

RectTransform* Element(Transform* root, std::string_view path) {
    Transform* at = root;
    for (std::size_t from = 0; at && from <= path.size();) {
        const std::size_t to = std::min(path.find('/', from), path.size());
        at = FindDeep(at, path.substr(from, to - from));
        from = to + 1;
    }
    auto* rect = at ? at->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (!rect) Engine::Log::Error("Trainings: the HUD has no element \"{}\"", path);
    return rect;
}

std::string Keys(std::string_view button) {
    const std::string label = Map::ButtonLabel(button);
    return label.empty() ? std::string() : " (" + label + ")";
}

std::string MoveKeys() {
    return Map::AxisLabel(Controls::Vertical, 1) + Map::AxisLabel(Controls::Horizontal, -1) + Map::AxisLabel(Controls::Vertical, -1) +
           Map::AxisLabel(Controls::Horizontal, 1);
}

template <typename T>
T* AddTraining(GameObject* root, const char* name, RectTransform* element, const std::string& text, float grow) {
    GameObject* object = GameObject::Create(name, root->transform());
    object->SetActive(false);
    T* training = object->AddComponent<T>();
    training->TrainingName = name;
    training->ObjectForActive = element;
    training->ObjectDescription = text;
    training->AdditionalPointerScalling = grow;
    return training;
}

TrainingInput::TestAxis Axis(std::string_view name, float seconds) {
    return {.AxisName = std::string(name), .HoldTime = seconds, .CanBeNegative = true};
}
TrainingInput::TestAxis Button(std::string_view name, float seconds) {
    return {.AxisName = std::string(name), .HoldTime = seconds, .IsButton = true};
}

// The pause panel's row that switches trainings off and on.
void AddToggle(RectTransform* panels) {
    Transform* pause = panels->transform()->Find("PausePanel");
    if (!pause) {
        Engine::Log::Error("Trainings: no pause panel for the trainings switch");
        return;
    }
    GameObject* object = Engine::UI::DefaultControls::CreateToggle(Engine::UI::DefaultControls::StandardResources(), pause, "Trainings");
    object->SetName("TrainingsToggle");
    object->GetComponent<RectTransform>()->SetAnchoredPosition({-150.0f, -205.0f});
    if (auto* label = object->GetComponentInChildren<Engine::UI::Text>(true)) label->SetColor(Engine::Color::white);
    auto* control = object->AddComponent<Game::Missions::TrainingToggle>();
    control->toggle = object->GetComponent<Engine::UI::Toggle>();
    control->toggle->onValueChanged().AddBinding(control, "ToggleAction");
}

}  // namespace

bool BuildTrainingsStep(GamePlayBuild& build) {
    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    if (!hud) return true;
    Transform* hudRoot = build.hud->transform();
    RectTransform* panels = hud->Anchor(HudAnchor::Panels);

    GameObject* root = GameObject::Create("Trainings", build.managers ? build.managers->transform() : nullptr);
    root->SetActive(false);
    auto* manager = root->AddComponent<TrainingManager>();
    manager->TimeToStartTrainings = 1.0f;
    manager->TimeBetweenTrainings = 1.5f;

    // The overlay: a dim full-screen blocker over the whole HUD; its taps close a plain training and pass on.
    RectTransform* panel = HudCanvas::Place("TrainingPanel", panels, {0.5f, 0.5f}, {0.0f, 0.0f});
    panel->SetAnchorMin({0.0f, 0.0f});
    panel->SetAnchorMax({1.0f, 1.0f});
    HudCanvas::Paint(panel, {0.0f, 0.0f, 0.0f, 0.35f}, false);
    auto* reverse = panel->gameObject()->AddComponent<Game::Missions::ClickableReverse>();
    reverse->RootRaycaster = build.hud->GetComponent<Engine::UI::GraphicRaycaster>();
    panel->gameObject()->AddComponent<Engine::UI::Button>()->onClick().AddBinding(manager, "ClickOnBlockerPanel");
    manager->TrainingPanel = panel->gameObject();

    // The glow over the control: the control's own shape, yellow and see-through, a little larger.
    RectTransform* glow = HudCanvas::Place("Pointer", panel, {0.5f, 0.5f}, {10.0f, 10.0f});
    // Pointers and the message only show: the overlay itself takes the touches.
    HudCanvas::Paint(glow, {1.0f, 0.85f, 0.1f, 0.45f})->SetRaycastTarget(false);
    manager->Pointers = {glow};
    manager->EmptyHelper = HudCanvas::Place("PointerHelper", panel, {0.5f, 0.5f}, {1.0f, 1.0f});

    // The description with the way to go on, at the top middle, clear of the stick and the buttons.
    RectTransform* box = HudCanvas::Place("TrainingMessage", panel, {0.5f, 1.0f}, {760.0f, 96.0f}, {0.0f, -130.0f});
    HudCanvas::Paint(box, {0.05f, 0.07f, 0.12f, 0.9f}, false)->SetRaycastTarget(false);
    // Both lines span the box: their texts change with each training.
    const auto line = [box](const char* name, int fontSize, float y) {
        Engine::UI::Text* text = HudCanvas::AddText(box->transform(), name, "", fontSize);
        auto* rect = text->GetComponent<RectTransform>();
        rect->SetAnchorMin({0.0f, 0.5f});
        rect->SetAnchorMax({1.0f, 0.5f});
        rect->SetSizeDelta({-24.0f, static_cast<float>(fontSize) * 1.5f});
        rect->SetAnchoredPosition({0.0f, y});
        return text;
    };
    manager->MessageText = line("Message", HudCanvas::FontSize, 16.0f);
    manager->ToContinueMessageText = line("Continue", HudCanvas::SmallFontSize, -24.0f);
    manager->ToContinueMessageText->SetColor({1.0f, 0.85f, 0.1f, 1.0f});
    manager->MessageText->SetRaycastTarget(false);
    manager->ToContinueMessageText->SetRaycastTarget(false);
    panel->gameObject()->SetActive(false);

    if (RectTransform* getIn = Element(hudRoot, "GetInButton"))
        manager->OnActiveTrainings.emplace_back(AddTraining<TrainingBase>(
            root, "GetInTraining", getIn, "Cars, bikes and more: walk up to one and tap ENTER" + Keys(Controls::GetIn) + " to take it",
            0.25f));
    if (RectTransform* stick = Element(hudRoot, "OnFly/MoveStick")) {
        auto* fly = AddTraining<TrainingInput>(root, "FlyTraining", stick,
                                               "Fly: steer (" + MoveKeys() + "), hold BOOST" + Keys(Controls::Sprint) + " for speed",
                                               0.1f);
        fly->TestableAxis = {Axis(Controls::Vertical, 1.5f), Button(Controls::Sprint, 1.0f)};
        manager->OnActiveTrainings.emplace_back(fly);
    }
    if (RectTransform* pedals = Element(hudRoot, "Car/Pedals")) {
        auto* drive = AddTraining<TrainingInput>(root, "DriveTraining", pedals,
                                                 "Driving: gas and brake (" + Map::AxisLabel(Controls::Vertical, 1) +
                                                     Map::AxisLabel(Controls::Vertical, -1) + "), steer (" + Map::AxisLabel(Controls::Horizontal, -1) +
                                                     Map::AxisLabel(Controls::Horizontal, 1) + ")",
                                                 0.1f);
        drive->TestableAxis = {Axis(Controls::Vertical, 2.0f), Axis(Controls::Horizontal, 1.0f)};
        manager->OnActiveTrainings.emplace_back(drive);
    }
    AddToggle(panels);
    root->SetActive(true);
    return true;
}

}  // namespace Content
