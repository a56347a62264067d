#pragma once
// Selectable: the base of interactive elements (button, toggle, slider, scrollbar). It follows the pointer
// (inside, pressed) and the selection, and shows its state on its target graphic by colour tint (a
// cross-fade of the graphic's canvas renderer colour) or sprite swap. It is interactable when its own switch
// is on and no canvas group above forbids it; otherwise it shows the disabled state and ignores input.
// The Animation transition (animator triggers) is not supported: it behaves as None.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventInterfaces.h"

#include <memory>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Engine::UI {

class Graphic;
class Image;

struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
    static ColorBlock defaultColorBlock() { return ColorBlock{}; }
};

struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
    Mode mode = Mode::Automatic;
};

class Selectable : public Behaviour,
                   public EventSystems::IPointerDownHandler,
                   public EventSystems::IPointerUpHandler,
                   public EventSystems::IPointerEnterHandler,
                   public EventSystems::IPointerExitHandler,
                   public EventSystems::ISelectHandler,
                   public EventSystems::IDeselectHandler {
    ENGINE_COMPONENT(Selectable)
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    Selectable() = default;
    Selectable(const Selectable& other);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    Transition transition() const { return transition_; }
    void SetTransition(Transition t);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c);
    const SpriteState& spriteState() const { return spriteState_; }
    void SetSpriteState(const SpriteState& s);
    Navigation navigation() const { return navigation_; }
    void SetNavigation(const Navigation& n) { navigation_ = n; }
    // The graphic the transition tints (the object's own graphic unless set).
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);
    Image* image() const;

    // Interactable and allowed by every canvas group above.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    // Makes this the event system's selection.
    virtual void Select();

    static std::vector<Selectable*> allSelectablesArray();
    static int allSelectableCount() { return static_cast<int>(allSelectablesArray().size()); }

    void OnPointerDown(EventSystems::PointerEventData& eventData) override;
    void OnPointerUp(EventSystems::PointerEventData& eventData) override;
    void OnPointerEnter(EventSystems::PointerEventData& eventData) override;
    void OnPointerExit(EventSystems::PointerEventData& eventData) override;
    void OnSelect(EventSystems::BaseEventData& eventData) override;
    void OnDeselect(EventSystems::BaseEventData& eventData) override;

    // Shows a changed state (a canvas group switched interaction off...); the interface system calls it once a
    // frame.
    void EngineRefreshState();

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);
    void Evaluate(bool instant = false);
    bool IsPressed() const { return isActiveAndEnabled() && isPointerDown_; }
    bool IsHighlighted() const { return isActiveAndEnabled() && isPointerInside_ && !isPointerDown_; }
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    Navigation navigation_;
    Ref<Graphic> targetGraphic_;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool shownValid_ = false;
};

}  // namespace Engine::UI
