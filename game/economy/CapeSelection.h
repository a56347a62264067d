#pragma once
// The capes: the cape screen browses a set of cape meshes on the hero model (turned to show his back), selects
// unlocked ones ("SelectedCape1") and unlocks a locked one for one rewarded video; SelectedCape puts the selected
// cape on a hero model. A cape is unlocked when the key "SelectedCape1" + its index exists.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Mesh;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Game::Shop {

class CapeSelection : public Engine::Behaviour {
    ENGINE_COMPONENT(CapeSelection)
public:
    static constexpr const char* CAPE_SEL = "SelectedCape1";
    static constexpr int DefaultCape = 4;
    static constexpr int UnlockedValue = 100;

    Engine::Ref<Engine::Transform> player;
    std::vector<std::shared_ptr<Engine::Mesh>> capeMeshes;
    Engine::Ref<Engine::SkinnedMeshRenderer> cape;
    Engine::Ref<Engine::GameObject> lockedObj;
    int defaultCape = 0;
    int purchasedCape = 0;
    int tempIndex = 0;
    bool result = false;
    Engine::Ref<Engine::GameObject> excuseNoRAd_Panel;

    static std::string UnlockKey(int index) { return std::string(CAPE_SEL) + std::to_string(index); }
    static bool Unlocked(int index);

    void ChangeCape(int index);
    void selectLastPurchasedCape();
    void WatchVideoAd();
    void OnRewardedDone();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DeclareMessages(Engine::MessageTable& table);

private:
    void ShowMesh(int index);
    void Unsubscribe();
};

// Wears the selected cape.
class SelectedCape : public Engine::Behaviour {
    ENGINE_COMPONENT(SelectedCape)
public:
    std::vector<std::shared_ptr<Engine::Mesh>> capeMeshes;
    Engine::Ref<Engine::SkinnedMeshRenderer> cape;
    int defaultSkin = 4;

    void setCurrentCape(const std::string& key);
    void OnEnable() override { setCurrentCape(CapeSelection::CAPE_SEL); }
};

}  // namespace Game::Shop
