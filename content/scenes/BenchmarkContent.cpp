/*
 * Puts together the benchmark's screen, its tests and the templates of its props.
 * RegisterTemplates has to run before Build, which fetches both templates by name. Build switches
 * its root off, hangs the loaders, canvas, result panel, tests and prop camera under it, wires
 * them into one PerformanceScene and then gives the root back its former state, so the components
 * start with their references in place. The PerformanceScene it returns holds the test groups and
 * the widgets that show their progress.
 */
#include "content/scenes/BenchmarkContent.h"

#include "game/foundation/LoadSceneController.h"
#include "game/interface/quality/CPUTest.h"
#include "game/interface/quality/FpsTest.h"
#include "game/interface/quality/InstantiateTest.h"
#include "game/interface/quality/PerformanceScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::UI::DefaultControls;
using Game::GlobalComponent::Constants;
using Game::GlobalComponent::LoadSceneController;
using Game::GlobalComponent::PerformanceScene;

constexpr const char* kCrate = "BenchmarkCrate";
constexpr const char* kBarrel = "BenchmarkBarrel";
constexpr Engine::Color kShade{0.05f, 0.07f, 0.13f, 0.96f};
constexpr Engine::Color kText{0.85f, 0.88f, 0.95f, 1.0f};

RectTransform* Centred(const std::string& name, Engine::Transform* parent, const Vector2& position, const Vector2& size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Engine::UI::Text* Label(const std::string& name, Engine::Transform* parent, const std::string& text, int size,
                        const Vector2& position) {
    // The box is 1.6 times the font size tall, room for one line: size 56 gives 89.6.
    auto* label = Centred(name, parent, position, {1400, static_cast<float>(size) * 1.6f})->gameObject()->AddComponent<Engine::UI::Text>();
    label->SetFont(Engine::Font::Default());
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(kText);
    label->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    // The label is 1400 wide, more than the result panel's 1100, so as a raycast target it could
    // take presses meant for a control behind it.
    label->SetRaycastTarget(false);
    return label;
}

// The label doubles as the object's name, so changing the wording also changes what a lookup by
// name would find.
Engine::UI::Button* PanelButton(Engine::Transform* parent, const std::string& label, const Vector2& at) {
    GameObject* object = DefaultControls::CreateButton(DefaultControls::StandardResources(), parent, label);
    object->SetName(label);
    auto* rect = object->GetComponent<RectTransform>();
    rect->SetSizeDelta({360, 90});
    rect->SetAnchoredPosition(at);
    if (auto* text = object->GetComponentInChildren<Engine::UI::Text>(true)) text->SetFontSize(36);
    return object->GetComponent<Engine::UI::Button>();
}

void Prop(const char* name, Engine::PrimitiveType shape, const Engine::Vector3& size, const Engine::Color& color) {
    // The builder may run long after Prop has returned, so it keeps copies of the shape, size and
    // colour and not the references passed in.
    Engine::Templates::Register(name, [shape, size, color](GameObject& root) {
        GameObject* body = Engine::CreatePrimitive(shape);
        body->transform()->SetParent(root.transform(), false);
        body->transform()->SetLocalScale(size);
        auto material = Engine::Material::Create("Standard");
        material->SetColor("_Color", color);
        body->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    });
}

// The props fall into view of a camera of the benchmark's own, in front of the progress.
std::vector<Engine::Ref<Engine::Transform>> PropPoints(GameObject* root) {
    GameObject* cameraObject = GameObject::Create("BenchmarkCamera", root->transform());
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.05f, 0.07f, 0.13f, 1.0f});
    // Draws after cameras of lower depth, so its solid background covers what they drew.
    camera->SetDepth(5.0f);
    // A thousand units up, out of the way of a scene built near the ground. No rotation is set, so
    // it looks along +z at the points 12 away.
    cameraObject->transform()->SetPosition({0, 1000.0f, -12.0f});
    std::vector<Engine::Ref<Engine::Transform>> points;
    for (int i = 0; i < 6; ++i) {
        GameObject* point = GameObject::Create("PropPoint" + std::to_string(i), root->transform());
        // Six points from x = -5 to 5 in steps of 2, 1.5 above the camera's height. The pitch
        // grows by 20 degrees a point, from 0 to 100, so the props start out tilted differently.
        point->transform()->SetPositionAndRotation({-5.0f + 2.0f * static_cast<float>(i), 1001.5f, 0.0f},
                                                   Engine::Quaternion::Euler(20.0f * static_cast<float>(i), 35.0f, 10.0f));
        points.emplace_back(point->transform());
    }
    return points;
}

}  // namespace

