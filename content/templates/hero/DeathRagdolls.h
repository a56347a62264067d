#pragma once
// The special ragdolls of final deaths the death manager hands out by damage type: a charred body after an
// explosion and a pale, soaked one after drowning, on the humanoid ragdoll.
namespace Content::Hero {

inline constexpr const char* ExplosionRagdollName = "Ragdoll_Burnt";
inline constexpr const char* WaterRagdollName = "Ragdoll_Drowned";

void RegisterDeathRagdolls();

}  // namespace Content::Hero
