/*
 * Shows the station map and pulses the chosen station's icon. Open only asks the menu to switch
 * panels; the work starts in OnEnable, which pauses the game, swaps the marks' sprites and tints
 * them. Update then animates the mark of the manager's TerminusMetro, and OnDisable puts the marks
 * and the small map back and resumes the game. SetTerminus does not retint the marks, so
 * CheckSelected has to follow a new choice.
 */
#include "game/city/world/MetroPanel.h"

#include "game/city/world/MetroManager.h"
#include "game/foundation/GameplayUtils.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/interface/MenuPanelManager.h"
#include "game/interface/hud/MetroMarkForMiniMap.h"
#include "game/interface/hud/MiniMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <algorithm>

using Game::UI::MetroMarkForMiniMap;

namespace Game::World {

using Game::GlobalComponent::GameplayUtils;
using Game::UI::MiniMap;

void MetroPanel::Awake() { Instance = this; }

void MetroPanel::Start() { FetchPlayer(); }

void MetroPanel::FetchPlayer() {
    // Start and Open both come here, so a hero who was not there at the start is picked up when
    // the map is opened.
    if (player.Get()) return;
    auto* players = Game::Character::CharacterController::PlayerManager::Instance();
    player = players ? players->Player.Get() : nullptr;
}

MetroManager* MetroPanel::Manager() {
    // Looked up when first needed and kept; the existence check avoids the exception that Instance
    // throws without a manager.
    if (!manager.Get() && MetroManager::InstanceExists()) manager = MetroManager::Instance();
    return manager.Get();
}

void MetroPanel::Open() {
    FetchPlayer();
    const Game::Character::CharacterController::Player* hero = player.Get();
    if (hero && hero->Dead) return;
    if (Game::UI::MenuPanelManager* menu = MenuManager.Get()) menu->OpenPanel(MetroPaneleAnimator.Get());
}

void MetroPanel::OnEnable() {
    Instance = this;
    GameplayUtils::PauseGame();
    if (MetroManager* metro = Manager()) {
        for (const Engine::Ref<Metro>& station : metro->Metros) {
            // Stations that are gone or have no mark are passed over.
            if (MetroMarkForMiniMap* mark = station.Get() ? station->MetroMark.Get() : nullptr) mark->SetMetroSprite(MetroMapSprite);
        }
    }
    CheckSelected();
}

void MetroPanel::OnDisable() {
    // Uses the stored manager without looking for one, so closing the panel does not fetch a
    // manager anew.
    MetroManager* metro = manager.Get();
    if (!metro) return;
    GameplayUtils::ResumeGame();
    for (const Engine::Ref<Metro>& station : metro->Metros) {
        if (MetroMarkForMiniMap* mark = station.Get() ? station->MetroMark.Get() : nullptr) {
            mark->IconScale = NormalScale;
            mark->SetNormalSprite();
        }
    }
    // The pulse starts from its beginning when the map is next opened.
    animatedMetro = nullptr;
    timer = 0.0f;
    if (MiniMap* map = MiniMap::Instance()) map->ChangeMapSize(false);
}

void MetroPanel::CheckSelected() {
    if (!gameObject()->activeInHierarchy()) return;
    MetroManager* metro = Manager();
    if (!metro) return;
    for (const Engine::Ref<Metro>& ref : metro->Metros) {
        Metro* station = ref.Get();
        MetroMarkForMiniMap* mark = station ? station->MetroMark.Get() : nullptr;
        if (!mark) continue;
        // The current station is tested first, so one that is also the terminus is shown as
        // current.
        if (station == metro->CurrentMetro.Get()) {
            mark->SetCurrent();
        } else if (station == metro->TerminusMetro.Get()) {
            mark->Select();
        } else {
            mark->DisableSelected();
        }
    }
}

void MetroPanel::Update() { AnimateMetro(); }

void MetroPanel::AnimateMetro() {
    MetroManager* metro = Manager();
    Metro* terminus = metro ? metro->TerminusMetro.Get() : nullptr;
    if (!terminus) return;
    if (!animatedMetro.Get()) animatedMetro = terminus;
    // When the choice changes, this update just returns the old icon to normal size; the next one
    // takes up the new station, so two icons are not left enlarged.
    if (animatedMetro.Get() != terminus) {
        if (MetroMarkForMiniMap* old = animatedMetro->MetroMark.Get()) {
            old->IconScale = NormalScale;
            old->ApplyIconScale();
        }
        animatedMetro = nullptr;
        return;
    }
    MetroMarkForMiniMap* mark = terminus->MetroMark.Get();
    if (!mark) return;
    // The physics step, not the frame time: the pulse keeps going while the game is paused.
    const float step = Engine::Time::fixedDeltaTime();
    timer += step;
    // With the default settings the icon heads for green and double size while the timer is below
    // 1 s, then for white and normal size.
    const bool firstHalf = timer < AnimationSettings.timePerFrame * 0.5f;
    const Engine::Color towardColor = firstHalf ? AnimationSettings.StartColor : AnimationSettings.EndColor;
    const float towardScale = firstHalf ? NormalScale * AnimationSettings.Scale : NormalScale;
    // Each update covers a share of the remaining way: at a step of 0.02 s that is 0.16 for the
    // colour and 0.04 for the scale, so the icon eases towards its goal. The clamp stops a large
    // step from overshooting.
    mark->SetIconColor(Engine::Color::Lerp(mark->IconColor(), towardColor, std::clamp(step * 8.0f, 0.0f, 1.0f)));
    mark->IconScale = Engine::Mathf::Lerp(mark->IconScale, towardScale, std::clamp(step * 2.0f, 0.0f, 1.0f));
    mark->ApplyIconScale();
    if (timer > AnimationSettings.timePerFrame) timer = 0.0f;
}

}  // namespace Game::World
