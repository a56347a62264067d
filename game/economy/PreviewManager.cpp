/*
 * Runs the shop's preview room: a dummy that wears or holds the chosen item, a camera that glides
 * to the item's viewpoint and a background image that covers the move. ShowItem places the dummy,
 * sets the camera goal, replaces the shown model and rebuilds PreviewLoadout, from which
 * StuffManager dresses the dummy. The glide and the fade happen later, in Update, steered by the
 * needToMove and faded flags. Init has to come first, since it picks the dummy and its helpers and
 * subscribes to the shop events that switch the room on and off.
 */
#include "game/economy/PreviewManager.h"

#include "game/camera/CameraManager.h"
#include "game/economy/GameItemAbility.h"
#include "game/economy/GameItemSkin.h"
#include "game/economy/GameItemWeapon.h"
#include "game/economy/PrevewAnimationController.h"
#include "game/economy/PreviewRotator.h"
#include "game/economy/ST_Constants.h"
#include "game/economy/ShopElement.h"
#include "game/economy/ShopManager.h"
#include "game/economy/StuffManager.h"
#include "game/foundation/Debugg.h"
#include "game/hero/PlayerManager.h"
#include "game/hero/StuffHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace Game::Shop {

namespace {

using Game::Character::CharacterController::PreviewStuffHelper;
using Game::Character::CharacterController::StuffHelper;
using Game::Items::GameItem;
using Game::Items::ItemsTypes;

Engine::Ref<PreviewManager> g_instance;

// The anchors the dummy takes from the default hero, in this order (the palm and toe anchors stay its own).
constexpr Engine::Ref<Engine::Transform> StuffHelper::*kCopiedAnchors[] = {
    &StuffHelper::LeftBraceletPlaceholder, &StuffHelper::RightBraceletPlaceholder, &StuffHelper::LeftHucklePlaceholder,
    &StuffHelper::RightHucklePlaceholder,  &StuffHelper::GlassPlaceholder,         &StuffHelper::HatPlaceholder,
    &StuffHelper::MaskPlaceholder,
};

// The share of the way the glide and the fade go each frame: a physics step's, though they run every frame.
float FrameShare(float mult) { return Engine::Mathf::Clamp01(Engine::Time::fixedDeltaTime() * mult); }

// The member pointers let one search serve the camera, dummy and item tables. The first matching
// record wins, even if its transform is empty, which returns null without a log entry; the error
// is logged only when no record matches.
template <typename Record, typename Position, typename Field, typename Value>
Engine::Transform* FindAnchor(const std::vector<Record>& records, Position position, Field key, Value value) {
    for (const Record& record : records)
        if (record.*key == position) return (record.*value).Get();
    Engine::Log::Error("{}", PreviewManager::kNoAnchor);
    return nullptr;
}

}  // namespace

// Before any manager has been enabled this searches the scene, so the one returned may not have
// run Init yet.
PreviewManager* PreviewManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<PreviewManager>();
    return g_instance.Get();
}

void PreviewManager::OnEnable() { Init(); }

void PreviewManager::OnDisable() { Unsubscribe(); }

void PreviewManager::OnDestroy() {
    Unsubscribe();
    // Only the registered manager clears the pointer; one that took over in Init stays registered
    // when an older one is destroyed.
    if (g_instance == this) g_instance = nullptr;
}

