#pragma once
// Anything a controller state can play: a clip or a blend tree.
#include <cstdint>
#include <string>

namespace Engine {

// Told apart without a dynamic_cast: state machines ask every frame (AnimationClip::Of, BlendTree::Of).
enum class MotionKind : std::uint8_t { Clip, BlendTree };

class Motion {
public:
    virtual ~Motion() = default;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    MotionKind motionKind() const { return kind_; }

protected:
    explicit Motion(MotionKind kind) : kind_(kind) {}
    Motion(const Motion&) = default;
    Motion& operator=(const Motion&) = default;

private:
    std::string name_;
    MotionKind kind_;
};

}  // namespace Engine
