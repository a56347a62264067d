#pragma once
// "CharacterMenu": the hero choice of its own: a title screen, a carousel of three heroes locked behind rewarded
// videos, the weapon stand behind it, and the black blend every screen change passes through.
#include <memory>

namespace Engine {
class RuntimeAnimatorController;
}

namespace Content::CharacterMenuScene {

inline constexpr const char* kName = "CharacterMenu";
// The heroes' object names: their unlock counts are stored under them.
inline constexpr const char* kHeroes[] = {"Striker", "Volt", "Shade"};

void Build();
// The blend's animator: "BlendIn" covers the screen (calling OnEnd once covered), "BlendOut" uncovers it,
// "BlendOut2" uncovers it slowly.
std::shared_ptr<Engine::RuntimeAnimatorController> BlendController();

}  // namespace Content::CharacterMenuScene
