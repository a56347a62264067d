#pragma once
// A small runner of position and rotation tweens on the camera rig, stepped with physics: the hero's vault
// turn and the lift over a wall's top.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Game::Character::CharacterController {

class Tween {
public:
    using OnFinish = std::function<void()>;
    virtual ~Tween() = default;

    Engine::Ref<Engine::Transform> Transform;
    // Duration and elapsed seconds.
    float Time = 0.0f;
    float Timeout = 0.0f;
    OnFinish callback;

    // Advances by dt and sets the value; true once it has finished.
    virtual bool Step(float dt);

protected:
    float Progress() const { return Time > 0.0f ? std::min(Timeout / Time, 1.0f) : 1.0f; }
    virtual void Apply(Engine::Transform& target, float t) = 0;
};

class TweenPos : public Tween {
public:
    Engine::Vector3 TargetPos;
    Engine::Vector3 StartPos;

protected:
    void Apply(Engine::Transform& target, float t) override { target.SetPosition(Engine::Vector3::Lerp(StartPos, TargetPos, t)); }
};

class TweenRot : public Tween {
public:
    Engine::Quaternion TargetRot;
    Engine::Quaternion StartRot;

protected:
    void Apply(Engine::Transform& target, float t) override { target.SetRotation(Engine::Quaternion::Slerp(StartRot, TargetRot, t)); }
};

class Tweener : public Engine::Behaviour {
    ENGINE_COMPONENT(Tweener)
public:
    std::vector<std::shared_ptr<Tween>> tweens;
    std::vector<std::shared_ptr<Tween>> finishedTweens;

    // The registered runner, else one made on the camera rig under "Tweener".
    static Tweener* Instance();

    void MoveTo(Engine::Transform* trans, const Engine::Vector3& targetPos, float time, Tween::OnFinish onFinish = {});
    void RotateTo(Engine::Transform* trans, const Engine::Quaternion& rot, float time, Tween::OnFinish onFinish = {});

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
};

}  // namespace Game::Character::CharacterController
