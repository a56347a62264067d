/*
 * Keeps a pool of copies for each template and runs the short life of each copy. The Spawn
 * overloads all go through Take, which hands back an inactive copy, new or finished; the overload
 * then writes its content, activates the object and calls Restart. After that Update adds to age_,
 * and Pose works out offset and alpha from age_, start_ and the settings, so no frame builds on
 * the position of the one before. A finished copy deactivates its object, and that inactive state
 * is what marks it as free for Take.
 */
#include "engine/ui/FloatingNumber.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Engine::UI {

namespace {
// The copies of each template (by its instance id), finished ones waiting for reuse.
std::unordered_map<int, std::vector<Ref<FloatingNumber>>>& Copies() {
    static std::unordered_map<int, std::vector<Ref<FloatingNumber>>> copies;
    return copies;
}
}  // namespace

// The copy comes back inactive, and the caller must activate it: until then it still counts as
// free, and a second Take for the same template could return it again.
FloatingNumber* FloatingNumber::Take(const FloatingNumber* templ, const Vector3& position, Transform* parent) {
    if (!templ) throw NullReferenceError("FloatingNumber: spawn of a missing template");
    // A copy may itself serve as the template; its templateId_ leads back to the first template's
    // pool, so no separate pool starts for it.
    const int id = templ->templateId_ ? templ->templateId_ : templ->GetInstanceID();
    auto& copies = Copies()[id];
    // Copies destroyed elsewhere leave empty references behind; they go first, because the loop
    // below dereferences each entry unchecked.
    std::erase_if(copies, [](const Ref<FloatingNumber>& c) { return !c.Get(); });
    FloatingNumber* number = nullptr;
    for (const Ref<FloatingNumber>& c : copies) {
        // The object's own flag counts, not its parents': a running copy under a deactivated
        // parent is not taken.
        if (!c->gameObject()->activeSelf()) {
            number = c.Get();
            break;
        }
    }
    if (number) {
        // Back to the template's content and look before the caller's content goes in.
        number->leftText = templ->leftText;
        number->number = templ->number;
        number->enableLeftText = templ->enableLeftText;
        number->enableNumber = templ->enableNumber;
        number->settings = templ->settings;
        number->transform()->SetParent(parent, false);
        number->transform()->SetLocalRotation(templ->transform()->localRotation());
    } else {
        GameObject* copy = Object::Instantiate(templ->gameObject(), parent, false);
        // Inactive like a reused copy, so both branches hand the caller the same state to fill in.
        copy->SetActive(false);
        number = copy->GetComponent<FloatingNumber>();
        number->templateId_ = id;
        copies.push_back(number);
    }
    if (auto* rect = number->GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(Vector2(position.x, position.y));
    } else {
        number->transform()->SetLocalPosition(position);
    }
    return number;
}

FloatingNumber* FloatingNumber::Spawn(const FloatingNumber* templ, const Vector3& position, Transform* parent) {
    FloatingNumber* number = Take(templ, position, parent);
    number->gameObject()->SetActive(true);
    number->Restart();
    return number;
}

// The label is switched off, so a template that shows its own text does not mix it into a spawn by
// number.
FloatingNumber* FloatingNumber::Spawn(const FloatingNumber* templ, const Vector3& position, int value,
                                      Transform* parent) {
    FloatingNumber* number = Take(templ, position, parent);
    number->number = value;
    number->enableNumber = true;
    number->enableLeftText = false;
    number->gameObject()->SetActive(true);
    number->Restart();
    return number;
}

FloatingNumber* FloatingNumber::Spawn(const FloatingNumber* templ, const Vector3& position, const std::string& label,
                                      Transform* parent) {
    FloatingNumber* number = Take(templ, position, parent);
    number->leftText = label;
    number->enableLeftText = true;
    number->enableNumber = false;
    number->gameObject()->SetActive(true);
    number->Restart();
    return number;
}

