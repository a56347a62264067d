#pragma once
// One finger on the screen during one frame. Positions are screen pixels from the bottom-left corner.
#include "engine/math/Vector2.h"

namespace Engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
enum class TouchType { Direct = 0, Indirect = 1, Stylus = 2 };

class Touch {
public:
    // Stays the same for the whole contact; the lowest free number is taken when a finger goes down (the
    // mouse, acting as a finger, usually gets 0).
    int fingerId() const { return fingerId_; }
    void SetFingerId(int id) { fingerId_ = id; }
    Vector2 position() const { return position_; }
    void SetPosition(const Vector2& p) { position_ = p; }
    // Where the contact began.
    Vector2 rawPosition() const { return rawPosition_; }
    void SetRawPosition(const Vector2& p) { rawPosition_ = p; }
    // Movement since the previous frame (zero in the frame it began).
    Vector2 deltaPosition() const { return deltaPosition_; }
    void SetDeltaPosition(const Vector2& d) { deltaPosition_ = d; }
    float deltaTime() const { return deltaTime_; }
    void SetDeltaTime(float t) { deltaTime_ = t; }
    int tapCount() const { return tapCount_; }
    void SetTapCount(int n) { tapCount_ = n; }
    TouchPhase phase() const { return phase_; }
    void SetPhase(TouchPhase p) { phase_ = p; }
    float pressure() const { return pressure_; }
    void SetPressure(float p) { pressure_ = p; }
    float maximumPossiblePressure() const { return 1.0f; }
    TouchType type() const { return type_; }
    void SetType(TouchType t) { type_ = t; }

private:
    int fingerId_ = 0;
    Vector2 position_;
    Vector2 rawPosition_;
    Vector2 deltaPosition_;
    float deltaTime_ = 0.0f;
    int tapCount_ = 1;
    TouchPhase phase_ = TouchPhase::Began;
    float pressure_ = 1.0f;
    TouchType type_ = TouchType::Direct;
};

}  // namespace Engine
