#pragma once
// The hero subsystem's authored assets: the stat icon list the shop reads, the wake-up template of knocked-down
// bodies with the animator that carries their get-up controller, the hero's driver status, and the pedestrian
// test body.
namespace Content::Hero {

// Names under which they are registered.
inline constexpr const char* StatIconListName = "StatIconList";
// The pooled wake-up component with the ragdoll's status, tagged "Untweakable" (it hangs at the hips and is
// no body part of the get-up blend); ground for the get-up is terrain and static objects.
inline constexpr const char* RagdollWakeUperName = "RagdollWakeUper";
// An animator holding the get-up controller: states "GetUpFromBack" and "GetUpFromChest", entered from
// "Lying" at once when their bools are set, playing the clips of the same names.
inline constexpr const char* GetUpAnimatorName = "GetUpAnimator";
inline constexpr const char* GetUpController = "Animation/RagdollGetUp";
inline constexpr const char* GetUpFromBackClip = "Animation/GetUp/GetUpFromBack";
inline constexpr const char* GetUpFromChestClip = "Animation/GetUp/GetUpFromChest";
// A pedestrian Human on the figure's rig: footsteps, swim splashes, a splash effect, its water and surface
// sensors, the pedestrian ragdoll and the wake-up template (bumps knock it down and it gets up again).
inline constexpr const char* TestPedestrianName = "TestPedestrian";

// The hero's hit target inside a vehicle (a DriverStatus on the "Character" layer); pooled.
inline constexpr const char* HeroDriverStatusName = "HeroDriverStatus";

void RegisterHeroAssets();

}  // namespace Content::Hero
