// The heroes of the store at the player's start (the first is "Hero"; the others wait inactive until the
// bootstrap activates the chosen one), and what his hits and stats need in the play scene: the blood and sparks
// effects (under "Managers") and the health and stamina bars on the HUD's stats anchor, which show his health
// and stamina.
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/effects/HitEffectsBuilder.h"
#include "content/templates/hero/HeroRoster.h"
#include "content/templates/hero/HeroTemplate.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/interface/StatBarBuilder.h"

#include "game/hero/Player.h"
#include "game/hero/StatBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"

using Game::Character::CharacterController::Player;

namespace Content {

// A load that leaves out the managers or the HUD (tests, tools) leaves out what would hang from them.
bool BuildHeroStep(GamePlayBuild& build) {
    const Engine::Transform* start = build.city.playerStart ? build.city.playerStart->transform() : nullptr;
    for (const Hero::HeroRosterEntry& entry : Hero::HeroRoster()) {
        Engine::GameObject* figure = Engine::Object::Instantiate(Engine::Templates::Get(entry.templateName),
                                                                 start ? start->position() : Engine::Vector3::zero,
                                                                 start ? start->rotation() : Engine::Quaternion::identity);
        figure->SetName(entry.templateName);
        if (!build.heroes.empty()) figure->SetActive(false);
        build.heroes.push_back(figure);
    }
    build.hero = build.heroes.front();

    if (build.managers) {
        Engine::GameObject* effects = Engine::GameObject::Create("HitEffects", build.managers->transform());
        HitEffectsBuilder::Build(effects->transform());
    }
    if (build.hud) {
        Engine::Transform* stats = build.hud->GetComponent<HudCanvas>()->Anchor(HudAnchor::Stats)->transform();
        auto* health = StatBarBuilder::Build(stats, "HealthBar", {0.86f, 0.16f, 0.14f, 1.0f}, {0, 0});
        auto* stamina = StatBarBuilder::Build(stats, "StaminaBar", {0.95f, 0.78f, 0.15f, 1.0f}, {0, -(StatBarBuilder::Height + 8.0f)});
        // One pair of bars: only the playing hero is active.
        for (Engine::GameObject* figure : build.heroes) {
            auto* hero = figure->GetComponent<Player>();
            hero->Health.StatDisplay = health;
            hero->stats.stamina.StatDisplay = stamina;
        }
    }
    return true;
}

}  // namespace Content
