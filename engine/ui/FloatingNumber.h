#pragma once
// FloatingNumber: a short-lived number or text that rises and fades (damage, cash gained, a penalty line).
// A template carries the component on its root with the Text that shows it; Spawn copies the template (reusing
// a finished copy of the same template when one is free) with no content of its own (the template's), a
// number, a text, or a text followed by a number. The copy lives `settings.lifetime` seconds, moving by
// `settings.rise` and fading out over the last `settings.fadeOut` seconds, then deactivates and waits for
// the next spawn of its template.
//
// Kinds: an interface number sits in a canvas (placed with SetAnchoredPosition inside a rect); a world number
// is a world-space object. DeactivateAll clears the numbers of one kind under a parent.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string>

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

class Text;

// How a number moves and looks; a preset may be applied to a spawned number.
struct FloatingNumberSettings {
    // Seconds from spawn until the number is gone (at least one frame).
    float lifetime = 1.0f;
    // Canvas units (world metres for a world number) it rises over its life.
    Vector2 rise{0.0f, 80.0f};
    // The last seconds of its life, over which it fades from full to nothing.
    float fadeOut = 0.4f;
    // Scale of the number's object.
    float scale = 1.0f;
    // Tint of its text.
    Color color = Color::white;
    // Counts real time, so a paused game still sees it go.
    bool unscaledTime = false;
};

class FloatingNumber : public Behaviour {
    ENGINE_COMPONENT(FloatingNumber)
public:
    enum class Kind { Interface = 0, World = 1 };

    Kind kind = Kind::Interface;
    // The text that shows the content (on the template's tree).
    Ref<Text> text;
    // The template's own content: its text and number, and which of them shows.
    std::string leftText;
    int number = 0;
    bool enableLeftText = false;
    bool enableNumber = true;
    FloatingNumberSettings settings;

    // A copy of the template at position (under parent when given), showing the template's own content.
    // A null template raises NullReferenceError naming what was asked.
    static FloatingNumber* Spawn(const FloatingNumber* templ, const Vector3& position, Transform* parent = nullptr);
    static FloatingNumber* Spawn(const FloatingNumber* templ, const Vector3& position, int value,
                                 Transform* parent = nullptr);
    static FloatingNumber* Spawn(const FloatingNumber* templ, const Vector3& position, const std::string& label,
                                 Transform* parent = nullptr);
    static FloatingNumber* Spawn(const FloatingNumber* templ, const Vector3& position, const std::string& label,
                                 int value, Transform* parent = nullptr);

    // Puts an interface number into rect at that anchored position (anchors and pivot at the rect's centre);
    // its rise starts from there. A world number is left where it is.
    void SetAnchoredPosition(RectTransform* rect, const Vector2& anchoredPosition);
    // Takes over the preset's motion and look; its life starts again.
    void ApplySettings(const FloatingNumberSettings& preset);
    // Deactivates every active number of the kind under parent (parent's own included); returns how many.
    static int DeactivateAll(Transform* parent, Kind kind);

    // What the text shows for the current content.
    std::string DisplayedText() const;
    float age() const { return age_; }
    // 1 until the fade starts, then down to 0 at the end of its life.
    float Alpha() const;

    void OnEnable() override;
    void Update() override;

private:
    static FloatingNumber* Take(const FloatingNumber* templ, const Vector3& position, Transform* parent);
    void Refresh();
    void Restart();
    void Pose();

    int templateId_ = 0;    // instance id of the template this is a copy of; 0 on a template
    float age_ = 0.0f;
    Vector3 start_;         // where the rise starts (anchored position for an interface number, else local)
};

}  // namespace Engine::UI
