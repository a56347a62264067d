/*
 * Lays out a centred row of quality buttons, each made of an unlit face, a lit face and a label,
 * with a transparent click area on the button itself.
 */
#include "content/templates/interface/QualityButtons.h"

#include "content/templates/interface/HudCanvas.h"

#include "game/interface/quality/QualityButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <string>

namespace Content::QualityButtons {

namespace {
// The order has to follow QualityLvls, because Row casts the index to that enum: "Low" stands for
// value 0 and "Ultra" for 3.
constexpr std::array<const char*, 4> kLevelNames = {"Low", "Mid", "High", "Ultra"};
}  // namespace

void Row(Engine::RectTransform* parent, Engine::Vector2 buttonSize, float gap, float y, int fontSize) {
    using Engine::RectTransform;
    for (int i = 0; i < static_cast<int>(kLevelNames.size()); ++i) {
        // 1.5 is the middle of the indexes 0 to 3, which centres the row on the parent. Buttons
        // 100 wide with a gap of 10 land at -165, -55, 55 and 165.
        const float x = (static_cast<float>(i) - 1.5f) * (buttonSize.x + gap);
        RectTransform* rect = HudCanvas::Place(std::string("Quality") + kLevelNames[i], parent, {0.5f, 0.5f}, buttonSize, {x, y});
        Engine::GameObject* object = rect->gameObject();
        // The object stays off while it is put together, so that the quality component comes alive
        // only at the end, with its level and both faces already set.
        object->SetActive(false);
        RectTransform* off = HudCanvas::Place("Off", rect, {0.5f, 0.5f}, buttonSize);
        HudCanvas::Paint(off, {0.30f, 0.33f, 0.40f, 1.0f}, false);
        RectTransform* on = HudCanvas::Place("On", rect, {0.5f, 0.5f}, buttonSize);
        HudCanvas::Paint(on, {0.95f, 0.70f, 0.15f, 1.0f}, false);
        HudCanvas::AddText(rect->transform(), "Label", kLevelNames[i], fontSize);
        HudCanvas::Paint(rect, {1.0f, 1.0f, 1.0f, 0.0f}, false);  // the click target
        auto* button = object->AddComponent<Game::GlobalComponent::Quality::QualityButton>();
        // Applied at once: the choice shows where it is made, and the play scene reads the stored level.
        button->ApplyNow = true;
        button->QualityLvl = static_cast<Game::GlobalComponent::Quality::QualityLvls>(i);
        button->OnStateObject = on->gameObject();
        button->OffStateObject = off->gameObject();
        object->AddComponent<Engine::UI::Button>()->onClick().AddBinding(button, "OnClick");
        object->SetActive(true);
    }
}

}  // namespace Content::QualityButtons
