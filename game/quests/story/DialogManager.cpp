/*
 * Plays dialogs one at a time through a routine that types a line, waits and moves on while the
 * time scale is 0. The stash decides whether a request starts that routine or only waits, since it
 * stays filled for as long as a dialog plays. Continue merely sets flags, which the routine reads
 * on its next pass. ExitFromDialog resets the flags and the index, takes the finished dialog out
 * and starts the routine again for the next one.
 */
#include "game/quests/story/DialogManager.h"

#include "game/interface/MenuPanelManager.h"
#include "game/interface/UIGameController.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Game::DialogSystem {

namespace {

Engine::Ref<DialogManager> g_instance;

// Bytes of the UTF-8 character that starts at text[at] (a stray byte counts as one character).
std::size_t CharacterLength(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The high bits of the lead byte give the length: 0xD0 >> 5 is 6, so two bytes, and 0xE2 >> 4
    // is 0xE, so three.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A character cut off by the end of the text is clipped, so the caller's position never passes
    // the size.
    return std::min(length, text.size() - at);
}

bool SameName(const Dialog& a, const Dialog& b) { return a.DialogName == b.DialogName; }

}  // namespace

DialogManager& DialogManager::Instance() {
    DialogManager* manager = g_instance.Get();
    if (!manager) throw Engine::Error("DialogController is not initialized");
    return *manager;
}

bool DialogManager::HasInstance() { return g_instance.Get() != nullptr; }

void DialogManager::DeclareMessages(Engine::MessageTable& table) {
    table.Add("Continue", &DialogManager::Continue);
    table.Add("ExitFromDialog", &DialogManager::ExitFromDialog);
    table.Add("ExportDialog", &DialogManager::ExportDialog);
    table.Add("SaveCheckedDialogsAsJson", &DialogManager::SaveCheckedDialogsAsJson);
}

void DialogManager::Awake() { g_instance = this; }

void DialogManager::OnDestroy() {
    // A manager that a later one has replaced must not clear the newer reference.
    if (g_instance == this) g_instance = nullptr;
}

void DialogManager::StartDialog(std::string_view jsonFileText) { StartDialog(Dialog::FromJson(jsonFileText)); }

void DialogManager::StartDialog(int dialogIndexInList) {
    if (dialogIndexInList < 0 || dialogIndexInList >= static_cast<int>(Dialogs.size())) return;
    StartDialog(Dialogs[static_cast<std::size_t>(dialogIndexInList)]);
}

void DialogManager::StartDialog(const Dialog& dialog) {
    // The typing needs a first replica: a record without one would hold the game still for good.
    if (!dialog.Playable()) {
        Engine::Log::Warning("Dialog {} has no replicas; nothing to play.", dialog.DialogName);
        return;
    }
    if (dialogsStash.empty()) {
        // Stashed before the routine starts, because its first part runs inside this call and a
        // request made then must find the manager busy.
        dialogsStash.push_back(dialog);
        StartRoutine(Typing(dialog));
        return;
    }
    // The name alone identifies a dialog: a request with other lines under a name already in the
    // stash is dropped too.
    if (std::any_of(dialogsStash.begin(), dialogsStash.end(), [&](const Dialog& d) { return SameName(d, dialog); })) return;
    dialogsStash.push_back(dialog);
}

void DialogManager::Continue() {
    if (replicaFinished) {
        nextLeprica = true;
    } else {
        finishTyping = true;
    }
}

void DialogManager::ShowLine(std::string text) {
    shownText_ = std::move(text);
    if (Engine::UI::Text* line = DialogText.Get()) line->SetText(shownText_);
}

// A missing interface or panel counts as not shown, so lines then move on by themselves.
bool DialogManager::WinPanelShown() {
    const UI::UIGameController* ui = UI::UIGameController::Instance();
    const Engine::Animator* win = ui ? ui->WinPanel.Get() : nullptr;
    return win && win->enabled() && win->gameObject()->activeInHierarchy();
}

