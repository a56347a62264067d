/*
 * Makes the HUD's floating numbers and hit bursts and connects them to an effect manager.
 * RegisterTemplates turns each row of a table of looks into a named template that BuildNumber
 * fills in. Wire makes sure the templates exist, hands them to the manager, builds the particle
 * groups under the manager's object and lists them in its pooler. Given a HUD, it also places the
 * rects that serve as the manager's targets. Templates are shared by name, while particles and
 * target rects are built at each call of Wire.
 */
#include "content/templates/interface/FloatingNumbers.h"

#include "content/templates/interface/HudCanvas.h"

#include "game/city/world/RandomizeSinglePooler.h"
#include "game/interface/hud/AllFxManager.h"
#include "game/interface/quality/EmitOnEnable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Font.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/FloatingNumber.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Content {

namespace {

using Engine::UI::FloatingNumber;

// One template's style. An empty ownText marks a template that shows a number instead of words;
// rise is the offset handed to the number's settings.
struct Look {
    const char* name;
    const char* ownText;  // the template's own text (shown when spawned without content)
    Engine::Color color;
    int fontSize;
    float lifetime;
    Engine::Vector2 rise;
};

// One row per template. A new kind needs a row here, a name in the header and a line in Wire,
// since Template looks it up by that name.
const Look kLooks[] = {
    {FloatingNumbers::PropertyDamage, "Damage Property Penalty -", {1.0f, 0.35f, 0.25f, 1}, HudCanvas::SmallFontSize, 1.5f, {0, 50}},
    {FloatingNumbers::CombatHit, "HIT!", {1.0f, 0.85f, 0.2f, 1}, HudCanvas::TitleFontSize, 0.7f, {30, 70}},
    {FloatingNumbers::Cash, "", {0.45f, 1.0f, 0.45f, 1}, HudCanvas::FontSize, 1.2f, {0, 70}},
    {FloatingNumbers::Ammo, "", {1.0f, 0.8f, 0.35f, 1}, HudCanvas::FontSize, 1.2f, {0, 70}},
    {FloatingNumbers::Xp, "", {0.5f, 0.8f, 1.0f, 1}, HudCanvas::FontSize, 1.2f, {0, 70}},
    {FloatingNumbers::FlyCheckpoint, "Checkpoint Collected!", {0.4f, 0.9f, 1.0f, 1}, HudCanvas::FontSize, 1.5f, {0, 60}},
};

// Fills a template's root. The box is 460 wide whatever the text, and its height follows the font:
// size 20 gives 32.
void BuildNumber(Engine::GameObject& root, const Look& look) {
    Engine::RectTransform::Ensure(&root)->SetSizeDelta({460, look.fontSize * 1.6f});
    auto* number = root.AddComponent<FloatingNumber>();
    auto* text = root.AddComponent<Engine::UI::Text>();
    text->SetFont(Engine::Font::Default());
    text->SetFontSize(look.fontSize);
    text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    number->text = text;
    number->leftText = look.ownText;
    // Words and number exclude each other by default: "HIT!" shows its words and no number, while
    // cash, with an empty text, shows only the number.
    number->enableLeftText = look.ownText[0] != '\0';
    number->enableNumber = !number->enableLeftText;
    number->settings.lifetime = look.lifetime;
    number->settings.rise = look.rise;
    number->settings.color = look.color;
    // The fade takes the last two fifths of the lifetime: 0.6 of a penalty's 1.5, 0.28 of a combat
    // hit's 0.7.
    number->settings.fadeOut = look.lifetime * 0.4f;
}

// The name must be registered already, as the result of Get is used without a check.
FloatingNumber* Template(const char* name) { return Engine::Templates::Get(name)->GetComponent<FloatingNumber>(); }

// A group of small bursts handed out in turn where the hero's blows land; each switches itself off when done,
// so its next turn plays it again (the dust of the second group shrinking as it goes).
void BuildParticleGroup(Engine::Transform* parent, int group, Game::World::RandomizeSinglePooler* pooler) {
    Engine::GameObject* holder = Engine::GameObject::Create("HitParticles" + std::to_string(group + 1), parent);
    const Engine::Color from = group == 0 ? Engine::Color(1.0f, 0.95f, 0.6f, 1) : Engine::Color(0.85f, 0.85f, 0.9f, 1);
    const Engine::Color to = group == 0 ? Engine::Color(1.0f, 0.6f, 0.1f, 1) : Engine::Color(0.6f, 0.6f, 0.65f, 1);
    for (int i = 0; i < FloatingNumbers::ParticlesPerGroup; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("Burst" + std::to_string(i + 1), holder->transform());
        // Switched off before the components are added, so EmitOnEnable doesn't fire while the
        // burst is still being set up.
        go->SetActive(false);
        auto* particles = go->AddComponent<Engine::ParticleSystem>();
        auto& main = particles->main();
        main.loop = false;
        // Started by its helper at each showing, with the dust fading as it goes.
        main.playOnAwake = false;
        main.duration = 0.4f;
        main.startLifetime = Engine::MinMaxCurve(0.2f, 0.4f);
        main.startSpeed = Engine::MinMaxCurve(group == 0 ? 3.0f : 1.0f, group == 0 ? 6.0f : 2.5f);
        main.startSize = Engine::MinMaxCurve(0.05f, group == 0 ? 0.12f : 0.25f);
        main.startColor = Engine::MinMaxGradient(from, to);
        // Particles already in the air stay where they were emitted if the burst's object is
        // moved.
        main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
        main.stopAction = Engine::ParticleSystemStopAction::Disable;
        auto& emission = particles->emission();
        emission.enabled = true;
        emission.rateOverTime = 0.0f;
        // With the rate at zero this single burst at time 0 is the only emission: 14 sparks in the
        // first group, 8 puffs of dust in the second.
        emission.bursts = {{0.0f, group == 0 ? 14 : 8, 1, 0.01f}};
        particles->shape().shapeType = Engine::ParticleSystemShapeType::Sphere;
        particles->shape().radius = 0.1f;
        go->AddComponent<Game::Particles::EmitOnEnable>();
        if (group == 1) go->AddComponent<Game::Particles::FadeOutParticles>()->DelayBeforeFade = 0.1f;
    }
    // The pooler gets the holder, not the bursts, so each entry in its list stands for a whole
    // group of four.
    pooler->allP.emplace_back(holder->transform());
}

}  // namespace

