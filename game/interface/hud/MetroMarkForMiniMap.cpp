#include "game/interface/hud/MetroMarkForMiniMap.h"

#include "game/city/world/MetroManager.h"
#include "game/city/world/MetroPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using Game::World::Metro;
using Game::World::MetroManager;
using Game::World::MetroPanel;

namespace Game::UI {

void MetroMarkForMiniMap::DeclareMessages(Engine::MessageTable& table) { table.Add("MarckOnClick", &MetroMarkForMiniMap::MarckOnClick); }

void MetroMarkForMiniMap::Awake() {
    if (Engine::UI::Image* icon = Icon.Get()) ownSprite_ = icon->sprite();
}

void MetroMarkForMiniMap::SetMetroSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (Engine::UI::Image* icon = Icon.Get(); icon && sprite) icon->SetSprite(sprite);
}

void MetroMarkForMiniMap::SetNormalSprite() {
    if (Engine::UI::Image* icon = Icon.Get()) icon->SetSprite(ownSprite_);
    ApplyIconScale();
    DisableSelected();
}

void MetroMarkForMiniMap::SetCurrent() { SetIconColor(CurrentTint); }

void MetroMarkForMiniMap::Select() { SetIconColor(SelectedTint); }

void MetroMarkForMiniMap::DisableSelected() { SetIconColor(PlainTint); }

Engine::Color MetroMarkForMiniMap::IconColor() const {
    const Engine::UI::Image* icon = Icon.Get();
    return icon ? icon->color() : PlainTint;
}

void MetroMarkForMiniMap::SetIconColor(const Engine::Color& color) {
    if (Engine::UI::Image* icon = Icon.Get()) icon->SetColor(color);
}

void MetroMarkForMiniMap::ApplyIconScale() {
    if (Engine::UI::Image* icon = Icon.Get()) icon->transform()->SetLocalScale(Engine::Vector3::one * IconScale);
}

void MetroMarkForMiniMap::MarckOnClick() {
    if (!MetroManager::InstanceExists()) return;
    MetroManager* manager = MetroManager::Instance();
    Metro* station = Station.Get() ? Station.Get() : GetComponentInParent<Metro>();
    if (!manager->InMetro || !station) return;
    if (manager->TerminusMetro.Get() == station) {
        manager->TakeTheSubway();
    } else {
        manager->SetTerminus(station);
    }
    if (MetroPanel* panel = MetroPanel::Instance.Get()) panel->CheckSelected();
}

}  // namespace Game::UI
