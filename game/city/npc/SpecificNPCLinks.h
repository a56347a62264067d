#pragma once
// The per-model links of an NPC and its smart-behaviour settings, set in the editor.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

#include <vector>

namespace Game::Enemy {

class WeaponForSmartHumanoidNPC;

// How a smart NPC takes a fight: cowards flee (and react to any attack they see).
enum class ActionType { Coward = 0, Neutral = 1, Agressive = 2 };

struct SpecificNPCLinks {
    Engine::Ref<Engine::GameObject> Hips;
    Engine::Ref<Engine::GameObject> Head;
    Engine::Ref<Engine::GameObject> LeftHand;
    Engine::Ref<Engine::GameObject> RightHand;
    // The model's colliders (made triggers while the NPC rides in a vehicle).
    std::vector<Engine::Ref<Engine::Collider>> ModelColliders;
    // The weapon case the smart controller arms the NPC with (drawn by SetNPCWeapons).
    Engine::Ref<WeaponForSmartHumanoidNPC> UsingWeapons;
    ActionType SmartActionType = ActionType::Neutral;
    float SmartSprintTime = 2.0f;
};

}  // namespace Game::Enemy
