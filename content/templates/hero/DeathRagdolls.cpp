/*
 * Registers the two special death ragdolls. Both come from the same humanoid ragdoll builder and
 * differ only in the look handed to it, a name and five colours.
 */
#include "content/templates/hero/DeathRagdolls.h"

#include "content/figures/FigureLook.h"
#include "content/figures/HumanoidRagdoll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

namespace Content::Hero {

namespace {

// The colours go into the look by position: skin, top, bottom, shoes, hair. Swapping two arguments
// still compiles and just paints the wrong parts.
Figures::FigureLook Look(const char* name, const Engine::Color& skin, const Engine::Color& top, const Engine::Color& bottom,
                         const Engine::Color& shoes, const Engine::Color& hair) {
    Figures::FigureLook look;
    look.name = name;
    look.colours = {skin, top, bottom, shoes, hair};
    return look;
}

}  // namespace

void RegisterDeathRagdolls() {
    const Figures::FigureLook burnt = Look("Burnt", {0.16f, 0.13f, 0.11f, 1}, {0.09f, 0.08f, 0.07f, 1},
                                           {0.11f, 0.09f, 0.08f, 1}, {0.04f, 0.04f, 0.04f, 1}, {0.03f, 0.03f, 0.03f, 1});
    const Figures::FigureLook drowned = Look("Drowned", {0.63f, 0.71f, 0.76f, 1}, {0.32f, 0.4f, 0.47f, 1},
                                             {0.24f, 0.3f, 0.36f, 1}, {0.15f, 0.17f, 0.2f, 1}, {0.2f, 0.22f, 0.25f, 1});
    // Each builder holds its own copy of the look, as the local ones end with this function.
    Engine::Templates::Register(ExplosionRagdollName, [burnt](Engine::GameObject& root) { Figures::HumanoidRagdoll::Build(root, burnt); });
    Engine::Templates::Register(WaterRagdollName, [drowned](Engine::GameObject& root) { Figures::HumanoidRagdoll::Build(root, drowned); });
}

}  // namespace Content::Hero
