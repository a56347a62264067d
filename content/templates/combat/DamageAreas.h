#pragma once
// The damage-area templates:
// - "BurningPatch": a permanent patch of fire on the ground (active while its object is on) that burns the
//   characters standing in it, 100 a second, with flames scaled to its radius and a scorched disc;
// - "ToxicCloud": a cloud that a thrown grenade leaves behind, growing from 1 m to 4 m over 6 s and hurting
//   twice a second, its green haze following its sphere.
#include <string_view>

namespace Content::Combat {

class DamageAreas {
public:
    static constexpr std::string_view kBurningPatch = "BurningPatch";
    static constexpr std::string_view kToxicCloud = "ToxicCloud";
    static constexpr float BurningPatchRadius = 2.5f;

    static void RegisterTemplates();
};

}  // namespace Content::Combat
