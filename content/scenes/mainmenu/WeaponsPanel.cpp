// The menu's weapon screen: a weapon crate in front of the camera whose lid lifts to show one weapon model at a
// time (the fist first, a pistol and a knife open from the start), the three stat bars, and for a locked weapon
// its price and video count with a video and a buy button. A row of weapon buttons asks the crate for a weapon;
// its lid drops, the model is swapped under it and the lid lifts again. A "Weapons" button on the main panel
// opens it; Select stores the pick and returns to the main panel, as Back does.
#include "content/scenes/mainmenu/MainMenuScreens.h"
#include "content/scenes/mainmenu/MenuScreenParts.h"

#include "content/audio/SoundLibrary.h"
#include "content/figures/FigureLook.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/weapons/WeaponKit.h"

#include "game/economy/WeaponSelection.h"
#include "game/interface/MenuPanelManager.h"
#include "game/interface/menus/MenuController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace Content::MainMenuScreens {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

// A weapon of the screen: its model's name (its preference key), the kit's model, the stats and the unlock.
struct WeaponEntry {
    const char* name;
    const char* label;
    const char* model;
    float damage, fireRate, range;
    int price, videos;
    // How the model lies in the crate: its size, and how far left its grip lies so that it fits the crate.
    float scale, shift;
};

// The fist first (chosen on a first run), then the pistol and the knife that every player has.
constexpr WeaponEntry kWeapons[] = {
    {"Punch", "PUNCH", "Fists", 0.25f, 0.6f, 0.05f, 0, 0, 3.5f, 0.0f},
    {"Pistol", "PISTOL", "Weapon_Pistol", 0.3f, 0.45f, 0.5f, 500, 1, 2.5f, -0.15f},
    {"Knife", "KNIFE", "Weapon_Knife", 0.4f, 0.55f, 0.08f, 400, 1, 2.5f, -0.3f},
    {"Shotgun", "SHOTGUN", "Weapon_Shotgun", 0.7f, 0.25f, 0.3f, 1500, 2, 1.1f, -0.3f},
    {"Bat", "BAT", "Weapon_Bat", 0.5f, 0.35f, 0.12f, 800, 2, 1.1f, -0.45f},
    {"Rifle", "RIFLE", "Weapon_Rifle", 0.6f, 0.8f, 0.8f, 2500, 3, 1.1f, -0.3f},
    {"RocketLauncher", "ROCKET", "Weapon_RocketLauncher", 1.0f, 0.1f, 1.0f, 4000, 4, 1.1f, -0.5f},
    {"Minigun", "MINIGUN", "Weapon_Minigun", 0.55f, 1.0f, 0.65f, 6000, 5, 1.0f, -0.5f},
};

constexpr float kLidOpen = 0.6f;   // the lid's height over the crate when open
constexpr float kLidShut = 0.13f;  // resting on the crate's walls
constexpr float kLidSeconds = 0.35f;

GameObject* Block(const std::string& name, GameObject* parent, Vector3 at, Vector3 size, Engine::Color colour) {
    GameObject* block = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    block->SetName(name);
    block->transform()->SetParent(parent->transform(), false);
    block->transform()->SetLocalPosition(at);
    block->transform()->SetLocalScale(size);
    block->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(Figures::FigureLooks::MaterialFor(colour));
    return block;
}

// The crate's lid: shut, lifting ("Open"), open, dropping and lifting again with the swap at the bottom
// ("Changed", its event calls the box's UpdateWeapon), dropping for good ("Closed").
std::shared_ptr<Engine::RuntimeAnimatorController> BoxController() {
    static const std::shared_ptr<Engine::AnimatorController> controller = [] {
        auto lid = [](const char* name, std::vector<Engine::Vector3Key> keys) {
            auto clip = std::make_shared<Engine::AnimationClip>(name);
            clip->SetPositionKeys(Engine::BoneTarget::Path("Lid"), keys);
            return clip;
        };
        const Vector3 shut{0.0f, kLidShut, 0.0f}, open{0.0f, kLidOpen, 0.0f};
        auto change = lid("BoxChange", {{0.0f, open}, {kLidSeconds, shut}, {2.0f * kLidSeconds, open}});
        Engine::AnimationEvent swap;
        swap.time = kLidSeconds;
        swap.functionName = "UpdateWeapon";
        change->AddEvent(swap);

        auto c = std::make_shared<Engine::AnimatorController>("WeaponBox");
        for (const char* trigger : {"Open", "Closed", "Changed"}) c->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
        auto& layer = c->AddLayer("Base Layer");
        auto& shutState = layer.AddState("Shut", lid("BoxShut", {{0.0f, shut}, {0.1f, shut}}));
        shutState.AddTransition("Opening").AddCondition(Engine::AnimatorConditionMode::If, "Open").duration = 0.0f;
        auto& opening = layer.AddState("Opening", lid("BoxOpening", {{0.0f, shut}, {kLidSeconds, open}}));
        auto& opened = layer.AddState("Opened", lid("BoxOpened", {{0.0f, open}, {0.1f, open}}));
        auto& changing = layer.AddState("Changing", change);
        auto& closing = layer.AddState("Closing", lid("BoxClosing", {{0.0f, open}, {kLidSeconds, shut}}));
        for (Engine::AnimatorState* from : {&opening, &changing}) {
            auto& done = from->AddTransition("Opened");
            done.hasExitTime = true;
            done.exitTime = 1.0f;
            done.duration = 0.0f;
        }
        // A weapon asked for while the lid still lifts swaps as soon as it is up (the trigger waits).
        opened.AddTransition("Changing").AddCondition(Engine::AnimatorConditionMode::If, "Changed").duration = 0.0f;
        opened.AddTransition("Closing").AddCondition(Engine::AnimatorConditionMode::If, "Closed").duration = 0.0f;
        auto& shutAgain = closing.AddTransition("Shut");
        shutAgain.hasExitTime = true;
        shutAgain.exitTime = 1.0f;
        shutAgain.duration = 0.0f;
        return c;
    }();
    return controller;
}

