// The follow-us buttons: one page on each of two networks, a one-off bonus for the first visit.
#include "content/scenes/mainmenu/MainMenuScreens.h"
#include "content/scenes/mainmenu/MenuScreenParts.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/ads/offers/FollowUs.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content::MainMenuScreens {

// The box hangs on the main panel's rect, so it shows and hides with that panel. The offer
// component is added before the buttons because both clicks are bound to it by method name;
// renaming a handler means changing the string here too.
void BuildFollowUs(const Frame& frame) {
    auto* panel = frame.main->gameObject()->GetComponent<Engine::RectTransform>();
    Engine::RectTransform* box = HudCanvas::Place("FollowUs", panel, {1.0f, 1.0f}, {400.0f, 120.0f}, {-16.0f, -16.0f});
    HudCanvas::Paint(box, {0.05f, 0.07f, 0.12f, 0.85f}, false);
    auto* follow = box->gameObject()->AddComponent<Game::FollowUs::FollowUs>();
    follow->bonusText = Caption(box->transform(), "Caption", "", {0.0f, 30.0f}, {390.0f, 36.0f}, HudCanvas::SmallFontSize);
    follow->vkPageLink = "https://vk.com/superhero.games";
    follow->fbPageLink = "https://www.facebook.com/superhero.games";
    // At x -95 and 95 with a width of 170, the buttons span -180 to -10 and 10 to 180, which
    // leaves 20 between them and 20 at either side of the 400-wide box.
    Button(box->transform(), "FollowVk", "VK", {-95.0f, -22.0f}, {170.0f, 52.0f})->onClick().AddBinding(follow, "openVkPage");
    Button(box->transform(), "FollowFb", "Facebook", {95.0f, -22.0f}, {170.0f, 52.0f})->onClick().AddBinding(follow, "openFBPage");
}

}  // namespace Content::MainMenuScreens
