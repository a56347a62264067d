#pragma once
// The whole hero of PlayerWorld (his hips under a "Model") with the vehicle-use hub's buttons and a vehicle of
// any kind: a box body on "BigDynamic" with its health on "Collider", door points 0 to 3 beside its left and
// right sides ("Door0" … "Door3"), a jump-out point, a pooled driving controller and a data sheet whose rider
// skeleton is "PlayerSkeleton/metarig/hips" with the hero's spine and head below.
#include "tests/game/hero/PlayerWorld.h"

#include "game/ads/advertising/AdmobInterstitial.h"
#include "game/ads/advertising/InterstialAdZ.h"
#include "game/ads/advertising/Q7AdManager.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/audio/MusicManager.h"
#include "game/interface/audio/RadioManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/controllers/VehicleController.h"

#include "engine/core/GameObject.h"
#include "engine/services/AdNetwork.h"
#include "engine/core/Templates.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <string>

namespace HeroTest {

// A vehicle of a chosen kind, with or without door animations.
class KindVehicle : public Game::Vehicle::DrivableVehicle {
    ENGINE_COMPONENT(KindVehicle)
public:
    Game::Vehicle::VehicleType kind = Game::Vehicle::VehicleType::Car;
    bool enterAnimation = true;
    bool exitAnimation = true;
    Game::Vehicle::VehicleType GetVehicleType() override { return kind; }
    bool HasEnterAnimation() override { return enterAnimation; }
    bool HasExitAnimation() override { return exitAnimation; }
};

// A controller that records what the hub asks of it.
class RecordingController : public Game::Vehicle::VehicleController {
    ENGINE_COMPONENT(RecordingController)
public:
    int stops = 0;
    bool allowExit = true;
    void StopVehicle(bool inMoment) override {
        (void)inMoment;
        ++stops;
    }
    bool EnabledToExit() override { return allowExit; }
};

class EntryWorld : public PlayerWorld {
protected:
    static constexpr int kBigDynamic = 14;

    // The ad manager with an interstitial holder that never fills (no unit is set) and never loads on its own
    // (its object stays off): every interstitial the manager is asked for is one network load.
    Game::Ads::Q7AdManager* MakeAds() {
        auto* ads = CreateWith<Game::Ads::Q7AdManager>("Ads");
        Engine::GameObject* holder = CreateObject("Interstitial");
        holder->SetActive(false);
        ads->_admobInterstitial = holder->AddComponent<Game::Ads::AdmobInterstitial>();
        return ads;
    }
    // The entry's interstitial trigger, manual as the scene sets it: it asks only when an entry plays it.
    Game::Ads::InterstialAdZ* MakeEntryAd() {
        Engine::GameObject* object = CreateObject("Interstitial");
        object->SetActive(false);
        auto* ad = object->AddComponent<Game::Ads::InterstialAdZ>();
        ad->manual = true;
        object->SetActive(true);
        return ad;
    }
    static int InterstitialAsks() { return Engine::AdNetwork::loadRequestCount(); }

    void SetUp() override {
        PlayerWorld::SetUp();
        // Class-wide state of an earlier test's entry.
        Game::Character::CharacterController::PlayerInteractionsManager::bikerChaipi = false;
        Game::Character::CharacterController::PlayerInteractionsManager::customVehicleControlOverride = false;
        // His bones under a model, as the hero template has them.
        Engine::GameObject* model = Engine::GameObject::Create("Model", hero->transform());
        hips = hero->transform()->Find("mixamorig:Hips");
        hips->SetParent(model->transform(), false);
        hero->rootModel = model;
        Engine::Templates::Register("TestDriverStatus",
                                    [](Engine::GameObject& root) { root.AddComponent<Game::Enemy::DriverStatus>(); });
        hero->DriverStatusPrefab = Engine::Templates::Get("TestDriverStatus");
        hero->BlockedLayerMask = 1 << kSimpleStatic;
        Engine::LayerMask::SetLayerName(kSimpleStatic, "SimpleStaticObject");

        getIn = CreateObject("GetInButton")->AddComponent<Engine::UI::Button>();
        getIn->gameObject()->SetActive(false);
        logo = CreateObject("VehicleLogo", getIn->gameObject())->AddComponent<Engine::UI::Image>();
        adIcon = CreateObject("AdIcon", getIn->gameObject());
        getOut = CreateObject("GetOutButton")->AddComponent<Engine::UI::Button>();
        getOut->gameObject()->SetActive(false);
        hub->GetInVehicleButton = getIn;
        hub->GetOutVehicleButton = getOut;
        hub->vehicleLogo = logo;
        hub->vehicleAD_Icon = adIcon;
        for (std::shared_ptr<Engine::Sprite>* icon : {&hub->GetInSprites.Car, &hub->GetInSprites.Motorbike, &hub->GetInSprites.Bicycle,
                                                     &hub->GetInSprites.Tank, &hub->GetInSprites.Copter, &hub->GetInSprites.Mech})
            *icon = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4, false));
        music = CreateWith<Game::GlobalComponent::MusicManager>("Music");
        radio = CreateWith<Game::GlobalComponent::RadioManager>("Radio");

