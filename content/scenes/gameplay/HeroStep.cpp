// The hero at the player's start, and what his hits and stats need in the play scene: the blood and sparks
// effects (under "Managers") and the health and stamina bars on the HUD's stats anchor, which show his health
// and stamina.
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/effects/HitEffectsBuilder.h"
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
    build.hero = Engine::Object::Instantiate(Engine::Templates::Get(Hero::HeroTemplate::kName),
                                             start ? start->position() : Engine::Vector3::zero,
                                             start ? start->rotation() : Engine::Quaternion::identity);
    build.hero->SetName(Hero::HeroTemplate::kName);
    auto* hero = build.hero->GetComponent<Player>();

    if (build.managers) {
        Engine::GameObject* effects = Engine::GameObject::Create("HitEffects", build.managers->transform());
        HitEffectsBuilder::Build(effects->transform());
    }
    if (build.hud) {
        Engine::Transform* stats = build.hud->GetComponent<HudCanvas>()->Anchor(HudAnchor::Stats)->transform();
        hero->Health.StatDisplay = StatBarBuilder::Build(stats, "HealthBar", {0.86f, 0.16f, 0.14f, 1.0f}, {0, 0});
        hero->stats.stamina.StatDisplay =
            StatBarBuilder::Build(stats, "StaminaBar", {0.95f, 0.78f, 0.15f, 1.0f}, {0, -(StatBarBuilder::Height + 8.0f)});
    }
    return true;
}

}  // namespace Content
