/*
 * Builds the hero-choosing menu: light and camera, a stage with three heroes, a weapon stand, the
 * screens, and a black cover that fades in and out over them. Build creates the objects and hands
 * them to one another through public fields. The title screen is given the carousel, which holds
 * the camera poses, panels and stand of the later steps; the hub holds the sounds, buttons and
 * panels they share. Title screen and carousel use one animator, driven by BlendController's
 * triggers. The hub is kept inactive until its fields are filled.
 */
#include "content/scenes/CharacterMenuScene.h"

#include "content/audio/SoundLibrary.h"
#include "content/figures/FigureLook.h"
#include "content/figures/HumanoidFigure.h"
#include "content/templates/ads/AdObject.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/ads/advertising/Q7AdManager.h"
#include "game/interface/menus/BackScreen.h"
#include "game/interface/menus/BlackBlend.h"
#include "game/interface/menus/CharacterSelection.h"
#include "game/interface/menus/ItemUnlockerOnRewarded.h"
#include "game/interface/menus/MenuCameraLerping.h"
#include "game/interface/menus/MenuController.h"
#include "game/interface/menus/MenuScreen.h"

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Content::CharacterMenuScene {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::DefaultControls;

constexpr float kCover = 0.35f;     // seconds the blend takes to cover the screen
constexpr float kUncover = 0.35f;
constexpr float kSlowUncover = 0.8f;

// The label is both the caption and the object's name. The font is 0.4 of the height, cut to a
// whole number: a button 64 high gets 25, one 110 high gets 44.
Engine::UI::Button* Button(Engine::Transform* parent, const std::string& label, Vector2 at, Vector2 size) {
    GameObject* object = DefaultControls::CreateButton(DefaultControls::StandardResources(), parent, label);
    object->SetName(label);
    auto* rect = object->GetComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    if (auto* text = object->GetComponentInChildren<Engine::UI::Text>(true)) text->SetFontSize(static_cast<int>(size.y * 0.4f));
    return object->GetComponent<Engine::UI::Button>();
}

// Anchors at opposite corners with no extra size make the screen fill its canvas at any
// resolution.
RectTransform* Screen(GameObject* canvas, const std::string& name) {
    RectTransform* rect = RectTransform::Create(name, canvas->transform());
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return rect;
}

Engine::UI::Text* Title(Engine::Transform* parent, const std::string& text, float y) {
    Engine::UI::Text* label = HudCanvas::AddText(parent, "Title", text, HudCanvas::TitleFontSize);
    label->gameObject()->GetComponent<RectTransform>()->SetSizeDelta({900.0f, 60.0f});
    label->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, y});
    return label;
}

// With a null parent the box stands at the scene's root and its position is a world one; under a
// parent it is an offset.
GameObject* Box(const std::string& name, GameObject* parent, Vector3 at, Vector3 size, Engine::Color colour) {
    GameObject* box = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    box->SetName(name);
    box->transform()->SetParent(parent ? parent->transform() : nullptr, false);
    box->transform()->SetLocalPosition(at);
    box->transform()->SetLocalScale(size);
    box->GetComponent<Engine::MeshRenderer>()->material()->SetColor(colour);
    return box;
}

// Soft vertical gradients for the title's backdrop, one picture a palette.
std::shared_ptr<Engine::Texture> Gradient(Engine::Color top, Engine::Color bottom) {
    // The four columns are alike; the colour changes up the 32 rows. Dividing by 31 makes row 0
    // exactly the bottom colour and row 31 exactly the top one.
    auto texture = std::make_shared<Engine::Texture2D>(4, 32, false);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, Engine::Color::Lerp(bottom, top, static_cast<float>(y) / 31.0f));
    texture->Apply();
    return texture;
}

