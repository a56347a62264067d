// The HUD as a desktop player sees it in "GamePlay", in a window: in each state (on foot, flying, driving) only
// that state's buttons show, none covers another, and every one carries the key that presses it.
#include "tests/content/DesktopPlay.h"

#include "content/templates/interface/HudCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

struct ShownButton {
    std::string path;
    Engine::Rect rect;
    std::string key;
};

std::string PathOf(const Engine::Transform* t) {
    std::string path = t->gameObject()->name();
    for (const Engine::Transform* p = t->parent(); p && p->parent(); p = p->parent()) path = p->gameObject()->name() + "/" + path;
    return path;
}

bool Faded(const Engine::Transform* t) {
    for (; t; t = t->parent())
        if (const auto* group = t->gameObject()->GetComponent<Engine::CanvasGroup>(); group && group->alpha() < 0.05f) return true;
    return false;
}

// Everything a finger can press that the player sees: an active, drawn image carrying a button or a press
// trigger (the clear touch areas of the sticks and pads are not buttons).
void Collect(Engine::Transform* t, std::vector<ShownButton>& out) {
    Engine::GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    const auto* image = go->GetComponent<Engine::UI::Image>();
    const bool presses = go->GetComponent<Engine::UI::Button>() || go->GetComponent<Engine::EventSystems::EventTrigger>();
    if (presses && image && image->enabled() && image->color().a > 0.05f && !Faded(t)) {
        const auto corners = go->GetComponent<Engine::RectTransform>()->GetWorldCorners();
        ShownButton b{PathOf(t), Engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y), ""};
        if (Engine::Transform* key = t->Find("KeyLabel"); key && key->gameObject()->activeInHierarchy())
            if (const auto* text = key->GetComponentInChildren<Engine::UI::Text>()) b.key = text->text();
        out.push_back(b);
    }
    for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i), out);
}

}  // namespace

class DesktopHud : public DesktopPlay {
protected:
    std::vector<ShownButton> Shown() {
        Engine::Canvas::ForceUpdateCanvases();
        std::vector<ShownButton> out;
        Collect(Content::HudCanvas::Find()->transform(), out);
        return out;
    }
    // Every shown button has its key, no two cover each other, the state's own buttons show (a part of each
    // path) and none of another state's do.
    void ExpectReadableLayout(const char* state, std::initializer_list<const char*> shows, std::initializer_list<const char*> hidden) {
        const std::vector<ShownButton> shown = Shown();
        const auto any = [&](const char* part) {
            return std::any_of(shown.begin(), shown.end(), [&](const ShownButton& b) { return b.path.find(part) != std::string::npos; });
        };
        for (const char* part : shows) EXPECT_TRUE(any(part)) << state << ": no " << part;
        for (const char* part : hidden) EXPECT_FALSE(any(part)) << state << ": " << part << " shows";
        for (const ShownButton& b : shown) EXPECT_FALSE(b.key.empty()) << state << ": " << b.path << " shows no key";
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i].rect.Overlaps(shown[j].rect)) << state << ": " << shown[i].path << " covers " << shown[j].path;
    }
};

TEST_F(DesktopHud, OnFootAndFlyingOnlyThatStatesButtonsShowEachWithItsKeyNoneCoveringAnother) {
    LoadGamePlay();
    if (HasFatalFailure()) return;
    Play(0.5);
    ExpectReadableLayout("on foot", {"OnFoot/JumpButton", "OnFoot/FlyButton", "SuperPowers/Power1", "PowerUpCharges", "FireballCooler", "PauseButton", "Quests"},
                         {"OnFly/", "Car/", "GetOutButton"});
    TapKey(SDL_SCANCODE_Q);
    Play(2.0);
    ExpectReadableLayout("flying", {"OnFly/FlyButton", "OnFly/SprintButton", "PauseButton"},
                         {"OnFoot/", "SuperPowers", "PowerUpCharges", "Cooler", "Car/", "GetInButton", "GetOutButton"});
}

TEST_F(DesktopHud, InACarOnlyTheCarsButtonsShowEachWithItsKeyNoneCoveringAnother) {
    LoadGamePlay();
    if (HasFatalFailure()) return;
    Play(0.5);
    ASSERT_NE(GetIntoNearestCar(), nullptr);
    // Seated, the get-in button hands over to the get-out one after its wait of 5 s.
    Play(6.0);
    ExpectReadableLayout("driving", {"Car/Buttons/HorizontalMinus", "Car/ChangeControl", "GetOutButton", "PauseButton"},
                         {"OnFoot/", "OnFly/", "SuperPowers", "PowerUpCharges", "Cooler", "GetInButton"});
}