// Takes its dialog by value: the routine outlives the call, and the stash element it came from can
// move or be erased meanwhile.
Engine::Routine DialogManager::Typing(Dialog dialog) {
    Engine::Time::SetTimeScale(0.0f);
    UI::MenuPanelManager* menu = MenuManager.Get();
    // Read before OpenPanel changes the current panel, since ExitFromDialog reopens this one.
    panelBeforeDialog = menu ? menu->currentPanelAnimator.Get() : nullptr;
    if (Engine::GameObject* panel = DialogPanel.Get(); menu && panel) menu->OpenPanel(panel->GetComponent<Engine::Animator>());
    ShowLine("");
    currentDialog = std::move(dialog);

    while (true) {
        // While the win panel is shown, the stay ends without Continue. The line then remains
        // finished, this block is skipped, and the loop idles a frame per pass until a tap sets
        // nextLeprica.
        if (!replicaFinished) {
            const Dialog::DialogReplica& replica = currentDialog.Replics.at(static_cast<std::size_t>(indexLeprica));
            if (Engine::UI::Text* actor = ActorText.Get()) actor->SetText(replica.Actor);
            const std::string line = replica.Replica;
            // An empty line is complete as it stands; it stays and moves on like any other.
            replicaFinished = line.empty();
            // The position advances by whole characters, so a cut never splits a UTF-8 sequence:
            // "Né" is shown as 1 byte, then as 3.
            for (std::size_t at = 0; at < line.size();) {
                at += CharacterLength(line, at);
                ShowLine(line.substr(0, at));
                // True from the last character on, which makes a tap mean the next replica instead
                // of the rest of this line.
                replicaFinished = shownText_.size() == line.size();
                if (!finishTyping) {
                    co_await Engine::EndOfFrame();
                    continue;
                }
                ShowLine(line);
                // Cleared here, or the same tap would complete the following line as well.
                finishTyping = false;
                replicaFinished = true;
                break;
            }
            co_await Engine::WaitRealSeconds(wait);
            if (!WinPanelShown()) Continue();
        }
        if (nextLeprica) {
            replicaFinished = false;
            ShowLine("");
            nextLeprica = false;
            if (indexLeprica >= static_cast<int>(currentDialog.Replics.size()) - 1) {
                // This stops every routine on the manager, the current one included, and may
                // already have started the next dialog on the shared fields, so nothing may follow
                // but the return.
                ExitFromDialog();
                co_return;
            }
            ++indexLeprica;
        }
        co_await Engine::EndOfFrame();
    }
}

void DialogManager::ExitFromDialog() {
    // Without a dialog there is nothing to close, and the time scale is someone else's.
    if (dialogsStash.empty()) return;
    if (UI::MenuPanelManager* menu = MenuManager.Get()) menu->OpenPanel(panelBeforeDialog.Get());
    // The flags and the index are shared by all dialogs, so they must be reset before the next
    // Typing starts and reads them.
    replicaFinished = false;
    indexLeprica = 0;
    finishTyping = false;
    nextLeprica = false;
    Engine::Time::SetTimeScale(1.0f);
    // Has to precede the StartRoutine below, which would otherwise be stopped too.
    StopAllRoutines();
    auto playing = std::find_if(dialogsStash.begin(), dialogsStash.end(), [&](const Dialog& d) { return SameName(d, currentDialog); });
    if (playing != dialogsStash.end()) dialogsStash.erase(playing);
    if (!dialogsStash.empty()) StartRoutine(Typing(dialogsStash.front()));
}

void DialogManager::ExportDialog() {
    if (ExportedDialog.empty()) return;
    // A text that is refused raises here, before the list or ExportedDialog has changed.
    const Dialog dialog = Dialog::FromJson(ExportedDialog);
    if (std::any_of(Dialogs.begin(), Dialogs.end(), [&](const Dialog& d) { return SameName(d, dialog); })) {
        Engine::Log::Info("Dialog {} already exists in list.", dialog.DialogName);
    } else {
        Dialogs.push_back(dialog);
        Engine::Log::Info("{} added in list.", dialog.DialogName);
    }
    ExportedDialog.clear();
}

void DialogManager::SaveCheckedDialogsAsJson() {
    std::erase_if(Dialogs, [](Dialog& d) {
        if (!d.SaveDialog) return false;
        d.SaveDialog = false;
        return true;
    });
}

}  // namespace Game::DialogSystem
