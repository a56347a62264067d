// The foundation's managers: game flow, pools, streaming (the main camera is its viewer) and the stash; and
// the player's counters for a game started straight into "GamePlay" (from the menu the start scene's counters
// are already there, and this copy removes itself).
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "game/foundation/GameManager.h"
#include "game/foundation/GamePlayManager.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/SectorManager.h"
#include "game/foundation/StashManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using Game::GlobalComponent::GameManager;
using Game::GlobalComponent::GamePlayManager;

namespace Content {

bool BuildManagersStep(GamePlayBuild& build) {
    using Engine::GameObject;
    // A root of its own: a second manager destroys its whole object, and the first keeps its root across scenes.
    GameObject::Create("PlayerInfo")->AddComponent<Game::Character::PlayerInfoManager>();
    build.managers = GameObject::Create("Managers");
    build.managers->AddComponent<GameManager>();
    build.managers->AddComponent<GamePlayManager>();
    Engine::Transform* parent = build.managers->transform();
    GameObject::Create("PoolManager", parent)->AddComponent<Game::GlobalComponent::PoolManager>();
    GameObject::Create("SectorManager", parent)->AddComponent<Game::GlobalComponent::SectorManager>();
    GameObject::Create("StashManager", parent)->AddComponent<Game::GlobalComponent::StashManager>();
    return true;
}

}  // namespace Content
