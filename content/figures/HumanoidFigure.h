#pragma once
// The humanoid figure every person of the game is made of: the standard "mixamorig:" rig with one flat
// shape per body segment parented to its bone (adult proportions, about 1.78 m, feet on the ground at the
// root), dressed through five material slots, with an Animator on the standard avatar that plays the
// shared humanoid locomotion. Hero, NPC and ragdoll templates start from it.
#include "content/figures/FigureLook.h"

#include <array>

namespace Engine {
class CapsuleCollider;
class GameObject;
class RigidBody;
}

namespace Content::Figures {

class HumanoidFigure {
public:
    // The hero's cape hangs from this bone, a child of "mixamorig:Spine2" at the upper back.
    static constexpr const char* kCapeBone = "CapeAttach";
    // Segment shapes carry this tag: they ride on their bones and are no body parts of a ragdoll blend.
    static constexpr const char* kSegmentTag = "Untweakable";  // a tag of the project settings

    static constexpr const char* kPedestrianTemplate = "Figure_Pedestrian";
    static constexpr const char* kPoliceTemplate = "Figure_Police";
    static constexpr const char* kGangTemplate = "Figure_Gang";
    static constexpr const char* kHeroTemplate = "Figure_Hero";

    // The whole figure under `root`: body (below) and an Animator with the locomotion controller.
    static void Build(Engine::GameObject& root, const FigureLook& look);
    // Bones, segment shapes, the cape bone when the look has one, and a FigureOutfit wearing `look`.
    static void BuildBody(Engine::GameObject& root, const FigureLook& look);
    // The capsule and upright (rotation-frozen) rigid body a walking person of the figure's height stands in.
    struct UprightBody {
        Engine::CapsuleCollider* capsule;
        Engine::RigidBody* body;
    };
    static UprightBody AddUprightBody(Engine::GameObject& root, float mass);

    static void RegisterTemplates();
    // One template per stock look (pedestrian, police, gang member, hero), named in that order, each made by
    // `build` in that look: what the figure and its ragdoll both register.
    using LookBuilder = void (*)(Engine::GameObject& root, const FigureLook& look);
    static void RegisterPerLook(const std::array<const char*, 4>& names, LookBuilder build);
};

}  // namespace Content::Figures