void PreviewManager::Init() {
    g_instance = this;
    const int stored = Game::Items::ST_Constants::getCharacterSelect();
    dummyIndex_ = stored;
    // With 3 dummies, a stored 5 or -1 selects dummy 0. An empty list also ends at 0, which
    // ActiveDummy turns into null.
    if (stored < 0 || stored >= static_cast<int>(PreviewDummy.size())) {
        if (!PreviewDummy.empty())
            Engine::Log::Error("PreviewManager: \"{}\" = {} names no dummy ({} dummies): the first one stands in",
                               Game::Items::ST_Constants::CharacterSelectKey, stored, PreviewDummy.size());
        dummyIndex_ = 0;
    }
    if (Engine::GameObject* dummy = ActiveDummy()) {
        dummy->SetActive(true);
        animController = dummy->GetComponentInChildren<PrevewAnimationController>(true);
        previewHelper = dummy->GetComponentInChildren<PreviewStuffHelper>(true);
    }
    rotator = GetComponent<PreviewRotator>();

    auto* hero = Game::Character::CharacterController::PlayerManager::Instance();
    StuffHelper* heroHelper = hero ? hero->DefaultStuffHelper() : nullptr;
    // Taking over the default hero's clothes and anchor placements lets the dummy carry an item
    // where that hero would.
    if (PreviewStuffHelper* helper = previewHelper.Get(); helper && heroHelper) {
        helper->DefaultClotheses = heroHelper->DefaultClotheses;
        for (auto anchor : kCopiedAnchors) CopyTransform((heroHelper->*anchor).Get(), (helper->*anchor).Get());
    }
    ResetPreviewLoadout();

    // Once while enabled: enabling again must not pile up calls, and a destroyed room must not be called.
    ShopManager* shop = ShopManager::Instance();
    if (shop && subscribedShop_ != shop) {
        // The handles belong to the earlier shop's events, so they are given back there before new
        // ones replace them.
        Unsubscribe();
        openSubscription_ = shop->addSOpenEvent([this] { OnShopOpening(); });
        closeSubscription_ = shop->addSCloseEvent([this] { OnShopClosed(); });
        subscribedShop_ = shop;
    }
    if (shop) background = shop->Links.Background;
    if (Engine::GameObject* room = ShopObject.Get()) room->SetActive(false);
}

// OnDisable and OnDestroy both end up here: the second call finds no shop and removes nothing. The
// handles are reset even when the shop itself is already gone.
void PreviewManager::Unsubscribe() {
    if (ShopManager* shop = subscribedShop_.Get()) {
        shop->ShopOpeningEvent.Remove(openSubscription_);
        shop->ShopCloseningEvent.Remove(closeSubscription_);
    }
    subscribedShop_ = nullptr;
    openSubscription_ = {};
    closeSubscription_ = {};
}

Engine::GameObject* PreviewManager::ActiveDummy() const {
    if (dummyIndex_ < 0 || dummyIndex_ >= static_cast<int>(PreviewDummy.size())) return nullptr;
    return PreviewDummy[static_cast<std::size_t>(dummyIndex_)].Get();
}

void PreviewManager::ResetPreviewLoadout() { PreviewLoadout = Loadout{}; }

// With showOrigin the dummy's place, the camera and the pose still follow the item, but nothing of
// it is put on or created. An empty entry leaves the current preview untouched.
void PreviewManager::ShowItem(ShopItem* entry, bool showOrigin) {
    GameItem* item = entry ? entry->GameItem.Get() : nullptr;
    if (!item) return;
    const Game::Items::PreviewVariables& v = item->PreviewVariables;
    MoveDummyTo(v.DummyPosition, v.PositionOffset);
    MoveCameraTo(v.CameraPosition, v.AdditionalCameraDistance);
    // This is the one reference to the shown model; overwriting it without destroying the model
    // would leave the old one standing in the room.
    if (Engine::GameObject* shown = currentPreviewObject.Get()) Engine::Destroy(shown);
    currentPreviewObject = nullptr;
    // Cleared before each item: a second tap on the worn outfit shows the dummy without it.
    ResetPreviewLoadout();
    if (!showOrigin) SetNewItem(item);
    // Dressing reads PreviewLoadout, so it must come after both the reset and SetNewItem.
    if (auto* stuff = Game::Items::StuffManager::Instance(); stuff && previewHelper.Get()) {
        stuff->UpdateAllAccesories(previewHelper.Get(), &PreviewLoadout);
        stuff->UpdateClothes(previewHelper.Get(), &PreviewLoadout);
    }
    AnimateDummy(v.PreviewAnimation);
}

