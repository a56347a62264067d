/*
 * Builds a humanoid figure from a table of simple shapes hung on the bones of the standard rig.
 * The table is made once from the rig's own bone offsets, and BuildBody walks it, making one
 * object per entry and filing its renderer in the FigureOutfit, which then applies the colours.
 * Build adds the animator on top, while AddUprightBody is a separate step that Build doesn't take.
 * Templates wrap such builders together with a stock look.
 */
#include "content/figures/HumanoidFigure.h"

#include "content/ProjectSettings.h"
#include "content/animation/HumanoidClips.h"
#include "content/figures/FigureOutfit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Content::Figures {

namespace {

using Engine::GameObject;
using Engine::PrimitiveType;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

// Forearm pieces are filed apart from the five slots, because their colour switches between top
// and skin with the look's sleeves.
enum class Wear { Slot, Forearm };

struct Segment {
    std::string name;  // of the shape's object
    std::string bone;  // without the rig prefix
    PrimitiveType shape;
    Vector3 center;    // in the bone's frame
    Vector3 size;      // box and sphere extents; capsules (diameter, length end to end, diameter)
    Vector3 along;     // the axis a capsule lies along, in the bone's frame
    FigureSlot slot;
    Wear wear = Wear::Slot;
};

// The short name must belong to a standard bone, since the index found is used as it comes.
const Engine::HumanoidBoneDef& BoneDef(const std::string& shortName) {
    const int i = Engine::HumanoidRig::FindBone(std::string(Engine::HumanoidRig::kPrefix) + shortName);
    return Engine::HumanoidRig::StandardBones()[static_cast<std::size_t>(i)];
}

// A capsule from a bone to its child bone, `thickness` across.
Segment Limb(const std::string& name, const std::string& bone, const std::string& child, float thickness,
             FigureSlot slot, Wear wear = Wear::Slot) {
    // The child's local position is the whole bone as a vector, so half of it is the capsule's
    // centre. Adding the thickness puts the centres of the round caps on the two joints, which
    // keeps bent elbows and knees closed: a bone 0.30 long with thickness 0.10 gives a capsule
    // 0.40 long.
    const Vector3 to = BoneDef(child).localPosition;
    return Segment{name, bone, PrimitiveType::Capsule, to * 0.5f, Vector3(thickness, to.magnitude() + thickness, thickness),
                   to.normalized(), slot, wear};
}

Segment Shape(const std::string& name, const std::string& bone, PrimitiveType shape, Vector3 center, Vector3 size, FigureSlot slot) {
    return Segment{name, bone, shape, center, size, Vector3::up, slot};
}

// The art of the figure. The rig's ankles are 8 cm up, so the shoes reach exactly down to the ground.
const std::vector<Segment>& Segments() {
    static const std::vector<Segment> segments = [] {
        using S = FigureSlot;
        using P = PrimitiveType;
        std::vector<Segment> s = {
            Shape("Body_Hips", "Hips", P::Cube, {0, -0.03f, 0}, {0.32f, 0.20f, 0.20f}, S::Bottom),
            Shape("Body_Spine", "Spine", P::Cube, {0, 0.06f, 0}, {0.29f, 0.14f, 0.18f}, S::Top),
            Shape("Body_Spine1", "Spine1", P::Cube, {0, 0.07f, 0}, {0.31f, 0.16f, 0.19f}, S::Top),
            Shape("Body_Spine2", "Spine2", P::Cube, {0, 0.07f, 0}, {0.37f, 0.17f, 0.21f}, S::Top),
            Limb("Body_Neck", "Neck", "Head", 0.11f, S::Skin),
            Shape("Body_Head", "Head", P::Sphere, {0, 0.10f, 0.01f}, {0.20f, 0.23f, 0.22f}, S::Skin),
            Shape("Body_Hair", "Head", P::Sphere, {0, 0.135f, -0.02f}, {0.214f, 0.19f, 0.228f}, S::Hair),
            Shape("Body_Nose", "Head", P::Cube, {0, 0.085f, 0.115f}, {0.03f, 0.045f, 0.04f}, S::Skin),
        };
        for (const char* side : {"Left", "Right"}) {
            const std::string p = side;
            // Mirrors the hand box outwards from the wrist. Limbs need no sign, as their direction
            // comes from the child bone's offset.
            const float x = p == "Left" ? -1.0f : 1.0f;
            s.push_back(Limb("Body_" + p + "Shoulder", p + "Shoulder", p + "Arm", 0.10f, S::Top));
            s.push_back(Limb("Body_" + p + "Arm", p + "Arm", p + "ForeArm", 0.095f, S::Top));
            // The Skin slot given here has no effect on the colour, because Wear::Forearm sends
            // the renderer to the outfit's forearm list.
            s.push_back(Limb("Body_" + p + "ForeArm", p + "ForeArm", p + "Hand", 0.08f, S::Skin,
                             Wear::Forearm));
            s.push_back(Shape("Body_" + p + "Hand", p + "Hand", P::Cube, {0.055f * x, 0, 0.01f},
                              {0.11f, 0.035f, 0.085f}, S::Skin));
            s.push_back(Limb("Body_" + p + "UpLeg", p + "UpLeg", p + "Leg", 0.15f, S::Bottom));
            s.push_back(Limb("Body_" + p + "Leg", p + "Leg", p + "Foot", 0.115f, S::Bottom));
            s.push_back(Shape("Body_" + p + "Foot", p + "Foot", P::Cube, {0, -0.04f, 0.045f},
                              {0.10f, 0.08f, 0.23f}, S::Shoes));
        }
        return s;
    }();
    return segments;
}

// Sizes are full extents, while a capsule or cylinder mesh is already 2 long at scale 1, so its
// length is halved: 0.40 long becomes a y scale of 0.20. Cubes and spheres are 1 across and take
// the size unchanged.
Vector3 ScaleOf(const Segment& s) {
    switch (s.shape) {
        case PrimitiveType::Capsule:
        case PrimitiveType::Cylinder: return Vector3(s.size.x, s.size.y * 0.5f, s.size.z);  // primitives are 2 long
        default: return s.size;
    }
}

}  // namespace