// A stat's caption and its bar: the bar grows from its left end as its x scale (0 to 1) says.
GameObject* StatBar(RectTransform* parent, const std::string& name, const std::string& caption, float y) {
    Caption(parent->transform(), name + "Caption", caption, {430.0f, y + 30.0f}, {360.0f, 30.0f}, HudCanvas::SmallFontSize)
        ->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    RectTransform* track = HudCanvas::Place(name + "Track", parent, {0.5f, 0.5f}, {360.0f, 22.0f}, {430.0f, y});
    HudCanvas::Paint(track, {0.1f, 0.1f, 0.14f, 0.9f}, false)->SetRaycastTarget(false);
    RectTransform* bar = RectTransform::Create(name, track->transform());
    bar->SetAnchorMin({0.0f, 0.5f});
    bar->SetAnchorMax({0.0f, 0.5f});
    bar->SetPivot({0.0f, 0.5f});
    bar->SetSizeDelta({360.0f, 22.0f});
    bar->SetAnchoredPosition({0.0f, 0.0f});
    HudCanvas::Paint(bar, {0.95f, 0.65f, 0.1f, 1.0f}, false)->SetRaycastTarget(false);
    return bar->gameObject();
}

}  // namespace

void BuildWeapons(const Frame& frame) {
    Engine::Animator* panel = Panel(frame.canvas, "WeaponsPanel", "WEAPONS");
    auto* rect = panel->gameObject()->GetComponent<RectTransform>();

    // The crate, left of the stat bars, below the title, seen a little from above.
    GameObject* crate = GameObject::Create("WeaponBox");
    crate->transform()->SetPosition({-0.35f, -0.45f, 2.6f});
    crate->transform()->SetEulerAngles({-20.0f, 0.0f, 0.0f});
    const Engine::Color wood{0.45f, 0.3f, 0.15f, 1.0f};
    Block("Floor", crate, {0.0f, 0.0f, 0.0f}, {1.3f, 0.04f, 0.55f}, wood);
    Block("WallFront", crate, {0.0f, 0.05f, -0.26f}, {1.3f, 0.12f, 0.03f}, wood);
    Block("WallBack", crate, {0.0f, 0.05f, 0.26f}, {1.3f, 0.12f, 0.03f}, wood);
    Block("Lid", crate, {0.0f, kLidShut, 0.0f}, {1.32f, 0.04f, 0.57f}, {0.55f, 0.37f, 0.2f, 1.0f});
    auto* light = GameObject::Create("WeaponBoxLight", crate->transform())->AddComponent<Engine::Light>();
    light->SetType(Engine::LightType::Directional);
    light->SetIntensity(1.2f);
    light->transform()->SetEulerAngles({50.0f, 20.0f, 0.0f});
    auto* boxAnimator = crate->AddComponent<Engine::Animator>();
    boxAnimator->SetRuntimeAnimatorController(BoxController());
    auto* box = crate->AddComponent<Game::Shop::WeaponBox>();

    auto* screen = panel->gameObject()->AddComponent<Game::Shop::WeaponSelection>();
    box->ws = screen;
    screen->weaponBoxAnimator = boxAnimator;
    for (const WeaponEntry& w : kWeapons) {
        // Lying across the crate: the barrel or blade along the crate's length, seen from the side.
        GameObject* model = GameObject::Create(w.name, crate->transform());
        model->transform()->SetLocalPosition({w.shift, 0.06f, 0.0f});
        model->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        GameObject* parts = GameObject::Create(std::string(w.name) + "Model", model->transform());
        Weapons::WeaponKit::AddModel(*parts, w.model);
        parts->transform()->SetLocalScale({w.scale, w.scale, w.scale});
        auto* stats = model->AddComponent<Game::Shop::WeaponStats>();
        stats->damage = w.damage;
        stats->fireRate = w.fireRate;
        stats->range = w.range;
        stats->price = w.price;
        model->SetActive(false);
        screen->weapons.emplace_back(model);
        screen->AdUnlockCount.push_back(w.videos);
    }

    screen->damageObj = StatBar(rect, "Damage", "DAMAGE", 190.0f);
    screen->fireRateObj = StatBar(rect, "FireRate", "FIRE RATE", 110.0f);
    screen->rangeObj = StatBar(rect, "Range", "RANGE", 30.0f);

    // Select for a weapon of the player's; the price, the videos still needed and their two buttons for a locked one.
    RectTransform* select = HudCanvas::Place("SelectButton", rect, {0.5f, 0.5f}, {320.0f, 90.0f}, {430.0f, -90.0f});
    Engine::UI::Button* selectWeapon = Button(select->transform(), "SelectWeapon", "SELECT", {0.0f, 0.0f}, {320.0f, 90.0f});
    RectTransform* locked = HudCanvas::Place("LockedPanel", rect, {0.5f, 0.5f}, {520.0f, 200.0f}, {430.0f, -110.0f});
    HudCanvas::Paint(locked, {0.05f, 0.07f, 0.12f, 0.9f}, false);
    screen->priceText = Caption(locked->transform(), "Price", "", {0.0f, 70.0f}, {500.0f, 36.0f}, HudCanvas::FontSize);
    screen->remainVideoAdCountText = Caption(locked->transform(), "RemainingVideos", "", {0.0f, 28.0f}, {500.0f, 36.0f}, HudCanvas::SmallFontSize);
    screen->watchAdButton = Button(locked->transform(), "WatchAd", "WATCH AD", {-130.0f, -50.0f}, {230.0f, 70.0f});
    screen->buyWeaponButton = Button(locked->transform(), "BuyWeapon", "BUY", {130.0f, -50.0f}, {230.0f, 70.0f});
    screen->selectButton = select->gameObject();
    screen->lockedPanel = locked->gameObject();
    screen->selectWeaponButton = selectWeapon;
    // No spawn map follows in this menu: the pick returns to the main panel.
    selectWeapon->onClick().AddBinding(crate, "SetActive", false);
    selectWeapon->onClick().AddBinding(frame.switcher, "OpenPanel", frame.main);

    // The weapons, one button each, below the crate.
    const int count = static_cast<int>(std::size(kWeapons));
    for (int i = 0; i < count; ++i)
        Button(rect->transform(), std::string("Show") + kWeapons[i].name, kWeapons[i].label,
               {-770.0f + 220.0f * static_cast<float>(i), -300.0f}, {200.0f, 64.0f})
            ->onClick().AddBinding(screen, "UpdateWeapon", i);

    // Coins short of the price: the menu's reward panel says so.
    RectTransform* reward = HudCanvas::Place("RewardPanel", rect, {0.5f, 0.5f}, {640.0f, 240.0f}, {0.0f, 40.0f});
    HudCanvas::Paint(reward, {0.0f, 0.0f, 0.0f, 0.85f}, false);
    Caption(reward->transform(), "Text", "NOT ENOUGH COINS", {0.0f, 50.0f}, {600.0f, 50.0f}, HudCanvas::TitleFontSize);
    Engine::UI::Button* close = Button(reward->transform(), "CloseReward", "OK", {0.0f, -60.0f}, {200.0f, 70.0f});
    close->onClick().AddBinding(reward->gameObject(), "SetActive", false);
    reward->gameObject()->SetActive(false);
    // The screen's sounds and its reward panel, live from the menu's start.
    GameObject* hub = GameObject::Create("MenuController", frame.root->transform());
    auto* sounds = hub->AddComponent<Game::UI::MenuController>();
    sounds->rewardPanel = reward->gameObject();
    sounds->buttonAudioSource = hub->AddComponent<Engine::AudioSource>();
    sounds->nextButtonClip = Audio::SoundLibrary::Get("UIClick");
    sounds->backButtonClip = Audio::SoundLibrary::Get("UIClick");
    sounds->gunChangeClip = Audio::SoundLibrary::Get("Reload");
    sounds->rewardClip = Audio::SoundLibrary::Get("WinJingle");
    crate->SetActive(false);

    Engine::UI::Button* back = Button(rect->transform(), "Back", "Back", {0.0f, -440.0f}, {220.0f, 70.0f});
    back->onClick().AddBinding(screen, "GoBackToCharacterSelection");
    back->onClick().AddBinding(crate, "SetActive", false);
    back->onClick().AddBinding(frame.switcher, "OpenPanel", frame.main);
    Engine::UI::Button* open = Button(frame.main->transform(), "Weapons", "Weapons", {640.0f, -160.0f}, {300.0f, 90.0f});
    open->onClick().AddBinding(crate, "SetActive", true);
    open->onClick().AddBinding(frame.switcher, "OpenPanel", panel);
}

}  // namespace Content::MainMenuScreens
