/*
 * Builds three HUD dialogs as object trees in code and hands their components back to the caller.
 * Each builder puts a root under the given panels rectangle, adds the game component to that root
 * and hangs the visible part on a child that is switched off at the end. Widgets reach the
 * component through its public fields, and clicks are bound to methods given by name. The message
 * box also gets an animator, whose controller is made once and shared by every message box built.
 */
#include "content/templates/interface/InterfaceDialogs.h"

#include "content/audio/SoundLibrary.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/interface/MessageDialog.h"
#include "game/interface/UniversalYesNoPanel.h"
#include "game/interface/hud/UIDescriptor.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::RectTransform;

const Engine::Color kBox{0.08f, 0.10f, 0.16f, 0.92f};

// The object is named after its caption, so "Yes" becomes "YesButton" while the face still reads
// "Yes". Only size and position are set, so the position counts from whatever anchor the stock
// button comes with.
Engine::UI::Button* DialogButton(RectTransform* parent, const std::string& label, Engine::Vector2 at) {
    GameObject* object = Engine::UI::DefaultControls::CreateButton(Engine::UI::DefaultControls::StandardResources(),
                                                                  parent->transform(), label);
    object->SetName(label + "Button");
    auto* rect = object->GetComponent<RectTransform>();
    rect->SetSizeDelta({160.0f, 52.0f});
    rect->SetAnchoredPosition(at);
    return object->GetComponent<Engine::UI::Button>();
}

Game::UI::UniversalYesNoPanel* BuildYesNo(RectTransform* panels) {
    RectTransform* root = HudCanvas::Place("YesNoPanel", panels, {0.5f, 0.5f}, {560.0f, 300.0f});
    auto* dialog = root->gameObject()->AddComponent<Game::UI::UniversalYesNoPanel>();
    RectTransform* content = HudCanvas::Place("Content", root, {0.5f, 0.5f}, {560.0f, 300.0f});
    HudCanvas::Paint(content, kBox, false);
    RectTransform* header = HudCanvas::Place("Header", content, {0.5f, 1.0f}, {540.0f, 60.0f}, {0.0f, -10.0f});
    dialog->HeaderContent = header;
    dialog->HeaderText = HudCanvas::AddText(header->transform(), "HeaderText", "", HudCanvas::TitleFontSize);
    Engine::UI::Text* message = HudCanvas::AddText(content->transform(), "Message", "", HudCanvas::FontSize);
    message->GetComponent<RectTransform>()->SetSizeDelta({520.0f, 120.0f});
    dialog->MessageText = message;
    // The two buttons are 220 apart from centre to centre and 160 wide, which leaves a gap of 60
    // between them.
    dialog->YesButton = DialogButton(content, "Yes", {-110.0f, -100.0f});
    dialog->NoButton = DialogButton(content, "No", {110.0f, -100.0f});
    // The methods are bound by name as strings, so renaming YesClick or NoClick on the panel class
    // has to be repeated here.
    dialog->YesButton->onClick().AddBinding(dialog, "YesClick");
    dialog->NoButton->onClick().AddBinding(dialog, "NoClick");
    dialog->Content = content;
    content->gameObject()->SetActive(false);
    return dialog;
}