void PreviewManager::MoveDummyTo(PreviewDummyPositions position, const Engine::Vector3& offset) {
    Engine::GameObject* dummy = ActiveDummy();
    if (!dummy) return;
    // The parent is set first because the offset is meant relative to the anchor.
    dummy->transform()->SetParent(GetTransform(position), false);
    dummy->transform()->SetLocalPositionAndRotation(offset, Engine::Quaternion::identity);
}

void PreviewManager::MoveCameraTo(PreviewCameraPositions position, float additionalDistance) {
    Engine::Transform* anchor = GetTransform(position);
    if (!anchor) return;
    // Items that share a viewpoint and distance do not restart the glide or the fade.
    if (cameraTargetTransform == anchor && additionalDistance == currentAddCameraDistance) return;
    cameraTargetTransform = anchor;
    currentAddCameraDistance = additionalDistance;
    // Clearing the flag lets the background rise again even if it was still fading from the
    // previous move.
    faded = false;
    needToMove = true;
}

void PreviewManager::SetNewItem(GameItem* item) {
    switch (item->Type) {
        case ItemsTypes::Weapon: SetNewWeapon(item); return;
        case ItemsTypes::Clothes: SetNewClothes(item); return;
        case ItemsTypes::Accessory: SetNewAccessory(item); return;
        case ItemsTypes::Ability: SetNewAbility(item); return;
        default: break;
    }
    // The remaining types have nothing to wear or hold, so a model of their own is all that can be
    // shown.
    if (!item->PreviewVariables.PreviewModel.Get()) {
        Engine::Log::Info("{}", kNoPreviewModel);
        return;
    }
    ShowDefaultPreview(item);
}

void PreviewManager::SetNewWeapon(GameItem* item) {
    // Type chose this path; the cast confirms that the object really is of that class.
    if (!dynamic_cast<Game::Items::GameItemWeapon*>(item)) {
        Engine::Log::Warning("Trying to preview unknown item as weapon.");
        return;
    }
    Engine::GameObject* model = item->PreviewVariables.PreviewModel.Get();
    PreviewStuffHelper* helper = previewHelper.Get();
    if (!model || !helper) return;
    // Hanging the copy on the dummy's placeholder makes it move with the dummy.
    Engine::GameObject* copy = Engine::Object::Instantiate(model, helper->PreviewWeaponPlaceholder.Get(), false);
    copy->transform()->SetLocalPositionAndRotation(Engine::Vector3::zero, Engine::Quaternion::identity);
    currentPreviewObject = copy;
}

// Writes the item's ID into its slots of PreviewLoadout only; the loadout in use is not changed.
// If the item takes slot A and the hero wears an outfit over A and B, both are set to 0 and A then
// gets the new ID. Clearing and writing are separate loops because clearing for a later slot could
// wipe an ID just written to an earlier one.
void PreviewManager::PutOnPreview(GameItem* item) {
    auto* skin = dynamic_cast<GameItemSkin*>(item);
    if (!skin) return;
    const auto& keys = Loadout::KeyFromSkinSlot();
    // What the hero really wears there comes off the dummy whole, so no half of it stays beside the new item.
    for (SkinSlot slot : skin->OccupiedSlots) {
        auto* worn = dynamic_cast<GameItemSkin*>(Game::Items::StuffManager::ItemInSkinSlot(slot));
        if (!worn) continue;
        for (SkinSlot wornSlot : worn->OccupiedSlots) PreviewLoadout.Skin[keys.at(wornSlot)] = 0;
    }
    for (SkinSlot slot : skin->OccupiedSlots) PreviewLoadout.Skin[keys.at(slot)] = skin->ID;
}

void PreviewManager::SetNewClothes(GameItem* item) {
    if (!dynamic_cast<GameItemClothes*>(item)) {
        Engine::Log::Warning("Trying to preview unknown item as skin.");
        return;
    }
    PutOnPreview(item);
}

