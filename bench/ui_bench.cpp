// CPU cost of the interface per frame: a 1280 x 720 HUD of about 300 elements (a scroll list of rows laid out
// by layout groups, a grid of icons, texts, buttons, a slider) laid out, batched and hit by two moving fingers
// and a counter text that changes every frame. Headless: the batching is done, the GL drawing is not (it is
// the render module's cost). The frame's other phases are nearly empty, so the figure is the interface.
#include "engine/core/Core.h"
#include "engine/input/InputSimulation.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/detail/UISystem.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace Engine;
using namespace Engine::UI;

struct Hud {
    Text* counter = nullptr;
    int elements = 0;
};

Hud BuildHud(int rows, int icons) {
    Runtime::Reset();
    Log::SetLevel(LogLevel::Warning);
    Time::SetClock(std::make_shared<ManualClock>());
    Screen::SetDisplaySize(1280, 720);
    const auto& res = DefaultControls::StandardResources();
    GameObject* canvas = DefaultControls::CreateCanvas();
    DefaultControls::CreateEventSystem();
    Transform* root = canvas->transform();

    // A scroll list of rows on the left.
    GameObject* scroll = DefaultControls::CreateScrollView(res, root);
    auto* scrollRect = scroll->GetComponent<RectTransform>();
    scrollRect->SetSizeDelta(Vector2(700, 900));
    scrollRect->SetAnchoredPosition(Vector2(-500, 0));
    RectTransform* content = scroll->GetComponent<ScrollRect>()->content();
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetChildForceExpandHeight(false);
    column->SetSpacing(6);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < rows; ++i) {
        RectTransform* row = RectTransform::Create("row", content->transform());
        row->gameObject()->AddComponent<Image>()->SetColor(Color(0.2f, 0.2f, 0.25f, 0.8f));
        row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(64);
        auto* line = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        line->SetPadding(RectOffset(8, 8, 8, 8));
        line->SetSpacing(8);
        line->SetChildForceExpandWidth(false);
        GameObject* icon = DefaultControls::CreateImage(res, row->transform());
        icon->AddComponent<LayoutElement>()->SetPreferredWidth(48);
        GameObject* label = DefaultControls::CreateText(res, row->transform(), "Achievement " + std::to_string(i));
        label->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
        GameObject* bar = DefaultControls::CreateImage(res, row->transform());
        auto* fill = bar->GetComponent<Image>();
        fill->SetType(Image::Type::Filled);
        fill->SetFillMethod(Image::FillMethod::Horizontal);
        fill->SetFillAmount(static_cast<float>(i % 10) / 10.0f);
        bar->AddComponent<LayoutElement>()->SetPreferredWidth(120);
        GameObject* button = DefaultControls::CreateButton(res, row->transform(), "Claim");
        button->AddComponent<LayoutElement>()->SetPreferredWidth(100);
    }

    // A grid of icons on the right.
    RectTransform* grid = RectTransform::Create("grid", root);
    grid->SetSizeDelta(Vector2(700, 700));
    grid->SetAnchoredPosition(Vector2(450, 0));
    auto* cells = grid->gameObject()->AddComponent<GridLayoutGroup>();
    cells->SetCellSize(Vector2(64, 64));
    cells->SetSpacing(Vector2(6, 6));
    for (int i = 0; i < icons; ++i) {
        GameObject* icon = DefaultControls::CreateImage(res, grid->transform());
        icon->GetComponent<Image>()->SetSprite(res.knob);
    }

    GameObject* slider = DefaultControls::CreateSlider(res, root);
    slider->GetComponent<RectTransform>()->SetAnchoredPosition(Vector2(0, -480));
    GameObject* counter = DefaultControls::CreateText(res, root, "0");
    counter->GetComponent<RectTransform>()->SetAnchoredPosition(Vector2(0, 480));

    Hud hud;
    hud.counter = counter->GetComponent<Text>();
    hud.elements = static_cast<int>(FindObjectsOfType<Graphic>().size());
    PlayerLoop::Frame(1.0 / 60.0);
    PlayerLoop::Frame(1.0 / 60.0);
    return hud;
}

void BM_InterfaceFrame(benchmark::State& state) {
    const Hud hud = BuildHud(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // Two fingers: one drags the list, one strokes across the grid.
    InputSimulation::TouchDown(1, Vector2(300, 400));
    InputSimulation::TouchDown(2, Vector2(900, 300));
    long frame = 0;
    for (auto _ : state) {
        ++frame;
        const float t = static_cast<float>(frame % 120);
        InputSimulation::TouchMove(1, Vector2(300, 400 + t * 2.0f));
        InputSimulation::TouchMove(2, Vector2(900 + t * 2.0f, 300));
        if (frame % 120 == 0) {
            InputSimulation::TouchUp(1);
            InputSimulation::TouchUp(2);
            InputSimulation::TouchDown(1, Vector2(300, 400));
            InputSimulation::TouchDown(2, Vector2(900, 300));
        }
        hud.counter->SetText(std::to_string(frame));
        PlayerLoop::Frame(1.0 / 60.0);
    }
    state.counters["graphics"] = static_cast<double>(hud.elements);
    if (auto* ui = Detail::UISystem::Find()) {
        state.counters["drawn"] = ui->drawnGraphicCount();
        state.counters["batches"] = static_cast<double>(ui->drawList().batches.size());
    }
    Runtime::Reset();
}
// 30 rows of 6 graphics (and the scroll view's own), 100 icons: about 300 graphics.
BENCHMARK(BM_InterfaceFrame)->Args({30, 100})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InterfaceFrame)->Args({60, 200})->Unit(benchmark::kMicrosecond);

}  // namespace
