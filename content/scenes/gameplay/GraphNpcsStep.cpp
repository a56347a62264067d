// The graph NPCs of the play scene: two brawlers placed down the street from the player's start, who come for
// the hero once he is within sight of them; and the hero's attack receiver, through which their blows land.
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/ai/GraphNpcs.h"

#include "game/city/ai/NPCBehaviour.h"
#include "game/city/ai/NPCSpawner.h"
#include "game/hero/AttackableHitEntity.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

using Game::Character::CharacterController::AttackableHitEntity;
using Game::Character::CharacterController::HitEntity;

namespace Content {

std::vector<Engine::Vector3> GraphNpcSpots(const Engine::Vector3& start) {
    return {start + Engine::Vector3(40.0f, 0.0f, 0.0f), start + Engine::Vector3(44.0f, 0.0f, 2.0f)};
}

bool BuildGraphNpcsStep(GamePlayBuild& build) {
    if (Engine::GameObject* hero = build.hero; hero && !hero->GetComponent<AttackableHitEntity>()) {
        auto* receiver = hero->AddComponent<AttackableHitEntity>();
        receiver->m_HitEntity = hero->GetComponent<HitEntity>();
    }
    if (!build.managers) return true;
    const Engine::Vector3 start = build.city.playerStart ? build.city.playerStart->transform()->position() : Engine::Vector3::zero;
    Engine::GameObject* group = Engine::GameObject::Create("GraphNpcs");
    const char* const kinds[] = {AI::GraphNpcs::kBrawlerTemplate, AI::GraphNpcs::kKickerTemplate};
    const std::vector<Engine::Vector3> spots = GraphNpcSpots(start);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        Engine::GameObject* spot = Engine::GameObject::Create(kinds[i], group->transform());
        spot->transform()->SetPositionAndRotation(spots[i], Engine::Quaternion::Euler(0, -90, 0));  // facing the start
        spot->AddComponent<Vorbek::AI::NPC::NPCSpawner>()->m_NPCPrefab =
            Engine::Templates::Get(kinds[i])->GetComponent<Vorbek::AI::NPC::NPCBehaviour>();
    }
    return true;
}

}  // namespace Content