// Label and value are joined without a separator: "Cash " and 25 show as "Cash 25".
FloatingNumber* FloatingNumber::Spawn(const FloatingNumber* templ, const Vector3& position, const std::string& label,
                                      int value, Transform* parent) {
    FloatingNumber* number = Take(templ, position, parent);
    number->leftText = label;
    number->number = value;
    number->enableLeftText = true;
    number->enableNumber = true;
    number->gameObject()->SetActive(true);
    number->Restart();
    return number;
}

void FloatingNumber::SetAnchoredPosition(RectTransform* rect, const Vector2& anchoredPosition) {
    if (kind != Kind::Interface || !rect) return;
    RectTransform* own = RectTransform::Ensure(gameObject());
    own->SetParent(rect, false);
    own->SetAnchorMin({0.5f, 0.5f});
    own->SetAnchorMax({0.5f, 0.5f});
    own->SetAnchoredPosition(anchoredPosition);
    start_ = Vector3(anchoredPosition.x, anchoredPosition.y, 0.0f);
    Pose();
}

// Restart takes the current position as the new start, so a preset applied in mid-rise carries on
// from where the number has got to.
void FloatingNumber::ApplySettings(const FloatingNumberSettings& preset) {
    settings = preset;
    Restart();
}

// The search passes over inactive objects, so the count covers just the numbers this call switched
// off. Copies among them become free for the next Take.
int FloatingNumber::DeactivateAll(Transform* parent, Kind kind) {
    if (!parent) return 0;
    int count = 0;
    for (FloatingNumber* number : parent->gameObject()->GetComponentsInChildren<FloatingNumber>(false)) {
        if (number->kind != kind) continue;
        number->gameObject()->SetActive(false);
        ++count;
    }
    return count;
}

std::string FloatingNumber::DisplayedText() const {
    std::string shown;
    if (enableLeftText) shown += leftText;
    if (enableNumber) shown += std::to_string(number);
    return shown;
}

float FloatingNumber::Alpha() const {
    const float life = std::max(settings.lifetime, 0.0f);
    const float fade = std::clamp(settings.fadeOut, 0.0f, life);
    const float left = life - age_;
    if (left >= fade) return 1.0f;
    return fade > 0.0f ? Mathf::Clamp01(left / fade) : 0.0f;
}

void FloatingNumber::OnEnable() {
    if (templateId_) Refresh();
}

void FloatingNumber::Restart() {
    age_ = 0.0f;
    if (auto* rect = GetComponent<RectTransform>(); rect && kind == Kind::Interface) {
        const Vector2 at = rect->anchoredPosition();
        start_ = Vector3(at.x, at.y, 0.0f);
    } else {
        start_ = transform()->localPosition();
    }
    Refresh();
}

void FloatingNumber::Refresh() {
    if (Text* shown = text.Get()) shown->SetText(DisplayedText());
    transform()->SetLocalScale(Vector3::one * settings.scale);
    Pose();
}

void FloatingNumber::Pose() {
    const float life = std::max(settings.lifetime, 1e-4f);
    const float t = Mathf::Clamp01(age_ / life);
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);  // quick at first, settling as it fades
    const Vector2 offset = settings.rise * eased;
    if (auto* rect = GetComponent<RectTransform>(); rect && kind == Kind::Interface) {
        rect->SetAnchoredPosition(Vector2(start_.x, start_.y) + offset);
    } else {
        transform()->SetLocalPosition(start_ + Vector3(offset.x, offset.y, 0.0f));
    }
    if (Text* shown = text.Get()) {
        Color c = settings.color;
        // Multiplies the preset's own alpha, so a half-transparent tint fades from 0.5 rather than
        // from 1.
        c.a *= Alpha();
        shown->SetColor(c);
    }
}

void FloatingNumber::Update() {
    if (!templateId_) return;  // a template never runs down
    age_ += settings.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Pose();
    // Comes after the age step and Pose, so even a lifetime of 0 lasts until the first Update.
    if (age_ >= settings.lifetime) gameObject()->SetActive(false);
}

}  // namespace Engine::UI