void BenchmarkContent::RegisterTemplates() {
    Prop(kCrate, Engine::PrimitiveType::Cube, {0.9f, 0.9f, 0.9f}, {0.75f, 0.55f, 0.30f, 1.0f});
    Prop(kBarrel, Engine::PrimitiveType::Cylinder, {0.7f, 0.5f, 0.7f}, {0.30f, 0.55f, 0.75f, 1.0f});
}

PerformanceScene* BenchmarkContent::Build(Engine::Transform* parent) {
    GameObject* root = GameObject::Create("PerformanceScene", parent);
    const bool wasActive = root->activeSelf();
    // Components added under an inactive root do not wake yet. Were it active, the loaders and the
    // PerformanceScene could start before their fields are filled in.
    root->SetActive(false);

    auto* menuLoader = root->AddComponent<LoadSceneController>();
    menuLoader->SceneToLoad = Constants::Scenes::MainMenu;
    menuLoader->Delay = MenuDelay;
    // A second loader on the same object: GetComponent would not tell the two apart, so the
    // PerformanceScene is given a pointer to each. The cast below takes a place in the build list
    // as the scene value, so BonusGameBuildIndex must follow any reordering of that list.
    auto* bonusLoader = root->AddComponent<LoadSceneController>();
    bonusLoader->SceneToLoad = static_cast<Constants::Scenes>(BonusGameBuildIndex);

    // The result panel's buttons are pressed through an event system of the benchmark's own.
    DefaultControls::CreateEventSystem()->transform()->SetParent(root->transform(), false);
    GameObject* canvas = DefaultControls::CreateCanvas("BenchmarkCanvas", root->transform());
    canvas->GetComponent<Engine::Canvas>()->SetSortingOrder(1100);  // over the loading screen
    Label("Title", canvas->transform(), "Checking your device", 56, {0, 400});
    Engine::UI::Text* memory = Label("Memory", canvas->transform(), "", 32, {0, 330});
    GameObject* barObject = DefaultControls::CreateSlider(DefaultControls::StandardResources(), canvas->transform());
    barObject->SetName("Progress");
    barObject->GetComponent<RectTransform>()->SetSizeDelta({900, 30});
    barObject->GetComponent<RectTransform>()->SetAnchoredPosition({0, -330});
    auto* bar = barObject->GetComponent<Engine::UI::Slider>();
    // The bar is there to show progress; left interactable, it could be dragged by the player.
    bar->SetInteractable(false);
    Engine::UI::Text* percent = Label("Percent", canvas->transform(), "0%", 34, {0, -390});

    RectTransform* panel = Centred("ResultPanel", canvas->transform(), {0, 0}, {1100, 560});
    panel->gameObject()->AddComponent<Engine::UI::Image>()->SetColor(kShade);
    Label("Heading", panel->transform(), "Your device is below what the game needs", 44, {0, 190});
    Label("Advice", panel->transform(), "It may run slowly. Play anyway, or try the bonus game.", 30, {0, 110});
    panel->gameObject()->SetActive(false);

    // Added before the buttons because their bindings need it as the target. The bindings name its
    // methods as text, so a rename there has to be repeated here.
    auto* scene = root->AddComponent<PerformanceScene>();
    PanelButton(panel->transform(), "Play anyway", {-200, -140})->onClick().AddBinding(scene, "PlayAnyway");
    PanelButton(panel->transform(), "Bonus game", {200, -140})->onClick().AddBinding(scene, "PlayBonusGame");
    scene->ResultPanel = panel->gameObject();
    scene->MainMenuLoader = menuLoader;
    scene->BonusGameLoader = bonusLoader;
    scene->ProgressBar = bar;
    scene->ProgressText = percent;
    scene->Test = memory;

    GameObject* tests = GameObject::Create("Tests", root->transform());
    auto* fps = GameObject::Create("FrameRate", tests->transform())->AddComponent<Game::GlobalComponent::FpsTest>();
    fps->DetectingTime = FrameRateSeconds;
    auto* cpu = GameObject::Create("Processor", tests->transform())->AddComponent<Game::GlobalComponent::CPUTest>();
    cpu->DetectingTime = ProcessorSeconds;
    auto* props = GameObject::Create("Props", tests->transform())->AddComponent<Game::GlobalComponent::InstantiateTest>();
    props->DetectingTime = PropsSeconds;
    props->InstantiateObjectsCount = Props;
    props->MaxObjectOnScene = 20;
    props->Result = 100.0f;
    props->InstantiateObjects = {Engine::Templates::Get(kCrate), Engine::Templates::Get(kBarrel)};
    // Also creates the benchmark's camera, under the root and not under Tests.
    props->InstantiatePoints = PropPoints(root);
    scene->TestGroups = {{"Frame rate", {fps}}, {"Processor", {cpu}}, {"Objects", {props}}};

    // From here the components may run, so anything new has to be wired above this line.
    root->SetActive(wasActive);
    return scene;
}

}  // namespace Content
