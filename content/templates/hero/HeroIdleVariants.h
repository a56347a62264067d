#pragma once
// The hero's idle variants: the animator's additive layer "IdleVariants" waits while he stands still, then
// plays one of its variant clips (looking around, a stretch, fists on the hips) over his idle. Its states
// name two behaviours registered here: "HeroIdleWait" picks how many rounds of the 1.5 s wait he rests (2 to
// 4, the integer "IdleWait"), "HeroIdleVariant" picks the variant ("IdleIndex" 0 to 2, or -1 when the
// movement target is too near for one to play out).
namespace Content::Hero {

class HeroIdleVariants {
public:
    static constexpr int Variants = 3;
    static constexpr int ShortestWait = 2;
    static constexpr int LongestWait = 4;

    // Before the hero's controller is first loaded.
    static void RegisterBehaviours();
};

}  // namespace Content::Hero
