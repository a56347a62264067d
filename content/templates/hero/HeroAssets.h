#pragma once
// The hero subsystem's authored assets: the stat icon list the shop reads, the wake-up template of knocked-down
// bodies, the hero's driver status, and the pedestrian test body.
namespace Content::Hero {

// Names under which they are registered.
inline constexpr const char* StatIconListName = "StatIconList";
inline constexpr const char* RagdollWakeUperName = "RagdollWakeUper";
// A pedestrian Human on the figure's rig: footsteps, swim splashes, a splash effect, its water and surface
// sensors, and the pedestrian ragdoll; no wake-up template (set one to let it be knocked down).
inline constexpr const char* TestPedestrianName = "TestPedestrian";

// The hero's hit target inside a vehicle (a DriverStatus on the "Character" layer); pooled.
inline constexpr const char* HeroDriverStatusName = "HeroDriverStatus";

void RegisterHeroAssets();

}  // namespace Content::Hero
