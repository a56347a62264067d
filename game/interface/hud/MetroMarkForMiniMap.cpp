/*
 * Extends the map mark for metro stations, whose look may live both in a UI image and in the
 * sprite drawn on the map, so the setters update whichever of the two exist. DrawIcon makes the
 * map sprite tappable by adding a collider and a MarkButton. That button leads a tap back to
 * MarckOnClick, which chooses the destination or starts the ride.
 */
#include "game/interface/hud/MetroMarkForMiniMap.h"

#include "game/city/world/MetroManager.h"
#include "game/city/world/MetroPanel.h"
#include "game/interface/hud/MarkButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

using Game::World::Metro;
using Game::World::MetroManager;
using Game::World::MetroPanel;

namespace Game::UI {

void MetroMarkForMiniMap::DeclareMessages(Engine::MessageTable& table) { table.Add("MarckOnClick", &MetroMarkForMiniMap::MarckOnClick); }

void MetroMarkForMiniMap::Awake() {
    // Remembered before anything here replaces it; SetNormalSprite restores the image from this
    // copy.
    if (Engine::UI::Image* icon = Icon.Get()) ownSprite_ = icon->sprite();
    MarkForMiniMap::Awake();
}

void MetroMarkForMiniMap::DrawIcon() {
    // The base method returns early when the icon exists, so this tells a new icon from an old
    // one. Without it, each repeated Init would add another collider and button.
    const bool had = drawedIcon.Get() != nullptr;
    MarkForMiniMap::DrawIcon();
    Engine::GameObject* icon = drawedIcon.Get();
    if (had || !icon) return;
    // Fitted to the sprite (a unit square without one), then doubled so a finger finds it.
    Engine::Vector3 size = IconImage ? IconImage->bounds().size() : Engine::Vector3(1.0f, 1.0f, 0.0f);
    // A sprite with no width or height would give a collider that no tap can hit.
    if (size.x <= 0.0f || size.y <= 0.0f) size = {1.0f, 1.0f, 0.0f};
    // A trigger: the tap ray still finds it, and the navigation mesh does not take it for ground.
    auto* collider = icon->AddComponent<Engine::BoxCollider>();
    collider->SetSize({size.x * ColliderScaleRate, size.y * ColliderScaleRate, 0.01f});
    collider->SetIsTrigger(true);
    icon->AddComponent<Game::MiniMap::MarkButton>()->Init(this);
}

void MetroMarkForMiniMap::SetMetroSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!sprite) return;
    if (Engine::UI::Image* icon = Icon.Get()) icon->SetSprite(sprite);
    if (Engine::SpriteRenderer* renderer = drawedIconSprite.Get()) renderer->SetSprite(sprite);
}

// Undoes SetMetroSprite and any tint. The UI image returns to the sprite saved in Awake, the map
// sprite to IconImage.
void MetroMarkForMiniMap::SetNormalSprite() {
    if (Engine::UI::Image* icon = Icon.Get()) icon->SetSprite(ownSprite_);
    if (Engine::SpriteRenderer* renderer = drawedIconSprite.Get()) renderer->SetSprite(IconImage);
    ApplyIconScale();
    DisableSelected();
}

void MetroMarkForMiniMap::SetCurrent() { SetIconColor(CurrentTint); }

void MetroMarkForMiniMap::Select() { SetIconColor(SelectedTint); }

void MetroMarkForMiniMap::DisableSelected() { SetIconColor(PlainTint); }

// The UI image comes first, then the map sprite; the mark's own Color answers only when neither
// exists.
Engine::Color MetroMarkForMiniMap::IconColor() const {
    if (const Engine::UI::Image* icon = Icon.Get()) return icon->color();
    if (const Engine::SpriteRenderer* renderer = drawedIconSprite.Get()) return renderer->color();
    return Color;
}

// The tint is not stored in Color, so a later ShowIcon or HideIcon puts the map sprite back to
// Color, while the UI image keeps the tint.
void MetroMarkForMiniMap::SetIconColor(const Engine::Color& color) {
    if (Engine::UI::Image* icon = Icon.Get()) icon->SetColor(color);
    if (Engine::SpriteRenderer* renderer = drawedIconSprite.Get()) renderer->SetColor(color);
}

void MetroMarkForMiniMap::ApplyIconScale() {
    // Concerns the UI image only; the map icon gets its scale from the base Update.
    if (Engine::UI::Image* icon = Icon.Get()) icon->transform()->SetLocalScale(Engine::Vector3::one * IconScale);
}

// Works in two taps, and only while the manager is in metro mode: the first tap on a station makes
// it the terminus, a second tap on the same one starts the ride. Tapping another station in
// between just moves the terminus.
void MetroMarkForMiniMap::MarckOnClick() {
    if (!MetroManager::InstanceExists()) return;
    MetroManager* manager = MetroManager::Instance();
    // An assigned MainMetro wins over the station found among the parents.
    Metro* station = MainMetro.Get() ? MainMetro.Get() : GetComponentInParent<Metro>();
    if (!manager->InMetro || !station) return;
    if (manager->TerminusMetro.Get() == station) {
        manager->TakeTheSubway();
    } else {
        manager->SetTerminus(station);
    }
    // Done after either branch, so the panel sees the new terminus.
    if (MetroPanel* panel = MetroPanel::Instance.Get()) panel->CheckSelected();
}

}  // namespace Game::UI
