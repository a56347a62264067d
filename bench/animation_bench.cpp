// Animator cost per frame: 100 humanoids on the standard rig, each with a three-layer controller
// (a locomotion blend tree, a masked upper-body layer and an additive breathing layer), with and without foot
// placement on the locomotion, and the same humanoids culled while off screen.
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AvatarMask.h"
#include "engine/animation/BlendTree.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/PrimitiveMeshes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>

namespace {

using namespace Engine;

// Every humanoid bone of the rig keyed at 30 fps with a small swing, so sampling is not trivial.
std::shared_ptr<AnimationClip> Cycle(const std::string& name, float seconds, float amplitude, float phase) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetIsLooping(true);
    const int frames = static_cast<int>(seconds * 30.0f);
    for (const auto& bone : HumanoidRig::StandardBones()) {
        if (bone.humanBone == HumanBodyBones::LastBone) continue;
        std::vector<QuaternionKey> keys;
        for (int f = 0; f <= frames; ++f) {
            const float t = static_cast<float>(f) / 30.0f;
            const float a = amplitude * std::sin(6.2831853f * t / seconds + phase + static_cast<float>(bone.humanBone));
            keys.push_back({t, Quaternion::Euler(a, a * 0.5f, 0.0f)});
        }
        clip->SetRotationKeys(BoneTarget::Human(bone.humanBone), keys);
    }
    clip->SetRootMotionKeys({{0.0f, {0, 0, 0}}, {seconds, {0, 0, 1.4f * seconds}}});
    return clip;
}

std::shared_ptr<AnimatorController> ThreeLayers(bool footIK = false) {
    auto c = std::make_shared<AnimatorController>("Bench");
    c->AddParameter("Forward", AnimatorControllerParameterType::Float);
    auto tree = std::make_shared<BlendTree>();
    tree->blendParameter = "Forward";
    tree->AddChild(Cycle("idle", 2.0f, 3.0f, 0.0f), 0.0f);
    tree->AddChild(Cycle("walk", 1.0f, 20.0f, 1.0f), 0.5f);
    tree->AddChild(Cycle("run", 0.7f, 35.0f, 2.0f), 1.0f);
    c->AddLayer("Base Layer").AddState("Locomotion", tree).iKOnFeet = footIK;

    auto& upper = c->AddLayer("Upper");
    upper.defaultWeight = 0.7f;
    auto mask = std::make_shared<AvatarMask>();
    for (auto part : {AvatarMaskBodyPart::LeftLeg, AvatarMaskBodyPart::RightLeg, AvatarMaskBodyPart::Root})
        mask->SetHumanoidBodyPartActive(part, false);
    upper.avatarMask = mask;
    upper.AddState("Aim", Cycle("aim", 1.5f, 10.0f, 0.5f));

    auto& breathe = c->AddLayer("Breathe");
    breathe.blendingMode = AnimatorLayerBlendingMode::Additive;
    breathe.defaultWeight = 1.0f;
    breathe.AddState("Breathe", Cycle("breathe", 3.0f, 2.0f, 0.3f));
    return c;
}

