// The shop's preview room of "GamePlay" (its shop and its room, without the rest of the game): the glide to an
// item's viewpoint, the drag that spins the dummy, the items dressed on the dummy from the room's own loadout,
// the anchors' errors, and the room's subscriptions to the shop's opening and closing.
#include "content/ContentRegistry.h"

#include "tests/content/ShopRoomScene.h"
#include "tests/content/DesktopPlay.h"
#include "tests/content/DrawnFrames.h"
#include "tests/support/TestWorld.h"

#include "game/economy/AmmoShop.h"
#include "game/economy/DealerCarUnlock.h"
#include "game/economy/GameItemAbility.h"
#include "game/economy/GameItemSkin.h"
#include "game/economy/ItemsManager.h"
#include "game/economy/PlayerStoreProfile.h"
#include "game/economy/PrevewAnimationController.h"
#include "game/economy/PreviewManager.h"
#include "game/economy/PreviewRotator.h"
#include "game/economy/ST_Constants.h"
#include "game/economy/ShopElement.h"
#include "game/economy/ShopManager.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/hero/StuffHelper.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/Cursor.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::GameObject;
using Game::Items::ItemsTypes;
using Game::Items::PreviewAnimType;
using Game::Items::PreviewCameraPositions;
using Game::Shop::PreviewManager;
using Game::Shop::ShopManager;

namespace {

constexpr int kJacket = -10560604, kHealthKit = 20, kPistol = 104;

class PreviewRoomGamePlay : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        GameObject* info = CreateObject("PlayerInfo");
        Engine::DontDestroyOnLoad(info);
        info->AddComponent<Game::Character::PlayerInfoManager>();
    }
    void TearDown() override {
        Engine::CrossPlatformInputManager::SetAxisZero("Horizontal_R");
        TestWorld::TearDown();
    }
    // The shop of "GamePlay" with its preview room, started, and the shop opened (the room shows).
    void LoadRoom() {
        LoadScene("ShopRoom", ShopRoomScene::Build);
        Step(2);
        room = PreviewManager::Instance();
        shop = ShopManager::Instance();
        ASSERT_NE(room, nullptr);
        ASSERT_NE(shop, nullptr);
        shop->Enable();
        Step();
    }
    Game::Shop::ShopItem* Entry(int id) const {
        Game::Shop::ShopItem* entry = nullptr;
        Game::Shop::ShopCategory* category = nullptr;
        return shop->GetShopItem(id, entry, category) ? entry : nullptr;
    }
    Game::Items::GameItem* Item(int id) const { return Game::Items::ItemsManager::Instance()->GetItem(id); }
    // A shop entry of its own for an item made by the test.
    Game::Shop::ShopItem* EntryFor(Game::Items::GameItem* item) {
        auto* entry = CreateObject("Entry")->AddComponent<Game::Shop::ShopItem>();
        entry->GameItem = item;
        return entry;
    }
    Engine::Transform* CameraTransform() const { return room->PreviewCamera->transform(); }
    int Preview(const char* key) const {
        const auto found = room->PreviewLoadout.Skin.find(key);
        return found == room->PreviewLoadout.Skin.end() ? -1 : found->second;
    }
    Game::Character::CharacterController::PreviewStuffHelper* Dummy() const { return room->previewHelper.Get(); }
    // Frames until the glide ends (at most `limit`).
    int Glide(int limit = 600) {
        int frames = 0;
        while (room->needToMove && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    PreviewManager* room = nullptr;
    ShopManager* shop = nullptr;
};

}  // namespace

