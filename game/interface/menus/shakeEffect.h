#pragma once
// Interface shake and fade: a shake of the element's position or rotation after a delay, and a panel that plays
// its fade-out and hides itself two seconds later.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

#include <string_view>

namespace Engine {
class Animator;
class CanvasGroup;
class GameObject;
namespace UI {
class Button;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Game::UI {

class shakeEffect : public Engine::Behaviour {
    ENGINE_COMPONENT(shakeEffect)
public:
    bool skipStart = false;
    float delay = 1.0f;
    Engine::Vector3 shakePosValue{1.0f, 1.0f, 1.0f};
    float valueMultiplier = 1.0f;
    float time = 5.0f;
    // True shakes the rotation, false the position.
    bool posOrROT = false;

    void shake();
    // Stops every tween of the object, the shake's and any other.
    void stop();

    static void DeclareMessages(Engine::MessageTable& table);
    void Start() override;

private:
    Engine::Routine Delayed();
};

class UI_Fade_Effect : public Engine::Behaviour {
    ENGINE_COMPONENT(UI_Fade_Effect)
public:
    static constexpr std::string_view EnableState = "enable";
    static constexpr std::string_view FadeState = "fadeAlpha";
    static constexpr float HideDelay = 2.0f;

    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::GameObject> innerPanel;
    Engine::Ref<Engine::UI::Image> transImage;
    Engine::Ref<Engine::UI::Button> okayButton;
    Engine::Ref<Engine::CanvasGroup> CGroup;

    void state_enable();
    void state_disable();

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Routine HideLater();
};

}  // namespace Game::UI
