/*
 * Ties the mission manager's Final to the interface's exit-to-menu event for as long as the rule
 * is in force.
 */
#include "game/missions/MenuIsEndGameInterpreter.h"

#include "game/interface/UIGameController.h"
#include "game/missions/Manager.h"

namespace Game::Missions {

void MenuIsEndGameInterpreter::RuleBegin() {
    if (auto* ui = Game::UI::UIGameController::Instance()) {
        // Removed first, so a second begin without an end still leaves a single subscription.
        ui->OnExitInMenu -= &Manager::Final;
        ui->OnExitInMenu += &Manager::Final;
    }
}

void MenuIsEndGameInterpreter::RuleEnd() {
    if (auto* ui = Game::UI::UIGameController::Instance()) ui->OnExitInMenu -= &Manager::Final;
}

}  // namespace Game::Missions
