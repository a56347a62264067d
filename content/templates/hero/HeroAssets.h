#pragma once
// The hero subsystem's authored assets: the stat icon list the shop reads, the wake-up template of knocked-down
// bodies, and the pedestrian test body.
namespace Content::Hero {

// Names under which they are registered.
inline constexpr const char* StatIconListName = "StatIconList";
inline constexpr const char* RagdollWakeUperName = "RagdollWakeUper";

void RegisterHeroAssets();

}  // namespace Content::Hero