// The root's layer must be set beforehand, because it is copied to each shape as the shape is
// made.
void HumanoidFigure::BuildBody(GameObject& root, const FigureLook& look) {
    Engine::HumanoidRig::Build(root);
    std::unordered_map<std::string, Transform*> bones;
    // Collected before any shape exists, so the shapes can't get into the map. Names must be
    // unique under the root, since a later transform of the same name replaces the earlier one.
    for (Transform* t : root.GetComponentsInChildren<Transform>(true)) bones[t->gameObject()->name()] = t;

    auto* outfit = root.AddComponent<FigureOutfit>();
    for (const Segment& s : Segments()) {
        // A bone name missing from the rig throws here instead of leaving a shape unattached.
        Transform* bone = bones.at(std::string(Engine::HumanoidRig::kPrefix) + s.bone);
        GameObject* go = GameObject::Create(s.name, bone);
        go->SetTag(ProjectSettings::Tag(kSegmentTag));
        go->SetLayer(root.layer());
        Quaternion rotation = Quaternion::identity;
        // The capsule mesh stands along y, so it is turned onto the bone's direction; boxes and
        // spheres keep the bone's axes.
        if (s.shape == PrimitiveType::Capsule) rotation = Quaternion::FromToRotation(Vector3::up, s.along);
        go->transform()->SetLocalPositionAndRotation(s.center, rotation);
        go->transform()->SetLocalScale(ScaleOf(s));
        go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMeshes::Get(s.shape));
        auto* renderer = go->AddComponent<Engine::MeshRenderer>();
        if (s.wear == Wear::Forearm) outfit->forearms.emplace_back(renderer);
        else outfit->slots[static_cast<std::size_t>(s.slot)].emplace_back(renderer);
    }
    if (look.cape) {
        GameObject* cape = GameObject::Create(kCapeBone, bones.at(std::string(Engine::HumanoidRig::kPrefix) + "Spine2"));
        cape->SetLayer(root.layer());
        // The chest box is 0.21 deep, so its back lies at z -0.105 and this point sits 5 mm behind
        // it, just below the box's top at 0.155.
        cape->transform()->SetLocalPosition(Vector3(0.0f, 0.13f, -0.11f));
    }
    // Comes after the loop because it only reaches renderers already listed in the outfit.
    outfit->Apply(look);
}

// Half of 1.78 is 0.89, so the capsule's lower end rests at the root's origin, level with the
// soles. Frozen rotation keeps collisions from tipping the figure over.
HumanoidFigure::UprightBody HumanoidFigure::AddUprightBody(GameObject& root, float mass) {
    auto* capsule = root.AddComponent<Engine::CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.78f);
    capsule->SetCenter({0, 0.89f, 0});
    auto* body = root.AddComponent<Engine::RigidBody>();
    body->SetMass(mass);
    body->SetFreezeRotation(true);
    return {capsule, body};
}

void HumanoidFigure::Build(GameObject& root, const FigureLook& look) {
    BuildBody(root, look);
    // After the bones: an animator binds to what is there when it starts.
    auto* animator = root.AddComponent<Engine::Animator>();
    animator->SetAvatar(Engine::HumanoidRig::StandardAvatar());
    animator->SetRuntimeAnimatorController(Animation::HumanoidClips::Locomotion());
}

// Names pair with looks by position, so swapping two names swaps their clothes. Pedestrian and
// gang templates are made in variant 0; other variants come from applying another look to the
// outfit.
void HumanoidFigure::RegisterPerLook(const std::array<const char*, 4>& names, LookBuilder build) {
    const std::array<FigureLook, 4> looks = {FigureLooks::Pedestrian(0), FigureLooks::Police(), FigureLooks::Gang(0),
                                             FigureLooks::Hero()};
    // The look is captured by value, because the array is gone by the time a template is built.
    for (std::size_t i = 0; i < names.size(); ++i)
        Engine::Templates::Register(names[i], [build, look = looks[i]](GameObject& root) { build(root, look); });
}

void HumanoidFigure::RegisterTemplates() {
    RegisterPerLook({kPedestrianTemplate, kPoliceTemplate, kGangTemplate, kHeroTemplate}, &Build);
}

}  // namespace Content::Figures
