/*
 * Turns mouse and key input into the rotation and position of its own transform. Start reads the
 * current angles into yaw and pitch, and Update then builds the rotation from those two numbers,
 * so they must match the transform first.
 */
#include "content/city/CityFlyCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Content::City {

using Engine::Input;
using Engine::KeyCode;
using Engine::Vector3;

void CityFlyCamera::Start() {
    const Vector3 euler = transform()->eulerAngles();
    // An upward tilt read as 350 becomes -10; left at 350, the clamp in Update would snap it to
    // 89.
    pitch_ = euler.x > 180.0f ? euler.x - 360.0f : euler.x;
    yaw_ = euler.y;
}

void CityFlyCamera::Update() {
    const float dt = Engine::Time::unscaledDeltaTime();
    if (Input::GetMouseButton(1)) {
        const Engine::Vector2 delta = Input::mouseDelta();
        yaw_ += delta.x * lookSensitivity;
        pitch_ = Engine::Mathf::Clamp(pitch_ - delta.y * lookSensitivity, -89.0f, 89.0f);
        transform()->SetRotation(Engine::Quaternion::Euler(pitch_, yaw_, 0.0f));
    }
    Vector3 move;
    if (Input::GetKey(KeyCode::W)) move += transform()->forward();
    if (Input::GetKey(KeyCode::S)) move -= transform()->forward();
    if (Input::GetKey(KeyCode::D)) move += transform()->right();
    if (Input::GetKey(KeyCode::A)) move -= transform()->right();
    if (Input::GetKey(KeyCode::E)) move += Vector3::up;
    if (Input::GetKey(KeyCode::Q)) move -= Vector3::up;
    // Opposite keys cancel to zero and stop here; normalizing below keeps diagonals no faster than
    // straight moves.
    if (move.sqrMagnitude() == 0.0f) return;
    const bool fast = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    transform()->SetPosition(transform()->position() + move.normalized() * (speed * (fast ? fastFactor : 1.0f) * dt));
}

}  // namespace Content::City
