// The HUD's map and marks in one frame: the minimap following a moving hero, 100 map marks (each with its
// edge arrow), 20 screen marks and 10 target indicators. No renderer: the map camera's render is not in it.
// Target: 0.3 ms of CPU a frame, the whole player loop included.
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/hud/IndecatorHandlerScript.h"
#include "game/interface/hud/MarkForMiniMap.h"
#include "game/interface/hud/MarkListBase.h"
#include "game/interface/hud/MiniMap.h"
#include "game/interface/hud/UIMarkManager.h"
#include "game/interface/hud/UIMarkViewBase.h"

#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using Engine::GameObject;
using Engine::Vector3;

// Builds a HUD scene by hand, runs it for ten untimed frames, then drives the hero and the game
// camera along a circle and times whole player-loop frames. The map, the marks and the indicators
// all take the same hero or camera as their reference, so moving these two changes the input of
// every element at once. Objects whose components need references are kept inactive until those
// are assigned. The mark kinds and the view template must exist before the mark manager is
// activated and given its targets.
void BM_FrameOfMapMarksAndIndicators(benchmark::State& state) {
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
    Engine::Runtime::Reset();
    Engine::Screen::SetDisplaySize(1280, 720);
    Engine::RectTransform* canvas = Engine::RectTransform::Create("HUD");
    canvas->gameObject()->AddComponent<Engine::Canvas>();

    GameObject* hero = GameObject::Create("Hero");
    // As in the game, the hero's interactions manager gives the marks their reference point.
    GameObject::Create("Interactions")->AddComponent<Game::Character::CharacterController::PlayerInteractionsManager>();
    GameObject* gameCamera = GameObject::Create("GameCamera");
    auto* camera = gameCamera->AddComponent<Engine::Camera>();

    auto* world = Engine::RectTransform::Create("WorldSpace");
    world->SetSizeDelta({1000, 1000});
    GameObject* rig = GameObject::Create("MiniMap");
    // Inactive until the camera, the world rectangle, the target and the icon are assigned, so the
    // map first becomes active with every reference in place.
    rig->SetActive(false);
    auto* map = rig->AddComponent<Game::UI::MiniMap>();
    auto* mapCamera = GameObject::Create("MapCamera", rig->transform())->AddComponent<Engine::Camera>();
    mapCamera->SetOrthographic(true);
    map->MiniMapCamera = mapCamera;
    map->WorldSpace = world;
    map->Target = hero;
    map->GameCamera = gameCamera;
    map->PlayerIcon = Engine::RectTransform::Create("Arrow", canvas)->gameObject()->AddComponent<Engine::UI::Image>();
    rig->SetActive(true);

    // One sprite without a texture serves all the icons and arrows, since nothing is drawn here.
    const auto sprite = Engine::Sprite::Create(nullptr);
    for (int i = 0; i < 100; ++i) {
        GameObject* marked = GameObject::Create("Marked");
        // The marks lie on a widening spiral: mark 0 is 20 m from the origin and mark 99 is 416 m
        // away, after nearly six turns. Distances and directions both vary, so the marks don't all
        // fall into the same case.
        const float a = static_cast<float>(i) * 0.37f;
        marked->transform()->SetPosition({std::cos(a) * (20.0f + 4.0f * i), 0, std::sin(a) * (20.0f + 4.0f * i)});
        marked->SetActive(false);
        auto* mark = marked->AddComponent<Game::UI::MarkForMiniMap>();
        mark->IconImage = sprite;
        mark->ArrowImage = sprite;
        marked->SetActive(true);
    }

    Game::GlobalComponent::MarkListBase kinds;
    Game::GlobalComponent::MarkDetails kill;
    // Set before the entry is copied into the list below; AddDinamicMark is later called with the
    // same string.
    kill.markType = "Kill";
    kinds.m_Details = {kill};
    // A minimal mark view: a rectangle, an image and a canvas group, with the view's two
    // references filled in. It has to be registered before Templates::Get asks for it below.
    Engine::Templates::Register("BenchMarkView", [](GameObject& root) {
        Engine::RectTransform::Ensure(&root);
        auto* view = root.AddComponent<Game::GlobalComponent::UIMarkViewBase>();
        view->m_Image = root.AddComponent<Engine::UI::Image>();
        view->m_CanvasGroup = root.AddComponent<Engine::CanvasGroup>();
    });
    GameObject* marksObject = GameObject::Create("UIMarkManager");
    marksObject->SetActive(false);
    auto* marks = marksObject->AddComponent<Game::UI::UIMarkManager>();
    marks->m_Camera = camera;
    marks->m_MarkParent = Engine::RectTransform::Create("Marks", canvas)->transform();
    // The manager keeps a pointer to a local, so the list has to outlive the frames that use it;
    // it does, as the runtime is reset before this function returns.
    marks->m_MarksData = &kinds;
    marks->m_UIMarkSimplePrefab = Engine::Templates::Get("BenchMarkView")->GetComponent<Game::GlobalComponent::UIMarkViewBase>();
    marksObject->SetActive(true);
    for (int i = 0; i < 19; ++i) {
        GameObject* target = GameObject::Create("Target");
        // Targets run from x = -60 to x = 66 in steps of 7 m and alternate between z = -30 and z =
        // 30, so they lie on both sides of the hero's path.
        target->transform()->SetPosition({-60.0f + 7.0f * i, 0, (i % 2 ? 30.0f : -30.0f)});
        marks->AddDinamicMark(target->transform(), "Kill");
    }
    GameObject* quest = GameObject::Create("Quest");
    quest->transform()->SetPosition({40, 0, 80});
    marks->TargetStaticMark(quest->transform());  // the twentieth

    for (int i = 0; i < 10; ++i) {
        GameObject* enemy = GameObject::Create("Enemy");
        enemy->transform()->SetPosition({-50.0f + 10.0f * i, 0, (i % 2 ? 25.0f : -25.0f)});
        auto* indicator = enemy->AddComponent<Game::UI::IndecatorHandlerScript>();
        // Each indicator gets its own pair of images and its own text, so ten of them update
        // thirty separate interface elements.
        Engine::RectTransform* on = Engine::RectTransform::Create("On", canvas);
        Engine::RectTransform* off = Engine::RectTransform::Create("Off", canvas);
        on->gameObject()->AddComponent<Engine::UI::Image>();
        off->gameObject()->AddComponent<Engine::UI::Image>();
        auto* distance = Engine::RectTransform::Create("Metres", canvas)->gameObject()->AddComponent<Engine::UI::Text>();
        indicator->setIndicators(on->transform(), off->transform(), distance, camera, hero->transform());
    }

    // First-frame work of the new objects is done here and stays out of the measurement.
    for (int f = 0; f < 10; ++f) Engine::PlayerLoop::Frame(1.0 / 30.0);
    int frame = 0;
    for (auto _ : state) {
        // Each frame turns 0.05 rad on a circle of 30 m, a move of about 1.5 m; a full lap takes
        // about 126 frames. The heading turns by 1 degree a frame, independently of the direction
        // of travel.
        const float t = static_cast<float>(frame++) * 0.05f;
        hero->transform()->SetPosition({std::cos(t) * 30.0f, 0, std::sin(t) * 30.0f});
        hero->transform()->SetEulerAngles({0, t * 20.0f, 0});
        // The offset is added in world axes, so the camera stays 6 m towards negative z while its
        // yaw follows the hero's.
        gameCamera->transform()->SetPositionAndRotation(hero->transform()->position() + Vector3(0, 3, -6),
                                                        Engine::Quaternion::Euler(10, t * 20.0f, 0));
        Engine::PlayerLoop::Frame(1.0 / 30.0);
    }
    Engine::Runtime::Reset();
}
// In microseconds, the target of 0.3 ms reads as 300.
BENCHMARK(BM_FrameOfMapMarksAndIndicators)->Unit(benchmark::kMicrosecond);

}  // namespace
