#pragma once
// The ragdoll of the humanoid figure: the same rig and dressing (so a body swapped for it looks the same,
// and a pose copies over bone by bone by name), with eleven rigid bodies — hips, chest, head, upper and
// lower arms, upper and lower legs — held together by character joints with human limits, 70 kg in all.
// Every object of it is on the "Ragdoll" layer (12, the game's default for ragdoll bones). The root keeps an
// Animator (disabled) on the standard avatar for the get-up blend; everything but the root and the humanoid
// bones is tagged "Untweakable", so that the blend leaves it riding on its bone.
#include "content/figures/FigureLook.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Content::Figures {

class HumanoidRagdoll {
public:
    static constexpr const char* kBoneLayer = "Ragdoll";
    static constexpr float kTotalMass = 70.0f;

    static constexpr const char* kPedestrianTemplate = "Ragdoll_Pedestrian";
    static constexpr const char* kPoliceTemplate = "Ragdoll_Police";
    static constexpr const char* kGangTemplate = "Ragdoll_Gang";
    static constexpr const char* kHeroTemplate = "Ragdoll_Hero";

    // One jointed body: bones by rig name without the prefix; limits in degrees as the character joint
    // takes them (twist about the joint axis, swing about the swing axis, then about the third axis).
    struct Body {
        std::string bone;
        std::string parent;  // the body it hangs on; empty for the hips
        float massShare = 0.0f;
        float lowTwist = 0.0f, highTwist = 0.0f, swing1 = 0.0f, swing2 = 0.0f;
    };
    static const std::vector<Body>& Bodies();

    static void Build(Engine::GameObject& root, const FigureLook& look);
    static void RegisterTemplates();
};

}  // namespace Content::Figures
