#pragma once
// Small worlds for the animation tests (on the shared test world: a fresh runtime per case, exact frames),
// and clips that make the pose easy to read (a bone's x position equals a state's weight).
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace AnimationTest {

using namespace Engine;

class World : public Engine::Testing::TestWorld {
public:
    // n frames of the player loop, each of exactly dt.
    void Frames(int n, double dt) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

    // A clip that holds the bone "Marker" at local x = value for `length` seconds.
    static std::shared_ptr<AnimationClip> MarkerClip(const std::string& name, float value, float length = 1.0f,
                                                     bool loop = false) {
        auto clip = std::make_shared<AnimationClip>(name);
        clip->SetPositionKeys(BoneTarget::Path("Marker"), {{0.0f, {value, 0, 0}}, {length, {value, 0, 0}}});
        clip->SetIsLooping(loop);
        return clip;
    }

    // An object with an animator and a child bone "Marker".
    static Animator* MakeAnimated(std::shared_ptr<RuntimeAnimatorController> controller, const std::string& name = "Actor") {
        GameObject* go = GameObject::Create(name);
        GameObject::Create("Marker", go->transform());
        Animator* animator = go->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(std::move(controller));
        return animator;
    }

    static Transform* Marker(Animator* a) { return a->transform()->Find("Marker"); }
    static float MarkerX(Animator* a) { return Marker(a)->localPosition().x; }
};

}  // namespace AnimationTest