// An item at the viewpoint and distance already reached starts no glide (and no fade); another distance does.
TEST_F(PreviewRoomGamePlay, OnlyANewViewpointOrDistanceStartsAGlide) {
    LoadRoom();
    room->UseFadeOut = true;
    room->ShowItem(Entry(kJacket), false);
    EXPECT_TRUE(room->needToMove);
    const int frames = Glide();
    ASSERT_FALSE(room->needToMove) << "the glide ends within " << frames << " frames";
    const Engine::Transform* wardrobe = room->cameraTargetTransform.Get();
    ASSERT_NE(wardrobe, nullptr);
    EXPECT_LT(Engine::Vector3::Distance(CameraTransform()->position(), wardrobe->position()), 0.05f);
    for (int i = 0; i < 300 && room->faded; ++i) Step();
    ASSERT_FALSE(room->faded);
    const float alpha = room->background->color().a;

    // Another outfit item at the wardrobe: nothing moves.
    auto* shirt = CreateObject("Shirt")->AddComponent<GameItemClothes>();
    shirt->ID = 9901;
    shirt->Type = ItemsTypes::Clothes;
    shirt->OccupiedSlots = {SkinSlot::Body};
    shirt->PreviewVariables = Item(kJacket)->PreviewVariables;
    const Engine::Vector3 before = CameraTransform()->position();
    room->ShowItem(EntryFor(shirt), false);
    EXPECT_FALSE(room->needToMove);
    Step(5);
    EXPECT_EQ(CameraTransform()->position(), before);
    EXPECT_FALSE(room->faded);
    EXPECT_LE(room->background->color().a, alpha) << "no fade in";

    // The same viewpoint a metre further back glides, and fades the background in and out once.
    shirt->PreviewVariables.AdditionalCameraDistance = 1.0f;
    room->ShowItem(EntryFor(shirt), false);
    EXPECT_TRUE(room->needToMove);
    float highest = 0.0f;
    for (int i = 0; i < 600 && (room->needToMove || room->faded); ++i) {
        Step();
        highest = std::max(highest, room->background->color().a);
    }
    EXPECT_GE(highest, 0.95f);
    EXPECT_LT(room->background->color().a, 0.05f);
    EXPECT_NEAR(Engine::Vector3::Distance(CameraTransform()->position(), wardrobe->position()), 1.0f, 0.05f);
}

// Held at -0.5 the drag spins every stand 150 degrees a frame; released, the spin is back at idle speed after
// exactly 100 frames.
TEST_F(PreviewRoomGamePlay, ADragSpinsTheDummyAndTheSpinEasesBackInAHundredFrames) {
    LoadRoom();
    Game::Shop::PreviewRotator* rotator = room->rotator.Get();
    ASSERT_NE(rotator, nullptr);
    ASSERT_FALSE(rotator->RotatableTransforms.empty());
    Engine::Transform* stand = rotator->RotatableTransforms.front().Get();
    Engine::CrossPlatformInputManager::SetAxis("Horizontal_R", -0.5f);
    Step();
    const Engine::Quaternion before = stand->localRotation();
    Step();
    EXPECT_FLOAT_EQ(rotator->rotationSpeed, 150.0f);
    EXPECT_NEAR(Engine::Quaternion::Angle(before, stand->localRotation()), 150.0f, 0.05f);

    Engine::CrossPlatformInputManager::SetAxisZero("Horizontal_R");
    Step(99);
    EXPECT_GT(rotator->rotationSpeed, rotator->normalRotationSpeed + 0.5f) << "still easing after 99 frames";
    Step();
    EXPECT_NEAR(rotator->rotationSpeed, rotator->normalRotationSpeed, 1e-3f);

    // The shop's opening puts the stands back as they started.
    room->OnShopOpening();
    EXPECT_NEAR(Engine::Quaternion::Angle(stand->localRotation(), rotator->defaultRotations.front()), 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(rotator->rotationSpeed, rotator->normalRotationSpeed);
}

// The dummy wears what is shown from the room's own loadout; the hero's loadout is not touched, and a second
// tap on the shown outfit (the shop's showOrigin) takes it off again.
TEST_F(PreviewRoomGamePlay, TheDummyWearsTheShownOutfitAndTheHerosLoadoutStaysAsItWas) {
    LoadRoom();
    const std::vector<int> heroBefore = Game::Shop::PlayerStoreProfile::CurrentLoadout.AllValues();
    shop->SelectItem(Entry(kJacket));
    EXPECT_EQ(Preview("BodyID"), kJacket);
    EXPECT_EQ(Preview("ArmsID"), kJacket);
    auto* jacket = dynamic_cast<GameItemClothes*>(Item(kJacket));
    Engine::SkinnedMeshRenderer* body = Dummy()->SlotRenderers.BodyRenderer.Get();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->enabled());
    EXPECT_EQ(body->sharedMesh(), jacket->SkinMesh);
    EXPECT_EQ(room->currentPreviewAnim, PreviewAnimType::Body);
    EXPECT_EQ(room->animController->animator->GetInteger("AnimationType"), static_cast<int>(PreviewAnimType::Body));
    EXPECT_EQ(Game::Shop::PlayerStoreProfile::CurrentLoadout.AllValues(), heroBefore) << "the hero's loadout";

    shop->SelectItem(Entry(kJacket));
    EXPECT_EQ(Preview("BodyID"), 0) << "the second tap shows the dummy without it";
    EXPECT_FALSE(body->enabled());
    shop->SelectItem(Entry(kJacket));
    EXPECT_EQ(Preview("BodyID"), kJacket);

    // A weapon after it: the loadout is cleared, the dummy takes the weapon's pose at the weaponry.
    shop->SelectItem(Entry(kPistol));
    EXPECT_EQ(Preview("BodyID"), 0);
    EXPECT_EQ(room->currentPreviewAnim, PreviewAnimType::Pistol);
    EXPECT_EQ(Dummy()->transform()->parent()->name(), "WeaponryStand");
    EXPECT_EQ(Game::Shop::PlayerStoreProfile::CurrentLoadout.AllValues(), heroBefore);
}

