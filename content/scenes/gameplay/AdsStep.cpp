// The ads of "GamePlay": the in-play ad timer with its notice under "GP_AD_CONT" (switched on when regular play
// begins), the rewarded help offers, the internet check with its offline popup and quit button, the small banners
// with the HUD, the big banner with the pause panel, and an interstitial when the win or lose panel opens.
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/ads/advertising/BigBannerZ.h"
#include "game/ads/advertising/DefaultBannerAdZ.h"
#include "game/ads/advertising/GP_AD.h"
#include "game/ads/advertising/InterstialAdZ.h"
#include "game/ads/analytics/CheckInternetConnection.h"
#include "game/ads/offers/HelpfulAds.h"
#include "game/ads/offers/HelpfullAdsManager.h"
#include "game/foundation/GameFlowManagerExp.h"
#include "game/interface/menus/GifAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace Content {

namespace {

using Engine::GameObject;
using namespace Game::Ads;
using namespace Game::GlobalComponent::HelpfulAds;

// A HUD panel of the interface step, found by name among the panels (they sleep inactive).
GameObject* HudPanel(GameObject* hud, const std::string& name) {
    // The flag includes inactive objects; without it the sleeping panels would be passed over.
    // Only objects that carry an Animator are looked at, and the first with the name wins.
    for (Engine::Animator* panel : hud->GetComponentsInChildren<Engine::Animator>(true))
        if (panel->gameObject()->name() == name) return panel->gameObject();
    // An absent panel is an ordinary result: the callers test for null and leave out that panel's
    // ad.
    return nullptr;
}

// A component added to an inactive object, so its editor settings are in place before it is enabled.
template <typename T>
T* AddAsleep(GameObject* object) {
    // The object's own flag is kept and put back at the end, so a panel that was asleep is not
    // woken by receiving a component.
    const bool active = object->activeSelf();
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    object->SetActive(active);
    return component;
}

// The notice's spinner: eight frames of a ring of dots, the bright one going round.
const std::vector<std::shared_ptr<Engine::Sprite>>& SpinnerFrames() {
    // Drawn once, on the first call, by a lambda run on the spot; later calls return the same
    // sprites.
    static const std::vector<std::shared_ptr<Engine::Sprite>> frames = [] {
        constexpr int kSize = 48, kDots = 8;
        std::vector<std::shared_ptr<Engine::Sprite>> out;
        for (int lit = 0; lit < kDots; ++lit) {
            auto texture = std::make_shared<Engine::Texture2D>(kSize, kSize, false);
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    // Pixels that no dot covers stay transparent.
                    Engine::Color c = Engine::Color::clear;
                    for (int d = 0; d < kDots; ++d) {
                        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(d) / kDots;
                        // The centres lie on a circle of radius 16 around the middle of the 48
                        // pixel square: dot 0 at (24, 40), dot 2 at (40, 24). With dots of radius
                        // 4.5 the ring reaches 20.5 from the middle, inside the 24 available, and
                        // neighbours about 12.2 apart do not overlap.
                        const float cx = 24.0f + 16.0f * std::sin(a), cy = 24.0f + 16.0f * std::cos(a);
                        // The half added to x and y measures from the pixel's centre instead of
                        // its corner, which keeps the dots symmetrical.
                        if (std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) < 4.5f)
                            c = Engine::Color(1, 1, 1, d == lit ? 1.0f : 0.35f);
                    }
                    texture->SetPixel(x, y, c);
                }
            texture->Apply();
            out.push_back(Engine::Sprite::Create(texture));
        }
        return out;
    }();
    return frames;
}

