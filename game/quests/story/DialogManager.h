#pragma once
// The scene's dialog player. A dialog opens its panel over the game's, types each line one character per
// frame, moves on 0.7 s of real time after a line is complete (or at a tap), and holds the game still (time
// scale 0) while it plays. Requests that arrive while one plays wait in a queue; a request named like a dialog
// already playing or waiting is dropped. Everything runs on real time, so it goes on at time scale 0.
#include "game/quests/story/Dialog.h"

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game::UI {
class MenuPanelManager;
}

namespace Game::DialogSystem {

class DialogManager : public Engine::Behaviour {
    ENGINE_COMPONENT(DialogManager)
public:
    // How long a complete line stays, in seconds of real time.
    static constexpr double LineStaySeconds = 0.7;

    Engine::WaitRealSeconds wait{LineStaySeconds};
    // Records set in the editor, played by index.
    std::vector<Dialog> Dialogs;
    Engine::Ref<Engine::UI::Text> DialogText;
    Engine::Ref<Engine::UI::Text> ActorText;
    // Its animator is the panel the menu manager opens.
    Engine::Ref<Engine::GameObject> DialogPanel;
    Engine::Ref<Game::UI::MenuPanelManager> MenuManager;
    // JSON text of a record for ExportDialog.
    std::string ExportedDialog;
    bool finishTyping = false;
    bool nextLeprica = false;
    bool replicaFinished = false;
    int indexLeprica = 0;
    Engine::Ref<Engine::Animator> panelBeforeDialog;
    // The dialog playing first, then the waiting ones in arrival order.
    std::vector<Dialog> dialogsStash;
    Dialog currentDialog;

    // The scene's manager; raises "DialogController is not initialized" when there is none.
    static DialogManager& Instance();
    static bool HasInstance();

    // Reads the text as a record and starts or queues it. Text that is not a record raises (see
    // Dialog::FromJson) and queues nothing.
    void StartDialog(std::string_view jsonFileText);
    // Starts the dialog at once when none plays (its first character shows before the call returns), drops it
    // when one of that name plays or waits, else queues it. A record without replicas is refused with a warning.
    void StartDialog(const Dialog& dialog);
    // The record at that index of Dialogs; an index outside the list starts nothing.
    void StartDialog(int dialogIndexInList);
    // The player's tap: the next replica when the line is complete, else the rest of the line at once.
    void Continue();
    // Closes the playing dialog (the panel before it opens again, time scale 1, every routine on the manager
    // stopped) and starts the next one in the queue. Nothing when no dialog plays.
    void ExitFromDialog();
    // Editor use: adds the record in ExportedDialog to Dialogs unless one of its name is there; logs which.
    void ExportDialog();
    // Editor use: takes every record marked SaveDialog out of Dialogs (clearing the mark).
    void SaveCheckedDialogsAsJson();

    // The line typed so far (also when no text is linked).
    const std::string& ShownText() const { return shownText_; }
    bool Playing() const { return !dialogsStash.empty(); }

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine Typing(Dialog dialog);
    void ShowLine(std::string text);
    // The game interface's win panel is shown: lines wait for a tap.
    static bool WinPanelShown();

    std::string shownText_;
};

}  // namespace Game::DialogSystem
