#include "content/figures/HumanoidRagdoll.h"

#include "content/ProjectSettings.h"
#include "content/figures/HumanoidFigure.h"
#include "content/figures/RagdollSelfCollision.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <unordered_map>

namespace Content::Figures {

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// Joint axes in the bone's own frame (the rig's bind pose is the T-pose, every bone square to the world).
// The twist axis takes each joint's widest one-sided range; the first swing, which the solver keeps well
// short of a right angle, the narrowest. Sides mirror each other, so one table of limits serves both.
struct Axes {
    Vector3 axis;
    Vector3 swing;
};

Axes AxesOf(const std::string& bone) {
    const bool left = bone.rfind("Left", 0) == 0;
    // Elbows bend the forearm forward about the vertical; upper arms rise and fall about the forward axis
    // and roll about their length.
    if (bone.find("ForeArm") != std::string::npos) return {left ? Vector3::up : Vector3::down, Vector3::forward};
    if (bone.find("Arm") != std::string::npos) return {left ? Vector3::forward : Vector3::back, Vector3::right};
    return {Vector3::right, Vector3::forward};  // legs, spine and head bend forward and back about X
}

void AddCapsule(GameObject& go, int direction, float radius, float height, const Vector3& center) {
    auto* c = go.AddComponent<Engine::CapsuleCollider>();
    c->SetDirection(direction);
    c->SetRadius(radius);
    c->SetHeight(height);
    c->SetCenter(center);
}

void AddBox(GameObject& go, const Vector3& center, const Vector3& size) {
    auto* b = go.AddComponent<Engine::BoxCollider>();
    b->SetCenter(center);
    b->SetSize(size);
}

// The shapes that collide, close to the drawn ones; hands and feet ride on the forearm and shin bodies.
void AddShapes(const std::string& bone, const std::unordered_map<std::string, GameObject*>& bones) {
    GameObject& go = *bones.at(bone);
    const float x = bone.rfind("Left", 0) == 0 ? -1.0f : 1.0f;
    const std::string side = x < 0 ? "Left" : "Right";
    if (bone == "Hips") AddBox(go, {0, -0.03f, 0}, {0.32f, 0.22f, 0.21f});
    else if (bone == "Spine2") AddBox(go, {0, -0.08f, 0}, {0.34f, 0.42f, 0.22f});
    else if (bone == "Head") {
        auto* s = go.AddComponent<Engine::SphereCollider>();
        s->SetRadius(0.115f);
        s->SetCenter({0, 0.10f, 0.01f});
    } else if (bone == side + "Arm") AddCapsule(go, 0, 0.055f, 0.30f, {0.14f * x, 0, 0});
    else if (bone == side + "ForeArm") {
        AddCapsule(go, 0, 0.045f, 0.28f, {0.13f * x, 0, 0});
        AddBox(*bones.at(side + "Hand"), {0.055f * x, 0, 0.01f}, {0.11f, 0.04f, 0.085f});
    } else if (bone == side + "UpLeg") AddCapsule(go, 1, 0.075f, 0.44f, {0, -0.21f, 0});
    else if (bone == side + "Leg") {
        AddCapsule(go, 1, 0.06f, 0.42f, {0, -0.21f, 0});
        AddBox(*bones.at(side + "Foot"), {0, -0.04f, 0.045f}, {0.10f, 0.08f, 0.23f});
    }
}

}  // namespace

const std::vector<HumanoidRagdoll::Body>& HumanoidRagdoll::Bodies() {
    static const std::vector<Body> bodies = [] {
        std::vector<Body> b = {
            // A twist of +a is the body turned by a about the joint axis (Quaternion::AngleAxis).
            {"Hips", "", 0.19f, 0, 0, 0, 0},
            {"Spine2", "Hips", 0.25f, -20, 35, 20, 20},  // bends forward 35, back 20
            {"Head", "Spine2", 0.08f, -40, 45, 25, 50},  // chin down 45, up 40
        };
        for (const char* side : {"Left", "Right"}) {
            const std::string s = side;
            b.push_back({s + "UpLeg", "Hips", 0.12f, -100, 25, 30, 20});   // forward 100, back 25
            b.push_back({s + "Leg", s + "UpLeg", 0.065f, -5, 130, 3, 3});  // the knee bends back (and 5 the other way)
            b.push_back({s + "Arm", "Spine2", 0.03f, -75, 85, 60, 110});   // down to the side 85, up 75
            b.push_back({s + "ForeArm", s + "Arm", 0.025f, -5, 140, 5, 5}); // the elbow bends forward
        }
        return b;
    }();
    return bodies;
}

void HumanoidRagdoll::Build(GameObject& root, const FigureLook& look) {
    root.SetLayer(ProjectSettings::Layer(kBoneLayer));  // bones and shapes take the root's layer
    HumanoidFigure::BuildBody(root, look);
    std::unordered_map<std::string, GameObject*> bones;
    const std::string prefix = Engine::HumanoidRig::kPrefix;
    for (Transform* t : root.GetComponentsInChildren<Transform>(true)) {
        const std::string& name = t->gameObject()->name();
        if (name.rfind(prefix, 0) == 0) bones[name.substr(prefix.size())] = t->gameObject();
    }
    for (const Body& body : Bodies()) {
        GameObject& go = *bones.at(body.bone);
        AddShapes(body.bone, bones);
        auto* rb = go.AddComponent<Engine::RigidBody>();
        rb->SetMass(kTotalMass * body.massShare);
        // Enough damping that a dropped body settles within a few seconds; the light limbs swing the longest.
        rb->SetDrag(0.05f);
        rb->SetAngularDrag(body.massShare < 0.05f ? 3.0f : 2.0f);
        rb->SetSolverIterations(12);
        if (body.parent.empty()) continue;
        auto* joint = go.AddComponent<Engine::CharacterJoint>();
        joint->SetConnectedBody(bones.at(body.parent)->GetComponent<Engine::RigidBody>());
        const Axes axes = AxesOf(body.bone);
        joint->SetAxis(axes.axis);
        joint->SetSwingAxis(axes.swing);
        joint->SetLowTwistLimit({body.lowTwist});
        joint->SetHighTwistLimit({body.highTwist});
        joint->SetSwing1Limit({body.swing1});
        joint->SetSwing2Limit({body.swing2});
        joint->SetEnableProjection(true);
    }
    // The get-up blends only the humanoid bones; bone ends and the cape bone ride on theirs.
    const std::string untweakable = ProjectSettings::Tag("Untweakable");
    for (Transform* t : root.GetComponentsInChildren<Transform>(true)) {
        const int bone = Engine::HumanoidRig::FindBone(t->gameObject()->name());
        const bool humanoid = bone >= 0 && Engine::HumanoidRig::StandardBones()[static_cast<std::size_t>(bone)].humanBone !=
                                               Engine::HumanBodyBones::LastBone;
        if (t != root.transform() && !humanoid) t->gameObject()->SetTag(untweakable);
    }
    root.AddComponent<RagdollSelfCollision>();
    // The get-up blend plays on the ragdoll's own animator; it stays off while physics drives the bones.
    auto* animator = root.AddComponent<Engine::Animator>();
    animator->SetAvatar(Engine::HumanoidRig::StandardAvatar());
    animator->SetEnabled(false);
}

void HumanoidRagdoll::RegisterTemplates() {
    HumanoidFigure::RegisterPerLook({kPedestrianTemplate, kPoliceTemplate, kGangTemplate, kHeroTemplate}, &Build);
}

}  // namespace Content::Figures