void BuildAdTimer(GamePlayBuild& build, HudCanvas* hud) {
    // The container comes from the flow manager. Without either one the notice, its spinner and
    // the timer are all left out, while the rest of the step still goes ahead.
    GameObject* container = build.flow ? build.flow->GP_AD_CONT.Get() : nullptr;
    if (!container) return;
    Engine::Transform* messages = hud->Anchor(HudAnchor::Messages)->transform();
    Engine::UI::Text* notice = HudCanvas::AddText(messages, "AdNotice", "Advertisement in a moment...", HudCanvas::TitleFontSize);
    // A spinner beside the text, in real time: the break stops the game's.
    auto* spinner = Engine::RectTransform::Create("AdNoticeSpinner", notice->transform());
    spinner->SetSizeDelta({40, 40});
    // Half the text's width plus 28 puts the spinner's centre left of the text box; as the spinner
    // is 40 wide, a gap of 8 remains. For a box 600 wide, x is -328 and the spinner's right edge
    // is at -308.
    spinner->SetAnchoredPosition({-notice->GetComponent<Engine::RectTransform>()->sizeDelta().x * 0.5f - 28.0f, 0});
    auto* frame = spinner->gameObject()->AddComponent<Engine::UI::Image>();
    frame->SetRaycastTarget(false);
    auto* gif = spinner->gameObject()->AddComponent<Game::UI::GifAnimator>();
    gif->m_TargetImage = frame;
    // Frames go in by the index of the lit dot, which is what makes the bright dot travel round
    // the ring; all get the same 0.1.
    for (const auto& sprite : SpinnerFrames()) gif->m_Images.push_back({sprite, 0.1f});
    // The spinner is a child of the notice, so hiding or showing the notice takes it along.
    notice->gameObject()->SetActive(false);
    Engine::UI::Text* loading = HudCanvas::AddText(messages, "AdLoadingPanel", "Advertisement", HudCanvas::TitleFontSize);
    loading->gameObject()->SetActive(false);

    // As a child of the container, the timer can be active only while the container is.
    GameObject* timerObject = GameObject::Create("GP_AD", container->transform());
    auto* timer = timerObject->AddComponent<GP_AD>();
    timer->adLoadingNotifier = notice->gameObject();
    GameObject* after = GameObject::Create("InterAfterWheel", timerObject->transform());
    // Asleep until both fields are set, so that the ad component is not enabled with its defaults.
    // It is marked manual, unlike the ones on the win and lose panels, which keep the default.
    after->SetActive(false);
    auto* inter = after->AddComponent<InterstialAdZ>();
    inter->manual = true;
    inter->panelLoading = loading->gameObject();
    after->SetActive(true);
    timer->interAdObj = inter;
}

void BuildHelps(GamePlayBuild& build) {
    // Without the managers object the offers go to the root of the scene.
    GameObject* helpsObject = GameObject::Create("HelpfullAds", build.managers ? build.managers->transform() : nullptr);
    // The parent sleeps while the offers are filled in, so their messages, types and amounts are
    // set before any of them wakes.
    helpsObject->SetActive(false);
    // Returns the new component so that a caller can go on to change its other fields. The type
    // cannot be deduced from the two strings, hence the explicit operator() calls below.
    const auto help = [helpsObject]<typename T>(const char* name, const char* message) {
        T* h = GameObject::Create(name, helpsObject->transform())->AddComponent<T>();
        h->Message = message;
        return h;
    };
    // The figures in these texts, such as 25% or 300, are only wording: they are not passed on to
    // the offers, so a changed amount needs its text changed too.
    help.operator()<HealingAds>("Heal", "Watch a video to restore 25% of your health?");
    help.operator()<TimeAds>("Time", "Watch a video for more time?");
    help.operator()<SecondBreathAds>("Stamina", "Watch a video to get your breath back?");
    help.operator()<RepairAds>("Repair", "Watch a video to repair your vehicle?");
    help.operator()<MoneyAds>("Money", "Watch a video for 300 money?");
    // MoneyAds serves three offers, told apart by AdsType; "Money" keeps the default type and
    // amount.
    help.operator()<MoneyAds>("FreeMoney", "Watch a video for free money?")->AdsType = HelpfullAdsType::FreeMoney;
    MoneyAds* gems = help.operator()<MoneyAds>("FreeGems", "Watch a video for free gems?");
    gems->AdsType = HelpfullAdsType::FreeGems;
    gems->ByGems = true;
    gems->AddedMoney = 5;
    help.operator()<AmmoAds>("Ammo", "Watch a video to refill your weapon?");
    help.operator()<RessurectAds>("Ressurect", "Watch a video to get back up?");
    // The manager is added last, when all the offers already hang under the object, and the whole
    // group then wakes together.
    helpsObject->AddComponent<HelpfullAdsManager>()->HelpTimerLength = 60.0f;
    helpsObject->SetActive(true);
}