void PreviewManager::SetNewAccessory(GameItem* item) {
    if (!dynamic_cast<Game::Items::GameItemAccessory*>(item)) {
        Engine::Log::Warning("Trying to preview unknown item as accessory.");
        return;
    }
    PutOnPreview(item);
}

// An ability is shown through its related skins plus an optional model. The skins add up, because
// the loadout is reset once in ShowItem and not between them; where two share a slot, the later
// one stays.
void PreviewManager::SetNewAbility(GameItem* item) {
    auto* ability = dynamic_cast<Game::Items::GameItemAbility*>(item);
    if (!ability) {
        Engine::Log::Warning("Trying to preview unknown item as ability.");
        return;
    }
    for (const Engine::Ref<GameItemSkin>& related : ability->RelatedSkins) {
        GameItemSkin* skin = related.Get();
        if (!skin) continue;
        // The list can hold both kinds, so the class decides; a skin that is neither is turned
        // away with a warning in SetNewClothes.
        if (dynamic_cast<Game::Items::GameItemAccessory*>(skin)) SetNewAccessory(skin);
        else SetNewClothes(skin);
    }
    if (ability->PreviewVariables.PreviewModel.Get()) ShowDefaultPreview(ability);
}

// PositionOffset is applied here to the model, and by MoveDummyTo to the dummy. The stored
// reference is overwritten, so the previous model must already be destroyed, as ShowItem does.
void PreviewManager::ShowDefaultPreview(GameItem* item) {
    const Game::Items::PreviewVariables& v = item->PreviewVariables;
    Engine::GameObject* model = v.PreviewModel.Get();
    if (!model) return;
    Engine::GameObject* copy = Engine::Object::Instantiate(model, GetTransform(v.ItemPosition), false);
    copy->transform()->SetLocalPositionAndRotation(v.PositionOffset, Engine::Quaternion::identity);
    currentPreviewObject = copy;
}

void PreviewManager::AnimateDummy(Game::Items::PreviewAnimType type) {
    if (PrevewAnimationController* controller = animController.Get()) controller->SetPreviewAnimation(type);
    currentPreviewAnim = type;
}

// Local values are copied, so the target keeps its own parent and takes the same place relative to
// it as the source has to its parent.
void PreviewManager::CopyTransform(const Engine::Transform* from, Engine::Transform* to) {
    if (!from || !to) return;
    to->SetLocalPositionAndRotation(from->localPosition(), from->localRotation());
    to->SetLocalScale(from->localScale());
}

Engine::Transform* PreviewManager::GetTransform(PreviewCameraPositions position) const {
    return FindAnchor(CamPositionsToTransforms, position, &CamPositionToTransform::CamPosition, &CamPositionToTransform::CamTransform);
}

Engine::Transform* PreviewManager::GetTransform(PreviewDummyPositions position) const {
    return FindAnchor(DummyPositionsToTransforms, position, &DummyPositionToTransform::DummyPosition,
                      &DummyPositionToTransform::DummyTransform);
}

Engine::Transform* PreviewManager::GetTransform(PreviewItemPositions position) const {
    return FindAnchor(ItemPositionsToTransforms, position, &ItemPositionToTransform::ItemPosition, &ItemPositionToTransform::ItemTransform);
}

void PreviewManager::Update() {
    // The camera goes first, so the fade already sees whether the glide ended in this frame.
    if (needToMove) MoveCamera();
    if (UseFadeOut) ControllFadeOut();
}

