#pragma once
// A showcase of immediate-mode controls in four windows. Nothing draws the windows: their bodies exist for a
// developer who hooks them to a debug panel.
#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <array>
#include <string>

namespace Game::Tools {

class SkinTest : public Engine::Behaviour {
    ENGINE_COMPONENT(SkinTest)
public:
    struct snNodeArray {
        std::string itemType;
        std::string itemName;
    };

    // The skins by name, as the editor sets them.
    std::string skin1;
    std::string skin2;
    std::string skin3;
    Engine::Rect rctWindow1;
    Engine::Rect rctWindow2;
    Engine::Rect rctWindow3;
    Engine::Rect rctWindow4;
    bool blnToggleState = false;
    float fltSliderValue = 0.5f;
    float fltScrollerValue = 0.5f;
    Engine::Vector2 scrollPosition;
    std::array<snNodeArray, 20> testArray;

    void Awake() override;

    void DoMyWindow(int windowId);
    void DoMyWindow2(int windowId);
    void DoMyWindow3(int windowId);
    void DoMyWindow4(int windowId);

private:
    void Controls();
};

}  // namespace Game::Tools
