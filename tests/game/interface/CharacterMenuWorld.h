#pragma once
// The character menu as its scene lays it out: the hub with the shared buttons and label, a carousel of three
// heroes (holder objects, each with its hero and its unlocker), a close-up camera per hero, the title and weapon
// screens, the camera with its drift, and the ad object of the start scene over the stand-in network.
#include "tests/game/ads/AdsWorld.h"

#include "game/ads/analytics/FirebaseInit.h"
#include "game/foundation/AppPreferences.h"
#include "game/interface/menus/BlackBlend.h"
#include "game/interface/menus/CharacterSelection.h"
#include "game/interface/menus/ItemUnlockerOnRewarded.h"
#include "game/interface/menus/MenuCameraLerping.h"
#include "game/interface/menus/MenuController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace CharacterMenuTesting {

using namespace Game::UI;
using Game::GlobalComponent::AppPreferences;

class CharacterMenuWorld : public AdsTest::AdsWorld {
protected:
    static constexpr std::array<const char*, 3> kHeroes{"Spider", "Iron", "Bat"};

    void SetUp() override {
        AdsWorld::SetUp();
        BlackBlend::OnDone.Clear();
    }
    void TearDown() override {
        AdsWorld::TearDown();
        BlackBlend::OnDone.Clear();
    }

    // Builds the menu; `before` runs on the still inactive carousel (editor values of its heroes).
    void BuildMenu(int lastSelected = -100, const std::function<void()>& before = {}) {
        if (lastSelected != -100) AppPreferences::SetInt(MenuController::LastSelectedKey, lastSelected);
        static const auto blendController = [] {
            auto c = std::make_shared<Engine::AnimatorController>("Blend");
            for (const char* t : {"BlendIn", "BlendOut", "BlendOut2"}) c->AddParameter(t, Engine::AnimatorControllerParameterType::Trigger);
            c->AddLayer("Base Layer").AddState("Clear");
            return c;
        }();
        Engine::GameObject* blendObject = Root("Blend");
        blend = blendObject->AddComponent<Engine::Animator>();
        blend->SetRuntimeAnimatorController(blendController);
        blendObject->AddComponent<BlackBlend>();

        Engine::GameObject* cameraObject = Root("CharacterCamera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        drift = cameraObject->AddComponent<MenuCameraLerping>();
        drift->SetEnabled(false);
        weaponPose = Root("WeaponCameraPos")->transform();
        weaponPose->SetPosition({3.0f, 1.5f, -2.0f});
        title = Root("Title");
        weapons = Root("WeaponSelection");
        weapons->SetActive(false);
        stand = Root("WeaponHolder");
        stand->SetActive(false);

        Engine::GameObject* carouselObject = Root("Carousel");
        carouselObject->SetActive(false);
        carousel = carouselObject->AddComponent<CharacterSelection>();
        Engine::GameObject* hubObject = Root("Menu");
        hubObject->SetActive(false);
        hub = hubObject->AddComponent<MenuController>();
        watch = CreateObject("WatchAd", hubObject)->AddComponent<Engine::UI::Button>();
        select = CreateObject("Select", hubObject)->AddComponent<Engine::UI::Button>();
        label = CreateObject("Remaining", hubObject)->AddComponent<Engine::UI::Text>();
        hub->watchAdButton = watch;
        hub->selectCharacterButton = select;
        hub->remainingAdsTxt = label;
        hub->charaterSelection = carousel;
        hub->weaponSelection = weapons;
        hub->buttonAudioSource = hubObject->AddComponent<Engine::AudioSource>();

        for (std::size_t i = 0; i < kHeroes.size(); ++i) {
            Engine::GameObject* holder = CreateObject(std::string(kHeroes[i]) + "Holder", carouselObject);
            holder->SetActive(false);
            Engine::GameObject* hero = CreateObject(kHeroes[i], holder);
            unlockers[i] = hero->AddComponent<ItemUnlockerOnRewarded>();
            carousel->charactes.emplace_back(hero->transform());
            carousel->charactesHolder.emplace_back(holder);
            closeUps[i] = CreateObject(std::string(kHeroes[i]) + "CloseUp");
            carousel->CMBlendCameras.emplace_back(closeUps[i]);
        }
        carousel->characterCamera = cameraObject->transform();
        carousel->weaponCameraPos = weaponPose;
        carousel->mainCamera = camera;
        carousel->anim = blend;
        carousel->weaponSelectionPanel = weapons;
        carousel->menuPanel = title;
        carousel->weaponHolder = stand;
        carousel->menuCameraLerping = drift;
        // The hub reads the last hero when it wakes, after the carousel is laid out.
        hubObject->SetActive(true);
        if (before) before();
    }
    // Takes the last menu (and its ad object) away, for the next case of a table.
    void ClearMenu() {
        for (const Engine::Ref<Engine::GameObject>& root : roots_)
            if (Engine::GameObject* object = root.Get()) Engine::DestroyImmediate(object);
        roots_.clear();
        BlackBlend::OnDone.Clear();
        ResetStatics();
    }
    void OpenCarousel() {
        carousel->gameObject()->SetActive(true);
        Step();
    }
    // The start scene's ad object, a rewarded video loaded, analytics written to this test's folder.
    void WithAds() {
        MakeAdObject();
        roots_.emplace_back(ads->gameObject());
        if (analyticsDir.empty()) UseAnalytics();
        Root("Firebase")->AddComponent<Game::Ads::FirebaseInit>();
        Step();
        ASSERT_GE(SecondsUntil([&] { return rewarded->isReady(); }, 3.0), 0.0);
    }
    // Presses the watch-ad button and lets the video play to its reward (or its end).
    void WatchOneVideo() {
        ASSERT_GE(SecondsUntil([&] { return rewarded->isReady(); }, 3.0), 0.0);
        watch->onClick().Invoke();
        RunFor(AdsWorld::kClose + 3.0);
    }
    static int Remaining(std::size_t hero) { return AppPreferences::GetInt(kHeroes[hero], -99); }
    bool Shown(std::size_t hero) const { return carousel->charactesHolder[hero]->activeSelf(); }

    Engine::GameObject* Root(std::string name) {
        Engine::GameObject* object = CreateObject(std::move(name));
        roots_.emplace_back(object);
        return object;
    }

    Engine::Animator* blend = nullptr;
    Engine::Camera* camera = nullptr;
    MenuCameraLerping* drift = nullptr;
    Engine::Transform* weaponPose = nullptr;
    Engine::GameObject* title = nullptr;
    Engine::GameObject* weapons = nullptr;
    Engine::GameObject* stand = nullptr;
    CharacterSelection* carousel = nullptr;
    MenuController* hub = nullptr;
    Engine::UI::Button* watch = nullptr;
    Engine::UI::Button* select = nullptr;
    Engine::UI::Text* label = nullptr;
    std::array<ItemUnlockerOnRewarded*, 3> unlockers{};
    std::array<Engine::GameObject*, 3> closeUps{};

private:
    std::vector<Engine::Ref<Engine::GameObject>> roots_;
};

}  // namespace CharacterMenuTesting