void PreviewManager::MoveCamera() {
    Engine::Camera* camera = PreviewCamera.Get();
    Engine::Transform* target = cameraTargetTransform.Get();
    if (!camera || !target) {
        needToMove = false;
        return;
    }
    Engine::Transform* c = camera->transform();
    // The goal lies behind the anchor along the camera's present view direction. That direction
    // changes while the camera turns, so the goal is worked out anew each time.
    const Engine::Vector3 goal = target->position() - c->forward() * currentAddCameraDistance;
    const float distance = Engine::Vector3::Distance(c->position(), goal);
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot of
    // 0.9659 means a turn of about 30 degrees; above 0.999999 the turn counts as zero, which also
    // keeps acos from inputs above 1.
    const float dot = std::fabs(Engine::Quaternion::Dot(c->rotation(), target->rotation()));
    const float angle = dot > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(dot, 1.0f)) * 57.29578f;
    const float t = FrameShare(CameraLerpMult);
    // Each step covers a share of what is left: with t at 0.1, a distance of 1 becomes 0.9, then
    // 0.81. The goal is only approached, so the thresholds of 0.01 and 1 degree are what end the
    // move.
    if (distance > 0.01f) c->SetPosition(Engine::Vector3::Lerp(c->position(), goal, t));
    if (angle > 1.0f) c->SetRotation(Engine::Quaternion::Slerp(c->rotation(), target->rotation(), t));
    // Judged by the values measured before this step, so the flag drops one frame after the camera
    // has come close enough.
    needToMove = angle > 1.0f || distance > 0.01f;
}

// During a move the background rises until its alpha reaches 0.95, then sinks even if the camera
// is still gliding. faded stays set while the move lasts, which keeps the image from rising a
// second time, and clears once the camera rests and the alpha is below 0.05. A move that ends
// early turns the fade back at once.
void PreviewManager::ControllFadeOut() {
    Engine::UI::Image* image = background.Get();
    if (!image) return;
    if (needToMove && !faded) {
        ControllBackgroundAlpha(1.0f);
        if (image->color().a >= 0.95f) faded = true;
    } else {
        ControllBackgroundAlpha(0.0f);
        faded = image->color().a >= 0.05f || needToMove;
    }
}

void PreviewManager::ControllBackgroundAlpha(float target) {
    Engine::UI::Image* image = background.Get();
    if (!image) return;
    Engine::Color color = image->color();
    // With a share of 0.1, an alpha of 0 heading for 1 goes to 0.1, then 0.19; it nears the target
    // without quite reaching it, hence the 0.95 and 0.05 limits in ControllFadeOut.
    color.a += (target - color.a) * FrameShare(static_cast<float>(FadeOutSpeedMultipler));
    image->SetColor(color);
}

void PreviewManager::OnShopOpening() {
    Game::GlobalComponent::Debugg::Log("OnShopOpening working");
    if (Engine::GameObject* room = ShopObject.Get()) room->SetActive(true);
    Engine::Camera* camera = PreviewCamera.Get();
    if (camera) camera->gameObject()->SetActive(true);
    // The shop's canvas stays an overlay over the room's picture: in the preview camera's space it would sort
    // under the HUD's overlay, which would then take its taps.
    if (camera) camera->SetDepth(2.0f);
    // The game camera's status goes off here and comes back on in OnShopClosed, so the two
    // handlers have to stay a pair.
    if (auto* cameras = Game::Character::CameraManager::Instance()) cameras->SetCameraStatus(false);
    ResetRotators();
}

// Takes back what OnShopOpening switched: the room and its camera go off, the depth drops from 2
// to -2 and the game camera's status returns. The handles of the subscription stay, so the next
// opening is still heard.
void PreviewManager::OnShopClosed() {
    if (Engine::GameObject* room = ShopObject.Get()) room->SetActive(false);
    Engine::Camera* camera = PreviewCamera.Get();
    if (camera) camera->gameObject()->SetActive(false);
    if (ShopManager* shop = subscribedShop_.Get(); shop && shop->uiCanvas.Get())
        shop->uiCanvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    if (camera) camera->SetDepth(-2.0f);
    if (auto* cameras = Game::Character::CameraManager::Instance()) cameras->SetCameraStatus(true);
}

void PreviewManager::ResetRotators() {
    if (PreviewRotator* turner = rotator.Get()) turner->ResetRotators();
}

}  // namespace Game::Shop
