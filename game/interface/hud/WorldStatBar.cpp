/*
 * Draws a character's stat as a bar and a number, and hides both at the extremes. Setup runs once,
 * from Start or the first draw, whichever comes first.
 */
#include "game/interface/hud/WorldStatBar.h"

#include "engine/render/Camera.h"

#include <cmath>

namespace Game::UI {

// The stat may draw the bar before its first frame: the defaults are then taken at that first draw.
void WorldStatBar::TakeDefaults() {
    if (defaultsTaken_) return;
    defaultsTaken_ = true;
    if (!CamTrf.Get())
        if (Engine::Camera* camera = Engine::Camera::main()) CamTrf = camera->transform();
    if (!TextMesh.Get()) TextMesh = GetComponentInChildren<Engine::TextMesh>(true);
    if (Children.empty()) {
        Engine::Transform* self = transform();
        for (int i = 0; i < self->childCount(); ++i) Children.emplace_back(self->GetChild(i)->gameObject());
    }
}

void WorldStatBar::UpdateDisplayValue() {
    TakeDefaults();
    // Written as negations so that a NaN also hides the bar. Past this point max is above zero, so
    // the division holds.
    if (!(current > 0.0f) || !(current < max)) {
        SetStatBarActive(false);
        return;
    }
    SetStatBarActive(true);
    // A stat of 45 out of 60 gives 0.75: the front is scaled to 0.75 along x and the text reads
    // "75/100".
    percentage = current / max;
    if (Engine::Transform* front = SpriteFrontTrf.Get()) {
        Engine::Vector3 scale = front->localScale();
        scale.x = percentage;
        front->SetLocalScale(scale);
    }
    if (Engine::TextMesh* text = TextMesh.Get())
        text->SetText(std::to_string(std::lround(percentage * 100.0f)) + ofHundredString);
    if (Engine::Transform* camera = CamTrf.Get()) transform()->SetRotation(camera->rotation());
}

void WorldStatBar::SetStatBarActive(bool on) {
    // The flag starts true, so the children are taken to be on before the first call.
    if (on == isSetActive) return;
    for (const auto& child : Children)
        if (Engine::GameObject* object = child.Get()) object->SetActive(on);
    isSetActive = on;
}

}  // namespace Game::UI
