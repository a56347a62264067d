#pragma once
// A test world with a screen-overlay canvas (with raycaster) and an event system, helpers that build
// elements, and a recorder that logs the pointer events it receives.
#include "engine/core/Screen.h"
#include "engine/input/InputSimulation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Testing {

// Logs every pointer event as "kind" (and keeps the event's pointer id and position).
class EventRecorder : public Behaviour,
                      public EventSystems::IPointerDownHandler,
                      public EventSystems::IPointerUpHandler,
                      public EventSystems::IPointerClickHandler,
                      public EventSystems::IPointerEnterHandler,
                      public EventSystems::IPointerExitHandler,
                      public EventSystems::IBeginDragHandler,
                      public EventSystems::IDragHandler,
                      public EventSystems::IEndDragHandler {
    ENGINE_COMPONENT(EventRecorder)
public:
    struct Entry {
        std::string kind;
        int pointerId;
        Vector2 position;
    };
    std::vector<Entry> log;

    std::vector<std::string> kinds() const {
        std::vector<std::string> k;
        for (const Entry& e : log) k.push_back(e.kind);
        return k;
    }
    int count(const std::string& kind) const {
        int n = 0;
        for (const Entry& e : log) n += e.kind == kind ? 1 : 0;
        return n;
    }
    void OnPointerDown(EventSystems::PointerEventData& e) override { Add("down", e); }
    void OnPointerUp(EventSystems::PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(EventSystems::PointerEventData& e) override { Add("click", e); }
    void OnPointerEnter(EventSystems::PointerEventData& e) override { Add("enter", e); }
    void OnPointerExit(EventSystems::PointerEventData& e) override { Add("exit", e); }
    void OnBeginDrag(EventSystems::PointerEventData& e) override { Add("begin", e); }
    void OnDrag(EventSystems::PointerEventData& e) override { Add("drag", e); }
    void OnEndDrag(EventSystems::PointerEventData& e) override { Add("end", e); }

private:
    void Add(const char* kind, const EventSystems::PointerEventData& e) { log.push_back({kind, e.pointerId(), e.position()}); }
};

class UiTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Screen::SetDisplaySize(800, 600);
        canvasObject = RectTransform::Create("Canvas");
        canvas = canvasObject->gameObject()->AddComponent<Canvas>();
        canvasObject->gameObject()->AddComponent<UI::GraphicRaycaster>();
        eventSystem = CreateWith<EventSystems::EventSystem>("EventSystem");
    }

    // A rect under parent (the canvas by default), anchored at the parent's centre unless anchors are given.
    RectTransform* MakeRect(const std::string& name, const Vector2& position, const Vector2& size,
                            RectTransform* parent = nullptr) {
        RectTransform* rt = RectTransform::Create(name, parent ? parent : canvasObject);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }
    UI::Image* MakeImage(const std::string& name, const Vector2& position, const Vector2& size,
                         RectTransform* parent = nullptr, const Color& color = Color::white) {
        auto* image = MakeRect(name, position, size, parent)->gameObject()->AddComponent<UI::Image>();
        image->SetColor(color);
        return image;
    }
    // Screen point of an anchored position under the canvas centre (the canvas is the whole screen).
    static Vector2 Screen(const Vector2& anchored) { return Vector2(400, 300) + anchored; }

    // A finger going down, (optionally) moving in steps, and lifting; one frame per event.
    void Tap(int contact, const Vector2& at) {
        InputSimulation::TouchDown(contact, at);
        Step();
        InputSimulation::TouchUp(contact);
        Step();
    }

    RectTransform* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    EventSystems::EventSystem* eventSystem = nullptr;
};

}  // namespace Engine::Testing
