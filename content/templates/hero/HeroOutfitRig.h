#pragma once
// The hero's outfit rig on a figure in his look (the living hero and his ragdoll): the body-slot renderers the
// shop's clothes are drawn with, the eleven accessory anchors, and his own suit as the default clothes. The
// renderers start hidden: the figure's own shapes are the suit, and worn clothes are drawn over them.
namespace Engine {
class GameObject;
}
namespace Game::Character::CharacterController {
class StuffHelper;
}

namespace Content::Hero {

class HeroOutfitRig {
public:
    // The hero's ragdoll, in his look and with the same rig, so a fall shows what he wears.
    static constexpr const char* kRagdollTemplate = "Ragdoll_HeroOutfit";

    // The rig on `figure`, the root of a humanoid figure (its bones are "mixamorig:" children).
    static Game::Character::CharacterController::StuffHelper* Build(Engine::GameObject& figure);
    // The same rig filled into a helper already on the figure (the shop's preview dummy has its own kind).
    static void Fill(Engine::GameObject& figure, Game::Character::CharacterController::StuffHelper& rig);
    static void RegisterTemplates();
};

}  // namespace Content::Hero