// An ability shows its related clothes on the dummy and its model on its item stand; the next item takes the
// model away.
TEST_F(PreviewRoomGamePlay, AnAbilityShowsItsTwoClothesAndItsModel) {
    LoadRoom();
    GameObject* database = Game::Items::ItemsManager::Instance()->gameObject();
    auto clothes = [&](const char* name, int id, SkinSlot slot) {
        auto* item = CreateObject(name, database)->AddComponent<GameItemClothes>();
        item->ID = id;
        item->Type = ItemsTypes::Clothes;
        item->OccupiedSlots = {slot};
        item->SkinMesh = std::make_shared<Engine::Mesh>();
        return item;
    };
    auto* mask = clothes("Mask", 9911, SkinSlot::Head);
    auto* suit = clothes("Suit", 9912, SkinSlot::ExternalBody);
    GameObject* model = CreateObject("Thrusters");
    model->SetActive(false);
    auto* ability = CreateObject("Jets", database)->AddComponent<Game::Items::GameItemFly>();
    ability->ID = 9913;
    ability->Type = ItemsTypes::Ability;
    ability->RelatedSkins = {Engine::Ref<GameItemSkin>(mask), Engine::Ref<GameItemSkin>(suit)};
    ability->PreviewVariables.PreviewModel = model;
    ability->PreviewVariables.ItemPosition = Game::Items::PreviewItemPositions::Counter;
    ability->PreviewVariables.PositionOffset = {0.0f, 0.1f, 0.0f};
    ability->PreviewVariables.PreviewAnimation = PreviewAnimType::IronFly;
    Game::Items::ItemsManager::Instance()->AssembleGameitems();

    room->ShowItem(EntryFor(ability), false);
    EXPECT_EQ(Preview("HeadID"), 9911);
    EXPECT_EQ(Preview("ExternalBodyID"), 9912);
    EXPECT_TRUE(Dummy()->SlotRenderers.HeadRenderer->enabled());
    EXPECT_TRUE(Dummy()->SlotRenderers.ExternalBodyRenderer->enabled());
    GameObject* shown = room->currentPreviewObject.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->transform()->parent()->name(), "CounterTop");
    EXPECT_EQ(shown->transform()->localPosition(), Engine::Vector3(0.0f, 0.1f, 0.0f));
    EXPECT_EQ(room->currentPreviewAnim, PreviewAnimType::IronFly);

    room->ShowItem(Entry(kHealthKit), false);
    Step();
    EXPECT_EQ(room->currentPreviewObject.Get(), nullptr);
    EXPECT_FALSE(static_cast<bool>(Engine::Ref<GameObject>(shown).Get())) << "the ability's model is gone";
}

