#pragma once
// Internal to engine/ui: the interface's engine system. In the Input phase it fits the screen-space canvases
// to the screen and lets the current event system route the frame's pointers; after LateUpdate it lays out
// the canvases, steps scroll views, selectable transitions and cross-fades, and batches every canvas into
// screen-pixel triangles, which the render module's overlay pass draws. Without a window everything but the
// drawing runs (tests and benchmarks measure it headless).
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/ScreenBatch.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {
class Canvas;
class Component;
class Material;
class Texture;
namespace UI {
class Graphic;
class ScrollRect;
class Selectable;
}  // namespace UI
namespace EventSystems {
class BaseRaycaster;
class EventSystem;
}  // namespace EventSystems
}  // namespace Engine

namespace Engine::Detail {

// One graphic as it was drawn last frame (what raycasts test).
struct DrawnGraphic {
    Ref<UI::Graphic> graphic;
    int depth = 0;      // within its canvas
    int drawOrder = 0;  // over every canvas
};

struct DrawBatch {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    std::optional<Rect> clip;
    std::uint32_t firstVertex = 0, vertexCount = 0;
    std::uint32_t firstIndex = 0, indexCount = 0;
};

struct DrawList {
    std::vector<ScreenVertex> vertices;
    std::vector<std::uint32_t> indices;  // relative to each batch's first vertex
    std::vector<DrawBatch> batches;
    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

class UISystem final : public EngineSystem {
public:
    UISystem();
    ~UISystem() override;
    static UISystem& Get();
    static UISystem* Find();

    int order() const override { return -80; }  // after the input system has read the devices
    void Input() override;
    void AfterLateUpdate() override;
    void Reset() override;

    void AddCanvas(Canvas* c) { AddUnique(canvases_, c); }
    void RemoveCanvas(Canvas* c);
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    void AddRaycaster(EventSystems::BaseRaycaster* r) { AddUnique(raycasters_, r); }
    void RemoveRaycaster(EventSystems::BaseRaycaster* r) { Erase(raycasters_, r); }
    const std::vector<EventSystems::BaseRaycaster*>& raycasters() const { return raycasters_; }
    void AddEventSystem(EventSystems::EventSystem* e);
    void RemoveEventSystem(EventSystems::EventSystem* e);
    EventSystems::EventSystem* currentEventSystem() const;
    void SetCurrentEventSystem(EventSystems::EventSystem* e);
    void AddLayoutController(Component* c) { AddUnique(layoutControllers_, c); }
    void RemoveLayoutController(Component* c) { Erase(layoutControllers_, c); }
    void AddScrollRect(UI::ScrollRect* s) { AddUnique(scrollRects_, s); }
    void RemoveScrollRect(UI::ScrollRect* s) { Erase(scrollRects_, s); }
    void AddSelectable(UI::Selectable* s) { AddUnique(selectables_, s); }
    void RemoveSelectable(UI::Selectable* s) { Erase(selectables_, s); }
    const std::vector<UI::Selectable*>& selectables() const { return selectables_; }
    void AddFade(UI::Graphic* g);

    // Fits the screen-space root canvases to the screen (and their cameras).
    void UpdateCanvasRects();
    // Layout of every canvas (the layout roots, parents first).
    void UpdateLayout();
    // Everything the frame end does (layout, widgets, batching).
    void UpdateCanvases();

    // Graphics of a root canvas (or of a nested canvas that sorts on its own) as drawn last frame.
    const std::vector<DrawnGraphic>* drawnGraphics(const Canvas* canvas) const;
    const DrawList& drawList() const { return drawList_; }
    int drawnGraphicCount() const { return drawnCount_; }

private:
    template <typename T>
    static void AddUnique(std::vector<T*>& list, T* item) {
        for (T* x : list)
            if (x == item) return;
        list.push_back(item);
    }
    template <typename T>
    static void Erase(std::vector<T*>& list, T* item) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == item) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    void StepWidgets();
    void StepFades();
    void Batch();
    void Draw(ScreenBatch& batch) const;

    std::vector<Canvas*> canvases_;
    std::vector<EventSystems::BaseRaycaster*> raycasters_;
    std::vector<EventSystems::EventSystem*> eventSystems_;
    Ref<EventSystems::EventSystem> current_;
    std::vector<Component*> layoutControllers_;
    std::vector<UI::ScrollRect*> scrollRects_;
    std::vector<UI::Selectable*> selectables_;
    std::vector<Ref<UI::Graphic>> fades_;

    struct CanvasDraw {
        Ref<Canvas> canvas;
        std::vector<DrawnGraphic> graphics;
    };
    std::vector<CanvasDraw> drawn_;
    DrawList drawList_;
    int drawnCount_ = 0;
    int overlay_ = 0;
};

}  // namespace Engine::Detail
