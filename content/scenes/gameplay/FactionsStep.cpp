// The faction manager: the player's starting standings, the NPC relation table (police officers, civilians and
// the military side with the police; the gangs are against them and against the hero), and the wanted level
// under the minimap.
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/interface/WantedLevel.h"

#include "game/city/npc/FactionsManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Content {

// Needs build.managers already set, because the new object is parented to it. The HUD is optional,
// and its row comes before this one in the step list so that build.hud is filled in time.
bool BuildFactionsStep(GamePlayBuild& build) {
    using Game::Character::CharacterController::Faction;
    using Game::Character::CharacterController::FactionsManager;
    using Game::Character::CharacterController::Relations;
    Engine::GameObject* object = Engine::GameObject::Create("FactionsManager", build.managers->transform());
    auto* factions = object->AddComponent<FactionsManager>();
    // The assignment replaces the whole table. Four factions start at 0 (police, civilians,
    // military, Transformer) and the other six at -10.
    factions->PlayerDefaultRelations = {
        {Faction::Police, 0.0f},    {Faction::Civilian, 0.0f}, {Faction::Military, 0.0f},
        {Faction::Transformer, 0.0f}, {Faction::Gang, -10.0f},  {Faction::Rednecks, -10.0f},
        {Faction::Mafia, -10.0f},   {Faction::Yakuza, -10.0f}, {Faction::Boss, -10.0f},
        {Faction::Zombie, -10.0f},
    };
    // Each pair is entered once, in one order: Gang with Police has a row, Police with Gang has
    // none. Gangs and zombies are also hostile to civilians, while Mafia, Yakuza and Rednecks have
    // a row against the police only.
    factions->NpcRelationsList = {
        {Faction::Police, Faction::Police, Relations::Friendly},
        {Faction::Civilian, Faction::Police, Relations::Friendly},
        {Faction::Military, Faction::Police, Relations::Friendly},
        {Faction::Civilian, Faction::Civilian, Relations::Friendly},
        {Faction::Gang, Faction::Gang, Relations::Friendly},
        {Faction::Gang, Faction::Police, Relations::Hostile},
        {Faction::Gang, Faction::Civilian, Relations::Hostile},
        {Faction::Mafia, Faction::Police, Relations::Hostile},
        {Faction::Yakuza, Faction::Police, Relations::Hostile},
        {Faction::Rednecks, Faction::Police, Relations::Hostile},
        {Faction::Zombie, Faction::Police, Relations::Hostile},
        {Faction::Zombie, Faction::Civilian, Relations::Hostile},
    };
    // Without a HUD, or with one that has no HudCanvas, both sliders stay unassigned and the step
    // still succeeds.
    if (HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr) {
        const WantedLevel::Sliders sliders = WantedLevel::Build(hud->Anchor(HudAnchor::MiniMap)->transform());
        factions->CopRelationSlider = sliders.stars;
        factions->CopRelationSubSlider = sliders.standing;
    }
    // Returning false would run the step again next frame and create a second FactionsManager.
    return true;
}

}  // namespace Content