// Hidden until "Open"; "Close" plays a short closing state whose end calls CloseAnimator.
std::shared_ptr<Engine::RuntimeAnimatorController> MessageController() {
    // Built on the first call and shared from then on: a change made to this controller reaches
    // every message box that uses it.
    static const std::shared_ptr<Engine::AnimatorController> controller = [] {
        // These clips animate nothing; they only give each state a length, 0.25 s.
        auto still = [](const char* name) {
            auto clip = std::make_shared<Engine::AnimationClip>(name);
            clip->SetLength(InterfaceDialogs::MessageCloseSeconds);
            return clip;
        };
        auto closing = still("MessageClosing");
        Engine::AnimationEvent end;
        // This puts the event at 0.225 s of the 0.25 s clip, ahead of the exit at the end of the
        // clip, so it is reached while Closing is still playing.
        end.time = InterfaceDialogs::MessageCloseSeconds * 0.9f;
        end.functionName = "CloseAnimator";
        closing->AddEvent(end);
        auto c = std::make_shared<Engine::AnimatorController>("MessageDialog");
        c->AddParameter("Open", Engine::AnimatorControllerParameterType::Trigger);
        c->AddParameter("Close", Engine::AnimatorControllerParameterType::Trigger);
        auto& layer = c->AddLayer("Base Layer");
        layer.AddState("Hidden", still("MessageHidden"))
            .AddTransition("Shown")
            .AddCondition(Engine::AnimatorConditionMode::If, "Open")
            .duration = 0.0f;
        layer.AddState("Shown", still("MessageShown"))
            .AddTransition("Closing")
            .AddCondition(Engine::AnimatorConditionMode::If, "Close")
            .duration = 0.0f;
        auto& close = layer.AddState("Closing", closing);
        // A message opened during the closing goes straight back to Shown without waiting for
        // Hidden. If Open arrives before 0.225 s, the state is left ahead of its event and that
        // closing does not call CloseAnimator.
        close.AddTransition("Shown").AddCondition(Engine::AnimatorConditionMode::If, "Open").duration = 0.0f;
        auto& done = close.AddTransition("Hidden");
        // This transition has no condition: the exit time of 1 means one full play of the clip, so
        // Closing falls back to Hidden after 0.25 s by itself.
        done.hasExitTime = true;
        done.exitTime = 1.0f;
        done.duration = 0.0f;
        return c;
    }();
    return controller;
}

Game::UI::MessageDialog* BuildMessage(RectTransform* panels) {
    RectTransform* root = HudCanvas::Place("MessageDialog", panels, {0.5f, 0.5f}, {620.0f, 160.0f}, {0.0f, 120.0f});
    auto* animator = root->gameObject()->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(MessageController());
    auto* source = root->gameObject()->AddComponent<Engine::AudioSource>();
    // The source must stay silent when the root comes alive; the sounds are handed to the dialog
    // below as its open and close clips.
    source->SetPlayOnAwake(false);
    auto* dialog = root->gameObject()->AddComponent<Game::UI::MessageDialog>();
    RectTransform* bg = HudCanvas::Place("Background", root, {0.5f, 0.5f}, {620.0f, 160.0f});
    HudCanvas::Paint(bg, kBox, false);
    Engine::UI::Text* message = HudCanvas::AddText(bg->transform(), "Message", "", HudCanvas::FontSize);
    message->GetComponent<RectTransform>()->SetSizeDelta({590.0f, 140.0f});
    bg->gameObject()->SetActive(false);
    dialog->anim = animator;
    dialog->message = message;
    dialog->audioSource = source;
    dialog->openClip = Audio::SoundLibrary::Get("UIClick");
    dialog->closeClip = Audio::SoundLibrary::Get("UIClick");
    dialog->bg = bg->gameObject();
    // The animator gets its controller but starts disabled, so no state runs until other code
    // enables it.
    animator->SetEnabled(false);
    return dialog;
}

Game::UI::UIDescriptor* BuildTooltip(RectTransform* panels) {
    RectTransform* root = HudCanvas::Place("UIDescriptor", panels, {0.5f, 0.5f}, {300.0f, 90.0f});
    auto* tooltip = root->gameObject()->AddComponent<Game::UI::UIDescriptor>();
    RectTransform* box = HudCanvas::Place("Container", root, {0.5f, 0.5f}, {300.0f, 90.0f});
    HudCanvas::Paint(box, kBox, false);
    Engine::UI::Text* text = HudCanvas::AddText(box->transform(), "Description", "", HudCanvas::SmallFontSize);
    text->GetComponent<RectTransform>()->SetSizeDelta({280.0f, 80.0f});
    box->gameObject()->SetActive(false);
    tooltip->Container = box->gameObject();
    tooltip->DescriptionText = text;
    // This is the root and not the box: moving it carries the box and text along, also while the
    // box is hidden.
    tooltip->myRectTransform = root;
    return tooltip;
}

}  // namespace

InterfaceDialogObjects InterfaceDialogs::Build(RectTransform* panels) {
    // Each call makes a new set of dialogs without looking for an earlier one. The returned
    // pointers refer to components that live in the tree under panels.
    InterfaceDialogObjects out;
    out.yesNo = BuildYesNo(panels);
    out.message = BuildMessage(panels);
    out.tooltip = BuildTooltip(panels);
    return out;
}

}  // namespace Content