// A viewpoint, stand or item stand the room lacks: the error is logged, the camera stays, the dummy and the
// model stand at their offsets with no parent. An item of the wrong class is warned about and still poses.
TEST_F(PreviewRoomGamePlay, AMissingAnchorLogsItsErrorAndAWrongClassItsWarning) {
    LoadRoom();
    room->ShowItem(Entry(kHealthKit), false);
    Glide();
    const Engine::Transform* counter = room->cameraTargetTransform.Get();
    std::erase_if(room->CamPositionsToTransforms, [](const auto& r) { return r.CamPosition == PreviewCameraPositions::Garage; });
    std::erase_if(room->DummyPositionsToTransforms, [](const auto& r) { return r.DummyPosition == Game::Items::PreviewDummyPositions::Garage; });
    std::erase_if(room->ItemPositionsToTransforms, [](const auto& r) { return r.ItemPosition == Game::Items::PreviewItemPositions::Garage; });

    GameObject* model = CreateObject("Car");
    model->SetActive(false);
    auto* car = CreateObject("Car item")->AddComponent<Game::Items::GameItem>();
    car->ID = 9921;
    car->Type = ItemsTypes::Vehicle;
    car->PreviewVariables.CameraPosition = PreviewCameraPositions::Garage;
    car->PreviewVariables.DummyPosition = Game::Items::PreviewDummyPositions::Garage;
    car->PreviewVariables.ItemPosition = Game::Items::PreviewItemPositions::Garage;
    car->PreviewVariables.PositionOffset = {1.0f, 0.0f, 2.0f};
    car->PreviewVariables.PreviewModel = model;
    Engine::Testing::LogCapture log;
    room->ShowItem(EntryFor(car), false);
    EXPECT_EQ(log.Count(PreviewManager::kNoAnchor, Engine::LogLevel::Error), 3);
    EXPECT_EQ(room->cameraTargetTransform.Get(), counter) << "the camera stays";
    EXPECT_FALSE(room->needToMove);
    EXPECT_EQ(Dummy()->transform()->parent(), nullptr);
    EXPECT_EQ(Dummy()->transform()->localPosition(), Engine::Vector3(1.0f, 0.0f, 2.0f));
    ASSERT_NE(room->currentPreviewObject.Get(), nullptr);
    EXPECT_EQ(room->currentPreviewObject->transform()->parent(), nullptr);

    // Without a model the other kinds show nothing new, and say why.
    car->PreviewVariables.PreviewModel = nullptr;
    car->PreviewVariables.CameraPosition = PreviewCameraPositions::Counter;
    log.Clear();
    room->ShowItem(EntryFor(car), false);
    EXPECT_TRUE(log.Contains(PreviewManager::kNoPreviewModel));
    EXPECT_EQ(room->currentPreviewObject.Get(), nullptr);

    // An outfit kind on an item of another class.
    auto* fake = CreateObject("Fake")->AddComponent<Game::Items::GameItem>();
    fake->ID = 9922;
    fake->Type = ItemsTypes::Clothes;
    fake->PreviewVariables.PreviewAnimation = PreviewAnimType::Legs;
    log.Clear();
    room->ShowItem(EntryFor(fake), false);
    EXPECT_TRUE(log.Contains("Trying to preview unknown item as skin.", Engine::LogLevel::Warning));
    EXPECT_EQ(room->currentPreviewAnim, PreviewAnimType::Legs);
}