Figures::FigureLook HeroLook(int i) {
    Figures::FigureLook look = Figures::FigureLooks::Hero();
    static const Engine::Color suits[] = {{0.75f, 0.12f, 0.12f, 1.0f}, {0.15f, 0.35f, 0.85f, 1.0f}, {0.18f, 0.18f, 0.22f, 1.0f}};
    look.colours[static_cast<std::size_t>(Figures::FigureSlot::Top)] = suits[i];
    look.colours[static_cast<std::size_t>(Figures::FigureSlot::Bottom)] = suits[i] * Engine::Color{0.7f, 0.7f, 0.7f, 1.0f};
    return look;
}

}  // namespace

// Built on the first call and shared by later ones, which also keeps the alpha property from being
// registered twice. The states run from Clear to Cover, through one of two Uncovers and back to
// Clear, while alpha goes from 0 to 1 and back.
std::shared_ptr<Engine::RuntimeAnimatorController> BlendController() {
    static const std::shared_ptr<Engine::AnimatorController> controller = [] {
        // Tells the animation system how to find and set a CanvasGroup's alpha. The curves below
        // refer to it by these two names, so both places must match.
        Engine::AnimatedProperty::Add(
            "CanvasGroup", "alpha", [](GameObject& go) -> Engine::Component* { return go.GetComponent<Engine::CanvasGroup>(); },
            [](Engine::Component& c, float v) { static_cast<Engine::CanvasGroup&>(c).SetAlpha(v); });
        // Two keys, one at the start and one at the end; equal values hold the alpha still, as
        // Clear does at 0.
        auto fade = [](const char* name, float from, float to, float seconds) {
            auto clip = std::make_shared<Engine::AnimationClip>(name);
            clip->SetCurve("", "CanvasGroup", "alpha", {{0.0f, from}, {seconds, to}});
            return clip;
        };
        auto cover = fade("BlendCover", 0.0f, 1.0f, kCover);
        Engine::AnimationEvent covered;
        // Fires on the clip's last key, when the screen is fully black. The method is named as
        // text, so renaming OnEnd in its receiver means changing it here.
        covered.time = kCover;
        covered.functionName = "OnEnd";
        cover->AddEvent(covered);

        auto c = std::make_shared<Engine::AnimatorController>("BlackBlend");
        for (const char* trigger : {"BlendIn", "BlendOut", "BlendOut2"})
            c->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
        auto& layer = c->AddLayer("Base Layer");
        layer.AddState("Clear", fade("BlendClear", 0.0f, 0.0f, 0.1f)).AddTransition("Cover").AddCondition(Engine::AnimatorConditionMode::If, "BlendIn").duration = 0.0f;
        // Nothing timed leads out of Cover, so the screen stays black until BlendOut or BlendOut2
        // arrives. Both ways out begin at alpha 1, so a trigger sent halfway through the cover
        // makes the screen jump to black first. Targets are given by name, which lets them be
        // added later, as they are here.
        auto& covering = layer.AddState("Cover", cover);
        covering.AddTransition("Uncover").AddCondition(Engine::AnimatorConditionMode::If, "BlendOut").duration = 0.0f;
        covering.AddTransition("Uncover2").AddCondition(Engine::AnimatorConditionMode::If, "BlendOut2").duration = 0.0f;
        for (auto [state, seconds] : {std::pair{"Uncover", kUncover}, std::pair{"Uncover2", kSlowUncover}}) {
            auto& t = layer.AddState(state, fade(state, 1.0f, 0.0f, seconds)).AddTransition("Clear");
            // The way back needs no trigger: an exit time of 1 is the end of the clip, so Clear
            // takes over once alpha is 0 and can answer the next BlendIn.
            t.hasExitTime = true;
            t.exitTime = 1.0f;
            t.duration = 0.0f;
        }
        return c;
    }();
    return controller;
}

