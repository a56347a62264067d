/*
 * Animates the transform's scale between two sizes. Awake computes the speeds and applies the
 * starting scale at once; SetSelectStatus picks the target and raises scaleChanging; Update then
 * steps each axis until the target is reached and lowers the flag.
 */
#include "game/interface/ScalableElement.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Game::UI {

namespace {
// Moves by at most step and lands exactly on the target: from 1 to 1.2 with step 0.15 gives 1.15,
// then 1.2.
float Toward(float from, float to, float step) {
    if (std::fabs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}
}  // namespace

void ScalableElement::Awake() {
    // A zero time makes the change immediate rather than dividing by zero.
    if (ScaleTime > 0.0f) {
        // Growing from 1 to 1.5 in 0.25 s gives a speed of 2 per second; Update uses its absolute
        // value for both directions.
        ScaleSpeed = (m_SelectedScale - m_UnselecredScale) / ScaleTime;
    } else {
        ScaleSpeed = Engine::Vector3(INFINITY, INFINITY, INFINITY);
    }
    if (!requested_) m_selectStatus = m_StartedSelectStatus;
    transform()->SetLocalScale(m_selectStatus ? m_SelectedScale : m_UnselecredScale);
}

void ScalableElement::SetSelectStatus(bool selected) {
    requested_ = true;
    if (selected == m_selectStatus) return;
    m_selectStatus = selected;
    scaleChanging = true;
}

void ScalableElement::Update() {
    if (!scaleChanging) return;
    const Engine::Vector3 target = m_selectStatus ? m_SelectedScale : m_UnselecredScale;
    const Engine::Vector3 now = transform()->localScale();
    const float dt = Engine::Time::unscaledDeltaTime();
    const Engine::Vector3 next(Toward(now.x, target.x, std::fabs(ScaleSpeed.x) * dt),
                               Toward(now.y, target.y, std::fabs(ScaleSpeed.y) * dt),
                               Toward(now.z, target.z, std::fabs(ScaleSpeed.z) * dt));
    transform()->SetLocalScale(next);
    // The length is squared, so this accepts a distance below 0.00001.
    if ((next - target).sqrMagnitude() < 1e-10f) scaleChanging = false;
}

}  // namespace Game::UI