// The room listens to the shop once, however often it is enabled, and not at all once disabled or destroyed.
TEST_F(PreviewRoomGamePlay, TheRoomSubscribesOnceAndADestroyedRoomIsNotCalled) {
    LoadRoom();
    const std::size_t opening = shop->ShopOpeningEvent.count();
    const std::size_t closing = shop->ShopCloseningEvent.count();
    for (int i = 0; i < 3; ++i) {
        room->gameObject()->SetActive(false);
        room->gameObject()->SetActive(true);
    }
    EXPECT_EQ(shop->ShopOpeningEvent.count(), opening);
    EXPECT_EQ(shop->ShopCloseningEvent.count(), closing);

    shop->Enable();
    EXPECT_TRUE(room->ShopObject->activeSelf());
    Engine::Camera* camera = room->PreviewCamera.Get();
    EXPECT_TRUE(camera->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(camera->depth(), 2.0f);
    EXPECT_EQ(shop->uiCanvas->renderMode(), Engine::RenderMode::ScreenSpaceOverlay) << "over the HUD still";
    shop->Disable();
    EXPECT_FALSE(room->ShopObject->activeSelf());
    EXPECT_FALSE(camera->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(camera->depth(), -2.0f);
    EXPECT_EQ(shop->uiCanvas->renderMode(), Engine::RenderMode::ScreenSpaceOverlay);

    room->gameObject()->SetActive(false);
    EXPECT_EQ(shop->ShopOpeningEvent.count(), opening - 1);
    Engine::DestroyImmediate(room->gameObject());
    EXPECT_EQ(shop->ShopOpeningEvent.count(), opening - 1);
    EXPECT_NO_THROW(shop->Enable());
    EXPECT_NO_THROW(shop->Disable());
    EXPECT_EQ(PreviewManager::Instance(), nullptr);
}

// "CharacterSelect_User" picks the dummy; one outside the dummies is logged and the first stands in.
TEST_F(PreviewRoomGamePlay, TheStoredDummyIndexPicksTheDummyAndABadOneTheFirst) {
    struct Case {
        int stored;
        std::size_t dummy;
        bool logged;
    };
    for (const Case c : {Case{1, 1, false}, Case{0, 0, false}, Case{40, 0, true}, Case{-3, 0, true}}) {
        SCOPED_TRACE(c.stored);
        Game::Items::ST_Constants::setCharacterSelect(c.stored);
        Engine::Testing::LogCapture log;
        LoadRoom();
        EXPECT_EQ(log.Contains("CharacterSelect_User", Engine::LogLevel::Error), c.logged);
        ASSERT_GT(room->PreviewDummy.size(), c.dummy);
        EXPECT_TRUE(room->PreviewDummy[c.dummy]->activeSelf());
        EXPECT_EQ(room->previewHelper->gameObject(), room->PreviewDummy[c.dummy].Get());
    }
}

// The pose reaches the animator only when it changes.
TEST_F(PreviewRoomGamePlay, TheSamePoseDoesNotTouchTheAnimator) {
    LoadRoom();
    Game::Shop::PrevewAnimationController* poses = room->animController.Get();
    ASSERT_NE(poses, nullptr);
    poses->SetPreviewAnimation(PreviewAnimType::ClimbWalls);
    EXPECT_EQ(poses->animator->GetInteger("AnimationType"), static_cast<int>(PreviewAnimType::ClimbWalls));
    poses->animator->SetInteger("AnimationType", 3);  // set behind its back
    poses->SetPreviewAnimation(PreviewAnimType::ClimbWalls);
    EXPECT_EQ(poses->animator->GetInteger("AnimationType"), 3) << "the same type again is not sent";
    poses->SetPreviewAnimation(PreviewAnimType::IronFly);
    EXPECT_EQ(poses->animator->GetInteger("AnimationType"), static_cast<int>(PreviewAnimType::IronFly));
}

// Played in the (hidden) window: the HUD's shop button, the clothes category and the jacket's entry; the shop
// screen's window shows the dummy in the jacket, and the hero's own loadout is as it was.
namespace {

class PreviewRoomGamePlayWindow : public DesktopPlay {
protected:
    void ClickOn(const Engine::GameObject* element) {
        ASSERT_NE(element, nullptr);
        ASSERT_TRUE(element->activeInHierarchy()) << element->name() << " is not shown";
        const auto corners = element->GetComponent<Engine::RectTransform>()->GetWorldCorners();
        Click(static_cast<int>((corners[0].x + corners[2].x) / 2.0f), kHeight - 1 - static_cast<int>((corners[0].y + corners[2].y) / 2.0f));
        Play(0.1);
    }
    // Pixels of the window region that are the jacket's brown.
    static int Brown(const Engine::Image& frame, const Engine::RectTransform* window) {
        const auto corners = window->GetWorldCorners();
        int n = 0;
        for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[2].y); ++y) {
            for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x) {
                const Engine::Color32 c = frame.At(x, frame.height - 1 - y);
                n += c.r > c.g + 12 && c.g > c.b + 6 && c.r < 140;
            }
        }
        return n;
    }
};

}  // namespace

