#pragma once
// The shop's preview room: while the shop is open, a hero dummy wears, holds or stands beside the item under the
// cursor, seen by a preview camera that glides to the viewpoint the item names. The dummy is dressed from a
// loadout of the room's own, so the hero's equipment is never touched.
#include "game/economy/GameItem.h"
#include "game/economy/Loadout.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Game::Character::CharacterController {
class PreviewStuffHelper;
}

namespace Game::Shop {

class PrevewAnimationController;
class PreviewRotator;
class ShopItem;
class ShopManager;

using Game::Items::PreviewCameraPositions;
using Game::Items::PreviewDummyPositions;
using Game::Items::PreviewItemPositions;

struct CamPositionToTransform {
    PreviewCameraPositions CamPosition = PreviewCameraPositions::Counter;
    Engine::Ref<Engine::Transform> CamTransform;
};

struct DummyPositionToTransform {
    PreviewDummyPositions DummyPosition = PreviewDummyPositions::None;
    Engine::Ref<Engine::Transform> DummyTransform;
};

struct ItemPositionToTransform {
    PreviewItemPositions ItemPosition = PreviewItemPositions::None;
    Engine::Ref<Engine::Transform> ItemTransform;
};

class PreviewManager : public Engine::Behaviour {
    ENGINE_COMPONENT(PreviewManager)
public:
    static constexpr const char* kNoAnchor = "Для выбранной позиции не задан соответствующий трансформ!";
    static constexpr const char* kNoPreviewModel = "Невозможно отобразить предмет, т.к не задана превью модель!";

    Game::Items::PreviewAnimType currentPreviewAnim = Game::Items::PreviewAnimType::None;
    Engine::Ref<Engine::GameObject> ShopObject;
    std::vector<Engine::Ref<Engine::GameObject>> PreviewDummy;
    Engine::Ref<Engine::Camera> PreviewCamera;
    float CameraLerpMult = 1.0f;
    int FadeOutSpeedMultipler = 1;
    bool UseFadeOut = false;
    std::vector<CamPositionToTransform> CamPositionsToTransforms;
    std::vector<DummyPositionToTransform> DummyPositionsToTransforms;
    std::vector<ItemPositionToTransform> ItemPositionsToTransforms;
    Engine::Ref<PrevewAnimationController> animController;
    Engine::Ref<Game::Character::CharacterController::PreviewStuffHelper> previewHelper;
    Engine::Ref<Engine::GameObject> currentPreviewObject;
    Engine::Ref<Engine::Transform> cameraTargetTransform;
    bool needToMove = false;
    Loadout PreviewLoadout;
    Engine::Ref<PreviewRotator> rotator;
    bool faded = false;
    Engine::Ref<Engine::UI::Image> background;
    float currentAddCameraDistance = 0.0f;

    // The stored room, else the first one in the loaded scenes (then stored); null when there is none.
    static PreviewManager* Instance();

    // The shop's selected entry; showOrigin shows the dummy without the item.
    void ShowItem(ShopItem* item, bool showOrigin);
    void OnShopOpening();
    void OnShopClosed();
    void ResetRotators();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("ResetRotators", &PreviewManager::ResetRotators); }

private:
    void Init();
    void Unsubscribe();
    void MoveDummyTo(PreviewDummyPositions position, const Engine::Vector3& offset);
    void MoveCameraTo(PreviewCameraPositions position, float additionalDistance);
    void SetNewItem(Game::Items::GameItem* item);
    void SetNewWeapon(Game::Items::GameItem* item);
    void SetNewClothes(Game::Items::GameItem* item);
    void SetNewAccessory(Game::Items::GameItem* item);
    void SetNewAbility(Game::Items::GameItem* item);
    void ShowDefaultPreview(Game::Items::GameItem* item);
    void AnimateDummy(Game::Items::PreviewAnimType type);
    void ResetPreviewLoadout();
    // The outfit slots of a clothes or accessory item in the preview loadout.
    void PutOnPreview(Game::Items::GameItem* item);
    static void CopyTransform(const Engine::Transform* from, Engine::Transform* to);
    Engine::Transform* GetTransform(PreviewCameraPositions position) const;
    Engine::Transform* GetTransform(PreviewDummyPositions position) const;
    Engine::Transform* GetTransform(PreviewItemPositions position) const;
    void MoveCamera();
    void ControllFadeOut();
    void ControllBackgroundAlpha(float target);
    Engine::GameObject* ActiveDummy() const;

    // The shop this room listens to, with its two subscriptions (made once, dropped when disabled).
    Engine::Ref<ShopManager> subscribedShop_;
    Engine::Subscription openSubscription_;
    Engine::Subscription closeSubscription_;
    int dummyIndex_ = 0;
};

}  // namespace Game::Shop