// Safe to call again: all six are registered together, so finding the first stands for the rest.
// Each builder keeps its own copy of its row.
void FloatingNumbers::RegisterTemplates() {
    if (Engine::Templates::Has(PropertyDamage)) return;
    for (const Look& look : kLooks) Engine::Templates::Register(look.name, [look](Engine::GameObject& root) { BuildNumber(root, look); });
}

void FloatingNumbers::Wire(Game::UI::AllFxManager* fx, HudCanvas* hud) {
    RegisterTemplates();
    fx->d_propertyDamage = Template(PropertyDamage);
    fx->d_hitPoints = Template(CombatHit);
    fx->d_cash = Template(Cash);
    fx->d_ammo = Template(Ammo);
    fx->d_xp = Template(Xp);
    fx->d_flyCP = Template(FlyCheckpoint);
    // Starts from the combat hit's settings, with lifetime 0.7 and rise 30, 70, and then sets the
    // scale to 1.2.
    fx->prefabSettings = Template(CombatHit)->settings;
    fx->prefabSettings.scale = 1.2f;

    auto* pooler = fx->GetComponent<Game::World::RandomizeSinglePooler>();
    // An existing pooler on the object is reused, and its list emptied so that it holds just the
    // groups built below.
    if (!pooler) pooler = fx->gameObject()->AddComponent<Game::World::RandomizeSinglePooler>();
    pooler->allP.clear();
    for (int g = 0; g < ParticleGroups; ++g) BuildParticleGroup(fx->transform(), g, pooler);
    fx->hitEffectsPooler = pooler;

    // Without a HUD the manager still has its templates and bursts; its effects parent and target
    // rects are left as they were.
    if (!hud) return;
    Engine::RectTransform* panels = hud->Anchor(HudAnchor::Panels);
    fx->effectsPar = panels->gameObject();
    // Right: below the minimap; top: the screen's top centre under the messages; left: beside the stats.
    fx->rectTargetRight = HudCanvas::Place("FxRight", hud->Anchor(HudAnchor::MiniMap), {1.0f, 0.0f}, {440, 40}, {0, -24});
    // The messages anchor ends 216 below the safe area's top, a margin of 16 plus a height of 200,
    // so 230 clears it by 14.
    fx->rectTargetTop = HudCanvas::Place("FxTop", panels, {0.5f, 1.0f}, {440, 40}, {0, -230});
    // Measured from the centre of the panels, not from their left edge: 180 left and 120 up.
    fx->rectTargetLeft = HudCanvas::Place("FxLeft", panels, {0.5f, 0.5f}, {440, 60}, {-180, 120});
    fx->rectTargetMid = HudCanvas::Place("FxMid", panels, {0.5f, 0.5f}, {440, 40});
    fx->rectTargetBottom = HudCanvas::Place("FxBottom", panels, {0.5f, 0.0f}, {440, 40}, {0, 200});
}

}  // namespace Content
