/*
 * Builds the hero's upgrade screen from a fixed table of tabs and their stats. For each tab, Build
 * makes a header button, registers the tab with the upgrade manager, and stacks one button per
 * stat beneath it, each with an UpgradeElement and a progress bar. Clicks go to the elements: a
 * stat button calls its own, and a header borrows the element of its tab's first stat. Once all
 * tabs are registered, the manager is switched to the hero tab.
 */
#include "content/templates/interface/UpgradeScreen.h"

#include "content/templates/interface/HudCanvas.h"

#include "game/hero/UpgradeElement.h"
#include "game/hero/UpgradeManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>
#include <vector>

using Game::Character::Stats::StatsList;

namespace Content {

namespace {

using Engine::GameObject;
using Game::Character::Stats::PanelsList;
using Game::Character::Stats::UpgradeElement;

// One column of the screen: the header's text, the panel it stands for, and its stats from top to
// bottom.
struct Tab {
    const char* name;
    PanelsList type;
    std::vector<std::pair<const char*, StatsList>> stats;
};

// The order here is the order on screen, left to right. Build's column formula centres exactly
// three tabs, so adding a fourth means changing that too.
const std::vector<Tab>& Tabs() {
    static const std::vector<Tab> tabs = {
        {"Hero", PanelsList::Personage,
         {{"Health", StatsList::Health}, {"Regeneration", StatsList::HealthRegeneration}, {"Stamina", StatsList::Stamina}}},
        {"Melee", PanelsList::MeleeWeapon,
         {{"Damage", StatsList::MeleeWeaponDamage}, {"Speed", StatsList::MeleeWeaponAttackSpeed}}},
        {"Defence", PanelsList::Defence,
         {{"Bullets", StatsList::BulletsDefence}, {"Energy", StatsList::EnergyDefence}, {"Explosions", StatsList::ExplosionsDefence}}},
    };
    return tabs;
}

// Centres the anchors, so the position is measured from the middle of the parent. The object must
// already have a RectTransform.
Engine::RectTransform* Place(GameObject* go, const Engine::Vector2& size, const Engine::Vector2& at) {
    auto* rect = go->GetComponent<Engine::RectTransform>();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// The label doubles as the object's name, so changing the visible text also changes what a lookup
// by name finds.
GameObject* Button(Engine::Transform* parent, const std::string& label, const Engine::Vector2& size, const Engine::Vector2& at) {
    const auto& sprites = Engine::UI::DefaultControls::StandardResources();
    GameObject* button = Engine::UI::DefaultControls::CreateButton(sprites, parent, label);
    button->SetName(label);
    Place(button, size, at);
    if (auto* text = button->GetComponentInChildren<Engine::UI::Text>()) text->SetFontSize(HudCanvas::SmallFontSize);
    return button;
}

}  // namespace

GameObject* UpgradeScreen::Build(Engine::Transform* parent, Game::Character::Stats::UpgradeManager& manager) {
    const auto& sprites = Engine::UI::DefaultControls::StandardResources();
    GameObject* screen = Engine::UI::DefaultControls::CreatePanel(sprites, parent);
    screen->SetName("UpgradeScreen");
    // Hidden before anything is added, so the elements below get their fields while the screen is
    // still inactive.
    screen->SetActive(false);
    const auto& tabs = Tabs();
    for (std::size_t t = 0; t < tabs.size(); ++t) {
        const Tab& tab = tabs[t];
        // Columns are 280 apart (260 wide plus 20 between), which gives x = -280, 0 and 280.
        const float x = (static_cast<float>(t) - 1.0f) * (ButtonWidth + 20.0f);
        GameObject* header = Button(screen->transform(), tab.name, {ButtonWidth, ButtonHeight}, {x, 200.0f});
        GameObject* on = GameObject::Create("Selected", header->transform());
        on->AddComponent<Engine::RectTransform>();
        GameObject* off = GameObject::Create("Unselected", header->transform());
        off->AddComponent<Engine::RectTransform>();
        // Adds to the manager's list without clearing it, so each Build call appends another entry
        // per tab.
        manager.Panels.push_back({tab.name, tab.type, on, off});
        for (std::size_t s = 0; s < tab.stats.size(); ++s) {
            // Rows are 88 apart (64 high plus 24 between), so three stats sit at y = 100, 12 and
            // -76.
            const float y = 100.0f - static_cast<float>(s) * (ButtonHeight + 24.0f);
            GameObject* button = Button(screen->transform(), tab.stats[s].first, {ButtonWidth, ButtonHeight}, {x, y});
            auto* element = button->AddComponent<UpgradeElement>();
            element->panel = tab.type;
            element->stat = tab.stats[s].second;
            element->ButtonImage = button->GetComponent<Engine::UI::Image>();
            GameObject* bar = Engine::UI::DefaultControls::CreateSlider(sprites, button->transform());
            bar->SetName("Steps");
            // The 10-high bar is centred 40 below the button's centre, 8 under its lower edge, so
            // it fits in the 24-unit gap between rows.
            Place(bar, {ButtonWidth - 20.0f, 10.0f}, {0.0f, -ButtonHeight * 0.5f - 8.0f});
            auto* slider = bar->GetComponent<Engine::UI::Slider>();
            slider->SetInteractable(false);
            slider->SetMaxValue(5.0f);
            element->progressBar = slider;
            // Bindings name the method as text, so renaming Upgrade or SwitchButton on the element
            // means changing these strings as well; the compiler won't point it out.
            button->GetComponent<Engine::UI::Button>()->onClick().AddBinding(element, "Upgrade");
            // The header has no element of its own and uses the first stat's, which knows the
            // tab's panel. A tab without stats would get a header that does nothing.
            if (s == 0) header->GetComponent<Engine::UI::Button>()->onClick().AddBinding(element, "SwitchButton");
        }
    }
    // Must follow the loop, because the panels join the manager's list there.
    manager.SwitchBackground(PanelsList::Personage);
    return screen;
}

}  // namespace Content
