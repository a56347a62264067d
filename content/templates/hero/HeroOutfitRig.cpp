#include "content/templates/hero/HeroOutfitRig.h"

#include "content/ProjectSettings.h"
#include "content/figures/FigureLook.h"
#include "content/figures/HumanoidFigure.h"
#include "content/figures/HumanoidRagdoll.h"

#include "game/economy/GameItemSkin.h"
#include "game/hero/StuffHelper.h"

#include "engine/animation/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <string>

namespace Content::Hero {

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Game::Character::CharacterController::StuffHelper;

// Rides on its bone like the figure's shapes: no body part of a ragdoll blend.
GameObject* Part(GameObject& figure, const char* name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetTag(ProjectSettings::Tag(Figures::HumanoidFigure::kSegmentTag));
    go->SetLayer(figure.layer());
    return go;
}

Transform* Bone(GameObject& figure, const char* name) {
    const std::string full = std::string(Engine::HumanoidRig::kPrefix) + name;
    for (Transform* t : figure.GetComponentsInChildren<Transform>(true)) {
        if (t->name() == full) return t;
    }
    return nullptr;
}

// A hidden renderer on a bone; the item's mesh is a unit shape, so the transform gives its size.
Engine::Ref<Engine::SkinnedMeshRenderer> SlotRenderer(GameObject& figure, const char* name, const char* bone,
                                                      Vector3 center, Vector3 size) {
    Transform* parent = Bone(figure, bone);
    if (!parent) return {};
    GameObject* go = Part(figure, name, parent);
    go->transform()->SetLocalPosition(center);
    go->transform()->SetLocalScale(size);
    auto* renderer = go->AddComponent<Engine::SkinnedMeshRenderer>();
    renderer->SetRootBone(parent);
    renderer->SetEnabled(false);
    return renderer;
}

Engine::Ref<Transform> Anchor(GameObject& figure, const char* name, const char* bone, Vector3 at) {
    Transform* parent = Bone(figure, bone);
    if (!parent) return {};
    GameObject* go = Part(figure, name, parent);
    go->transform()->SetLocalPosition(at);
    return go->transform();
}

}  // namespace

StuffHelper* HeroOutfitRig::Build(GameObject& figure) {
    auto* rig = figure.AddComponent<StuffHelper>();
    Fill(figure, *rig);
    return rig;
}

void HeroOutfitRig::Fill(GameObject& figure, StuffHelper& helper) {
    StuffHelper* rig = &helper;
    // Sizes over the figure's segments, a little proud of them. The limbs' slots (arms, hands, legs, feet)
    // have no renderer: one rigid renderer cannot follow both limbs, and clothes that cover them hide nothing
    // of the figure.
    auto& slots = rig->SlotRenderers;
    slots.HeadRenderer = SlotRenderer(figure, "Slot_Head", "Head", {0.0f, 0.14f, -0.01f}, {0.23f, 0.2f, 0.24f});
    slots.FaceRenderer = SlotRenderer(figure, "Slot_Face", "Head", {0.0f, 0.09f, 0.09f}, {0.16f, 0.12f, 0.05f});
    // Spine to the top of the upper chest, from the middle bone.
    slots.BodyRenderer = SlotRenderer(figure, "Slot_Body", "Spine1", {0.0f, 0.08f, 0.0f}, {0.39f, 0.42f, 0.23f});
    slots.ExternalBodyRenderer =
        SlotRenderer(figure, "Slot_ExternalBody", "Spine1", {0.0f, 0.08f, -0.02f}, {0.43f, 0.46f, 0.28f});
    slots.ThighsRenderer = SlotRenderer(figure, "Slot_Thighs", "Hips", {0.0f, -0.04f, 0.0f}, {0.34f, 0.22f, 0.22f});

    rig->HatPlaceholder = Anchor(figure, "Hat", "Head", {0.0f, 0.24f, 0.0f});
    rig->GlassPlaceholder = Anchor(figure, "Glass", "Head", {0.0f, 0.12f, 0.11f});
    rig->MaskPlaceholder = Anchor(figure, "Mask", "Head", {0.0f, 0.09f, 0.11f});
    rig->LeftBraceletPlaceholder = Anchor(figure, "LeftBracelet", "LeftForeArm", {-0.22f, 0.0f, 0.0f});
    rig->RightBraceletPlaceholder = Anchor(figure, "RightBracelet", "RightForeArm", {0.22f, 0.0f, 0.0f});
    rig->LeftHucklePlaceholder = Anchor(figure, "LeftHuckle", "LeftUpLeg", {-0.06f, 0.0f, 0.0f});
    rig->RightHucklePlaceholder = Anchor(figure, "RightHuckle", "RightUpLeg", {0.06f, 0.0f, 0.0f});
    rig->LeftPalmPlaceholder = Anchor(figure, "LeftPalm", "LeftHand", {-0.06f, -0.02f, 0.01f});
    rig->RightPalmPlaceholder = Anchor(figure, "RightPalm", "RightHand", {0.06f, -0.02f, 0.01f});
    rig->LeftToePlaceholder = Anchor(figure, "LeftToe", "LeftToeBase", {0.0f, 0.0f, 0.04f});
    rig->RightToePlaceholder = Anchor(figure, "RightToe", "RightToeBase", {0.0f, 0.0f, 0.04f});

    // His suit is the figure itself: one default piece per slot, each hiding its renderer once the slot is free.
    GameObject* defaults = Part(figure, "DefaultClothes", figure.transform());
    for (SkinSlot slot : {SkinSlot::Head, SkinSlot::Face, SkinSlot::Body, SkinSlot::ExternalBody, SkinSlot::Thighs}) {
        auto* suit = Part(figure, "Suit", defaults->transform())->AddComponent<GameItemClothes>();
        suit->Type = Game::Items::ItemsTypes::Clothes;
        suit->OccupiedSlots = {slot};
        suit->HideByDefault = true;
        rig->DefaultClotheses.emplace_back(suit);
    }
}

void HeroOutfitRig::RegisterTemplates() {
    Engine::Templates::Register(kRagdollTemplate, [](GameObject& root) {
        Figures::HumanoidRagdoll::Build(root, Figures::FigureLooks::Hero());
        Build(root);
    });
}

}  // namespace Content::Hero