TEST_F(PreviewRoomGamePlayWindow, TheShopsWindowShowsTheDummyInTheJacket) {
    GameObject* info = CreateObject("PlayerInfo");
    Engine::DontDestroyOnLoad(info);
    info->AddComponent<Game::Character::PlayerInfoManager>();
    LoadGamePlay();
    Play(0.5);
    ShopManager* shop = ShopManager::Instance();
    ASSERT_NE(shop, nullptr);
    const std::vector<int> heroBefore = Game::Shop::PlayerStoreProfile::CurrentLoadout.AllValues();
    if (Engine::Cursor::lockState() == Engine::CursorLockMode::Locked) {
        TapKey(SDL_SCANCODE_TAB);
        Play(0.1);
    }
    GameObject* button = nullptr;
    for (auto* b : Engine::FindObjectsOfType<Engine::UI::Button>())
        if (b->gameObject()->name() == "ShopButton") button = b->gameObject();
    ClickOn(button);
    ASSERT_TRUE(ShopManager::IsOpen());
    GameObject* clothes = nullptr;
    for (Game::Shop::ShopCategory* category : shop->GetShopCategores())
        if (category->GameItem.Get() && category->GameItem->ShopVariables.Name == "Clothes") clothes = category->gameObject();
    ClickOn(clothes);
    Game::Shop::ShopItem* entry = nullptr;
    Game::Shop::ShopCategory* category = nullptr;
    ASSERT_TRUE(shop->GetShopItem(kJacket, entry, category));
    if (shop->currentItem != entry) ClickOn(entry->gameObject());
    PreviewManager* room = PreviewManager::Instance();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->PreviewLoadout.Skin.find("BodyID")->second, kJacket);
    Play(2.0);
    EXPECT_FALSE(room->needToMove);

    std::string path;
    const auto frame = DrawnFrames::Capture("preview_jacket.png", [&] { PlayFrames(1); }, &path);
    ASSERT_TRUE(frame.has_value()) << path;
    const Engine::Transform* window = shop->uiCanvas->transform()->Find("Screen/PreviewWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_GT(Brown(*frame, window->gameObject()->GetComponent<Engine::RectTransform>()), 400) << "the jacket is drawn: " << path;
    EXPECT_EQ(Game::Shop::PlayerStoreProfile::CurrentLoadout.AllValues(), heroBefore) << "the hero's loadout";
}

// The dealer's lot and the showroom in "GamePlay": three fenced cars, each with its zone, all locked on a fresh
// profile; the showroom's three weapons stand in the preview room.
TEST_F(PreviewRoomGamePlay, TheDealerHasThreeLockedCarsAndTheShowroomThreeWeapons) {
    LoadScene("DealerLot", [] {
        Content::GamePlayBuild build;
        Content::BuildManagersStep(build);
        Content::BuildItemsStep(build);
        Content::BuildPreviewRoomStep(build);
        Content::BuildDealerStep(build);
    });
    Step(2);
    auto* dealer = Engine::FindObjectOfType<Game::Shop::DealerCarUnlock>();
    ASSERT_NE(dealer, nullptr);
    ASSERT_EQ(dealer->cars.size(), 3u);
    ASSERT_EQ(dealer->carColliders.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(dealer->carColliders[i]->activeSelf()) << "locked";
        EXPECT_FALSE(Game::GlobalComponent::AppPreferences::HasKey(dealer->cars[i]->name()));
        auto* zone = dealer->carColliders[i]->GetComponentInChildren<Game::Shop::DealerCarTrigger>();
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->index, static_cast<int>(i));
    }
    auto* showroom = Engine::FindObjectOfType<Game::Shop::AmmoShop>(true);  // in the room, hidden while the shop is shut
    ASSERT_NE(showroom, nullptr);
    EXPECT_EQ(showroom->Weapons.size(), 3u);
}