// Fields are filled once both ends exist, which is why the carousel gets its last ones at the
// bottom, after the screens and the blend. The title screen is the one left showing; the carousel,
// weapon screen, reward panel and weapon stand start inactive.
void Build() {
    using Game::UI::CharacterSelection;
    // The heroes' videos need the ad object, which "Starter" makes; a menu opened on its own brings it.
    if (!Game::Ads::Q7AdManager::Instance())
        Engine::Object::Instantiate(Engine::Templates::Get(Ads::AdObject::kTemplate))->SetName(Ads::AdObject::kTemplate);

    GameObject* lightObject = GameObject::Create("Directional Light");
    auto* light = lightObject->AddComponent<Engine::Light>();
    light->SetType(Engine::LightType::Directional);
    lightObject->transform()->SetEulerAngles({40.0f, -30.0f, 0.0f});

    // Marks the camera's resting place. The camera starts on it, the drift takes it as its pivot
    // and the carousel as characterCameraPos, so moving it affects all three.
    GameObject* pivot = GameObject::Create("CameraPivot");
    pivot->transform()->SetPosition({0.0f, 1.3f, -4.2f});
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition(pivot->transform()->position());
    cameraObject->transform()->LookAt({0.0f, 1.0f, 0.0f});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.08f, 0.09f, 0.14f, 1.0f});
    camera->SetFieldOfView(CharacterSelection::CharacterFieldOfView);
    auto* drift = cameraObject->AddComponent<Game::UI::MenuCameraLerping>();
    drift->pivot = pivot->transform();
    drift->radius = 0.25f;
    drift->speed = 0.4f;

    // The title's backdrop: a wall of slowly changing colour behind the stage.
    GameObject* backdrop = Box("BackScreen", nullptr, {0.0f, 2.0f, 4.0f}, {14.0f, 8.0f, 0.1f}, Engine::Color::white);
    auto* back = backdrop->AddComponent<Game::UI::BackScreen>();
    back->rend = backdrop->GetComponent<Engine::MeshRenderer>();
    back->backImages = {Gradient({0.85f, 0.35f, 0.2f, 1.0f}, {0.2f, 0.05f, 0.1f, 1.0f}),
                        Gradient({0.25f, 0.55f, 0.95f, 1.0f}, {0.05f, 0.08f, 0.25f, 1.0f}),
                        Gradient({0.55f, 0.9f, 0.45f, 1.0f}, {0.05f, 0.2f, 0.1f, 1.0f})};
    // Centred half its thickness down, so its top is at height 0, where the heroes are placed.
    Box("Stage", nullptr, {0.0f, -0.05f, 0.0f}, {8.0f, 0.1f, 6.0f}, {0.25f, 0.26f, 0.3f, 1.0f});

    // The weapon stand, seen from its own camera pose once a hero is chosen.
    GameObject* weaponPose = GameObject::Create("WeaponCameraPos");
    weaponPose->transform()->SetPosition({6.0f, 1.3f, -2.0f});
    weaponPose->transform()->LookAt({6.0f, 1.1f, 0.0f});
    GameObject* stand = GameObject::Create("WeaponHolder");
    // Past the stage's edge at x = 4, and 2 in front of the weapon camera's pose.
    stand->transform()->SetPosition({6.0f, 0.0f, 0.0f});
    Box("Plinth", stand, {0.0f, 0.5f, 0.0f}, {0.8f, 1.0f, 0.8f}, {0.3f, 0.3f, 0.34f, 1.0f});
    Box("Rifle", stand, {0.0f, 1.15f, 0.0f}, {0.9f, 0.12f, 0.08f}, {0.1f, 0.1f, 0.1f, 1.0f});
    stand->SetActive(false);

    GameObject* events = DefaultControls::CreateEventSystem();
    (void)events;
    GameObject* canvas = DefaultControls::CreateCanvas("CharacterMenuCanvas");

    // The hub first: the heroes' unlockers look it up when they show.
    GameObject* hubObject = GameObject::Create("MenuController");
    // Off until the last line of Build, so the hub wakes with its sounds, buttons and panels
    // filled in.
    hubObject->SetActive(false);
    auto* hub = hubObject->AddComponent<Game::UI::MenuController>();
    auto* sound = hubObject->AddComponent<Engine::AudioSource>();
    sound->SetPlayOnAwake(false);
    hub->buttonAudioSource = sound;
    hub->nextButtonClip = Audio::SoundLibrary::Get("UIClick");
    hub->backButtonClip = Audio::SoundLibrary::Get("UIClick");
    hub->characterChangeClip = Audio::SoundLibrary::Get("GearShift");
    hub->gunChangeClip = Audio::SoundLibrary::Get("Reload");
    hub->rewardClip = Audio::SoundLibrary::Get("WinJingle");
    hub->dialogClip = Audio::SoundLibrary::Get("UIClick");

    // The carousel: the heroes on the stage and their screen, shown together.
    GameObject* carouselObject = GameObject::Create("CharacterSelection");
    // Still off when Build ends, so the heroes under it do not wake until it is switched on; the
    // title screen holds it as cS.
    carouselObject->SetActive(false);
    auto* carousel = carouselObject->AddComponent<CharacterSelection>();
    // The three lists are filled in step, so index i means the same hero in charactes,
    // charactesHolder and CMBlendCameras. A hero added to kHeroes needs this count and the suits
    // table extended too.
    for (int i = 0; i < 3; ++i) {
        GameObject* holder = GameObject::Create(std::string(kHeroes[i]) + "Holder", carouselObject->transform());
        // A hero is visible when both its holder and the carousel are active, so heroes can be
        // swapped by switching holders alone.
        holder->SetActive(false);
        GameObject* hero = GameObject::Create(kHeroes[i], holder->transform());
        hero->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
        Figures::HumanoidFigure::Build(*hero, HeroLook(i));  // standing at rest, not in the bind pose
        hero->AddComponent<Game::UI::ItemUnlockerOnRewarded>()->totalAdsToUnlock = Game::UI::ItemUnlockerOnRewarded::DefaultAdsToUnlock;
        carousel->charactes.emplace_back(hero->transform());
        carousel->charactesHolder.emplace_back(holder);
        // A plain pose without a camera component, made at the scene's root, so switching the
        // carousel off leaves it active. The three share one place, 1.8 in front of the heroes.
        GameObject* closeUp = GameObject::Create(std::string("CloseUp_") + kHeroes[i]);
        closeUp->transform()->SetPosition({0.0f, 1.5f, -1.8f});
        carousel->CMBlendCameras.emplace_back(closeUp);
    }
    GameObject* carouselUi = DefaultControls::CreateCanvas("CarouselCanvas");
    carouselUi->transform()->SetParent(carouselObject->transform(), false);
    Title(carouselUi->transform(), "CHOOSE YOUR HERO", 300.0f);
    Engine::UI::Button* previous = Button(carouselUi->transform(), "<", {-470.0f, 0.0f}, {110.0f, 110.0f});
    previous->onClick().AddBinding(carousel, "PreviousPlayer");
    Engine::UI::Button* next = Button(carouselUi->transform(), ">", {470.0f, 0.0f}, {110.0f, 110.0f});
    next->onClick().AddBinding(carousel, "NextPlayer");
    carousel->nextButton = next;
    // SELECT and WATCH AD have the same place and size, so showing both at once would put one over
    // the other. The hub is given both, and their presses are not bound here.
    Engine::UI::Button* select = Button(carouselUi->transform(), "SELECT", {0.0f, -270.0f}, {300.0f, 90.0f});
    Engine::UI::Button* watch = Button(carouselUi->transform(), "WATCH AD", {0.0f, -270.0f}, {300.0f, 90.0f});
    Engine::UI::Text* remaining = HudCanvas::AddText(carouselUi->transform(), "RemainingAds", "", HudCanvas::FontSize);
    remaining->gameObject()->GetComponent<RectTransform>()->SetSizeDelta({400.0f, 40.0f});
    remaining->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, -200.0f});
    Button(carouselUi->transform(), "BACK", {-500.0f, 300.0f}, {180.0f, 64.0f})->onClick().AddBinding(carousel, "GoBackToMenu");
    hub->watchAdButton = watch;
    hub->selectCharacterButton = select;
    hub->remainingAdsTxt = remaining;
    hub->charaterSelection = carousel;

    // The title screen.
    RectTransform* titleRect = Screen(canvas, "TitleScreen");
    auto* title = titleRect->gameObject()->AddComponent<Game::UI::MenuScreen>();
    Engine::UI::Text* name = Title(titleRect->transform(), "SUPERHERO", 200.0f);
    name->SetFontSize(72);
    name->gameObject()->GetComponent<RectTransform>()->SetSizeDelta({900.0f, 110.0f});
    Button(titleRect->transform(), "PLAY", {0.0f, 0.0f}, {320.0f, 100.0f})->onClick().AddBinding(title, "GoToCharacterSelection");
    struct Link {
        const char* label;
        const char* method;
    };
    // The second text is the name of a MenuScreen method, so the two must be kept in step by hand.
    const Link links[] = {{"RATE US", "RateUs"}, {"MORE GAMES", "MoreApps"}, {"PRIVACY", "OpenPrivacyPolicy"}, {"YOUTUBE", "OpenYoutube"}};
    // Centres at -390, -130, 130 and 390: steps of 260 for buttons 230 wide leave gaps of 30.
    for (int i = 0; i < 4; ++i)
        Button(titleRect->transform(), links[i].label, {-390.0f + 260.0f * static_cast<float>(i), -250.0f}, {230.0f, 64.0f})
            ->onClick().AddBinding(title, links[i].method);
    title->moreAppsLink = "market://search?q=pub:Superhero+Games";
    title->privacyPolicyLink = "https://superhero-games.example/privacy";
    title->characterCamera = cameraObject->transform();
    title->cS = carousel;
    title->backGround = backdrop;

    // The weapon screen (its choices belong to the armoury); the panel it shows when money is short.
    RectTransform* weaponRect = Screen(canvas, "WeaponSelection");
    Title(weaponRect->transform(), "CHOOSE YOUR WEAPON", 300.0f);
    weaponRect->gameObject()->SetActive(false);
    RectTransform* rewardRect = Screen(canvas, "RewardPanel");
    HudCanvas::Paint(rewardRect, {0.0f, 0.0f, 0.0f, 0.7f}, false);
    Title(rewardRect->transform(), "NOT ENOUGH MONEY", 0.0f);
    rewardRect->gameObject()->SetActive(false);
    hub->weaponSelection = weaponRect->gameObject();
    hub->rewardPanel = rewardRect->gameObject();

    // The blend, over everything.
    GameObject* blendCanvas = DefaultControls::CreateCanvas("BlendCanvas");
    blendCanvas->GetComponent<Engine::Canvas>()->SetSortingOrder(100);
    RectTransform* blendRect = Screen(blendCanvas, "BlackBlend");
    Engine::UI::Image* black = HudCanvas::Paint(blendRect, Engine::Color::black, false);
    // The blend fills the screen even while transparent, so if the image or its group took
    // raycasts, the buttons beneath would get no presses.
    black->SetRaycastTarget(false);
    auto* group = blendRect->gameObject()->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(false);
    // Has to share its object with the CanvasGroup, because the alpha property looks for that
    // component on the object being animated.
    auto* blend = blendRect->gameObject()->AddComponent<Engine::Animator>();
    blend->SetRuntimeAnimatorController(BlendController());
    blendRect->gameObject()->AddComponent<Game::UI::BlackBlend>();
    // The carousel gets the same animator below, so a trigger from either one moves the same
    // cover.
    title->anim = blend;

    carousel->characterCameraPos = pivot->transform();
    carousel->weaponCameraPos = weaponPose->transform();
    carousel->weaponHolder = stand;
    carousel->characterCamera = cameraObject->transform();
    carousel->mainCamera = camera;
    carousel->anim = blend;
    carousel->weaponSelectionPanel = weaponRect->gameObject();
    carousel->menuPanel = titleRect->gameObject();
    carousel->menuCameraLerping = drift;
    // Wakes the hub; a field set on it after this line would come too late for its start-up code.
    hubObject->SetActive(true);
}

}  // namespace Content::CharacterMenuScene
