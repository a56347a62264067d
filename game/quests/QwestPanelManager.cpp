/*
 * Fills the quest list from the hub's active quests and carries the row buttons back to the hub. A
 * row holds a plain pointer to its quest, set anew when the panel opens, and its handlers do
 * nothing while that pointer is null. Marking a quest or turning the arrow switch also asks the
 * hub to refresh the arrow.
 */
#include "game/quests/QwestPanelManager.h"

#include "game/quests/GameEventManager.h"
#include "game/quests/Qwest.h"
#include "game/quests/QwestProfile.h"
#include "game/quests/QwestTimerManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::GlobalComponent::Qwest {

// Makes the handlers callable by name; the strings must stay equal to the names the buttons send.
void QwestUIRecord::DeclareMessages(Engine::MessageTable& table) {
    table.Add("RecordClick", &QwestUIRecord::RecordClick);
    table.Add("CancelQwest", &QwestUIRecord::CancelQwest);
}

void QwestUIRecord::RecordClick() {
    if (!Qwest || !GameEventManager::HasInstance()) return;
    GameEventManager& hub = GameEventManager::Instance();
    if (hub.MassacreTaskActive) return;
    hub.MarkedQwest = Qwest;
    hub.RefreshQwestArrow();
}

void QwestUIRecord::CancelQwest() {
    if (!Qwest || !GameEventManager::HasInstance()) return;
    QwestTimerManager* timer = QwestTimerManager::TryInstance();
    // The countdown may belong to another timed quest, which has to keep running when this one is
    // cancelled.
    if (timer && timer->currentQwest == Qwest) timer->EndCountdown();
    GameEventManager::Instance().QwestFailed(Qwest);
}

void QwestPanelManager::OnPanelOpen() {
    if (!GameEventManager::HasInstance()) return;
    GameEventManager& hub = GameEventManager::Instance();
    // Clearing all rows first keeps rows of an earlier, longer list from showing or pointing to an
    // old quest.
    for (const auto& ref : Records) {
        if (QwestUIRecord* record = ref.Get()) {
            record->gameObject()->SetActive(false);
            record->Qwest = nullptr;
        }
    }
    // Quests start at row 1, so three rows show at most two quests and further ones are left out.
    std::size_t row = 1;
    for (Qwest* qwest : hub.ActiveQwests) {
        if (row >= Records.size()) break;
        QwestUIRecord* record = Records[row++].Get();
        if (!record) continue;
        record->gameObject()->SetActive(true);
        record->Qwest = qwest;
        if (auto* line = record->gameObject()->GetComponentInChildren<Engine::UI::Text>(true)) line->SetText(qwest->GetQwestStatus());
    }
    if (!Records.empty()) {
        if (QwestUIRecord* empty = Records.front().Get()) empty->gameObject()->SetActive(hub.ActiveQwests.empty());
    }
    for (const auto& ref : Records) {
        QwestUIRecord* record = ref.Get();
        // Row 0 never gets a quest, so its image is left as it is.
        if (!record || !record->Qwest) continue;
        if (auto* image = record->GetComponent<Engine::UI::Image>())
            image->SetSprite(record->Qwest == hub.MarkedQwest ? markSprite : defaultSprite);
    }
}

void QwestArrowToggle::Toggle(bool isChecked) {
    // Stored before the refresh, so whatever the refresh reads from the profile is already the new
    // choice.
    QwestProfile::SetQwestArrow(isChecked);
    if (GameEventManager::HasInstance()) GameEventManager::Instance().RefreshQwestArrow();
}

}  // namespace Game::GlobalComponent::Qwest
