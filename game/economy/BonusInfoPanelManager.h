#pragma once
// A panel of bonus lines for controls wired in the editor: ShowInfo empties it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <string>

namespace Game::Shop {

class BonusInfoPanelManager : public Engine::Behaviour {
    ENGINE_COMPONENT(BonusInfoPanelManager)
public:
    Engine::Ref<Engine::GameObject> InfoPrimitivePrefab;
    Engine::Ref<Engine::GameObject> GetBonusButton;
    Engine::Ref<Engine::GameObject> ContentContainer;

    static BonusInfoPanelManager* Instance();
    // Destroys every line; neither argument is read.
    void ShowInfo(const std::map<std::string, std::shared_ptr<Engine::Sprite>>& rewards, bool isAvailable);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Shop