void BuildInternetCheck(HudCanvas* hud) {
    Engine::RectTransform* panels = hud->Anchor(HudAnchor::Panels);
    Engine::RectTransform* canvas = HudCanvas::Place("InternetCanvas", panels, {0.5f, 0.5f}, {600.0f, 320.0f});
    HudCanvas::Paint(canvas, {0.08f, 0.08f, 0.12f, 0.95f}, false);
    Engine::RectTransform* popup = HudCanvas::Place("InternetPopup", canvas, {0.5f, 0.5f}, {580.0f, 300.0f});
    HudCanvas::AddText(popup->transform(), "Message", "No internet connection.\nPlease connect and play again.")
        ->gameObject()
        ->GetComponent<Engine::RectTransform>()
        ->SetAnchoredPosition({0.0f, 50.0f});
    GameObject* quit = Engine::UI::DefaultControls::CreateButton(Engine::UI::DefaultControls::StandardResources(),
                                                                 popup->transform(), "Quit");
    quit->SetName("QuitButton");
    auto* quitRect = quit->GetComponent<Engine::RectTransform>();
    quitRect->SetSizeDelta({200.0f, 56.0f});
    quitRect->SetAnchoredPosition({0.0f, -80.0f});
    // Same size and place as the popup, so the two would cover each other if both were shown.
    Engine::RectTransform* loading = HudCanvas::Place("LoadingScreen", canvas, {0.5f, 0.5f}, {580.0f, 300.0f});
    HudCanvas::AddText(loading->transform(), "Loading", "Loading...", HudCanvas::TitleFontSize);
    // Popup, loading screen and canvas each have their own flag off: showing either of the first
    // two takes the canvas switched on as well.
    popup->gameObject()->SetActive(false);
    loading->gameObject()->SetActive(false);
    canvas->gameObject()->SetActive(false);

    // Kept under the HUD and not under the canvas, where the check would sleep along with it.
    GameObject* checkObject = GameObject::Create("CheckInternetConnection", hud->transform());
    auto* check = AddAsleep<CheckInternetConnection>(checkObject);
    check->InternetCanvas = canvas->gameObject();
    check->InternetPopup = popup->gameObject();
    check->LoadingScreen = loading->gameObject();
    // The method is bound by its name as text, so renaming CloseGame means changing this string
    // too.
    quit->GetComponent<Engine::UI::Button>()->onClick().AddBinding(check, "CloseGame");
}

void BuildTriggers(GamePlayBuild& build) {
    // The small banners come with the HUD; the big one while the game stands paused.
    AddAsleep<DefaultBannerAdZ>(GameObject::Create("DefaultBanner", build.hud->transform()));
    // The ad component sits on the panel's own object, which ties it to the panel being active; no
    // further call from the pause code is set up here.
    if (GameObject* pause = HudPanel(build.hud, "PausePanel")) AddAsleep<BigBannerZ>(pause);
    for (const char* name : {"WinPanel", "LosePanel"})
        if (GameObject* panel = HudPanel(build.hud, name)) AddAsleep<InterstialAdZ>(panel);
}

}  // namespace

bool BuildAdsStep(GamePlayBuild& build) {
    // The helpers below use the HUD without testing it, so this check has to stay ahead of them.
    // Without a HUD the whole step is skipped, the help offers included, and still reports true.
    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    if (!hud) return true;
    BuildAdTimer(build, hud);
    BuildHelps(build);
    BuildInternetCheck(hud);
    BuildTriggers(build);
    return true;
}

}  // namespace Content