        Engine::Templates::Register("TestVehicleController", [](Engine::GameObject& root) { root.AddComponent<RecordingController>(); });
        Engine::Templates::Register("TestVehicleParts", [](Engine::GameObject& root) {
            auto* parts = root.AddComponent<Game::Vehicle::VehicleSpecific>();
            Engine::GameObject* skeleton = Engine::GameObject::Create("PlayerSkeleton", root.transform());
            Engine::GameObject* metarig = Engine::GameObject::Create("metarig", skeleton->transform());
            Engine::GameObject* seat = Engine::GameObject::Create("hips", metarig->transform());
            seat->transform()->SetLocalPosition({-0.4f, 0.6f, 0.0f});
            Engine::GameObject* spine = Engine::GameObject::Create("mixamorig:Spine", seat->transform());
            spine->transform()->SetLocalPosition({0, 0.2f, 0});
            spine->transform()->SetLocalRotation(Engine::Quaternion::Euler(20, 0, 0));
            Engine::GameObject::Create("mixamorig:Head", spine->transform())->transform()->SetLocalPosition({0, 0.4f, 0});
            parts->PlayerOnlySkeleton = skeleton->transform();
            parts->PlayerDriverStatusPosition = {-0.4f, 0.9f, 0};
            parts->MaxHeight = 1.4f;
        });
        RunFor(0.2);
    }

    // A kind of vehicle standing at `at`, heading +Z (its left side toward -X).
    KindVehicle* MakeVehicle(Game::Vehicle::VehicleType kind, const Engine::Vector3& at,
                             const std::string& name = "Vehicle") {
        Engine::GameObject* root = CreateObject(name);
        root->SetActive(false);
        root->SetLayer(kBigDynamic);
        root->transform()->SetPosition(at);
        auto* body = root->AddComponent<Engine::RigidBody>();
        body->SetMass(1000.0f);
        body->SetUseGravity(false);
        // Bumps of the walking hero die out at once.
        body->SetDrag(20.0f);
        body->SetAngularDrag(20.0f);
        body->SetIsKinematic(false);
        Engine::GameObject* shell = Engine::GameObject::Create("Collider", root->transform());
        shell->SetLayer(kBigDynamic);
        auto* box = shell->AddComponent<Engine::BoxCollider>();
        box->SetCenter({0, 0.8f, 0});
        box->SetSize({1.8f, 1.2f, 4.0f});
        shell->AddComponent<Game::Vehicle::VehicleStatus>()->Health.Setup(1000, 1000);
        auto* vehicle = root->AddComponent<KindVehicle>();
        vehicle->kind = kind;
        vehicle->VehicleControllerPrefab = Engine::Templates::Get("TestVehicleController");
        vehicle->VehicleSpecificPrefab = Engine::Templates::Get("TestVehicleParts")->GetComponent<Game::Vehicle::VehicleSpecific>();
        vehicle->ExitLeftMinDistance = vehicle->ExitRightMinDistance = 1.6f;
        const float doors[4][2] = {{-1.4f, 0.0f}, {1.4f, 0.0f}, {-1.8f, 0.0f}, {-1.2f, 0.8f}};
        for (int i = 0; i < 4; ++i) {
            Engine::GameObject* point = Engine::GameObject::Create("Door" + std::to_string(i), root->transform());
            point->transform()->SetLocalPosition({doors[i][0], 0, doors[i][1]});
            point->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, doors[i][0] < 0 ? 90.0f : -90.0f, 0));
            vehicle->VehiclePoints.EnterFromPositions.emplace_back(point->transform());
        }
        Engine::GameObject* jump = Engine::GameObject::Create("JumpOut", root->transform());
        jump->transform()->SetLocalPosition({-2.5f, 0, 0});
        vehicle->VehiclePoints.JumpOutPosition = jump->transform();
        root->SetActive(true);
        return vehicle;
    }

    // One choice of the vehicle to offer (the countdown's period and a step more).
    void Choose() { RunFor(Game::Character::CharacterController::PlayerInteractionsManager::SlowUpdatePeriod + 0.02); }
    bool GetInShown() const { return getIn->gameObject()->activeSelf(); }
    bool GetOutShown() const { return getOut->gameObject()->activeSelf(); }

    // Through the get-in button: the walk and the door move run until he has taken the vehicle; the enter
    // animation's event starts the seat tweak.
    void GetIn(KindVehicle* vehicle) {
        hub->LastDrivableVehicle = vehicle;
        hub->GetIntoVehicle();
        for (int i = 0; i < 50 * 12 && !hub->inVehicle; ++i) Step();
        ASSERT_TRUE(hub->inVehicle);
        for (int i = 0; i < 50 && hub->MovePlayerToVehicle; ++i) Step();
        Controller()->StartTweak();
        for (int i = 0; i < 50 * 4 && Controller()->tweakStart; ++i) Step();
        ASSERT_TRUE(hub->sitInVehicle);
    }

    static constexpr int kSimpleStatic = 9;
    Engine::Transform* hips = nullptr;
    Engine::UI::Button* getIn = nullptr;
    Engine::UI::Button* getOut = nullptr;
    Engine::UI::Image* logo = nullptr;
    Engine::GameObject* adIcon = nullptr;
    Game::GlobalComponent::MusicManager* music = nullptr;
    Game::GlobalComponent::RadioManager* radio = nullptr;
};

}  // namespace HeroTest
