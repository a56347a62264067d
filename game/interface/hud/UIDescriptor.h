#pragma once
// The tooltip: a box put beside an interface rectangle, corner to corner on the side toward the screen centre,
// that hides itself after some seconds of real time (it runs on over a paused game).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace Game::UI {

class UIDescriptor : public Engine::Behaviour {
    ENGINE_COMPONENT(UIDescriptor)
public:
    // The last descriptor created; null when none is live.
    static UIDescriptor* Instance();

    Engine::Ref<Engine::GameObject> Container;
    Engine::Ref<Engine::UI::Text> DescriptionText;
    Engine::Ref<Engine::RectTransform> myRectTransform;

    // Shows the description beside rect for seconds of real time; a new one moves the box and restarts the time.
    void ShowInfo(Engine::RectTransform* rect, const std::string& description, float seconds);
    void HideInfo();
    // Waits seconds of real time, then runs action.
    Engine::Routine Timer(float seconds, std::function<void()> action);

    void Awake() override;
    void OnDisable() override { HideInfo(); }
    void OnDestroy() override;
};

}  // namespace Game::UI