void BM_HundredHumanoidsThreeLayers(benchmark::State& state) {
    Runtime::Reset();
    auto controller = ThreeLayers(state.range(0) != 0);
    auto avatar = HumanoidRig::StandardAvatar();
    std::vector<Animator*> animators;
    for (int i = 0; i < 100; ++i) {
        GameObject* go = GameObject::Create("Humanoid" + std::to_string(i));
        HumanoidRig::Build(*go);
        Animator* a = go->AddComponent<Animator>();
        a->SetAvatar(avatar);
        a->SetApplyRootMotion(true);
        a->SetRuntimeAnimatorController(controller);
        a->SetFloat("Forward", static_cast<float>(i % 10) / 9.0f);
        animators.push_back(a);
    }
    AnimationSystem& system = AnimationSystem::Get();
    for (int i = 0; i < 30; ++i) system.Step(1.0f / 60.0f, 1.0f / 60.0f);  // warm up
    for (auto _ : state) {
        system.Step(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
    // Time per iteration is the cost of one frame's animation phase for all 100 (target: 1.5 ms).
    state.counters["animators"] = static_cast<double>(system.animatorCount());
    Runtime::Reset();
}
BENCHMARK(BM_HundredHumanoidsThreeLayers)->Unit(benchmark::kMillisecond)->ArgName("footIK")->Arg(0)->Arg(1);

// The same 100 humanoids under CullUpdateTransforms, each with a box on its hips, seen by a camera and then not
// (the camera turned away; visibility comes from the render system's culling, here without a window). Both
// halves run in turns in one benchmark; off_per_on is the cost of the unseen animation phase over the seen one
// (target: at most 0.1). Root motion keeps running for the unseen ones.
void BM_HundredHumanoidsCulledOffScreen(benchmark::State& state) {
    Runtime::Reset();
    auto controller = ThreeLayers();
    auto avatar = HumanoidRig::StandardAvatar();
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetFarClipPlane(200);
    std::vector<Animator*> animators;
    std::vector<Vector3> starts;
    for (int i = 0; i < 100; ++i) {
        GameObject* go = GameObject::Create("Humanoid" + std::to_string(i));
        starts.push_back(Vector3(static_cast<float>(i % 10 - 5) * 1.5f, 0, 10.0f + static_cast<float>(i / 10) * 1.5f));
        go->transform()->SetPosition(starts.back());
        Transform* hips = HumanoidRig::Build(*go);
        GameObject* body = CreatePrimitive(PrimitiveType::Cube);
        body->transform()->SetParent(hips, false);
        Animator* a = go->AddComponent<Animator>();
        a->SetAvatar(avatar);
        a->SetApplyRootMotion(true);
        a->SetCullingMode(AnimatorCullingMode::CullUpdateTransforms);
        a->SetRuntimeAnimatorController(controller);
        a->SetFloat("Forward", static_cast<float>(i % 10) / 9.0f);
        animators.push_back(a);
    }
    AnimationSystem& system = AnimationSystem::Get();
    auto look = [&](float yaw) {
        camera->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
        PlayerLoop::Frame(1.0 / 60.0);  // culls: the renderers learn whether they are seen
    };
    using Clock = std::chrono::steady_clock;
    Clock::duration seen{}, unseen{};
    int culled = 0;
    for (auto _ : state) {
        // Back to where they started: walking on, they would leave the view and the seen half would not be seen.
        for (std::size_t i = 0; i < animators.size(); ++i) animators[i]->transform()->SetPosition(starts[i]);
        look(0);
        auto t0 = Clock::now();
        for (int i = 0; i < 20; ++i) system.Step(1.0f / 60.0f, 1.0f / 60.0f);
        seen += Clock::now() - t0;
        if (std::any_of(animators.begin(), animators.end(), [](Animator* a) { return a->culledLastFrame(); }))
            state.SkipWithError("a figure in view was culled");
        look(180);
        const float before = animators[0]->transform()->position().z;
        t0 = Clock::now();
        for (int i = 0; i < 20; ++i) system.Step(1.0f / 60.0f, 1.0f / 60.0f);
        unseen += Clock::now() - t0;
        culled = static_cast<int>(std::count_if(animators.begin(), animators.end(), [](Animator* a) { return a->culledLastFrame(); }));
        if (!(animators[0]->transform()->position().z > before)) state.SkipWithError("root motion stopped while culled");
    }
    const double frames = static_cast<double>(state.iterations()) * 20.0;
    state.counters["on_ms"] = std::chrono::duration<double, std::milli>(seen).count() / frames;
    state.counters["off_ms"] = std::chrono::duration<double, std::milli>(unseen).count() / frames;
    state.counters["off_per_on"] = state.counters["off_ms"] / state.counters["on_ms"];
    state.counters["culled"] = culled;
    Runtime::Reset();
}
BENCHMARK(BM_HundredHumanoidsCulledOffScreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
